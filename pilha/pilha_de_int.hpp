// PilhaDeInt: a last-in, first-out stack of double items (double, whatever
// the name says) kept in one array that the stack owns.  The array doubles
// when a push finds it full and is reallocated at half its capacity when a
// removal leaves it at most a quarter full, never below 32 slots.
//
// Every operation checks the class invariant and its preconditions with
// assert; a false check names the expression, the file and the line, and
// ends the process.  The checks are never compiled out; they take constant
// time.  Memory exhaustion surfaces as std::bad_alloc with the stack
// unchanged, except in tiraItem, which keeps its larger array instead.
#ifndef PILHA_DE_INT_HPP
#define PILHA_DE_INT_HPP

// The checks are written with and, not (the alternative tokens), which
// Visual Studio's cl takes as tokens only under /permissive-: in its default
// mode <iso646.h> defines them.  Every other compiler, clang-cl included,
// has them as tokens.
#if defined(_MSC_VER) && !defined(__clang__)
#include <iso646.h>
#endif

class PilhaDeInt {
  public:
    // An empty stack of 32 slots.  Post: cumpreInvariante().
    PilhaDeInt();

    // A deep copy with the original's capacity.  Post: cumpreInvariante().
    PilhaDeInt(PilhaDeInt const& original);

    // Pre: cumpreInvariante().
    ~PilhaDeInt();

    // Copy and exchange: the copy is made when the argument is passed, so a
    // failure leaves this stack untouched.
    // Pre/post: cumpreInvariante().
    PilhaDeInt& operator=(PilhaDeInt modelo);

    // Exchanges capacities, arrays and counts; copies and allocates nothing.
    // Pre/post: cumpreInvariante() and outra_pilha.cumpreInvariante().
    void trocaCom(PilhaDeInt& outra_pilha);

    // Pre: cumpreInvariante().  Reads the count through altura().
    bool estaVazia() const;

    // Pre: cumpreInvariante().
    int altura() const;

    // The newest item, valid until the next poe, tiraItem, assignment or
    // exchange.  Pre: cumpreInvariante() and not estaVazia().
    double const& topo() const;
    double& topo();

    // Pushes the value novo_item has at the call, also when it refers into
    // this stack.  Throws std::bad_alloc, stack unchanged, when the doubled
    // array cannot be had, its capacity included.
    // Pre/post: cumpreInvariante().
    void poe(double const& novo_item);

    // Pops the newest item.  A failed shrink is swallowed: the stack keeps
    // its larger array.
    // Pre: cumpreInvariante() and not estaVazia().  Post: cumpreInvariante().
    void tiraItem();

  private:
    // A new array of capacidade slots holding copies of the items, owned by
    // the caller.  Pre: numero_de_itens <= capacidade (checked in
    // pilha_de_int).
    double* novosItens(int capacidade) const;

    // itens is not null, capacidade_actual >= capacidade_inicial and
    // 0 <= numero_de_itens <= capacidade_actual.
    bool cumpreInvariante() const;

    static constexpr int capacidade_inicial = 32;
    int capacidade_actual;
    double* itens;
    int numero_de_itens;
};

#include "pilha_de_int_impl.hpp"

#endif
