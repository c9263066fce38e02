// Filling a PilhaDeInt with known items, and a gtest check of all of them.
#ifndef ESPERA_PILHA_HPP
#define ESPERA_PILHA_HPP

#include <gtest/gtest.h>

#include "pilha_de_int.hpp"

// Pushes 0, 1, ..., n - 1.
inline void enche(PilhaDeInt& pilha, int const n)
{
    for (int i = 0; i != n; ++i)
        pilha.poe(i);
}

// The stack holds exactly 0, 1, ..., n - 1: pops a copy of it, checking
// every item.  The copy's arrays are allocated like any others.
inline void esperaItens(PilhaDeInt pilha, int const n)
{
    ASSERT_EQ(pilha.altura(), n);
    for (int i = n - 1; i >= 0; --i) {
        ASSERT_EQ(pilha.topo(), i);
        pilha.tiraItem();
    }
    EXPECT_TRUE(pilha.estaVazia());
}

#endif
