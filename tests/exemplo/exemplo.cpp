// A small program that uses both classes, as a project of your own would.
//
//   exemplo                     prints a list, its sum and a stack's top,
//                               and whether this program's own asserts are
//                               on (they follow its NDEBUG);
//   exemplo --quebra-contrato   asks an empty list for its front: the
//                               list's own check stops the program, with
//                               or without NDEBUG.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

#include <cassert>
#include <iostream>
#include <numeric>
#include <string>

int main(int argc, char* argv[])
{
    if (argc == 2 and std::string(argv[1]) == "--quebra-contrato") {
        ListaDeDouble const vazia;
        std::cout << vazia.frente() << '\n'; // stopped by `not estaVazia()'
        return 0;
    }

    ListaDeDouble lista;
    for (double const x : {1.5, 2.5, 4.0})
        lista.poeAtras(x);
    lista.poeNaFrente(0.5);

    // The standard algorithms and range-for take the list's iterators.
    double const soma = std::accumulate(begin(lista), end(lista), 0.0);

    PilhaDeInt pilha;
    for (double const x : lista)
        pilha.poe(x * 10);

    std::cout << "lista " << lista << ", soma " << soma << ", topo da pilha "
              << pilha.topo() << '\n';

    // Evaluated only where this program's own asserts are on.
    bool assert_proprio_ligado = false;
    assert((assert_proprio_ligado = true));
    std::cout << "own asserts: " << (assert_proprio_ligado ? "on" : "off")
              << '\n';
    return 0;
}
