// A small program for the debugger tests: it builds the objects whose
// printed forms the tests check and stops in para_aqui(), where a
// breakpoint finds them one frame up.  With --quebra-contrato it asks for
// the front of an empty list instead, from the line the tests look for in
// the backtrace.
#include <cstring>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

// Where the debugger stops, with every object below alive.
void para_aqui();
void para_aqui() {}

int main(int const argc, char const* const argv[])
{
    ListaDeDouble vazia;
    if (argc > 1 and std::strcmp(argv[1], "--quebra-contrato") == 0)
        return static_cast<int>(vazia.frente()); // the caller's broken call

    ListaDeDouble lista;
    for (double const item : {1.5, 2.5, 3.5})
        lista.poeAtras(item);
    ListaDeDouble danificada = lista;
    ListaDeDouble::Iterador no_inicio = lista.inicio();
    ListaDeDouble::Iterador primeiro = lista.primeiro();
    ListaDeDouble::Iterador ultimo = lista.ultimo();
    ListaDeDouble::Iterador no_fim = lista.fim();
    ListaDeDouble::IteradorConstante constante = ++lista.primeiro();
    ListaDeDouble::IteradorConstante constante_no_fim = lista.fim();

    PilhaDeInt pilha_vazia;
    PilhaDeInt pilha;
    pilha.poe(7);
    pilha.poe(8);
    PilhaDeInt pilha_grande;
    for (int i = 0; i != 40; ++i)
        pilha_grande.poe(i);

    para_aqui();

    (void)no_inicio;
    (void)primeiro;
    (void)ultimo;
    (void)no_fim;
    (void)constante;
    (void)constante_no_fim;
    return 0;
}
