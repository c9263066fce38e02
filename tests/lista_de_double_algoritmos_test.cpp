// ListaDeDouble with range-for and the standard algorithms that need no more
// than bidirectional steps, on lists of zero, one and several items; and a
// step out of the list inside an algorithm, which its checks still stop.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "espera_lista.hpp"
#include "falha_em.hpp"
#include "observa_lista.hpp"

namespace {

using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

// Both iterator types must carry the bidirectional tag, since the library picks code by it:
// std::prev and std::reverse step with -- and would not take a forward iterator.
static_assert(std::is_same_v<std::iterator_traits<Iterador>::iterator_category,
                             std::bidirectional_iterator_tag>);
static_assert(
    std::is_same_v<std::iterator_traits<IteradorConstante>::iterator_category,
                   std::bidirectional_iterator_tag>);
// Reading through an Iterador gives a double that can be assigned to, and through an
// IteradorConstante one that cannot. The writing algorithms below rest on the first.
static_assert(
    std::is_same_v<std::iterator_traits<Iterador>::reference, double&>);
static_assert(std::is_same_v<std::iterator_traits<IteradorConstante>::reference,
                             double const&>);
// An iterator of either type must be given a position when it is declared, so each one below is
// initialised on the spot.
static_assert(not std::is_default_constructible_v<Iterador>);
static_assert(not std::is_default_constructible_v<IteradorConstante>);

// The lists every algorithm is tried on: empty, one item, several with a
// repeated value.
std::vector<std::vector<double>> const conteudos = {
    {}, {2.5}, {1.0, -3.0, 2.0, 1.0, 7.5}};

// Each test gets a fresh fixture, so what one test writes into lista is not seen by the next. The
// members are initialised in the order they are declared: itens must stay before lista, which is
// filled from it, and lista before constante.
class ListaAlgoritmos : public testing::TestWithParam<std::vector<double>> {
  protected:
    std::vector<double> const& itens = GetParam();
    ListaDeDouble lista = listaCom(itens);
    // The same list seen as const, not a copy: a write through lista shows here, and
    // begin(constante) gives the constant iterators.
    ListaDeDouble const& constante = lista;
};

// The vector goes through the same arithmetic as the list, so exact comparison of doubles holds.
// The five items 1, -3, 2, 1, 7.5 become 3, -5, 5, 3, 16.
TEST_P(ListaAlgoritmos, RangeForModificavelEscreveCadaItem)
{
    for (double& x : lista)
        x = 2 * x + 1;
    std::vector<double> esperados = itens;
    for (double& x : esperados)
        x = 2 * x + 1;
    esperaItens(lista, esperados);
}

TEST_P(ListaAlgoritmos, RangeForConstanteLeCadaItemPelaOrdem)
{
    std::vector<double> lidos;
    for (double const x : constante)
        lidos.push_back(x);
    EXPECT_EQ(lidos, itens);
}

// The repeated 1.0 is searched for twice, and the second time, from index 3 of itens, the answer
// must still be the first position. The empty list skips the loop and only has the search for
// 99.0, which is in none of the lists and must give the end.
TEST_P(ListaAlgoritmos, FindAchaAPrimeiraOcorrenciaOuOFim)
{
    for (double const procurado : itens) {
        SCOPED_TRACE(procurado);
        IteradorConstante const achado =
            std::find(begin(constante), end(constante), procurado);
        EXPECT_TRUE(achado == constante.primeiraOcorrenciaDe(procurado));
        Iterador const modificavel =
            std::find(lista.primeiro(), lista.fim(), procurado);
        // Compares an Iterador with an IteradorConstante of the same list, so the mixed comparison
        // is tested as well as the position.
        EXPECT_TRUE(modificavel == achado);
    }
    EXPECT_TRUE(std::find(begin(constante), end(constante), 99.0) ==
                end(constante));
}

// The vector of the same items gives the expected sum, length and counts.
TEST_P(ListaAlgoritmos, AccumulateDistanceECountVeemCadaItem)
{
    EXPECT_EQ(std::accumulate(begin(constante), end(constante), 0.0),
              std::accumulate(itens.begin(), itens.end(), 0.0));
    EXPECT_EQ(std::distance(begin(lista), end(lista)),
              static_cast<std::ptrdiff_t>(itens.size()));
    // inicio() is one step before the first item, so the walk from there to fim() has a step more
    // than there are items: 6 for five items, 1 for the empty list.
    EXPECT_EQ(std::distance(constante.inicio(), constante.fim()),
              static_cast<std::ptrdiff_t>(itens.size()) + 1);
    // The values cover a repeated item (1.0, twice in the longest list), the only item of the
    // short one (2.5) and one found nowhere (99.0).
    for (double const valor : {1.0, 2.5, 99.0}) {
        SCOPED_TRACE(valor);
        EXPECT_EQ(std::count(begin(lista), end(lista), valor),
                  std::count(itens.begin(), itens.end(), valor));
    }
}

TEST_P(ListaAlgoritmos, CopyParaForaEParaDentro)
{
    std::vector<double> copiados;
    std::copy(begin(constante), end(constante), std::back_inserter(copiados));
    EXPECT_EQ(copiados, itens);

    // Over the list's own items: the iterators serve as output too.
    std::vector<double> novos(itens.size());
    // The new values 10, 11, 12 and so on equal no item of the lists, so an item left unwritten
    // would show.
    std::iota(novos.begin(), novos.end(), 10.0);
    // std::copy writes over existing items and adds none, so novos has to be as long as the list.
    // The position returned is one past the last item written, here the list's end.
    Iterador const depois = std::copy(novos.begin(), novos.end(), begin(lista));
    EXPECT_TRUE(depois == end(lista));
    esperaItens(lista, novos);
}

TEST_P(ListaAlgoritmos, EqualComparaItemAItem)
{
    EXPECT_TRUE(std::equal(begin(constante), end(constante), itens.begin(),
                           itens.end()));
    ListaDeDouble const copia = lista;
    EXPECT_TRUE(std::equal(begin(lista), end(lista), begin(copia)));
    // tras() needs an item, so the empty list stops at the equality above. In the others the
    // change to the last item, such as 2.5 to 3.5, must not reach copia.
    if (not itens.empty()) {
        lista.tras() += 1.0;
        EXPECT_FALSE(std::equal(begin(lista), end(lista), begin(copia)));
    }
}

TEST_P(ListaAlgoritmos, ReverseInverteOsItensNosSeusElos)
{
    // Taken before the reversal, to be compared with the addresses after it. std::reverse swaps
    // values through the iterators, so 1, -3, 2, 1, 7.5 becomes 7.5, 1, 2, -3, 1.
    std::vector<double const*> const elos = elosDe(lista);
    std::reverse(begin(lista), end(lista));
    esperaItens(lista, std::vector<double>(itens.rbegin(), itens.rend()));
    EXPECT_EQ(elosDe(lista), elos); // values move, links stay
}

// A case's name in the test's name: "0_itens", "lower_bound_5_itens".
std::string nomeDoConteudo(std::vector<double> const& itens)
{
    // GoogleTest wants the names in a suite to be unique, and this one tells lists apart by size
    // alone (0, 1 and 5). Another list in conteudos needs a size of its own, or this name must say
    // more.
    return std::to_string(itens.size()) + "_itens";
}

INSTANTIATE_TEST_SUITE_P(
    Tamanhos, ListaAlgoritmos, testing::ValuesIn(conteudos),
    [](testing::TestParamInfo<std::vector<double>> const& parametro) {
        return nomeDoConteudo(parametro.param);
    });

// Every algorithm doc/api.md names as taking the iterators, each run on the
// list and on a vector of the same items: the same result and the same items
// afterwards.  A result that is a position is given as its distance from the
// first item.  That page's list is held to this table by a test.
using IteradorDeVector = std::vector<double>::iterator;

struct Algoritmo {
    char const* nome;
    std::function<double(Iterador, Iterador)> na_lista;
    std::function<double(IteradorDeVector, IteradorDeVector)> no_vector;
};

// corpo is a generic lambda, stored twice: each std::function instantiates it for its own iterator
// type. One body thus serves the list and the vector, and it must compile for both and return
// something that converts to double.
template <typename Corpo>
Algoritmo algoritmo(char const* const nome, Corpo corpo)
{
    return {nome, corpo, corpo};
}

// Zero is not positive. In the longest list only -3.0 fails this test.
bool positivo(double const x)
{
    return x > 0.0;
}

template <typename I> double posicao(I const primeiro, I const achado)
{
    return static_cast<double>(std::distance(primeiro, achado));
}

// Sorts a range of either kind through a vector, for the algorithms that
// want one sorted.
template <typename I> void ordena(I const primeiro, I const fim)
{
    // std::sort needs random access, which the list's iterators do not give. The sorted values are
    // written back over the same items, so primeiro and fim still bound the range for the caller.
    std::vector<double> valores(primeiro, fim);
    std::sort(valores.begin(), valores.end());
    std::copy(valores.begin(), valores.end(), primeiro);
}

// A second range to search for and compare with.
std::vector<double> const procurados = {2.0, 1.0};

// An entry whose algorithm gives no result returns 0.0, and its check is then the comparison of
// the items afterwards.
std::vector<Algoritmo> const algoritmos = {
    algoritmo("find_if",
              [](auto p, auto u) {
                  return posicao(p, std::find_if(p, u, positivo));
              }),
    algoritmo(
        "count_if",
        [](auto p, auto u) { return double(std::count_if(p, u, positivo)); }),
    algoritmo(
        "all_of",
        [](auto p, auto u) { return double(std::all_of(p, u, positivo)); }),
    algoritmo(
        "any_of",
        [](auto p, auto u) { return double(std::any_of(p, u, positivo)); }),
    algoritmo(
        "none_of",
        [](auto p, auto u) { return double(std::none_of(p, u, positivo)); }),
    algoritmo("for_each",
              [](auto p, auto u) {
                  std::for_each(p, u, [](double& x) { x *= 3.0; });
                  return 0.0;
              }),
    algoritmo("transform",
              [](auto p, auto u) {
                  return posicao(
                      p, std::transform(p, u, p, [](double x) { return -x; }));
              }),
    algoritmo("copy_backward",
              [](auto p, auto u) {
                  // Shifts the items one place towards the end: 1, -3, 2, 1, 7.5 becomes 1, 1, -3,
                  // 2, 1, and the position is 1. The test for p == u keeps std::prev from stepping
                  // back in an empty range.
                  return posicao(
                      p, std::copy_backward(p, p == u ? u : std::prev(u), u));
              }),
    algoritmo("fill",
              [](auto p, auto u) {
                  std::fill(p, u, 4.0);
                  return 0.0;
              }),
    algoritmo("fill_n",
              [](auto p, auto u) {
                  return posicao(p, std::fill_n(p, std::distance(p, u), 5.0));
              }),
    algoritmo("generate",
              [](auto p, auto u) {
                  double n = 0.0;
                  // n is captured by reference because std::generate takes its generator by value.
                  // The n returned therefore counts the calls: 2.5 after five items.
                  std::generate(p, u, [&n] { return n += 0.5; });
                  return n;
              }),
    algoritmo("iota",
              [](auto p, auto u) {
                  std::iota(p, u, -1.0);
                  return 0.0;
              }),
    algoritmo("replace",
              [](auto p, auto u) {
                  std::replace(p, u, 1.0, 9.0);
                  return 0.0;
              }),
    algoritmo("replace_if",
              [](auto p, auto u) {
                  std::replace_if(p, u, positivo, 0.0);
                  return 0.0;
              }),
    algoritmo(
        "remove",
        [](auto p, auto u) { return posicao(p, std::remove(p, u, 1.0)); }),
    algoritmo("remove_if",
              [](auto p, auto u) {
                  // remove_if moves the kept items to the front and cannot shorten the list. Here
                  // only -3.0 is kept, so the position is 1 while the list still has five items.
                  return posicao(p, std::remove_if(p, u, positivo));
              }),
    algoritmo("unique",
              [](auto p, auto u) { return posicao(p, std::unique(p, u)); }),
    algoritmo("rotate",
              [](auto p, auto u) {
                  // An empty range has no second item, so std::next is not called there. With five
                  // items the old first one ends up last, at position 4.
                  return posicao(p,
                                 std::rotate(p, p == u ? u : std::next(p), u));
              }),
    algoritmo("partition",
              [](auto p, auto u) {
                  return posicao(p, std::partition(p, u, positivo));
              }),
    algoritmo("stable_partition",
              [](auto p, auto u) {
                  // The order inside each group is kept, giving 1, 2, 1, 7.5, -3 and the position
                  // 4.
                  return posicao(p, std::stable_partition(p, u, positivo));
              }),
    algoritmo(
        "next_permutation",
        [](auto p, auto u) { return double(std::next_permutation(p, u)); }),
    algoritmo(
        "min_element",
        [](auto p, auto u) { return posicao(p, std::min_element(p, u)); }),
    algoritmo(
        "max_element",
        [](auto p, auto u) { return posicao(p, std::max_element(p, u)); }),
    algoritmo(
        "adjacent_find",
        [](auto p, auto u) { return posicao(p, std::adjacent_find(p, u)); }),
    algoritmo("search",
              [](auto p, auto u) {
                  // In the longest list 2.0 followed by 1.0 starts at position 2. In the others it
                  // is absent and the result is the end, which is 0 or 1.
                  return posicao(p, std::search(p, u, procurados.begin(),
                                                procurados.end()));
              }),
    algoritmo("find_end",
              [](auto p, auto u) {
                  return posicao(p, std::find_end(p, u, procurados.begin(),
                                                  procurados.end()));
              }),
    algoritmo("find_first_of",
              [](auto p, auto u) {
                  // Any one of the values sought is enough, so the 1.0 at position 0 is found,
                  // ahead of the pair that std::search finds.
                  return posicao(p, std::find_first_of(p, u, procurados.begin(),
                                                       procurados.end()));
              }),
    algoritmo("mismatch",
              [](auto p, auto u) {
                  std::vector<double> outro(p, u);
                  outro.push_back(0.0);
                  // This form of std::mismatch takes no end for the second range, which must be at
                  // least as long as the first. outro is the same items and one more, so no
                  // difference is found and the position is the range's length.
                  return posicao(p, std::mismatch(p, u, outro.begin()).first);
              }),
    algoritmo("lexicographical_compare",
              [](auto p, auto u) {
                  return double(std::lexicographical_compare(
                      p, u, procurados.begin(), procurados.end()));
              }),
    algoritmo("is_sorted",
              [](auto p, auto u) { return double(std::is_sorted(p, u)); }),
    algoritmo("is_partitioned",
              [](auto p, auto u) {
                  return double(std::is_partitioned(p, u, positivo));
              }),
    algoritmo("lower_bound",
              [](auto p, auto u) {
                  // A binary search needs sorted items. They become -3, 1, 1, 2, 7.5, where the
                  // lower bound of 1.0 is at 1 and the upper bound, in the next entry, at 3.
                  ordena(p, u);
                  return posicao(p, std::lower_bound(p, u, 1.0));
              }),
    algoritmo("upper_bound",
              [](auto p, auto u) {
                  ordena(p, u);
                  return posicao(p, std::upper_bound(p, u, 1.0));
              }),
    algoritmo("binary_search",
              [](auto p, auto u) {
                  ordena(p, u);
                  return double(std::binary_search(p, u, 2.0));
              }),
    algoritmo("inner_product",
              [](auto p, auto u) { return std::inner_product(p, u, p, 0.0); }),
    algoritmo(
        "partial_sum",
        [](auto p, auto u) { return posicao(p, std::partial_sum(p, u, p)); }),
    algoritmo("adjacent_difference",
              [](auto p, auto u) {
                  // Built from the range only to have room for as many differences, which
                  // overwrite the copies. For five items they are 1, -4, 5, -1, 6.5: position 5
                  // plus their sum 7.5 gives 12.5.
                  std::vector<double> v(p, u);
                  return posicao(v.begin(),
                                 std::adjacent_difference(p, u, v.begin())) +
                         std::accumulate(v.begin(), v.end(), 0.0);
              }),
    algoritmo("advance, next, prev",
              [](auto p, auto u) {
                  auto i = p;
                  std::advance(i, std::distance(p, u));
                  // The steps of zero must leave i where it is, even at the end. The result is the
                  // length, plus 1 if advance arrived exactly at u: 6 for five items.
                  return posicao(p, std::prev(std::next(i, 0), 0)) +
                         double(i == u);
              }),
    algoritmo("reverse_iterator",
              [](auto p, auto u) {
                  auto const de_tras = std::reverse_iterator(u);
                  // The items are read backwards into v before any is written, since copying
                  // straight over the same range would overwrite items not yet read.
                  std::vector<double> v(de_tras, std::reverse_iterator(p));
                  std::copy(v.begin(), v.end(), p);
                  return 0.0;
              }),
};

class CadaAlgoritmo : public testing::TestWithParam<
                          std::tuple<Algoritmo, std::vector<double>>> {};

TEST_P(CadaAlgoritmo, ComoNumVector)
{
    auto const& [caso, itens] = GetParam();
    ListaDeDouble lista = listaCom(itens);
    std::vector<double> vector = itens;
    // Each body runs once on each container and may change it, so both start as fresh copies of
    // itens. The results are compared first, then what the calls left in the containers.
    EXPECT_EQ(caso.na_lista(begin(lista), end(lista)),
              caso.no_vector(vector.begin(), vector.end()));
    esperaItens(lista, vector);
}

// Combine pairs each algorithm with each of the three lists, so a new entry in either table is
// tested without further code.
INSTANTIATE_TEST_SUITE_P(
    Tamanhos, CadaAlgoritmo,
    testing::Combine(testing::ValuesIn(algoritmos),
                     testing::ValuesIn(conteudos)),
    [](testing::TestParamInfo<std::tuple<Algoritmo, std::vector<double>>> const&
           parametro) {
        std::string nome = std::get<0>(parametro.param).nome;
        // GoogleTest takes only letters, digits and underscores in these names: "advance, next,
        // prev" becomes "advance__next__prev". The cast is there because std::isalnum is undefined
        // for a negative char.
        std::replace_if(
            nome.begin(), nome.end(),
            [](char c) {
                return not std::isalnum(static_cast<unsigned char>(c));
            },
            '_');
        return nome + "_" + nomeDoConteudo(std::get<1>(parametro.param));
    });

TEST(ListaAlgoritmosMorte, PassoForaDaListaDentroDeUmAlgoritmo)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 3.0});
    ListaDeDouble const& constante = lista;
    std::string const impl = "lista_de_double_impl.hpp";
    // These two strings are the text of the expressions checked inside the list's ++ and --, so
    // they must change together with those checks.
    std::string const depois_do_fim = "*this != lista_associada->fim()";
    std::string const antes_do_inicio = "*this != lista_associada->inicio()";

    // One step too many forward, as a range whose end is not reachable.
    Iterador i = begin(lista);
    // With three items the third step reaches the end and the fourth is refused. EXPECT_DEATH runs
    // the statement in a child process, so i and the list are unchanged here.
    EXPECT_DEATH(std::advance(i, 4), falhaEm(impl, depois_do_fim));
    // The range starts at the second item and ends at the first, so the walk meets fim() before
    // its end and is stopped on the step after it.
    EXPECT_DEATH(
        (void)std::distance(std::next(begin(constante)), begin(constante)),
        falhaEm(impl, depois_do_fim));
    // 9.0 is not in the list, so the search cannot return early and has to run into the end.
    EXPECT_DEATH((void)std::find(std::next(begin(lista)), begin(lista), 9.0),
                 falhaEm(impl, depois_do_fim));
    // And backward past the initial sentinel.
    EXPECT_DEATH((void)std::prev(constante.primeiro(), 2),
                 falhaEm(impl, antes_do_inicio));
}

} // namespace
