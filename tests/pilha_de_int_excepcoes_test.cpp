// PilhaDeInt under memory exhaustion: failed growth changes nothing, a
// failed shrink is swallowed, and nothing leaks.
#include "pilha_de_int.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "espera_pilha.hpp"
#include "falha_cada_alocacao.hpp"
#include "memoria_controlada.hpp"
#include "observa_pilha.hpp"

namespace {

TEST(PilhaMemoria, ConstrucaoFalhadaNaoDeixaNada)
{
    std::unique_ptr<PilhaDeInt> pilha;
    EXPECT_EQ(falhaCadaAlocacaoAteConseguir(
                  [&] { pilha = std::make_unique<PilhaDeInt>(); },
                  [&] { EXPECT_EQ(pilha, nullptr); }),
              2); // make_unique's block, then the array
}

TEST(PilhaMemoria, CopiaFalhadaNaoDeixaNada)
{
    PilhaDeInt original;
    enche(original, 40);
    std::unique_ptr<PilhaDeInt> copia;
    EXPECT_EQ(falhaCadaAlocacaoAteConseguir(
                  [&] { copia = std::make_unique<PilhaDeInt>(original); },
                  [&] {
                      EXPECT_EQ(copia, nullptr);
                      esperaItens(original, 40);
                  }),
              2);
    esperaItens(*copia, 40);
}

// The class declares copy members and no move members: a move allocates
// an array of the source's capacity and copies the items, leaving the
// source as it was.
TEST(PilhaMemoria, MoverCopia)
{
    static_assert(not std::is_nothrow_move_constructible_v<PilhaDeInt>);
    PilhaDeInt original;
    enche(original, 40);
    memoria::esqueceArrays();
    // NOLINTNEXTLINE(performance-move-const-arg): the move the test shows is a
    // copy
    PilhaDeInt const movida = std::move(original);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{64});
    PilhaDeInt destino;
    memoria::esqueceArrays();
    // NOLINTNEXTLINE(performance-move-const-arg,bugprone-use-after-move)
    destino = std::move(original);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{64});
    // NOLINTNEXTLINE(bugprone-use-after-move): the source is left as it was
    esperaItens(original, 40);
    esperaItens(movida, 40);
    esperaItens(destino, 40);
}

TEST(PilhaMemoria, CrescimentoFalhadoNaoMudaNada)
{
    for (int n : {32, 64}) {
        SCOPED_TRACE(n);
        PilhaDeInt pilha;
        enche(pilha, n);
        memoria::esqueceArrays();
        EXPECT_EQ(falhaCadaAlocacaoAteConseguir(
                      [&] { pilha.poe(pilha.topo()); },
                      [&] {
                          EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{});
                          EXPECT_EQ(pilha.altura(), n);
                          EXPECT_EQ(pilha.topo(), n - 1);
                      }),
                  1);
        // The stack was still full at its old capacity: the growth that
        // failed happens now, once.
        EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{2 * n});
        EXPECT_EQ(pilha.topo(), n - 1);
        pilha.tiraItem();
        esperaItens(pilha, n);
    }
}

TEST(PilhaMemoria, AtribuicaoFalhadaNaoMudaNada)
{
    PilhaDeInt destino;
    enche(destino, 5);
    PilhaDeInt modelo;
    enche(modelo, 50);
    EXPECT_EQ(falhaCadaAlocacaoAteConseguir([&] { destino = modelo; },
                                            [&] {
                                                esperaItens(destino, 5);
                                                esperaItens(modelo, 50);
                                            }),
              1);
    esperaItens(destino, 50);
}

TEST(PilhaMemoria, ReducaoFalhadaEEngolida)
{
    struct Caso {
        int itens;     // pushed into a new stack
        int restantes; // the removal whose shrink fails leaves these
        int seguinte;  // the next removal's array: it tries again
    };
    std::vector<Caso> const casos = {
        {33, 16, 32},
        {32, 8, 32},
        {8193, 4096, 8192},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.itens);
        PilhaDeInt pilha;
        enche(pilha, caso.itens);
        while (pilha.altura() != caso.restantes + 1)
            pilha.tiraItem();
        memoria::esqueceArrays();

        memoria::Contagem const contagem;
        {
            memoria::Desarme const desarme;
            memoria::falhaNaAlocacao(1);
            pilha.tiraItem();
            EXPECT_FALSE(memoria::falhaPendente()) << "the shrink was tried";
        }
        EXPECT_EQ(contagem.vivas(), 0);
        EXPECT_EQ(pilha.altura(), caso.restantes);
        EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{});

        // The larger array is still in place: the next removal finds it at
        // most a quarter full and halves it.
        pilha.tiraItem();
        EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{caso.seguinte});
        esperaItens(pilha, caso.restantes - 1);
    }
}

TEST(PilhaMemoria, ArraysSaoTodosLibertados)
{
    memoria::Contagem const contagem;
    {
        PilhaDeInt pilha;
        enche(pilha, 1000);
        PilhaDeInt copia = pilha;
        pilha.trocaCom(copia);
        copia = pilha;
        while (not pilha.estaVazia())
            pilha.tiraItem();
    }
    EXPECT_EQ(contagem.vivas(), 0);
}

// Doubling past the range of int: reported as an allocation failure, with
// the stack unchanged.  It needs 2^30 items (12 GiB at the last growth), so
// it runs only when LISTA_PILHA_TESTES_GRANDES is set.
TEST(PilhaGrande, DuplicarAlemDeIntFalhaSemMudarNada)
{
    if (std::getenv("LISTA_PILHA_TESTES_GRANDES") == nullptr)
        GTEST_SKIP() << "set LISTA_PILHA_TESTES_GRANDES to run it";

    int const limite = std::numeric_limits<int>::max() / 2 + 1; // 2^30
    PilhaDeInt pilha;
    for (int i = 0; i != limite; ++i)
        pilha.poe(i);
    memoria::esqueceArrays();

    EXPECT_THROW(pilha.poe(-1.0), std::bad_alloc);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{}) << "nothing asked for";
    EXPECT_EQ(pilha.altura(), limite);
    EXPECT_EQ(pilha.topo(), limite - 1);
    pilha.tiraItem();
    pilha.poe(7.0);
    EXPECT_EQ(pilha.topo(), 7.0);
}

} // namespace
