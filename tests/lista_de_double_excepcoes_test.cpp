// ListaDeDouble under memory exhaustion, and what each operation allocates
// and frees.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "espera_lista.hpp"
#include "falha_cada_alocacao.hpp"
#include "memoria_controlada.hpp"
#include "observa_lista.hpp"

namespace {

using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

// Counts the blocks each list operation allocates and frees, and makes its allocations fail one
// after another to check that a failure changes nothing. A memoria::Contagem reports what has
// happened since its own construction, so where it is declared decides what is measured. The
// failure tests hand falhaCadaAlocacaoAteConseguir an operation and a check that runs after each
// failure; the number of failures before success is then the number of allocations the operation
// makes. Expected counts come from one structure: two sentinel links per list plus one link per
// item.
std::vector<double> const abertura = {1.1, 2.12, 3.123, 4.1234};

TEST(ListaMemoria, ConstrutorSemSentinelas)
{
    // k = 1: the initial sentinel; k = 2: the final one, after which the
    // initial one must have been freed and the same failure rethrown.
    int const falhas =
        falhaCadaAlocacaoAteConseguir([] { ListaDeDouble const lista; }, [] {});
    // Two failures and then a success mean that an empty list costs exactly two allocations.
    EXPECT_EQ(falhas, 2);
}

TEST(ListaMemoria, DestruicaoLibertaNMais2)
{
    for (int n : {0, 1, 4, 33}) {
        SCOPED_TRACE(n);
        // Declared outside the inner block so that it outlives the list and can still be read once
        // the destructor has run.
        memoria::Contagem const contagem;
        {
            ListaDeDouble lista;
            for (int i = 0; i != n; ++i)
                lista.poeAtras(i);
            // For n = 4 this is 6: two sentinels from the constructor and one link from each
            // poeAtras, with nothing freed while the list grows.
            EXPECT_EQ(contagem.alocadas(), n + 2);
            EXPECT_EQ(contagem.libertadas(), 0);
        }
        EXPECT_EQ(contagem.libertadas(), n + 2);
    }
}

TEST(ListaMemoria, EsvaziaLibertaOsNElos)
{
    for (int n : {0, 1, 4, 33}) {
        SCOPED_TRACE(n);
        ListaDeDouble lista;
        for (int i = 0; i != n; ++i)
            lista.poeAtras(i);
        // Counting starts after the filling, so only esvazia is measured. The count is n and not n
        // + 2 because the sentinels stay with the emptied list.
        memoria::Contagem const contagem;
        lista.esvazia();
        EXPECT_EQ(contagem.libertadas(), n);
        EXPECT_EQ(contagem.alocadas(), 0);
    }
}

TEST(ListaMemoria, CadaEdicaoAlocaOuLibertaUmElo)
{
    struct Caso {
        char const* nome;
        // A plain function pointer, so the lambdas below capture nothing and each must take its
        // position from the list it receives.
        void (*edicao)(ListaDeDouble&);
        int alocadas;
        int libertadas;
    };
    std::vector<Caso> const casos = {
        {"poeNaFrente", [](ListaDeDouble& l) { l.poeNaFrente(0.0); }, 1, 0},
        {"poeAtras", [](ListaDeDouble& l) { l.poeAtras(0.0); }, 1, 0},
        {"insereAntes(Iterador)",
         [](ListaDeDouble& l) { l.insereAntes(l.ultimo(), 0.0); }, 1, 0},
        {"insereAntes(IteradorConstante)",
         [](ListaDeDouble& l) {
             // fim() of a modifiable list yields an Iterador; the explicit conversion is what
             // selects the IteradorConstante overload.
             l.insereAntes(IteradorConstante(l.fim()), 0.0);
         },
         1, 0},
        {"tiraDaFrente", [](ListaDeDouble& l) { l.tiraDaFrente(); }, 0, 1},
        {"tiraDeTras", [](ListaDeDouble& l) { l.tiraDeTras(); }, 0, 1},
        {"remove(Iterador&)",
         [](ListaDeDouble& l) {
             // A named, non-constant iterator binds to the Iterador& overload, whereas the
             // temporary in the later row binds to Iterador const&.
             Iterador i = l.ultimo();
             l.remove(i);
         },
         0, 1},
        {"remove(IteradorConstante&)",
         [](ListaDeDouble& l) {
             IteradorConstante i = l.primeiro();
             l.remove(i);
         },
         0, 1},
        {"remove(Iterador const&)",
         [](ListaDeDouble& l) { l.remove(l.primeiro()); }, 0, 1},
        {"remove(IteradorConstante const&)",
         [](ListaDeDouble& l) { l.remove(IteradorConstante(l.ultimo())); }, 0,
         1},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each row edits its own four-item list, so the removals have something to take and no row
        // depends on an earlier one. The list is built before the counter so that its six
        // allocations are left out.
        ListaDeDouble lista = listaCom(abertura);
        memoria::Contagem const contagem;
        caso.edicao(lista);
        EXPECT_EQ(contagem.alocadas(), caso.alocadas);
        EXPECT_EQ(contagem.libertadas(), caso.libertadas);
    }
}

TEST(ListaMemoria, InsercaoFalhadaDeixaTudoComoEstava)
{
    struct Caso {
        char const* nome;
        // The position comes from outside so that the very iterator used in the failed call can be
        // examined afterwards.
        void (*insercao)(ListaDeDouble&, Iterador const&);
    };
    std::vector<Caso> const casos = {
        {"poeNaFrente",
         [](ListaDeDouble& l, Iterador const&) { l.poeNaFrente(9.0); }},
        {"poeAtras",
         [](ListaDeDouble& l, Iterador const&) { l.poeAtras(9.0); }},
        {"insereAntes(Iterador)",
         [](ListaDeDouble& l, Iterador const& i) { l.insereAntes(i, 9.0); }},
        {"insereAntes(IteradorConstante)",
         [](ListaDeDouble& l, Iterador const& i) {
             l.insereAntes(IteradorConstante(i), 9.0);
         }},
    };
    for (auto const& caso : casos) {
        // With no items, primeiro() is fim(), so the positional insertions are also tried at the
        // final sentinel.
        for (auto const& itens : {std::vector<double>{}, abertura}) {
            SCOPED_TRACE(::testing::Message()
                         << caso.nome << " on " << itens.size() << " items");
            ListaDeDouble lista = listaCom(itens);
            Iterador const posicao = lista.primeiro();
            // Comparing addresses as well as values catches a failed insertion that replaced a
            // link by an equal one.
            std::vector<double const*> const elos = elosDe(lista);

            int const falhas = falhaCadaAlocacaoAteConseguir(
                [&] { caso.insercao(lista, posicao); },
                [&] {
                    esperaItens(lista, itens);
                    EXPECT_EQ(elosDe(lista), elos);
                    EXPECT_TRUE(posicao == lista.primeiro());
                });
            // An insertion needs one link: the first attempt fails and the second succeeds.
            EXPECT_EQ(falhas, 1);
            // Exactly one item more, so the failed attempt left nothing behind that the successful
            // one then added to.
            EXPECT_EQ(lista.comprimento(), static_cast<int>(itens.size()) + 1);
        }
    }
}

TEST(ListaMemoria, CopiaFazNMais2Alocacoes)
{
    for (int n : {0, 1, 4, 33}) {
        SCOPED_TRACE(n);
        ListaDeDouble original;
        for (int i = 0; i != n; ++i)
            original.poeAtras(i);
        memoria::Contagem const contagem;
        ListaDeDouble const copia = original;
        // For n = 33 this is 35. Nothing is freed because the copy builds no temporary list and is
        // itself still alive here.
        EXPECT_EQ(contagem.alocadas(), n + 2);
        EXPECT_EQ(contagem.libertadas(), 0);
    }
}

// The class declares copy members and no move members: a move is a copy,
// of the copy's cost, and leaves the source as it was.
TEST(ListaMemoria, MoverCopia)
{
    // An rvalue binds to the copy constructor's constant reference, and that constructor allocates
    // and may throw, so the trait is false.
    static_assert(not std::is_nothrow_move_constructible_v<ListaDeDouble>);
    ListaDeDouble original = listaCom(abertura);
    memoria::Contagem const contagem;
    // NOLINTNEXTLINE(performance-move-const-arg): the move the test shows is a
    // copy
    ListaDeDouble const movida = std::move(original);
    EXPECT_EQ(contagem.alocadas(), 4 + 2);
    ListaDeDouble destino = listaCom({7.0});
    // A second counter, started once destino exists, keeps the links of the copy above and of
    // destino itself out of the assignment's figures.
    memoria::Contagem const na_atribuicao;
    // NOLINTNEXTLINE(performance-move-const-arg,bugprone-use-after-move)
    destino = std::move(original);
    EXPECT_EQ(na_atribuicao.alocadas(), 4 + 2);
    // The old contents of destino: the link holding 7.0 and two sentinels.
    EXPECT_EQ(na_atribuicao.libertadas(), 1 + 2);
    // NOLINTNEXTLINE(bugprone-use-after-move): the source is left as it was
    esperaItens(original, abertura);
    esperaItens(movida, abertura);
    esperaItens(destino, abertura);
}

TEST(ListaMemoria, TrocaETransferenciaNaoAlocamNada)
{
    ListaDeDouble a = listaCom(abertura);
    ListaDeDouble b = listaCom({5.0, 6.0});
    memoria::Contagem const contagem;
    // The swap gives a {5.0, 6.0} and b the four opening items. The first transfer appends those
    // to a and empties b, the transfer from itself does nothing, and the last two carry all six
    // links to b and back in the same order.
    a.trocaCom(b);
    a.trocaCom(a);
    a.transfereDe(b);
    a.transfereDe(a);
    b.transfereDe(a);
    a.transfereDe(b);
    EXPECT_EQ(contagem.alocadas(), 0);
    EXPECT_EQ(contagem.libertadas(), 0);
    esperaItens(a, {5.0, 6.0, 1.1, 2.12, 3.123, 4.1234});
}

TEST(ListaMemoria, AtribuicaoLibertaOsElosAntigosDoDestino)
{
    ListaDeDouble destino = listaCom({7.0, 8.0, 9.0});
    ListaDeDouble const modelo = listaCom(abertura);
    memoria::Contagem const contagem;
    destino = modelo;
    EXPECT_EQ(contagem.alocadas(), 4 + 2);
    // The three old items and two sentinels go. The six allocations build a complete second list,
    // so their number depends on the model and not on what destino held.
    EXPECT_EQ(contagem.libertadas(), 3 + 2);
}

TEST(ListaMemoria, ConcatenacaoLibertaSoAsSentinelasDoArgumento)
{
    ListaDeDouble destino = listaCom({7.0});
    ListaDeDouble const argumento = listaCom(abertura);
    memoria::Contagem const contagem;
    destino += argumento;
    // The argument is constant, so its items are copied first: four links and two sentinels. The
    // four links then stay in destino, and only the copy's sentinels are freed.
    EXPECT_EQ(contagem.alocadas(), 4 + 2);
    EXPECT_EQ(contagem.libertadas(), 2);
}

// Every allocation point of the whole-list operations, in turn.

TEST(ListaMemoria, CopiaFalhadaNaoDeixaNada)
{
    for (auto const& itens :
         {std::vector<double>{}, std::vector<double>{1.0}, abertura}) {
        SCOPED_TRACE(itens.size());
        ListaDeDouble const original = listaCom(itens);
        // The assignment happens only if make_unique returns, so the pointer stays null through
        // each failure.
        std::unique_ptr<ListaDeDouble> copia;
        int const falhas = falhaCadaAlocacaoAteConseguir(
            [&] { copia = std::make_unique<ListaDeDouble>(original); },
            [&] {
                EXPECT_EQ(copia, nullptr);
                esperaItens(original, itens);
            });
        // make_unique's own block, two sentinels, one link per item.
        EXPECT_EQ(falhas, 1 + 2 + static_cast<int>(itens.size()));
        // A fatal assertion, since the next line dereferences the pointer.
        ASSERT_NE(copia, nullptr);
        esperaItens(*copia, itens);
    }
}

TEST(ListaMemoria, AtribuicaoFalhadaNaoMudaNada)
{
    struct Caso {
        char const* nome;
        std::vector<double> destino;
        std::vector<double> modelo;
    };
    std::vector<Caso> const casos = {
        {"into a non-empty list", {7.0, 8.0}, abertura},
        {"into an empty list", {}, abertura},
        {"an empty model", {7.0, 8.0}, {}},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ListaDeDouble destino = listaCom(caso.destino);
        ListaDeDouble const modelo = listaCom(caso.modelo);
        int const falhas = falhaCadaAlocacaoAteConseguir(
            [&] { destino = modelo; },
            [&] {
                esperaItens(destino, caso.destino);
                esperaItens(modelo, caso.modelo);
            });
        // Only the model's size counts: an empty model still costs two allocations, for the
        // sentinels of the new list.
        EXPECT_EQ(falhas, 2 + static_cast<int>(caso.modelo.size()));
        esperaItens(destino, caso.modelo);
    }
}

TEST(ListaMemoria, AtribuicaoASiMesmaFalhadaNaoMudaNada)
{
    ListaDeDouble lista = listaCom(abertura);
    ListaDeDouble const& mesma = lista; // through a name: self-assignment
    std::vector<double const*> const elos = elosDe(lista);
    int const falhas =
        falhaCadaAlocacaoAteConseguir([&] { lista = mesma; },
                                      [&] {
                                          esperaItens(lista, abertura);
                                          // A successful self-assignment replaces the links, so
                                          // unchanged addresses show that the failure came before
                                          // the old ones were given up.
                                          EXPECT_EQ(elosDe(lista), elos);
                                      });
    // Six failures, as for any four-item model: self-assignment takes no shortcut.
    EXPECT_EQ(falhas, 2 + 4);
    esperaItens(lista, abertura);
}

TEST(ListaMemoria, ConcatenacaoFalhadaNaoMudaNada)
{
    ListaDeDouble destino = listaCom({7.0, 8.0});
    ListaDeDouble const argumento = listaCom(abertura);
    std::vector<double const*> const elos = elosDe(destino);
    int const falhas =
        falhaCadaAlocacaoAteConseguir([&] { destino += argumento; },
                                      [&] {
                                          esperaItens(destino, {7.0, 8.0});
                                          // No link of the partial copy may have been attached to
                                          // destino before the whole copy succeeded.
                                          EXPECT_EQ(elosDe(destino), elos);
                                          esperaItens(argumento, abertura);
                                      });
    EXPECT_EQ(falhas, 2 + 4);
    // The argument appears once although the operation was attempted seven times.
    esperaItens(destino, {7.0, 8.0, 1.1, 2.12, 3.123, 4.1234});
}

TEST(ListaMemoria, ConcatenacaoConsigoMesmaFalhadaNaoMudaNada)
{
    ListaDeDouble lista = listaCom({1.1, 2.2});
    int const falhas =
        falhaCadaAlocacaoAteConseguir([&] { lista += lista; },
                                      [&] {
                                          esperaItens(lista, {1.1, 2.2});
                                      });
    // Two sentinels and two items are copied from the list as it was before it grew.
    EXPECT_EQ(falhas, 2 + 2);
    esperaItens(lista, {1.1, 2.2, 1.1, 2.2});
}

} // namespace
