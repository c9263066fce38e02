/*
 * Fills a six-item list, removes each 1.0 and prints the remaining 2 and 3.
 */
#include <iostream>

#include "lista_de_double.hpp"
#include "remove_todas.hpp"

int main()
{
    ListaDeDouble lista;
    for (double const x : {1.0, 2.0, 1.0, 1.0, 3.0, 1.0})
        lista.poeAtras(x);
    removeTodas(lista, 1.0);
    std::cout << lista << '\n';
}
