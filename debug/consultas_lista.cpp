// The queries of ListaDeDouble and of its iterators, out of line in every
// program that links the library, whether or not the program calls them:
// a debugger that calls the program's code for an expression (lldb's expr,
// gdb where no xmethod answers) then finds them.  Built unoptimised,
// so that each call below is a call of the member's own out-of-line copy,
// kept as it is; the function is never called.
#include "lista_de_double.hpp"

#include <new>

extern "C" void lista_e_pilha_consultas_lista(ListaDeDouble& lista,
                                              ListaDeDouble const& constante,
                                              double const& item);

extern "C" __attribute__((used)) void lista_e_pilha_consultas_lista(
    ListaDeDouble& lista, ListaDeDouble const& constante, double const& item)
{
    (void)lista.comprimento();
    (void)lista.estaVazia();
    (void)lista.frente();
    (void)lista.tras();
    (void)constante.frente();
    (void)constante.tras();
    ListaDeDouble::Iterador const i[] = {lista.primeiro(),
                                         lista.ultimo(),
                                         lista.inicio(),
                                         lista.fim(),
                                         lista.primeiraOcorrenciaDe(item),
                                         lista.ultimaOcorrenciaDe(item)};
    ListaDeDouble::IteradorConstante const c[] = {
        constante.primeiro(),
        constante.ultimo(),
        constante.inicio(),
        constante.fim(),
        constante.primeiraOcorrenciaDe(item),
        constante.ultimaOcorrenciaDe(item),
        i[0]};
    (void)*i[0];
    (void)*c[0];
    (void)(i[0] == i[1]);
    (void)(i[0] != i[1]);
    (void)(i[0] == c[0]);
    (void)(i[0] != c[0]);
    (void)(c[0] == c[1]);
    (void)(c[0] != c[1]);
}

#if defined(__GNUC__) && !defined(__clang__)
// g++ names each constructor in its debug information by the unified
// ("C4") mangling, a symbol no object defines; lldb before version 21 looks
// that symbol up to call a constructor in an expression, and fails with
// "Couldn't lookup symbols".  Defined here for the converting constructor,
// as a function that constructs in place with the constructor's own calling
// convention (the object's address first), lldb's expr compares an
// IteradorConstante with an Iterador: `c == lista.fim()`.
// clang-format off
extern "C++" void lista_e_pilha_constroi_constante(
    void* este, ListaDeDouble::Iterador const& outro_iterador)
    __asm__("_ZN13ListaDeDouble17IteradorConstanteC4ERKNS_8IteradorE");
// clang-format on

void lista_e_pilha_constroi_constante(
    void* const este, ListaDeDouble::Iterador const& outro_iterador)
{
    ::new (este) ListaDeDouble::IteradorConstante(outro_iterador);
}
#endif
