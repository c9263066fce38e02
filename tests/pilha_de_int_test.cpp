// Behaviour of PilhaDeInt: contents, growth and shrinkage of its array at
// the thresholds, copies, exchange, and the contract checks a caller can
// trip.
#include "pilha_de_int.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "espera_pilha.hpp"
#include "falha_em.hpp"
#include "observa_pilha.hpp"

namespace {

class PilhaTeste : public ::testing::Test {
  protected:
    void SetUp() override { memoria::esqueceArrays(); }
};

TEST_F(PilhaTeste, NovaEstaVaziaCom32Lugares)
{
    PilhaDeInt const pilha;
    EXPECT_TRUE(pilha.estaVazia());
    EXPECT_EQ(pilha.altura(), 0);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{32});
}

TEST_F(PilhaTeste, Cabem32EO33oDuplica)
{
    PilhaDeInt pilha;
    capacidadesAlocadas();
    enche(pilha, 32);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{});
    pilha.poe(32);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{64});
    EXPECT_EQ(pilha.topo(), 32);
    esperaItens(pilha, 33);
}

TEST_F(PilhaTeste, TopoEAlturaACadaPasso)
{
    PilhaDeInt pilha;
    for (int i = 0; i != 100; ++i) {
        pilha.poe(i * 0.5);
        EXPECT_EQ(pilha.topo(), i * 0.5);
        EXPECT_EQ(pilha.altura(), i + 1);
    }
    for (int i = 99; i != 0; --i) {
        pilha.tiraItem();
        EXPECT_EQ(pilha.altura(), i);
        EXPECT_EQ(pilha.topo(), (i - 1) * 0.5);
    }
    pilha.tiraItem();
    EXPECT_TRUE(pilha.estaVazia());
}

TEST_F(PilhaTeste, EscreveAtravesDoTopo)
{
    PilhaDeInt pilha;
    pilha.poe(1.0);
    pilha.topo() = 2.5;
    PilhaDeInt const& constante = pilha;
    EXPECT_EQ(constante.topo(), 2.5);
}

TEST_F(PilhaTeste, SequenciaDeArraysAte10000EDeVolta)
{
    PilhaDeInt pilha;
    enche(pilha, 10000);
    // 32 at construction, then nine doublings, at the pushes of the 33rd,
    // 65th, ..., 8193rd items.
    EXPECT_EQ(capacidadesAlocadas(),
              (std::vector<int>{32, 64, 128, 256, 512, 1024, 2048, 4096, 8192,
                                16384}));
    for (int i = 10000; i != 0; --i)
        pilha.tiraItem();
    // Nine halvings, at the removals that leave 4096, 2048, ..., 16 items;
    // then the removals that leave 8, 7, ..., 0 items reallocate at 32.
    EXPECT_EQ(capacidadesAlocadas(),
              (std::vector<int>{8192, 4096, 2048, 1024, 512, 256, 128, 64, 32,
                                32, 32, 32, 32, 32, 32, 32, 32, 32}));
}

TEST_F(PilhaTeste, LimiaresDeReducao)
{
    struct Caso {
        int itens;                    // pushed into a new stack
        int restantes;                // left after the removals
        std::vector<int> capacidades; // arrays allocated by the removals
    };
    std::vector<Caso> const casos = {
        {33, 17, {}},                       // capacity 64: 17 > 64 / 4
        {33, 16, {32}},                     // 16 == 64 / 4: halves to the floor
        {32, 9, {}},                        // capacity 32: 9 > 32 / 4
        {32, 8, {32}},                      // the floor reallocates at 32
        {32, 7, {32, 32}},    {65, 33, {}}, // capacity 128
        {65, 32, {64}},       {65, 16, {64, 32}},
        {8193, 4097, {}}, // capacity 16384
        {8193, 4096, {8192}},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(::testing::Message()
                     << caso.itens << " -> " << caso.restantes);
        PilhaDeInt pilha;
        enche(pilha, caso.itens);
        capacidadesAlocadas();
        while (pilha.altura() != caso.restantes)
            pilha.tiraItem();
        EXPECT_EQ(capacidadesAlocadas(), caso.capacidades);
        esperaItens(pilha, caso.restantes);
    }
}

TEST_F(PilhaTeste, DepoisDeDuplicarNaoReduzLogo)
{
    // Right after a doubling the array is half full plus one: one removal
    // and one push near the threshold reallocate nothing.
    PilhaDeInt pilha;
    enche(pilha, 65);
    capacidadesAlocadas();
    pilha.tiraItem();
    pilha.poe(64);
    pilha.tiraItem();
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{});
}

TEST_F(PilhaTeste, PoeOTopoComOArrayCheio)
{
    for (int n : {32, 64}) {
        SCOPED_TRACE(n);
        PilhaDeInt pilha;
        enche(pilha, n);
        capacidadesAlocadas();
        pilha.poe(pilha.topo());
        EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{2 * n});
        EXPECT_EQ(pilha.topo(), n - 1);
        pilha.tiraItem();
        esperaItens(pilha, n);
    }
}

TEST_F(PilhaTeste, CopiaGuardaACapacidadeEEIndependente)
{
    PilhaDeInt pilha;
    enche(pilha, 100);
    for (int i = 0; i != 70; ++i)
        pilha.tiraItem(); // 30 items left in 64 slots
    capacidadesAlocadas();

    PilhaDeInt copia = pilha;
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{64});
    esperaItens(copia, 30);

    copia.poe(-1.0);
    pilha.tiraItem();
    EXPECT_EQ(copia.altura(), 31);
    EXPECT_EQ(copia.topo(), -1.0);
    esperaItens(pilha, 29);

    PilhaDeInt vazia;
    PilhaDeInt const copia_de_vazia = vazia;
    EXPECT_TRUE(copia_de_vazia.estaVazia());
}

TEST_F(PilhaTeste, TrocaConteudosECapacidades)
{
    PilhaDeInt grande;
    enche(grande, 100);
    PilhaDeInt pequena;
    enche(pequena, 3);
    capacidadesAlocadas();

    grande.trocaCom(pequena);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{});
    esperaItens(grande, 3);
    esperaItens(pequena, 100);

    // The capacities went too: 28 more pushes into the former small stack
    // fill 128 slots without reallocating; the 129th doubles them.
    capacidadesAlocadas();
    for (int i = 100; i != 128; ++i)
        pequena.poe(i);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{});
    pequena.poe(128);
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{256});

    pequena.trocaCom(pequena);
    esperaItens(pequena, 129);
}

TEST_F(PilhaTeste, AtribuicaoCopiaEAtribuicaoASiMesma)
{
    PilhaDeInt pilha;
    enche(pilha, 40);
    PilhaDeInt destino;
    enche(destino, 5);

    PilhaDeInt& resultado = (destino = pilha);
    EXPECT_EQ(&resultado, &destino);
    esperaItens(destino, 40);
    pilha.tiraItem();
    esperaItens(destino, 40);

    capacidadesAlocadas();
    PilhaDeInt const& mesmo = destino; // through a name: self-assignment
    destino = mesmo;
    EXPECT_EQ(capacidadesAlocadas(), std::vector<int>{64}) << "a new array";
    esperaItens(destino, 40);
}

TEST(PilhaMorte, PilhaVaziaNaoTemTopo)
{
    PilhaDeInt pilha;
    PilhaDeInt const& constante = pilha;
    struct Caso {
        char const* nome;
        std::function<void()> accao;
    };
    std::vector<Caso> const casos = {
        {"topo() const", [&] { (void)constante.topo(); }},
        {"topo()", [&] { (void)pilha.topo(); }},
        {"tiraItem()", [&] { pilha.tiraItem(); }},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DEATH(caso.accao(),
                     falhaEm("pilha_de_int_impl.hpp", "not estaVazia()"));
    }
    // Emptied by removals, it refuses the same.
    pilha.poe(1.0);
    pilha.tiraItem();
    EXPECT_DEATH(pilha.tiraItem(),
                 falhaEm("pilha_de_int_impl.hpp", "not estaVazia()"));
}

} // namespace
