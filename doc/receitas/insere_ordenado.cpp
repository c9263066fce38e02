#include <iostream>

#include "lista_de_double.hpp"

// Inserts valor before the first item not less than it, so that a sorted
// list stays sorted.  insereAntes(fim(), x) appends.
void insereOrdenado(ListaDeDouble& lista, double const valor)
{
    ListaDeDouble::Iterador i = lista.primeiro();
    ListaDeDouble::Iterador const fim = lista.fim();
    while (i != fim and *i < valor)
        ++i;
    lista.insereAntes(i, valor); // i stays on the item after the new one
}

int main()
{
    ListaDeDouble lista;
    for (double const x : {3.5, 1.0, 4.0, 1.5, 9.0, 2.5})
        insereOrdenado(lista, x);
    std::cout << lista << '\n';
}
