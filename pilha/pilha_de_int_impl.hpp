// Inline definitions of PilhaDeInt.  Included at the end of pilha_de_int.hpp;
// every check here reports this file.
#ifndef PILHA_DE_INT_IMPL_HPP
#define PILHA_DE_INT_IMPL_HPP

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <utility>

// The checks below are part of the class, on whatever NDEBUG says: every
// unit sees the same checked definitions.  The includer's NDEBUG, value and
// all, comes back at the end of this file, and <cassert> is read again there
// so that the includer's own assert follows it.
#pragma push_macro("NDEBUG")
#undef NDEBUG
#include <cassert>

inline PilhaDeInt::PilhaDeInt()
    : capacidade_actual(capacidade_inicial),
      itens(new double[static_cast<std::size_t>(capacidade_actual)]),
      numero_de_itens(0)
{
    assert(cumpreInvariante());
}

inline PilhaDeInt::PilhaDeInt(PilhaDeInt const& original)
    : capacidade_actual(original.capacidade_actual),
      itens(original.novosItens(capacidade_actual)),
      numero_de_itens(original.numero_de_itens)
{
    assert(cumpreInvariante());
}

inline PilhaDeInt::~PilhaDeInt()
{
    assert(cumpreInvariante());

    delete[] itens;
}

inline PilhaDeInt& PilhaDeInt::operator=(PilhaDeInt modelo)
{
    assert(cumpreInvariante());

    trocaCom(modelo);

    assert(cumpreInvariante());

    return *this;
}

inline void PilhaDeInt::trocaCom(PilhaDeInt& outra_pilha)
{
    assert(cumpreInvariante() and outra_pilha.cumpreInvariante());

    std::swap(capacidade_actual, outra_pilha.capacidade_actual);
    std::swap(itens, outra_pilha.itens);
    std::swap(numero_de_itens, outra_pilha.numero_de_itens);

    assert(cumpreInvariante() and outra_pilha.cumpreInvariante());
}

inline bool PilhaDeInt::estaVazia() const
{
    assert(cumpreInvariante());

    return altura() == 0;
}

inline int PilhaDeInt::altura() const
{
    assert(cumpreInvariante());

    return numero_de_itens;
}

inline double const& PilhaDeInt::topo() const
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    return itens[numero_de_itens - 1];
}

inline double& PilhaDeInt::topo()
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    return itens[numero_de_itens - 1];
}

inline void PilhaDeInt::poe(double const& novo_item)
{
    assert(cumpreInvariante());

    // novo_item may be an item of this stack, whose array growth frees.
    double const valor = novo_item;

    if (numero_de_itens == capacidade_actual) {
        // A capacity past the range of int cannot be had, like any memory
        // that cannot be had.
        if (capacidade_actual > std::numeric_limits<int>::max() / 2)
            throw std::bad_alloc();
        // Replace capacity and array only once the new array is obtained.
        double* const novos_itens = novosItens(2 * capacidade_actual);
        capacidade_actual *= 2;
        delete[] itens;
        itens = novos_itens;
    }

    itens[numero_de_itens] = valor;
    ++numero_de_itens;

    assert(cumpreInvariante());
}

inline void PilhaDeInt::tiraItem()
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    --numero_de_itens;

    if (numero_de_itens <= capacidade_actual / 4) {
        int const nova_capacidade =
            std::max(capacidade_actual / 2, capacidade_inicial);
        try {
            double* const novos_itens = novosItens(nova_capacidade);
            capacidade_actual = nova_capacidade;
            delete[] itens;
            itens = novos_itens;
        } catch (...) {
            // The removal stands; the stack just keeps its larger array.
        }
    }

    assert(cumpreInvariante());
}

inline bool PilhaDeInt::cumpreInvariante() const
{
    // 0 <= numero_de_itens <= capacidade_actual as one unsigned comparison,
    // exact once the capacity is known to be positive: a negative count
    // turns into a value above any int.  The checks run on every call.
    return itens != nullptr and capacidade_actual >= capacidade_inicial and
           static_cast<unsigned>(numero_de_itens) <=
               static_cast<unsigned>(capacidade_actual);
}

#pragma pop_macro("NDEBUG")
// Read again on purpose: assert as the includer's NDEBUG says.
#include <cassert> // NOLINT(readability-duplicate-include)

#endif
