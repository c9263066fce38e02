// A learner's program: the negative numbers of an array removed from the
// list made of it, through an iterator that steps past each before it goes;
// a pointer to the array's first number beside them.
#include <iostream>

#include "lista_de_double.hpp"

int main()
{
    double const numeros[] = {3, -1, -2.5, 4, -7};
    double const* primeiro = &numeros[0];
    ListaDeDouble lista;
    for (double const numero : numeros)
        lista.poeAtras(numero);
    ListaDeDouble::Iterador i = lista.primeiro();
    while (i != lista.fim())
        if (*i < 0.0) {
            ListaDeDouble::Iterador const a_tirar = i;
            ++i;
            lista.remove(a_tirar);
        } else
            ++i;
    std::cout << lista.comprimento() << " left, the first " << *primeiro
              << '\n';
    return 0;
}
