/*
 * Inserts six unsorted numbers one by one, so they print in ascending order.
 */
#include <iostream>

#include "insere_ordenado.hpp"
#include "lista_de_double.hpp"

int main()
{
    ListaDeDouble lista;
    for (double const x : {3.5, 1.0, 4.0, 1.5, 9.0, 2.5})
        insereOrdenado(lista, x);
    std::cout << lista << '\n';
}
