#ifndef INSERE_ORDENADO_HPP
#define INSERE_ORDENADO_HPP

#include "lista_de_double.hpp"

// Inserts valor before the first item not less than it, so that a sorted
// list stays sorted.  insereAntes(fim(), x) appends.
inline void insereOrdenado(ListaDeDouble& lista, double const valor)
{
    ListaDeDouble::Iterador i = lista.primeiro();
    ListaDeDouble::Iterador const fim = lista.fim();
    while (i != fim and *i < valor)
        ++i;
    lista.insereAntes(i, valor); // i stays on the item after the new one
}

#endif
