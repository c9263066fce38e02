// gtest check of a whole ListaDeDouble: its items in both directions, its
// length and its ends.
#ifndef ESPERA_LISTA_HPP
#define ESPERA_LISTA_HPP

#include <gtest/gtest.h>

#include <vector>

#include "observa_lista.hpp"

inline void esperaItens(ListaDeDouble const& lista,
                        std::vector<double> const& esperados)
{
    EXPECT_EQ(itensDe(lista), esperados);
    EXPECT_EQ(itensAoContrarioDe(lista),
              std::vector<double>(esperados.rbegin(), esperados.rend()));
    EXPECT_EQ(lista.comprimento(), static_cast<int>(esperados.size()));
    EXPECT_EQ(lista.estaVazia(), esperados.empty());
    if (not esperados.empty()) {
        EXPECT_EQ(lista.frente(), esperados.front());
        EXPECT_EQ(lista.tras(), esperados.back());
    }
}

#endif
