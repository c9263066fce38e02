// The list's iterators as a C++20 program sees them: what doc/api.md says
// they are not (C++20 bidirectional iterators, ranges), and that the classic
// algorithms still take them there.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <ranges>

#include "observa_lista.hpp"

namespace {

using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

// No default constructor: not std::regular, so neither forward nor
// bidirectional iterators for the concepts, and no ranges.
static_assert(not std::default_initializable<Iterador>);
static_assert(not std::bidirectional_iterator<Iterador>);
static_assert(not std::bidirectional_iterator<IteradorConstante>);
static_assert(not std::ranges::range<ListaDeDouble>);
static_assert(not std::ranges::range<ListaDeDouble const>);

TEST(IteradoresCpp20, OsAlgoritmosClassicosAceitamNos)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 3.0});
    std::reverse(begin(lista), end(lista));
    EXPECT_EQ(itensDe(lista), (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_EQ(std::accumulate(begin(lista), end(lista), 0.0), 6.0);
}

// A counted range needs no sentinel of the iterator's own: the std::ranges
// algorithms take it, with g++ (libc++ 14 has none of them, and clang++ 14
// does not satisfy libstdc++'s constraints on it).
#if defined(__cpp_lib_ranges) and defined(__GNUC__) and not defined(__clang__)
TEST(IteradoresCpp20, UmIntervaloContadoServeAosAlgoritmosDeRanges)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 1.0, 3.0});
    EXPECT_EQ(std::ranges::count(std::views::counted(begin(lista), 3), 1.0), 2);
    EXPECT_EQ(std::ranges::count(std::counted_iterator(begin(lista), 4),
                                 std::default_sentinel, 3.0),
              1);
}
#endif

} // namespace
