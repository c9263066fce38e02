// vista(lista) in std::ranges and std::views: what kind of range it is, the
// std::ranges algorithms that need no more than bidirectional steps against
// a std::vector of the same items, the views composed on it, editing the
// list at a position found through it, and the checks every step still
// passes through.
#include "lista_de_double_vista.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "espera_lista.hpp"
#include "falha_em.hpp"
#include "observa_lista.hpp"

namespace {

using Vista = VistaDeListaDeDouble<ListaDeDouble>;
using VistaConstante = VistaDeListaDeDouble<ListaDeDouble const>;

// What each view is, and is not.
template <typename V> constexpr bool ehBidirecionalENaoMais()
{
    // A common_range has begin() and end() of one type, and a borrowed_range lets its iterators
    // outlive the view object. The negated random_access_range matters as much as the rest: if the
    // iterator gained `+` or `[]`, algorithms that need random access would start to accept a
    // linked list.
    return std::ranges::view<V> and std::ranges::bidirectional_range<V> and
           std::ranges::common_range<V> and std::ranges::sized_range<V> and
           std::ranges::borrowed_range<V> and
           not std::ranges::random_access_range<V> and
           std::bidirectional_iterator<std::ranges::iterator_t<V>> and
           std::semiregular<std::ranges::iterator_t<V>>;
}
static_assert(ehBidirecionalENaoMais<Vista>());
static_assert(ehBidirecionalENaoMais<VistaConstante>());
static_assert(
    std::is_same_v<decltype(vista(std::declval<ListaDeDouble&>())), Vista>);
static_assert(
    std::is_same_v<decltype(vista(std::declval<ListaDeDouble const&>())),
                   VistaConstante>);
static_assert(std::is_same_v<std::ranges::range_reference_t<Vista>, double&>);
static_assert(std::is_same_v<std::ranges::range_reference_t<VistaConstante>,
                             double const&>);
static_assert(std::ranges::output_range<Vista, double>);
// Constness of the list must reach the items: writing through a view of a const list has to fail
// at compile time.
static_assert(not std::ranges::output_range<VistaConstante, double>);
static_assert(std::is_same_v<Vista::IteradorDaLista, ListaDeDouble::Iterador>);
// Borrowed: an algorithm's position in a temporary view is the view's
// iterator, not std::ranges::dangling.
static_assert(std::is_same_v<decltype(std::ranges::find(
                                 vista(std::declval<ListaDeDouble&>()), 1.0)),
                             Vista::Iterador>);

// The lists every case is tried on, as the classic algorithms' tests: empty,
// one item, several with a repeated value.
std::vector<std::vector<double>> const conteudos = {
    {}, {2.5}, {1.0, -3.0, 2.0, 1.0, 7.5}};

// A case's name in the test's name: "0_itens".
std::string nomeDoConteudo(std::vector<double> const& itens)
{
    // Only the length goes into the name, so the entries of conteudos need different lengths. Two
    // lists of the same length would give two tests one name, which GoogleTest refuses.
    return std::to_string(itens.size()) + "_itens";
}

// Each std::ranges algorithm run on vista(lista) and on a std::vector of the
// same items: the same result and the same items afterwards.  A position is
// given as its distance from the first item.
struct Caso {
    char const* nome;
    // The view comes by value, yet what the body writes through it lands in the list, so the
    // caller can compare the items afterwards.
    std::function<double(Vista)> na_lista;
    // By reference, so that the algorithm's changes stay in the caller's vector for the comparison
    // of items.
    std::function<double(std::vector<double>&)> no_vector;
};

// Builds both functions from one generic lambda, instantiated once for the view and once for the
// vector, so the two runs cannot drift apart. Each closure keeps its own copy of corpo, and a
// corpo must return something convertible to double.
template <typename Corpo> Caso caso(char const* const nome, Corpo corpo)
{
    return {nome, [corpo](Vista v) { return corpo(v); },
            [corpo](std::vector<double>& v) { return corpo(v); }};
}

// Zero does not count as positive. In the five-item list only -3.0 fails.
bool positivo(double const x)
{
    return x > 0.0;
}

// Turns an iterator into a number that can be compared between the list and the vector. On the
// list it walks from begin(), so achado must be reachable from there. "Not found" becomes the
// length: looking for 1.0 in {2.5} gives 1, and in an empty range 0.
template <typename R, typename I> double posicao(R& r, I const achado)
{
    return static_cast<double>(
        std::ranges::distance(std::ranges::begin(r), achado));
}

// Sorted through a vector, for the algorithms that want a sorted range.
template <typename R> void ordena(R& r)
{
    // The list's iterators are not random access, so std::ranges::sort cannot take them directly.
    // The copy back writes exactly as many items as were read and moves no node, so positions held
    // by the caller stay valid.
    std::vector<double> valores(std::ranges::begin(r), std::ranges::end(r));
    std::ranges::sort(valores);
    std::ranges::copy(valores, std::ranges::begin(r));
}

// A second range to search for and compare with.
std::vector<double> const procurados = {2.0, 1.0};

// Each body reduces its outcome to one double. Where an algorithm yields several positions or
// flags they are packed with weights of 10 and 100, or 2 for flags; positions here are at most 5,
// so they do not overlap. Where nothing useful is returned, the body gives a constant and the
// comparison of items does the checking.
std::vector<Caso> const casos = {
    caso("find", [](auto& r) { return posicao(r, std::ranges::find(r, 1.0)); }),
    caso("find_if",
         [](auto& r) { return posicao(r, std::ranges::find_if(r, positivo)); }),
    caso("find_if_not",
         [](auto& r) {
             return posicao(r, std::ranges::find_if_not(r, positivo));
         }),
    caso("count", [](auto& r) { return double(std::ranges::count(r, 1.0)); }),
    caso("count_if",
         [](auto& r) { return double(std::ranges::count_if(r, positivo)); }),
    caso("all_of",
         [](auto& r) { return double(std::ranges::all_of(r, positivo)); }),
    caso("any_of",
         [](auto& r) { return double(std::ranges::any_of(r, positivo)); }),
    caso("none_of",
         [](auto& r) { return double(std::ranges::none_of(r, positivo)); }),
    caso("for_each",
         [](auto& r) {
             std::ranges::for_each(r, [](double& x) { x *= 3.0; });
             return 0.0;
         }),
    caso("transform",
         [](auto& r) {
             // Input and output start at the same item, so the negation happens in place. Both
             // returned positions are the end, which makes the sum twice the length: 10 for five
             // items.
             auto const [de, para] = std::ranges::transform(
                 r, std::ranges::begin(r), [](double x) { return -x; });
             return posicao(r, de) + posicao(r, para);
         }),
    caso("copy",
         [](auto& r) {
             std::vector<double> copiados;
             std::ranges::copy(r, std::back_inserter(copiados));
             return std::ranges::equal(copiados, r) ? 1.0 : 0.0;
         }),
    caso("copy_backward",
         [](auto& r) {
             // The source is a separate copy without its first item, written to end at r's end.
             // Each value therefore lands where it already was, and `out` stops at position 1 for
             // five items or for one, and at 0 for none.
             std::vector<double> const v(std::ranges::begin(r),
                                         std::ranges::end(r));
             auto const resultado = std::ranges::copy_backward(
                 v | std::views::drop(1), std::ranges::end(r));
             return posicao(r, resultado.out);
         }),
    caso("fill",
         [](auto& r) {
             std::ranges::fill(r, 4.0);
             return 0.0;
         }),
    caso("generate",
         [](auto& r) {
             // The generator counts through a reference, so n keeps the last value written even if
             // the algorithm copies the lambda: 0.5 per item, 2.5 after five.
             double n = 0.0;
             std::ranges::generate(r, [&n] { return n += 0.5; });
             return n;
         }),
    caso("replace",
         [](auto& r) {
             std::ranges::replace(r, 1.0, 9.0);
             return 0.0;
         }),
    caso("replace_if",
         [](auto& r) {
             std::ranges::replace_if(r, positivo, 0.0);
             return 0.0;
         }),
    caso("remove",
         [](auto& r) {
             // The returned subrange starts where the kept items end: {1, -3, 2, 1, 7.5} keeps -3,
             // 2 and 7.5, hence 3.
             return posicao(r, std::ranges::remove(r, 1.0).begin());
         }),
    caso("remove_if",
         [](auto& r) {
             return posicao(r, std::ranges::remove_if(r, positivo).begin());
         }),
    caso("unique",
         [](auto& r) {
             // unique only drops equal neighbours, so the items are sorted first: {-3, 1, 1, 2,
             // 7.5} keeps four and the result is 4.
             ordena(r);
             return posicao(r, std::ranges::unique(r).begin());
         }),
    caso("reverse",
         [](auto& r) { return posicao(r, std::ranges::reverse(r)); }),
    caso("rotate",
         [](auto& r) {
             // Bounded by the end, so an empty list gives its end instead of a step past it. With
             // five items the rotation moves the first to the back, and the returned position, 4,
             // is where it landed.
             auto const meio = std::ranges::next(std::ranges::begin(r), 1,
                                                 std::ranges::end(r));
             return posicao(r, std::ranges::rotate(r, meio).begin());
         }),
    caso("partition",
         [](auto& r) {
             return posicao(r, std::ranges::partition(r, positivo).begin());
         }),
    caso("stable_partition",
         [](auto& r) {
             // Unlike partition, this must keep the order inside each group: {1, 2, 1, 7.5, -3},
             // with the second group at 4.
             return posicao(r,
                            std::ranges::stable_partition(r, positivo).begin());
         }),
    caso(
        "next_permutation",
        [](auto& r) { return double(std::ranges::next_permutation(r).found); }),
    caso(
        "prev_permutation",
        [](auto& r) { return double(std::ranges::prev_permutation(r).found); }),
    caso("min_element",
         [](auto& r) { return posicao(r, std::ranges::min_element(r)); }),
    caso("max_element",
         [](auto& r) { return posicao(r, std::ranges::max_element(r)); }),
    caso("minmax_element",
         [](auto& r) {
             // For {1, -3, 2, 1, 7.5} the smallest is at 1 and the largest at 4, packed as 14.
             auto const [menor, maior] = std::ranges::minmax_element(r);
             return posicao(r, menor) * 10.0 + posicao(r, maior);
         }),
    caso("adjacent_find",
         [](auto& r) {
             ordena(r);
             return posicao(r, std::ranges::adjacent_find(r));
         }),
    caso("search",
         [](auto& r) {
             // {2, 1} occurs at position 2 of the five-item list. Without a match the subrange is
             // empty at the end, so the result is the length.
             return posicao(r, std::ranges::search(r, procurados).begin());
         }),
    caso("find_end",
         [](auto& r) {
             return posicao(r, std::ranges::find_end(r, procurados).begin());
         }),
    caso("find_first_of",
         [](auto& r) {
             return posicao(r, std::ranges::find_first_of(r, procurados));
         }),
    caso("mismatch",
         [](auto& r) {
             // The copy has one extra item, so no pair differs and the comparison must stop
             // because r ran out: in1 is r's end.
             std::vector<double> outro(std::ranges::begin(r),
                                       std::ranges::end(r));
             outro.push_back(0.0);
             return posicao(r, std::ranges::mismatch(r, outro).in1);
         }),
    caso("equal",
         [](auto& r) {
             std::vector<double> const mesmos(std::ranges::begin(r),
                                              std::ranges::end(r));
             // Two answers in one number: 1 for equality with its own copy, 2 more for equality
             // with procurados, whose length none of the lists shares.
             return double(std::ranges::equal(r, mesmos)) +
                    2.0 * double(std::ranges::equal(r, procurados));
         }),
    caso("lexicographical_compare",
         [](auto& r) {
             // The three lists cover both answers: the empty one precedes {2, 1}, {2.5} does not,
             // and the one starting with 1 does.
             return double(std::ranges::lexicographical_compare(r, procurados));
         }),
    caso("is_sorted",
         [](auto& r) { return double(std::ranges::is_sorted(r)); }),
    caso("is_partitioned",
         [](auto& r) {
             return double(std::ranges::is_partitioned(r, positivo));
         }),
    caso("lower_bound",
         [](auto& r) {
             ordena(r);
             return posicao(r, std::ranges::lower_bound(r, 1.0));
         }),
    caso("upper_bound",
         [](auto& r) {
             ordena(r);
             return posicao(r, std::ranges::upper_bound(r, 1.0));
         }),
    caso("equal_range",
         [](auto& r) {
             ordena(r);
             auto const achados = std::ranges::equal_range(r, 1.0);
             // Sorted, the five items are {-3, 1, 1, 2, 7.5}: the 1.0s run from 1 up to 3, packed
             // as 13.
             return posicao(r, achados.begin()) * 10.0 +
                    posicao(r, achados.end());
         }),
    caso("binary_search",
         [](auto& r) {
             ordena(r);
             return double(std::ranges::binary_search(r, 2.0));
         }),
    caso("inplace_merge",
         [](auto& r) {
             // Two sorted halves, merged in place.
             auto const meio = std::ranges::next(std::ranges::begin(r), 2,
                                                 std::ranges::end(r));
             // The halves are named variables because ordena takes an lvalue. The split is bounded
             // at two items, so with none or one the second half is empty.
             auto primeiros =
                 std::ranges::subrange(std::ranges::begin(r), meio);
             auto resto = std::ranges::subrange(meio, std::ranges::end(r));
             ordena(primeiros);
             ordena(resto);
             // {-3, 1} and {1, 2, 7.5} merge into {-3, 1, 1, 2, 7.5}. meio is still the boundary
             // here, since ordena only overwrote values. The result is the end, 5.
             return posicao(r, std::ranges::inplace_merge(r, meio));
         }),
    caso("distance, size, empty",
         [](auto& r) {
             // Gives 55 for five items and 100 for the empty list.
             return double(std::ranges::distance(r)) +
                    10.0 * double(std::ranges::size(r)) +
                    100.0 * double(std::ranges::empty(r));
         }),
    caso("next, prev, advance",
         [](auto& r) {
             auto i = std::ranges::begin(r);
             auto const fim = std::ranges::end(r);
             // Bounded: as far as the end, never past it.
             auto const falta = std::ranges::advance(i, 10, fim);
             auto const antes = std::ranges::prev(i, 1, std::ranges::begin(r));
             // falta is what remained of the 10 steps when the end was met. Five items give 5 + 10
             // * 4 + 100 * 5 = 545; the empty list gives 10, because prev is bounded by begin()
             // and stays there.
             return double(falta) + 10.0 * posicao(r, antes) +
                    100.0 * posicao(r, std::ranges::next(std::ranges::begin(r),
                                                         fim));
         }),
};

class VistaAlgoritmos
    : public testing::TestWithParam<std::tuple<Caso, std::vector<double>>> {};

// Runs the same body on a list and a vector built from the same items. Both must have finished
// before the items are compared, since many of the algorithms modify their range.
TEST_P(VistaAlgoritmos, ComoNumVector)
{
    auto const& [um_caso, itens] = GetParam();
    ListaDeDouble lista = listaCom(itens);
    std::vector<double> vector = itens;
    EXPECT_EQ(um_caso.na_lista(vista(lista)), um_caso.no_vector(vector));
    esperaItens(lista, vector);
}

std::string
nomeDoCaso(testing::TestParamInfo<std::tuple<Caso, std::vector<double>>> const&
               parametro)
{
    std::string nome = std::get<0>(parametro.param).nome;
    // GoogleTest accepts only letters, digits and underscores in a test name, so "distance, size,
    // empty" becomes "distance__size__empty". The cast is needed because isalnum is undefined for
    // a negative char.
    std::replace_if(
        nome.begin(), nome.end(),
        [](char c) { return not std::isalnum(static_cast<unsigned char>(c)); },
        '_');
    return nome + "_" + nomeDoConteudo(std::get<1>(parametro.param));
}

// Combine pairs every entry of casos with every list in conteudos, so a new algorithm needs only a
// new entry there.
INSTANTIATE_TEST_SUITE_P(Tamanhos, VistaAlgoritmos,
                         testing::Combine(testing::ValuesIn(casos),
                                          testing::ValuesIn(conteudos)),
                         nomeDoCaso);

// The views composed on the list, read and written, as on the vector.
class VistaComposta : public testing::TestWithParam<std::vector<double>> {
  protected:
    // Must stay the first member: lista and vector are initialised from it, in order of
    // declaration.
    std::vector<double> const& itens = GetParam();
    ListaDeDouble lista = listaCom(itens);
    // Makes vista() pick the view of a const list, while lista gives the writable one.
    ListaDeDouble const& constante = lista;
    std::vector<double> vector = itens;
};

// Takes a forwarding reference, not a const one: filter_view, among others, can only be iterated
// when it is not const.
template <typename R> std::vector<double> valoresDe(R&& r)
{
    std::vector<double> valores;
    for (double const x : r)
        valores.push_back(x);
    return valores;
}

TEST_P(VistaComposta, CadaVistaSozinha)
{
    auto const dobro = [](double x) { return 2.0 * x; };
    EXPECT_EQ(valoresDe(vista(constante)), itens);
    EXPECT_EQ(valoresDe(vista(constante) | std::views::reverse),
              valoresDe(vector | std::views::reverse));
    EXPECT_EQ(valoresDe(vista(constante) | std::views::filter(positivo)),
              valoresDe(vector | std::views::filter(positivo)));
    EXPECT_EQ(valoresDe(vista(constante) | std::views::transform(dobro)),
              valoresDe(vector | std::views::transform(dobro)));
    // With lists of 0, 1 and 5 items these counts fall below, on and beyond the length; take and
    // drop must stop at the end in the last case.
    for (int n : {0, 1, 2, 5, 9}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(valoresDe(vista(constante) | std::views::take(n)),
                  valoresDe(vector | std::views::take(n)));
        EXPECT_EQ(valoresDe(vista(constante) | std::views::drop(n)),
                  valoresDe(vector | std::views::drop(n)));
    }
}

TEST_P(VistaComposta, EmCadeia)
{
    auto const dobro = [](double x) { return 2.0 * x; };
    // The pipeline is built without a range and then applied to both. {1, -3, 2, 1, 7.5} reversed
    // and filtered is 7.5, 1, 2, 1; doubled and cut to two it is 15, 2.
    auto const cadeia = std::views::reverse | std::views::filter(positivo) |
                        std::views::transform(dobro) | std::views::take(2);
    EXPECT_EQ(valoresDe(vista(constante) | cadeia), valoresDe(vector | cadeia));
    // Strips the first and the last item: five items leave {-3, 2, 1}, one or none leaves nothing.
    auto const outra = std::views::drop(1) | std::views::reverse |
                       std::views::drop(1) | std::views::reverse;
    EXPECT_EQ(valoresDe(vista(lista) | outra), valoresDe(vector | outra));
    // The reverse of a reverse is the list's own view again.
    static_assert(std::is_same_v<decltype(vista(lista) | std::views::reverse |
                                          std::views::reverse),
                                 Vista>);
    // distance is signed, hence ssize rather than size on the other side.
    EXPECT_EQ(std::ranges::distance(vista(lista) | std::views::reverse |
                                    std::views::reverse),
              std::ranges::ssize(vector));
}

TEST_P(VistaComposta, EscreveAtravesDasVistas)
{
    auto const escreve = [](auto&& r) {
        // Starting at 10 keeps each written value positive, which filter requires of an item
        // changed through it. The five-item list becomes {12, -3, 11, 10, 7.5}: the last item is
        // dropped and the rest numbered from the back.
        double n = 10.0;
        for (double& x : r | std::views::reverse | std::views::drop(1) |
                             std::views::filter(positivo))
            x = n++;
    };
    escreve(vista(lista));
    escreve(vector);
    esperaItens(lista, vector);
}

TEST_P(VistaComposta, FrenteTrasEVazia)
{
    EXPECT_EQ(vista(constante).empty(), vector.empty());
    EXPECT_EQ(bool(vista(constante)), not vector.empty());
    // front() and back() need an item, so the empty list stops at the two checks above.
    if (not vector.empty()) {
        EXPECT_EQ(vista(constante).front(), vector.front());
        EXPECT_EQ(vista(constante).back(), vector.back());
        vista(lista).back() = 4.0;
        EXPECT_EQ(lista.tras(), 4.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tamanhos, VistaComposta, testing::ValuesIn(conteudos),
    [](testing::TestParamInfo<std::vector<double>> const& parametro) {
        return nomeDoConteudo(parametro.param);
    });

TEST(Vista, UmaPosicaoAchadaEditaALista)
{
    ListaDeDouble lista = listaCom({1.0, 2.5, 3.0, 2.5});
    // Found in a temporary view, which is borrowed: the position outlives it.
    auto const achado = std::ranges::find(vista(lista), 2.5);
    // Goes in before the first 2.5, giving {1, 2, 2.5, 3, 2.5}; the search from the back below
    // must then find the other 2.5.
    lista.insereAntes(achado.base(), 2.0);
    ListaDeDouble::Iterador ultimo =
        std::ranges::find_if(vista(lista) | std::views::reverse,
                             [](double x) { return x == 2.5; })
            .base()
            .base();
    // A reverse iterator's base is the position after its item.
    lista.remove(--ultimo);
    // The first 2.5 is still there: only the one found from the back was removed.
    esperaItens(lista, {1.0, 2.0, 2.5, 3.0});
}

TEST(Vista, IteradoresPorOmissaoSoSeAtribuemECompararamEntreSi)
{
    ListaDeDouble lista = listaCom({1.0, 2.0});
    // Declared without an initialiser on purpose, while j uses braces: both forms must give the
    // same "no position" value.
    Vista::Iterador i;
    Vista::Iterador const j{};
    EXPECT_TRUE(i == j);
    EXPECT_FALSE(i != j);
    i = vista(lista).begin();
    EXPECT_EQ(*i, 1.0);
    // Copying a position of no list and assigning it over a real one must both work, and must
    // bring i back to equal j.
    Vista::Iterador const copia = j;
    i = copia;
    EXPECT_TRUE(i == j);
}

TEST(Vista, UmaVistaConstanteLeOMesmoQueAModificavel)
{
    ListaDeDouble const lista = listaCom({3.0, 1.0, 2.0});
    VistaConstante const v = vista(lista);
    EXPECT_EQ(valoresDe(v), itensDe(lista));
    EXPECT_EQ(*std::ranges::max_element(v), 3.0);
    EXPECT_TRUE(std::ranges::begin(v).base() == lista.primeiro());
    EXPECT_TRUE(std::ranges::end(v).base() == lista.fim());
    EXPECT_EQ(std::ranges::size(v), 3u);
}

#ifdef NDEBUG
TEST(Vista, OAssertDoIncluidorSegueONDEBUG)
{
    // With NDEBUG an assert does not evaluate its argument, so the counter stays at 0. If the
    // view's header, included before <cassert>, left NDEBUG undefined, the increment would run and
    // the assert would abort.
    int avaliacoes = 0;
    assert(++avaliacoes == 0);
    EXPECT_EQ(avaliacoes, 0);
}
#endif

// The checks, on in every build: the list's own for the steps and the
// dereferences, the view's for a position of no list.
TEST(VistaMorte, UmPassoForaDaListaParaNaVerificacaoDaLista)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 3.0});
    ListaDeDouble const& constante = lista;
    std::string const impl = "lista_de_double_impl.hpp";
    std::string const depois_do_fim = "*this != lista_associada->fim()";
    std::string const antes_do_inicio = "*this != lista_associada->inicio()";

    // Three steps from the first of three items reach the end, which is a valid position; the
    // fourth is refused.
    EXPECT_DEATH((void)std::ranges::next(vista(lista).begin(), 4),
                 falhaEm(impl, depois_do_fim));
    EXPECT_DEATH((void)std::ranges::prev(vista(constante).begin(), 2),
                 falhaEm(impl, antes_do_inicio));
    EXPECT_DEATH((void)*vista(lista).end(), falhaEm(impl, depois_do_fim));
    // A range whose end cannot be reached from its start: walked back to
    // front by a view, it stops at the list's beginning; front to back by an
    // algorithm, at the list's end.
    EXPECT_DEATH(
        {
            auto const resto = std::ranges::subrange(
                std::ranges::next(vista(lista).begin()), vista(lista).begin());
            (void)std::ranges::distance(resto | std::views::reverse);
        },
        falhaEm(impl, antes_do_inicio));
    // The sentinel lies behind the start, so stepping forward never meets it. Without the list's
    // check the loop would run on past the end.
    EXPECT_DEATH(
        (void)std::ranges::count(
            std::ranges::subrange(std::ranges::next(vista(constante).begin()),
                                  vista(constante).begin()),
            9.0),
        falhaEm(impl, depois_do_fim));
}

TEST(VistaMorte, PosicoesDeListasDiferentesNaoSeComparam)
{
    // Both lists hold the same item, so only the identity of the list can make the comparison
    // fail.
    ListaDeDouble uma = listaCom({1.0});
    ListaDeDouble outra = listaCom({1.0});
    EXPECT_DEATH((void)(vista(uma).begin() == vista(outra).begin()),
                 falhaEm("lista_de_double_impl.hpp",
                         "lista_associada == outro_iterador.lista_associada"));
}

TEST(VistaMorte, UmaPosicaoPorOmissaoNaoAndaNemSeLe)
{
    ListaDeDouble lista = listaCom({1.0});
    // The message must come from the view's header: a default position has no list whose own
    // checks could run.
    std::string const vista_hpp = "lista_de_double_vista.hpp";
    Vista::Iterador nenhuma;
    // EXPECT_DEATH runs its statement in a child process, so nenhuma is unchanged here and each
    // following check starts from the same default position.
    EXPECT_DEATH(++nenhuma, falhaEm(vista_hpp, "estaAssociado()"));
    EXPECT_DEATH(nenhuma--, falhaEm(vista_hpp, "estaAssociado()"));
    EXPECT_DEATH((void)*nenhuma, falhaEm(vista_hpp, "estaAssociado()"));
    EXPECT_DEATH((void)nenhuma.base(), falhaEm(vista_hpp, "estaAssociado()"));
    // Two default positions may be compared with each other; one with a list and one without may
    // not.
    EXPECT_DEATH((void)(nenhuma == vista(lista).begin()),
                 falhaEm(vista_hpp,
                         "estaAssociado() == outro_iterador.estaAssociado()"));
}

} // namespace
