// A learner's program: a list reversed through a stack, its items pushed
// from the front and put back at the back as they are popped.
#include <iostream>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

int main()
{
    ListaDeDouble lista;
    for (int k = 1; k != 6; ++k)
        lista.poeAtras(k + 0.5);
    PilhaDeInt pilha;
    while (not lista.estaVazia()) {
        pilha.poe(lista.frente());
        lista.tiraDaFrente();
    }
    while (not pilha.estaVazia()) {
        lista.poeAtras(pilha.topo());
        pilha.tiraItem();
    }
    for (auto i = lista.primeiro(); i != lista.fim(); ++i)
        std::cout << *i << ' ';
    std::cout << '\n';
    return 0;
}
