// A learner's program for the film tests: it reads numbers into a list,
// counts the negative ones and looks for the number its argument names,
// says where it is, and fails (status 1) when it is not there.  The search
// returns from inside its loop; the count takes its branch only late, on
// the first negative number.
#include <cstdlib>
#include <iostream>

#include "lista_de_double.hpp"

// Where procurado is in lista, counted from 0, or -1.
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

// How many of lista's items are below zero.
int negativos(ListaDeDouble const& lista);
int negativos(ListaDeDouble const& lista)
{
    int quantos = 0;
    ListaDeDouble::IteradorConstante i = lista.primeiro();
    while (i != lista.fim()) {
        if (*i < 0.0)
            ++quantos;
        ++i;
    }
    return quantos;
}

int main(int const argc, char const* const argv[])
{
    ListaDeDouble lista;
    double numero;
    while (std::cin >> numero)
        lista.poeAtras(numero);
    double const procurado = argc > 1 ? std::atof(argv[1]) : 0.0;
    std::cout << "negative numbers: " << negativos(lista) << "\n";
    int const posicao = posicaoDe(lista, procurado);
    if (posicao == -1) {
        std::cout << procurado << " is not there\n";
        return 1;
    }
    std::cout << procurado << " is at position " << posicao << "\n";
    return 0;
}
