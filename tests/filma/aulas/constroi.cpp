// A learner's exercise: a list built in a loop, as long as its argument
// says.
#include <cstdlib>
#include <iostream>

#include "lista_de_double.hpp"

int main(int const argc, char const* const argv[])
{
    int const quantos = argc > 1 ? std::atoi(argv[1]) : 12;
    ListaDeDouble lista;
    for (int i = 0; i != quantos; ++i)
        lista.poeAtras(i * 1.5);
    std::cout << lista.comprimento() << " items\n";
}
