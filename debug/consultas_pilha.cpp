// The queries of PilhaDeInt, out of line in every program that links the
// library, whether or not the program calls them: a debugger that calls the
// program's code for an expression (lldb's expr) then finds them.  Built
// unoptimised, each call a call of the member's own out-of-line copy; the
// function is never called.
#include "pilha_de_int.hpp"

extern "C" void lista_e_pilha_consultas_pilha(PilhaDeInt& pilha,
                                              PilhaDeInt const& constante);

extern "C" __attribute__((used)) void
lista_e_pilha_consultas_pilha(PilhaDeInt& pilha, PilhaDeInt const& constante)
{
    (void)pilha.altura();
    (void)pilha.estaVazia();
    (void)pilha.topo();
    (void)constante.topo();
}
