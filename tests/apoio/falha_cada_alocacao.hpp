// Exception-safety driver: fails the 1st, 2nd, ... allocation of an
// operation until the operation succeeds.  After each failure it checks
// that std::bad_alloc reached the caller, that nothing is left allocated,
// and whatever else the test says must hold.
#ifndef FALHA_CADA_ALOCACAO_HPP
#define FALHA_CADA_ALOCACAO_HPP

#include <gtest/gtest.h>

#include <new>

#include "memoria_controlada.hpp"

// Returns the number of failures injected, which is the number of
// allocations that the operation makes before it can succeed.
template <class Operacao, class Verificacao>
int falhaCadaAlocacaoAteConseguir(Operacao operacao,
                                  Verificacao verificaInalterado)
{
    memoria::Desarme const desarme;
    for (int k = 1;; ++k) {
        memoria::Contagem const contagem;
        memoria::falhaNaAlocacao(k);
        try {
            operacao();
        } catch (std::bad_alloc const&) {
            // Read before the checks, which may allocate themselves.
            long const vivas = contagem.vivas();
            bool const pendente = memoria::falhaPendente();
            SCOPED_TRACE(::testing::Message()
                         << "allocation " << k << " failed");
            EXPECT_FALSE(pendente);
            EXPECT_EQ(vivas, 0) << "the failed operation leaked";
            verificaInalterado();
            if (::testing::Test::HasFailure())
                return k;
            continue;
        }
        EXPECT_TRUE(memoria::falhaPendente())
            << "succeeded although allocation " << k << " was to fail";
        memoria::falhaNaAlocacao(0);
        return k - 1;
    }
}

#endif
