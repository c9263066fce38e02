#ifndef REMOVE_TODAS_HPP
#define REMOVE_TODAS_HPP

#include "lista_de_double.hpp"

// Removes every item equal to valor in one pass.  remove(i) moves i to the
// next item; fim() is taken once, since the final sentinel stays put.
inline void removeTodas(ListaDeDouble& lista, double const valor)
{
    ListaDeDouble::Iterador i = lista.primeiro();
    ListaDeDouble::Iterador const fim = lista.fim();
    while (i != fim) {
        if (*i == valor)
            lista.remove(i);
        else
            ++i;
    }
}

#endif
