// A program whose filmed line is a loop of one line that calls the list's
// members on every pass: with -s, each call is stepped into and out of,
// two debugger steps a pass, and no other line comes before the loop ends.
#include <iostream>

#include "lista_de_double.hpp"

int main()
{
    ListaDeDouble lista;
    std::cout << "ready" << std::endl;
    // A learner's one-line loop, kept on its one line.
    // clang-format off
    for (int i = 0; i < 100000; ++i) lista.poeAtras(i);
    // clang-format on
    std::cout << lista.comprimento() << std::endl;
    return 0;
}
