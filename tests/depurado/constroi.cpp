// A learner's program: a list built in a loop, as many items as its
// argument says (20 unless given), then summed by a function.
#include <cstdlib>
#include <iostream>

#include "lista_de_double.hpp"

double soma(ListaDeDouble const& lista);
double soma(ListaDeDouble const& lista)
{
    double total = 0.0;
    for (auto i = lista.primeiro(); i != lista.fim(); ++i)
        total += *i;
    return total;
}

int main(int const argc, char const* const argv[])
{
    int const quantos = argc > 1 ? std::atoi(argv[1]) : 20;
    ListaDeDouble lista;
    for (int k = 0; k != quantos; ++k)
        lista.poeAtras(k * 0.5);
    std::cout << soma(lista) << '\n';
    return 0;
}
