// ListaDeDouble held to its cost model: how many times each operation
// evaluates the list's invariant, each evaluation being a walk of the
// whole chain.  One walk too many turns a linear walk into a quadratic one.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <sstream>
#include <utility>
#include <vector>

#include "lacos.hpp"
#include "observa_lista.hpp"

namespace {

using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

// The links visited by the invariant's walks while operacao runs.
template <class Operacao> long visitasDe(Operacao operacao)
{
    long const antes = contagem::elos_visitados;
    operacao();
    return contagem::elos_visitados - antes;
}

template <class Operacao> long avaliacoesDe(Operacao operacao)
{
    long const antes = contagem::avaliacoes_do_invariante;
    operacao();
    return contagem::avaliacoes_do_invariante - antes;
}

// The lengths a walk's cost is measured at; lacos::enche makes a list of
// each: 0, 1, ...
int const tamanhos[] = {0, 1, 10};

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
        ListaDeDouble lista = lacos::enche(n);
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
        ListaDeDouble lista = lacos::enche(n);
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
        ListaDeDouble lista = lacos::enche(n);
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

TEST(ListaCusto, EscritaAvaliaCincoVezesPorItem)
{
    for (int const n : tamanhos) {
        SCOPED_TRACE(n);
        ListaDeDouble const lista = lacos::enche(n);
        std::ostringstream saida;
        // primeiro(), then per item the end test, the dereference, the
        // test for the last item and the step, and the last end test.
        EXPECT_EQ(avaliacoesDe([&] { saida << lista; }), 5 * n + 2);
    }
}

TEST(ListaCusto, CopiaAvaliaDuasVezesPorItemMaisUma)
{
    ListaDeDouble const original = listaCom({1.0, 2.0, 3.0});
    // Each append checks before and after; the copy checks once at the end.
    EXPECT_EQ(avaliacoesDe([&] { ListaDeDouble const copia = original; }),
              2 * 3 + 1 + /* destructor and its esvazia */ 1 + 2);
}

// The loops whose costs doc/custos.md states, in links visited: a walk of a
// list of length L visits its L items and both sentinels, L + 2 links.
// Each expectation adds up, operation by operation, the walks the tables
// above hold, at the length the list has when each is made.
TEST(ListaCusto, LacosSobreUmaListaEmElosVisitados)
{
    auto const walk = [](long const comprimento) { return comprimento + 2; };
    for (long const n : {0L, 1L, 2L, 10L, 50L}) {
        SCOPED_TRACE(n);

        // Filling: the constructor's walk, then two walks per poeAtras, at
        // the lengths before and after: n^2 + 4n + 2.
        // The destructor: its own walk and esvazia's two.
        long const destrutor = 2 * walk(n) + walk(0);
        EXPECT_EQ(visitasDe([&] { (void)lacos::enche(static_cast<int>(n)); }),
                  n * n + 4 * n + 2 + destrutor);
        ListaDeDouble const original = lacos::enche(static_cast<int>(n));

        // Copying: two walks of the growing copy per item and one at the
        // end: n^2 + 5n + 2.
        EXPECT_EQ(visitasDe([&] { ListaDeDouble const copia = original; }),
                  n * n + 5 * n + 2 + destrutor);

        // One range-for pass: 3n + 2 walks of n items, 3n^2 + 8n + 4.
        EXPECT_EQ(visitasDe([&] { (void)lacos::soma(original); }),
                  (3 * n + 2) * walk(n));

        // Removing while iterating.  With nothing to remove: primeiro(),
        // fim(), then a dereference and a step per item.
        ListaDeDouble lista = original;
        EXPECT_EQ(visitasDe([&] { lacos::removeTodas(lista, -1.0); }),
                  (3 * n + 2) * walk(n));
        // With every item removed: per item at length L a dereference and
        // remove's four walks at L, and its last at L - 1.
        ListaDeDouble iguais;
        for (long k = 0; k != n; ++k)
            iguais.poeAtras(7.0);
        long todas = 2 * walk(n);
        for (long comprimento = n; comprimento != 0; --comprimento)
            todas += 6 * walk(comprimento) + walk(comprimento - 1);
        EXPECT_EQ(visitasDe([&] { lacos::removeTodas(iguais, 7.0); }), todas);
        EXPECT_TRUE(iguais.estaVazia());

        // An insertion sort.  Each insertion at length L: primeiro(),
        // fim(), a dereference and a step per item passed, a dereference
        // of the item it stops at (none at fim()), and insereAntes's
        // walks, two at L and one at L + 1.
        std::vector<double> crescentes;
        for (long k = 0; k != n; ++k)
            crescentes.push_back(static_cast<double>(k));
        std::vector<double> const decrescentes(crescentes.rbegin(),
                                               crescentes.rend());
        // In increasing order every item is passed: about n^3.
        long crescente = walk(0);
        // In decreasing order each goes to the front: about 3.5 n^2.
        long decrescente = walk(0);
        for (long comprimento = 0; comprimento != n; ++comprimento) {
            crescente += (2 + 3 * comprimento + 2) * walk(comprimento) +
                         walk(comprimento + 1);
            long const paragem = comprimento == 0 ? 0 : 2;
            decrescente +=
                (2 + paragem + 2) * walk(comprimento) + walk(comprimento + 1);
        }
        for (auto const& [valores, esperado] :
             {std::pair{crescentes, crescente},
              std::pair{decrescentes, decrescente}}) {
            long const antes = contagem::elos_visitados;
            ListaDeDouble const ordenada = lacos::ordenaPorInsercao(valores);
            EXPECT_EQ(contagem::elos_visitados - antes, esperado);
            EXPECT_EQ(itensDe(ordenada), crescentes);
        }
    }
}

} // namespace
