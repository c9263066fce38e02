// Out-of-line member of PilhaDeInt and, unless PILHA_DE_INT_SEM_MAIN is
// defined, the self-test program teste_pilha_de_int.  Every check here
// reports this file.

// This unit's checks, the self-test's expectations among them, are on
// whatever NDEBUG says.
#undef NDEBUG

#include "pilha_de_int.hpp"

#include <cassert>

double* PilhaDeInt::novosItens(int const capacidade) const
{
    assert(numero_de_itens <= capacidade);

    auto* const novos_itens = new double[static_cast<std::size_t>(capacidade)];
    for (int i = 0; i != numero_de_itens; ++i)
        novos_itens[i] = itens[i];
    return novos_itens;
}

#ifndef PILHA_DE_INT_SEM_MAIN

// The self-test: one fixed scenario, every expectation an assertion.  A run
// that returns 0, silently, has seen every check hold.
int main()
{
    int const n = 10000;

    PilhaDeInt pilha;

    assert(pilha.estaVazia());
    assert(pilha.altura() == 0);

    for (int i = 0; i != n; ++i) {
        assert(pilha.altura() == i);
        pilha.poe(i);
        assert(pilha.topo() == i);
    }

    assert(not pilha.estaVazia());
    assert(pilha.altura() == n);

    PilhaDeInt outra_pilha = pilha;

    assert(not outra_pilha.estaVazia());
    assert(outra_pilha.altura() == n);

    for (int i = n - 1; i >= 0; --i) {
        assert(pilha.topo() == i);
        pilha.tiraItem();
        assert(pilha.altura() == i);
    }

    assert(pilha.estaVazia());
    assert(pilha.altura() == 0);
    assert(not outra_pilha.estaVazia());
    assert(outra_pilha.altura() == n);

    for (int i = n - 1; i >= 0; --i) {
        assert(outra_pilha.topo() == i);
        outra_pilha.tiraItem();
        assert(outra_pilha.altura() == i);
    }

    assert(pilha.estaVazia());
    assert(pilha.altura() == 0);

    pilha.poe(11);

    PilhaDeInt const pilha_constante = pilha;

    assert(pilha_constante.altura() == 1);
    assert(not pilha_constante.estaVazia());
    assert(pilha_constante.topo() == 11);

    return 0;
}

#endif
