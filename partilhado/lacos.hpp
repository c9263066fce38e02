// The loops over a list whose costs the README states: the cost tests count
// their walks and link visits, and the loop benchmark times them.
#ifndef LACOS_HPP
#define LACOS_HPP

#include <vector>

#include "lista_de_double.hpp"

namespace lacos {

// A list of n items, 0 to n - 1, filled with poeAtras.
inline ListaDeDouble enche(int const n)
{
    ListaDeDouble lista;
    for (int k = 0; k != n; ++k)
        lista.poeAtras(k);
    return lista;
}

// One range-for pass.
inline double soma(ListaDeDouble const& lista)
{
    double total = 0.0;
    for (double const x : lista)
        total += x;
    return total;
}

// Removes every item equal to valor while walking the list once.  fim() is
// taken once: the final sentinel stays in place while items go.
inline void removeTodas(ListaDeDouble& lista, double const valor)
{
    ListaDeDouble::Iterador i = lista.primeiro();
    ListaDeDouble::Iterador const fim = lista.fim();
    while (i != fim) {
        if (*i == valor)
            lista.remove(i); // i moves to the next item
        else
            ++i;
    }
}

// Inserts valor before the first item not less than it: a sorted list stays
// sorted.
inline void insereOrdenado(ListaDeDouble& lista, double const valor)
{
    ListaDeDouble::Iterador i = lista.primeiro();
    ListaDeDouble::Iterador const fim = lista.fim();
    while (i != fim and *i < valor)
        ++i;
    lista.insereAntes(i, valor);
}

// An insertion sort: the items of valores, inserted one by one in order.
inline ListaDeDouble ordenaPorInsercao(std::vector<double> const& valores)
{
    ListaDeDouble lista;
    for (double const valor : valores)
        insereOrdenado(lista, valor);
    return lista;
}

} // namespace lacos

#endif
