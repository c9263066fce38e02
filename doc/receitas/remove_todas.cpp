#include <iostream>

#include "lista_de_double.hpp"

// Removes every item equal to valor in one pass.  remove(i) moves i to the
// next item; fim() is taken once, since the final sentinel stays put.
void removeTodas(ListaDeDouble& lista, double const valor)
{
    ListaDeDouble::Iterador i = lista.primeiro();
    ListaDeDouble::Iterador const fim = lista.fim();
    while (i != fim) {
        if (*i == valor)
            lista.remove(i);
        else
            ++i;
    }
}

int main()
{
    ListaDeDouble lista;
    for (double const x : {1.0, 2.0, 1.0, 1.0, 3.0, 1.0})
        lista.poeAtras(x);
    removeTodas(lista, 1.0);
    std::cout << lista << '\n';
}
