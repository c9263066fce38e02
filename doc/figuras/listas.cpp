// The list the docs' drawings are made from, by desenha in gdb (see
// tests/figuras.json): the program stops in para_aqui() three times, with
// the list as it stands before insereAntes(i, 2.0), after it, and after
// remove(i); and a stack of five items, for the debugging page.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

void para_aqui();
void para_aqui() {}

int main()
{
    ListaDeDouble lista;
    for (double const item : {1.5, 2.5, 3.5})
        lista.poeAtras(item);
    ListaDeDouble::Iterador inicio = lista.inicio();
    ListaDeDouble::Iterador i = ++lista.primeiro();
    ListaDeDouble::Iterador fim = lista.fim();
    PilhaDeInt pilha;
    for (int k = 1; k <= 5; ++k)
        pilha.poe(1.5 * k);

    para_aqui(); // the chain, i on 2.5
    lista.insereAntes(i, 2.0);
    para_aqui(); // 2.0 before i, which stays on 2.5
    lista.remove(i);
    para_aqui(); // 2.5 gone, i moved on to 3.5

    (void)pilha;
    (void)inicio;
    (void)fim;
    return 0;
}
