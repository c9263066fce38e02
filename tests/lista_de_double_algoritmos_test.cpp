// ListaDeDouble with range-for and the standard algorithms that need no more
// than bidirectional steps, on lists of zero, one and several items; and a
// step out of the list inside an algorithm, which its checks still stop.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

static_assert(std::is_same_v<std::iterator_traits<Iterador>::iterator_category,
                             std::bidirectional_iterator_tag>);
static_assert(
    std::is_same_v<std::iterator_traits<IteradorConstante>::iterator_category,
                   std::bidirectional_iterator_tag>);
static_assert(
    std::is_same_v<std::iterator_traits<Iterador>::reference, double&>);
static_assert(std::is_same_v<std::iterator_traits<IteradorConstante>::reference,
                             double const&>);
static_assert(not std::is_default_constructible_v<Iterador>);
static_assert(not std::is_default_constructible_v<IteradorConstante>);

// The lists every algorithm is tried on: empty, one item, several with a
// repeated value.
std::vector<std::vector<double>> const conteudos = {
    {}, {2.5}, {1.0, -3.0, 2.0, 1.0, 7.5}};

class ListaAlgoritmos : public testing::TestWithParam<std::vector<double>> {
  protected:
    std::vector<double> const& itens = GetParam();
    ListaDeDouble lista = listaCom(itens);
    ListaDeDouble const& constante = lista;
};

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

TEST_P(ListaAlgoritmos, FindAchaAPrimeiraOcorrenciaOuOFim)
{
    for (double const procurado : itens) {
        SCOPED_TRACE(procurado);
        IteradorConstante const achado =
            std::find(constante.begin(), constante.end(), procurado);
        EXPECT_TRUE(achado == constante.primeiraOcorrenciaDe(procurado));
        Iterador const modificavel =
            std::find(lista.primeiro(), lista.fim(), procurado);
        EXPECT_TRUE(modificavel == achado);
    }
    EXPECT_TRUE(std::find(constante.begin(), constante.end(), 99.0) ==
                constante.end());
}

TEST_P(ListaAlgoritmos, AccumulateDistanceECountVeemCadaItem)
{
    EXPECT_EQ(std::accumulate(constante.begin(), constante.end(), 0.0),
              std::accumulate(itens.begin(), itens.end(), 0.0));
    EXPECT_EQ(std::distance(lista.begin(), lista.end()),
              static_cast<std::ptrdiff_t>(itens.size()));
    EXPECT_EQ(std::distance(constante.inicio(), constante.fim()),
              static_cast<std::ptrdiff_t>(itens.size()) + 1);
    for (double const valor : {1.0, 2.5, 99.0}) {
        SCOPED_TRACE(valor);
        EXPECT_EQ(std::count(lista.begin(), lista.end(), valor),
                  std::count(itens.begin(), itens.end(), valor));
    }
}

TEST_P(ListaAlgoritmos, CopyParaForaEParaDentro)
{
    std::vector<double> copiados;
    std::copy(constante.begin(), constante.end(), std::back_inserter(copiados));
    EXPECT_EQ(copiados, itens);

    // Over the list's own items: the iterators serve as output too.
    std::vector<double> novos(itens.size());
    std::iota(novos.begin(), novos.end(), 10.0);
    Iterador const depois =
        std::copy(novos.begin(), novos.end(), lista.begin());
    EXPECT_TRUE(depois == lista.end());
    esperaItens(lista, novos);
}

TEST_P(ListaAlgoritmos, EqualComparaItemAItem)
{
    EXPECT_TRUE(std::equal(constante.begin(), constante.end(), itens.begin(),
                           itens.end()));
    ListaDeDouble const copia = lista;
    EXPECT_TRUE(std::equal(lista.begin(), lista.end(), copia.begin()));
    if (not itens.empty()) {
        lista.tras() += 1.0;
        EXPECT_FALSE(std::equal(lista.begin(), lista.end(), copia.begin()));
    }
}

TEST_P(ListaAlgoritmos, ReverseInverteOsItensNosSeusElos)
{
    std::vector<double const*> const elos = elosDe(lista);
    std::reverse(lista.begin(), lista.end());
    esperaItens(lista, std::vector<double>(itens.rbegin(), itens.rend()));
    EXPECT_EQ(elosDe(lista), elos); // values move, links stay
}

INSTANTIATE_TEST_SUITE_P(ListasDe0e1eVariosItens, ListaAlgoritmos,
                         testing::ValuesIn(conteudos));

TEST(ListaAlgoritmosMorte, PassoForaDaListaDentroDeUmAlgoritmo)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 3.0});
    ListaDeDouble const& constante = lista;
    std::string const impl = "lista_de_double_impl.hpp";
    std::string const depois_do_fim = "*this != lista_associada->fim()";
    std::string const antes_do_inicio = "*this != lista_associada->inicio()";

    // One step too many forward, as a range whose end is not reachable.
    Iterador i = lista.begin();
    EXPECT_DEATH(std::advance(i, 4), falhaEm(impl, depois_do_fim));
    EXPECT_DEATH(
        (void)std::distance(std::next(constante.begin()), constante.begin()),
        falhaEm(impl, depois_do_fim));
    EXPECT_DEATH((void)std::find(std::next(lista.begin()), lista.begin(), 9.0),
                 falhaEm(impl, depois_do_fim));
    // And backward past the initial sentinel.
    EXPECT_DEATH((void)std::prev(constante.primeiro(), 2),
                 falhaEm(impl, antes_do_inicio));
}

} // namespace
