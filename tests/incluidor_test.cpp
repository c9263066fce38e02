// A unit that includes <cassert>, then other headers, then both classes'
// headers, as any consumer may.  It is built twice, with NDEBUG and without:
// its own assert follows its NDEBUG in each, and the classes' checks stop a
// broken precondition in both, with their exact text and file.
#include <cassert>

#include <gtest/gtest.h>

#include "falha_em.hpp"

// The classes' headers last: nothing after them reads <cassert> again, so
// what assert means below is what they left.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

namespace {

// What the build asked for, said apart from NDEBUG itself, so that a header
// that changed NDEBUG cannot also change the expectation.
#if INCLUIDOR_QUER_NDEBUG
// The includer's NDEBUG comes back as it was, its value included
// (-DNDEBUG defines it as 1).
static_assert(NDEBUG == 1, "the headers changed the includer's NDEBUG");
constexpr bool assert_proprio_ligado = false;
#else
#ifdef NDEBUG
#error "the headers defined NDEBUG"
#endif
constexpr bool assert_proprio_ligado = true;
#endif

TEST(Incluidor, OAssertProprioSegueONdebug)
{
    bool avaliado = false;
    assert((avaliado = true));
    EXPECT_EQ(avaliado, assert_proprio_ligado);
}

TEST(Incluidor, OAssertFalsoProprioSoParaComOAssertLigado)
{
    if (assert_proprio_ligado)
        EXPECT_DEATH(assert(false), falhaEm("incluidor_test.cpp", "false"));
    else
        assert(false); // compiled out: the test goes on
}

TEST(Incluidor, OsChecksDasClassesParamComONdebugOuSem)
{
    ListaDeDouble const lista;
    PilhaDeInt const pilha;
    EXPECT_DEATH((void)lista.frente(),
                 falhaEm("lista_de_double_impl.hpp", "not estaVazia()"));
    EXPECT_DEATH((void)pilha.topo(),
                 falhaEm("pilha_de_int_impl.hpp", "not estaVazia()"));
}

} // namespace
