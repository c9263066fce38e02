#include <iostream>

#include "lista_de_double.hpp"

// Moves every item of origem into destino, both sorted, keeping destino
// sorted; origem ends empty.  Items that go before one of destino's are
// copied in and taken out of origem; once destino is passed, the rest of
// origem moves in one transfer, without allocating.
void junta(ListaDeDouble& destino, ListaDeDouble& origem)
{
    ListaDeDouble::Iterador i = destino.primeiro();
    ListaDeDouble::Iterador const fim = destino.fim();
    while (not origem.estaVazia() and i != fim) {
        if (origem.frente() < *i) {
            destino.insereAntes(i, origem.frente());
            origem.tiraDaFrente();
        } else {
            ++i;
        }
    }
    destino.transfereDe(origem);
}

int main()
{
    ListaDeDouble a;
    ListaDeDouble b;
    for (double const x : {1.0, 4.0, 6.0})
        a.poeAtras(x);
    for (double const x : {2.0, 3.0, 5.0, 7.0, 8.0})
        b.poeAtras(x);
    junta(a, b);
    std::cout << a << ' ' << b << '\n';
}
