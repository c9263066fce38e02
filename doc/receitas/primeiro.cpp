/*
 * Builds a four-item list from both ends, pushes each item doubled onto a stack, then prints the
 * list, its length and the top, 7.
 */
#include <iostream>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

int main()
{
    ListaDeDouble lista;
    for (double const x : {1.5, 2.5, 3.5})
        lista.poeAtras(x);
    lista.poeNaFrente(0.5);

    PilhaDeInt pilha;
    for (double const x : lista)
        pilha.poe(2 * x);

    std::cout << lista << ", " << lista.comprimento() << " items; top "
              << pilha.topo() << '\n';
}
