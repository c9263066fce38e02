// A learner's exercise: the negative numbers taken out of a list through
// an iterator.
#include <iostream>

#include "lista_de_double.hpp"

int main()
{
    ListaDeDouble lista;
    double const numeros[] = {3, -1, -2.5, 4, -7};
    for (double numero : numeros)
        lista.poeAtras(numero);
    ListaDeDouble::Iterador i = lista.primeiro();
    while (i != lista.fim()) {
        if (*i < 0.0)
            lista.remove(i);
        else
            ++i;
    }
    std::cout << lista.comprimento() << " left\n";
}
