// The classes' own invariant checks against the damage a stray write can do
// to an object: each damage, done through the object's memory as such a
// write would, is stopped by "cumpreInvariante()" in the file that holds the
// check.  Each damage breaks one condition of the invariant alone, so that
// weakening any of them ("and" turned into "or", a condition dropped) lets
// some case here live.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "falha_em.hpp"

namespace {

// The data members of each class, in their declared order: the same layout,
// read and written with memcpy, as bytes.
struct CamposDaPilha {
    int capacidade_actual;
    double* itens;
    int numero_de_itens;
};

struct CamposDaLista {
    int numero_de_itens;
    void* elo_inicial;
    void* elo_final;
};

struct CamposDoElo {
    double item;
    void* anterior;
    void* seguinte;
};

static_assert(sizeof(CamposDaPilha) == sizeof(PilhaDeInt),
              "the stack's layout");
static_assert(sizeof(CamposDaLista) == sizeof(ListaDeDouble),
              "the list's layout");
static_assert(std::is_standard_layout<PilhaDeInt>::value and
                  std::is_standard_layout<ListaDeDouble>::value,
              "members in their declared order");

template <typename Campos> Campos le(void const* objeto)
{
    Campos campos{};
    std::memcpy(&campos, objeto, sizeof campos);
    return campos;
}

template <typename Campos> void escreve(void* objeto, Campos const& campos)
{
    std::memcpy(objeto, &campos, sizeof campos);
}

// A damage of the stack's members.
struct DanoDaPilha {
    char const* nome;
    std::function<void(CamposDaPilha&)> dano;
};

TEST(PilhaDanificadaMorte, CadaCondicaoDoInvarianteApanhada)
{
    std::vector<DanoDaPilha> const danos = {
        {"a null array", [](CamposDaPilha& c) { c.itens = nullptr; }},
        {"a capacity below 32",
         [](CamposDaPilha& c) { c.capacidade_actual = 31; }},
        {"a negative capacity",
         [](CamposDaPilha& c) { c.capacidade_actual = -32; }},
        {"a count above the capacity",
         [](CamposDaPilha& c) { c.numero_de_itens = c.capacidade_actual + 1; }},
        {"a count below 0", [](CamposDaPilha& c) { c.numero_de_itens = -1; }},
    };
    for (auto const& caso : danos) {
        SCOPED_TRACE(caso.nome);
        PilhaDeInt pilha;
        pilha.poe(7.0);
        // Damaged in the dying child alone: the test's own stack stays
        // sound for its destructor.
        EXPECT_DEATH(
            {
                auto campos = le<CamposDaPilha>(&pilha);
                caso.dano(campos);
                escreve(static_cast<void*>(&pilha), campos);
                (void)pilha.altura();
            },
            falhaEm("pilha_de_int_impl.hpp", "cumpreInvariante()"));
        // The limits themselves hold.
        auto campos = le<CamposDaPilha>(&pilha);
        EXPECT_EQ(campos.capacidade_actual, 32);
        EXPECT_EQ(pilha.altura(), 1);
    }
}

// Points the field campo of the link at elo to para.
void liga(void* elo, void* CamposDoElo::*campo, void* para)
{
    auto campos = le<CamposDoElo>(elo);
    campos.*campo = para;
    escreve(elo, campos);
}

// A damage of a list of three items, given its members and its three item
// links.
struct DanoDaLista {
    char const* nome;
    std::function<void(CamposDaLista&, std::vector<void*> const&)> dano;
};

TEST(ListaDanificadaMorte, CadaCondicaoDoInvarianteApanhada)
{
    using Elos = std::vector<void*>;
    auto const seguinte = &CamposDoElo::seguinte;
    auto const anterior = &CamposDoElo::anterior;
    std::vector<DanoDaLista> const danos = {
        // Each breaks one condition: the count's sign, a back pointer on
        // the way, the final sentinel's back pointer, reaching the final
        // sentinel, the count of the links walked.
        // A cycle through the initial sentinel, its back pointers
        // consistent: only the count's sign stops the walk.
        {"a count below 0 on a cycle",
         [&](CamposDaLista& l, Elos const& e) {
             l.numero_de_itens = -1;
             liga(e[2], seguinte, l.elo_inicial);
             liga(l.elo_inicial, anterior, e[2]);
         }},
        {"a broken back pointer",
         [&](CamposDaLista&, Elos const& e) { liga(e[1], anterior, e[2]); }},
        {"a broken seguinte",
         [&](CamposDaLista&, Elos const& e) { liga(e[0], seguinte, e[2]); }},
        {"the final sentinel's back pointer",
         [&](CamposDaLista& l, Elos const& e) {
             liga(l.elo_final, anterior, e[1]);
         }},
        {"a count short of the chain",
         [](CamposDaLista& l, Elos const&) { l.numero_de_itens = 2; }},
        {"a count past the chain",
         [](CamposDaLista& l, Elos const&) { l.numero_de_itens = 5; }},
        {"a cycle",
         [&](CamposDaLista&, Elos const& e) { liga(e[2], seguinte, e[0]); }},
        {"a null final sentinel",
         [](CamposDaLista& l, Elos const&) { l.elo_final = nullptr; }},
    };
    for (auto const& caso : danos) {
        SCOPED_TRACE(caso.nome);
        ListaDeDouble lista;
        for (double item : {1.5, 2.5, 3.5})
            lista.poeAtras(item);
        EXPECT_DEATH(
            {
                auto campos = le<CamposDaLista>(&lista);
                Elos elos;
                void* elo = campos.elo_inicial;
                for (int k = 0; k != 3; ++k) {
                    elo = le<CamposDoElo>(elo).seguinte;
                    elos.push_back(elo);
                }
                caso.dano(campos, elos);
                escreve(static_cast<void*>(&lista), campos);
                (void)lista.comprimento();
            },
            falhaEm("lista_de_double_impl.hpp", "cumpreInvariante()"));
        // The mirror reads the list as it is.
        auto const campos = le<CamposDaLista>(&lista);
        EXPECT_EQ(campos.numero_de_itens, 3);
        EXPECT_EQ(
            le<CamposDoElo>(le<CamposDoElo>(campos.elo_inicial).seguinte).item,
            1.5);
    }
}

} // namespace
