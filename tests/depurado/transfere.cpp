// A learner's program for the debugger tests: main moves one list's items
// to the end of another with transfereDe, exchanges two lists and then two
// stacks with trocaCom, beside a list that nothing touches.  Inside those
// members the list or stack given as the argument is half edited for a
// few lines, as the one they run on is.
#include <iostream>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

int main()
{
    ListaDeDouble a;
    a.poeAtras(1.5);
    a.poeAtras(2.5);
    ListaDeDouble b;
    b.poeAtras(9.5);
    ListaDeDouble intacta;
    intacta.poeAtras(4.5);
    b.transfereDe(a);

    ListaDeDouble x;
    x.poeAtras(3.5);
    ListaDeDouble y;
    y.poeAtras(5.5);
    y.poeAtras(6.5);
    x.trocaCom(y);

    // An empty stack and one of 40 items, which has grown to 64 slots.
    PilhaDeInt vazia;
    PilhaDeInt cheia;
    for (int k = 0; k != 40; ++k)
        cheia.poe(k);
    vazia.trocaCom(cheia);

    std::cout << b.comprimento() << ' ' << x.comprimento() << ' '
              << vazia.altura() << ' ' << intacta.comprimento() << '\n';
    return 0;
}
