// A learner's program for the tests of const and of a frame's changes: it
// fills a list in a counted loop, makes a const copy of it and shows both
// through a function that takes a const reference, counting the items and
// asking the list's front.
#include <iostream>

#include "lista_de_double.hpp"

// Writes lista's items, one a line, then how many and the first.
void mostra(ListaDeDouble const& lista);
void mostra(ListaDeDouble const& lista)
{
    int contados = 0;
    for (auto i = lista.primeiro(); i != lista.fim(); ++i) {
        std::cout << *i << "\n";
        ++contados;
    }
    std::cout << contados << " items, the first " << lista.frente() << "\n";
}

int main()
{
    ListaDeDouble numeros;
    for (int k = 1; k != 3; ++k)
        numeros.poeAtras(k + 0.5);
    ListaDeDouble const copia = numeros;
    mostra(copia);
    numeros.poeAtras(3.5);
    mostra(numeros);
    return 0;
}
