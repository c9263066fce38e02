// A learner's exercise: a list reversed through a stack.
#include <iostream>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

// The list is emptied into the stack and refilled from it, so the item pushed last goes back
// first.
int main()
{
    ListaDeDouble lista;
    for (int i = 1; i != 6; ++i)
        lista.poeAtras(i + 0.5);
    PilhaDeInt pilha;
    while (!lista.estaVazia()) {
        // Read before tiraDaFrente() drops it; the loop's test keeps both calls off an empty list.
        pilha.poe(lista.frente());
        lista.tiraDaFrente();
    }
    while (!pilha.estaVazia()) {
        lista.poeAtras(pilha.topo());
        pilha.tiraItem();
    }
    for (auto i = lista.primeiro(); i != lista.fim(); ++i)
        std::cout << *i << ' ';
    std::cout << '\n';
}
