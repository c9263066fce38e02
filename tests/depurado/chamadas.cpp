// A learner's program for the films of its calls: main fills two lists
// through a function that takes them by reference, counts an item of one
// with a function that walks it with an iterator of its own (main holds
// one of the same name), and looks for an item with a function that
// returns from inside its loop.
#include <iostream>

#include "lista_de_double.hpp"

// Puts quantos items, 0.5, 1.5 and so on, at the back of lista.
void enche(ListaDeDouble& lista, int quantos);
void enche(ListaDeDouble& lista, int const quantos)
{
    for (int k = 0; k != quantos; ++k)
        lista.poeAtras(k + 0.5);
}

// How many of lista's items are x.
int conta(ListaDeDouble const& lista, double x);
int conta(ListaDeDouble const& lista, double const x)
{
    int vezes = 0;
    for (auto i = lista.primeiro(); i != lista.fim(); ++i)
        if (*i == x)
            ++vezes;
    return vezes;
}

// Where x is in lista, counted from 0, or -1.
int ondeEsta(ListaDeDouble const& lista, double x);
int ondeEsta(ListaDeDouble const& lista, double const x)
{
    int posicao = 0;
    ListaDeDouble::IteradorConstante i = lista.primeiro();
    while (i != lista.fim()) {
        if (*i == x)
            return posicao;
        ++posicao;
        ++i;
    }
    return -1;
}

int main()
{
    ListaDeDouble poucos;
    enche(poucos, 2);
    ListaDeDouble lista;
    int const quantos = 8;
    enche(lista, quantos);
    ListaDeDouble::IteradorConstante i = lista.ultimo();
    int const vezes = conta(lista, 2.5);
    int const onde = ondeEsta(lista, 6.5);
    std::cout << "2.5 " << vezes << " times, 6.5 at position " << onde << "\n";
    return 0;
}
