// ListaDeDouble held to its cost model: how many times each operation
// evaluates the list's invariant, each evaluation being a walk of the
// whole chain.  One walk too many turns a linear walk into a quadratic one.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "observa_lista.hpp"

namespace {

using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

template <class Operacao> long avaliacoesDe(Operacao operacao)
{
    long const antes = contagem::avaliacoes_do_invariante;
    operacao();
    return contagem::avaliacoes_do_invariante - antes;
}

// The lengths a walk's cost is measured at, and a list of each: 0, 1, ...
int const tamanhos[] = {0, 1, 10};

ListaDeDouble listaDeZeroA(int const n)
{
    ListaDeDouble lista;
    for (int k = 0; k != n; ++k)
        lista.poeAtras(k);
    return lista;
}

TEST(ListaCusto, AvaliacoesDoInvariantePorOperacao)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 3.0, 4.0});
    ListaDeDouble const& constante = lista;
    Iterador i = lista.primeiro();
    ++i;
    IteradorConstante c = constante.primeiro();
    ++c;
    Iterador const j = i;

    struct Caso {
        char const* nome;
        std::function<void()> operacao;
        long avaliacoes;
    };
    // Queries check at entry; estaVazia also through comprimento; frente
    // and tras through estaVazia; modifications check at entry and exit.
    std::vector<Caso> const casos = {
        {"comprimento()", [&] { (void)lista.comprimento(); }, 1},
        {"estaVazia()", [&] { (void)lista.estaVazia(); }, 2},
        {"frente()", [&] { (void)lista.frente(); }, 3},
        {"tras() const", [&] { (void)constante.tras(); }, 3},
        {"primeiro()", [&] { (void)lista.primeiro(); }, 1},
        {"fim() const", [&] { (void)constante.fim(); }, 1},
        {"begin(lista)", [&] { (void)begin(lista); }, 1},
        {"end(constante)", [&] { (void)end(constante); }, 1},
        {"Iterador ++",
         [&] {
             ++i;
             --i;
         },
         2},
        {"Iterador postfix ++",
         [&] {
             i++;
             i--;
         },
         2},
        {"IteradorConstante ++",
         [&] {
             ++c;
             --c;
         },
         2},
        {"IteradorConstante postfix --",
         [&] {
             c--;
             c++;
         },
         2},
        {"Iterador *", [&] { (void)*i; }, 2},
        {"IteradorConstante *", [&] { (void)*c; }, 2},
        {"comparisons",
         [&] {
             (void)(i == j);
             (void)(i != c);
             (void)(c == i);
         },
         0},
        {"conversion",
         [&] {
             IteradorConstante const k = i;
             (void)k;
         },
         0},
        {"Iterador(lista)", [&] { Iterador const k(lista); }, 0},
        {"ListaDeDouble()", [&] { ListaDeDouble const nova; }, 1 + 3},
        {"poeNaFrente", [&] { lista.poeNaFrente(0.5); }, 2},
        {"tiraDaFrente", [&] { lista.tiraDaFrente(); }, 4},
        {"poeAtras", [&] { lista.poeAtras(5.0); }, 2},
        {"tiraDeTras", [&] { lista.tiraDeTras(); }, 4},
        {"insereAntes", [&] { lista.insereAntes(j, 1.5); }, 3},
        {"remove(Iterador const&)", [&] { lista.remove(lista.primeiro()); }, 5},
        {"remove(Iterador&)",
         [&] {
             Iterador k = lista.primeiro();
             lista.remove(k);
         },
         1 + 5},
        {"trocaCom", [&] { lista.trocaCom(lista); }, 4},
        {"transfereDe itself", [&] { lista.transfereDe(lista); }, 4},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(avaliacoesDe(caso.operacao), caso.avaliacoes);
    }
}

TEST(ListaCusto, PercursoCompletoAvaliaUmaVezPorPasso)
{
    for (int const n : tamanhos) {
        SCOPED_TRACE(n);
        ListaDeDouble lista = listaDeZeroA(n);
        Iterador i = lista.primeiro();
        Iterador const fim = lista.fim();
        // n steps and n + 1 comparisons with a held fim(): n evaluations.
        EXPECT_EQ(avaliacoesDe([&] {
                      while (i != fim)
                          ++i;
                  }),
                  n);
    }
}

TEST(ListaCusto, RangeForEAlgoritmosCustamOQueCustaOPercurso)
{
    for (int const n : tamanhos) {
        SCOPED_TRACE(n);
        ListaDeDouble lista = listaDeZeroA(n);
        ListaDeDouble const& constante = lista;
        // begin() and end() once each, then per item one step and one
        // checked dereference (two evaluations): 3n + 2.
        double soma = 0.0;
        EXPECT_EQ(avaliacoesDe([&] {
                      for (double const x : constante)
                          soma += x;
                  }),
                  3 * n + 2);
        EXPECT_EQ(avaliacoesDe([&] {
                      soma += std::accumulate(begin(lista), end(lista), 0.0);
                  }),
                  3 * n + 2);
        EXPECT_EQ(soma, n * (n - 1)); // both walks saw every item
    }
}

TEST(ListaCusto, OperacoesEntreDuasListas)
{
    ListaDeDouble lista = listaCom({1.0, 2.0});
    ListaDeDouble outra = listaCom({3.0});
    // Each checks both lists at entry and exit; the transfer also asks
    // whether its source is empty.
    EXPECT_EQ(avaliacoesDe([&] { lista.trocaCom(outra); }), 4);
    EXPECT_EQ(avaliacoesDe([&] { lista.transfereDe(outra); }), 6);
    EXPECT_EQ(avaliacoesDe([&] { lista.esvazia(); }), 2);
}

TEST(ListaCusto, ProcuraAvaliaQuatroVezesPorItemVisitado)
{
    for (int const n : tamanhos) {
        SCOPED_TRACE(n);
        ListaDeDouble lista = listaDeZeroA(n);
        ListaDeDouble const& constante = lista;
        // primeiro() or ultimo(), then per item visited the end test, the
        // dereference and the step, and the last end test.
        EXPECT_EQ(avaliacoesDe([&] { (void)lista.primeiraOcorrenciaDe(-1.0); }),
                  4 * n + 2);
        EXPECT_EQ(
            avaliacoesDe([&] { (void)constante.ultimaOcorrenciaDe(-1.0); }),
            4 * n + 2);
    }
}

TEST(ListaCusto, CopiaAvaliaDuasVezesPorItemMaisUma)
{
    ListaDeDouble const original = listaCom({1.0, 2.0, 3.0});
    // Each append checks before and after; the copy checks once at the end.
    EXPECT_EQ(avaliacoesDe([&] { ListaDeDouble const copia = original; }),
              2 * 3 + 1 + /* destructor and its esvazia */ 1 + 2);
}

} // namespace
