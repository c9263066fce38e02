// A learner's exercise: a search that returns from inside its loop.
#include <iostream>

#include "lista_de_double.hpp"

// The search counts the items it passes from the front, so the first equal one gives its position
// from 0, and no match gives -1.
int posicaoDe(ListaDeDouble const& lista, double procurado);
int posicaoDe(ListaDeDouble const& lista, double const procurado)
{
    int posicao = 0;
    for (auto i = lista.primeiro(); i != lista.fim(); ++i) {
        if (*i == procurado)
            return posicao;
        ++posicao;
    }
    return -1;
}

int main()
{
    ListaDeDouble lista;
    lista.poeAtras(2.5);
    lista.poeAtras(7.0);
    lista.poeNaFrente(1.5);
    lista.poeAtras(9.25);
    // poeNaFrente put 1.5 ahead of 2.5, so 7.0 is found at position 2.
    int const posicao = posicaoDe(lista, 7.0);
    std::cout << "7 is at position " << posicao << "\n";
}
