// The loops over a list whose costs doc/custos.md states: the cost tests count
// their walks and link visits, and the loop benchmark times them.
#ifndef LACOS_HPP
#define LACOS_HPP

#include <vector>

#include "../doc/receitas/insere_ordenado.hpp"
#include "../doc/receitas/remove_todas.hpp"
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

// The recipes' loops, written once in doc/receitas/ (the pages show them
// from there): the costs measured are those of the code a reader copies.
using ::insereOrdenado;
using ::removeTodas;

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
