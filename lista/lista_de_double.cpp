// Out-of-line members of ListaDeDouble, its output operator and, unless
// LISTA_DE_DOUBLE_SEM_MAIN is defined, the self-test program
// teste_lista_de_double.  Every check here reports this file.

// This unit's checks, the self-test's expectations among them, are on
// whatever NDEBUG says.
#undef NDEBUG

#include "lista_de_double.hpp"

#include <cassert>
#include <ostream>

ListaDeDouble::ListaDeDouble(ListaDeDouble const& original)
    : numero_de_itens(0), elo_inicial(new Elo(nullptr, nullptr, 0.0)),
      elo_final(nullptr)
{
    try {
        elo_final = new Elo(elo_inicial, nullptr, 0.0);
    } catch (...) {
        delete elo_inicial;
        throw;
    }
    elo_inicial->seguinte = elo_final;

    // The original's links are read directly; each append checks this list.
    try {
        for (Elo const* elo = original.elo_inicial->seguinte;
             elo != original.elo_final; elo = elo->seguinte)
            poeAtras(elo->item);
    } catch (...) {
        // No list results, so no destructor will run: free everything here.
        esvazia();
        delete elo_inicial;
        delete elo_final;
        throw;
    }

    assert(cumpreInvariante());
}

void ListaDeDouble::esvazia()
{
    assert(cumpreInvariante());

    numero_de_itens = 0;
    Elo* elo = elo_inicial->seguinte;
    while (elo != elo_final) {
        Elo* const seguinte = elo->seguinte;
        delete elo;
        elo = seguinte;
    }
    elo_inicial->seguinte = elo_final;
    elo_final->anterior = elo_inicial;

    assert(cumpreInvariante());
}

// The searches test the end first, so fim() and inicio() are never
// dereferenced; != on double lets a NaN match nothing.

ListaDeDouble::IteradorConstante
ListaDeDouble::primeiraOcorrenciaDe(double const& item) const
{
    IteradorConstante i = primeiro();
    while (i != fim() and *i != item)
        ++i;
    return i;
}

ListaDeDouble::IteradorConstante
ListaDeDouble::ultimaOcorrenciaDe(double const& item) const
{
    IteradorConstante i = ultimo();
    while (i != inicio() and *i != item)
        --i;
    return i;
}

ListaDeDouble::Iterador ListaDeDouble::primeiraOcorrenciaDe(double const& item)
{
    Iterador i = primeiro();
    while (i != fim() and *i != item)
        ++i;
    return i;
}

ListaDeDouble::Iterador ListaDeDouble::ultimaOcorrenciaDe(double const& item)
{
    Iterador i = ultimo();
    while (i != inicio() and *i != item)
        --i;
    return i;
}

std::ostream& operator<<(std::ostream& saida, ListaDeDouble const& lista)
{
    saida << '(';
    for (ListaDeDouble::IteradorConstante i = lista.primeiro();
         i != lista.fim(); ++i) {
        saida << *i;
        if (i != lista.ultimo())
            saida << ",";
    }
    saida << ')';
    return saida;
}

#ifndef LISTA_DE_DOUBLE_SEM_MAIN

// The self-test: one fixed scenario, every expectation an assertion.  A run
// that returns 0, silently, has seen every check hold.
int main()
{
    // Opening: insertions at both ends.
    ListaDeDouble lista;

    assert(lista.comprimento() == 0);

    lista.poeNaFrente(2.12);
    lista.poeAtras(3.123);
    lista.poeNaFrente(1.1);
    lista.poeAtras(4.1234);

    assert(lista.comprimento() == 4);
    assert(lista.frente() == 1.1);
    assert(lista.tras() == 4.1234);

    // Forward walk.
    {
        ListaDeDouble::Iterador i = lista.primeiro();

        assert(i == lista.primeiro());
        assert(*i == 1.1);

        ++i;

        assert(*i == 2.12);

        ListaDeDouble::Iterador j1 = ++i;

        assert(j1 == i);
        assert(*i == 3.123);

        ListaDeDouble::Iterador j2 = i++;

        assert(j2 == j1);
        assert(i == lista.ultimo());
        assert(*i == 4.1234);

        ++i;

        assert(i == lista.fim());
    }

    // Emptying, and the ends of an empty list.
    assert(lista.ultimo() != lista.inicio());

    lista.esvazia();

    assert(lista.estaVazia());
    assert(lista.comprimento() == 0);
    assert(lista.primeiro() == lista.fim());
    assert(lista.ultimo() == lista.inicio());

    lista.poeNaFrente(2.12);
    lista.poeAtras(3.123);
    lista.poeNaFrente(1.1);
    lista.poeAtras(4.1234);

    // Backward walk.
    {
        ListaDeDouble::Iterador i = lista.ultimo();

        assert(i == lista.ultimo());

        ++i;

        assert(i == lista.fim());

        --i;

        assert(*i == 4.1234);

        ListaDeDouble::Iterador j1 = --i;

        assert(j1 == i);
        assert(*i == 3.123);

        ListaDeDouble::Iterador j2 = i--;

        assert(j2 == j1);
        assert(*i == 2.12);

        --i;

        assert(i == lista.primeiro());
        assert(*i == 1.1);

        --i;

        assert(i == lista.inicio());

        ++i;

        assert(i == lista.primeiro());
    }

    // Insertion before an iterator.
    {
        ListaDeDouble::Iterador i = lista.primeiro();
        ++i;

        lista.insereAntes(i, 10.10);

        assert(lista.comprimento() == 5);
        assert(*i == 2.12);

        --i;
        --i;

        assert(i == lista.primeiro());
        assert(*i == 1.1);

        ++i;

        assert(*i == 10.10);

        ++i;

        assert(*i == 2.12);

        ++i;

        assert(*i == 3.123);

        ++i;

        assert(i == lista.ultimo());
        assert(*i == 4.1234);

        ++i;

        assert(i == lista.fim());
    }

    // Removal through an iterator, which moves on to the next item.
    {
        ListaDeDouble::Iterador i = lista.primeiro();
        ++i;
        ++i;

        lista.remove(i);

        assert(lista.comprimento() == 4);
        assert(*i == 3.123);
    }

    // Walk after the edits.
    {
        ListaDeDouble::Iterador i = lista.primeiro();

        assert(i == lista.primeiro());
        assert(*i == 1.1);

        ++i;

        assert(*i == 10.10);

        ++i;

        assert(*i == 3.123);

        ++i;

        assert(i == lista.ultimo());
        assert(*i == 4.1234);

        ++i;

        assert(i == lista.fim());
    }

    // Removal at both ends.
    lista.tiraDaFrente();
    lista.tiraDeTras();

    assert(lista.comprimento() == 2);
    assert(lista.frente() == 10.10);
    assert(lista.tras() == 3.123);

    // Walk of the shortened list.
    {
        ListaDeDouble::Iterador i = lista.primeiro();

        assert(*i == 10.10);

        ++i;

        assert(*i == 3.123);

        ++i;

        assert(i == lista.fim());
    }

    // Emptying from both ends.
    assert(not lista.estaVazia());

    lista.tiraDaFrente();
    lista.tiraDeTras();

    assert(lista.comprimento() == 0);
    assert(lista.estaVazia());

    // Refill, and insertion before a found item.
    lista.poeNaFrente(2.12);
    lista.poeAtras(3.123);
    lista.poeNaFrente(1.1);
    lista.poeAtras(4.1234);

    lista.insereAntes(lista.primeiraOcorrenciaDe(3.123), 21.121);

    assert(lista.comprimento() == 5);

    // Chained steps, and insertion before a found item.
    {
        ListaDeDouble::Iterador i = lista.ultimo();

        --(--i);

        assert(*i == 21.121);

        ++(++i);

        i = lista.primeiraOcorrenciaDe(21.121);

        lista.insereAntes(i, 20.12);

        assert(lista.comprimento() == 6);
        assert(*i == 21.121);

        --i;

        assert(*i == 20.120);
    }

    // Walks two lists in step, checking that they hold the same items, until
    // either iterator reaches the end of its list.
    auto const caminha_a_par = [](auto& i, auto& lista_de_i, auto& j,
                                  auto& lista_de_j) {
        while (i != lista_de_i.fim() and j != lista_de_j.fim()) {
            assert(*i == *j);
            ++i;
            ++j;
        }
    };

    // Copy: deep, so removing from the copy leaves the original.
    ListaDeDouble nova_lista = lista;

    {
        ListaDeDouble::Iterador i = lista.primeiro();
        ListaDeDouble::Iterador j = nova_lista.primeiro();
        caminha_a_par(i, lista, j, nova_lista);

        assert(i == lista.fim() and j == nova_lista.fim());
    }

    nova_lista.tiraDaFrente();

    assert(lista.frente() == 1.1);

    // Assignment.
    lista = nova_lista;

    {
        ListaDeDouble::Iterador i = lista.primeiro();
        ListaDeDouble::Iterador j = nova_lista.primeiro();
        caminha_a_par(i, lista, j, nova_lista);

        assert(i == lista.fim() and j == nova_lista.fim());
    }

    // Concatenation: the argument is copied, and left unchanged.
    ListaDeDouble outra_lista = nova_lista;

    outra_lista += nova_lista;

    {
        ListaDeDouble::Iterador i = nova_lista.primeiro();
        ListaDeDouble::Iterador j = outra_lista.primeiro();
        caminha_a_par(i, nova_lista, j, outra_lista);

        assert(i == nova_lista.fim() and j != outra_lista.fim());

        i = nova_lista.primeiro();
        caminha_a_par(i, nova_lista, j, outra_lista);

        assert(i == nova_lista.fim() and j == outra_lista.fim());
    }

    // Transfer into an empty list.
    ListaDeDouble ainda_outra_lista;

    ainda_outra_lista.transfereDe(outra_lista);

    assert(outra_lista.estaVazia());

    {
        ListaDeDouble::Iterador i = lista.primeiro();
        ListaDeDouble::Iterador j = ainda_outra_lista.primeiro();
        caminha_a_par(i, lista, j, ainda_outra_lista);

        assert(i == lista.fim() and j != ainda_outra_lista.fim());

        i = lista.primeiro();
        caminha_a_par(i, lista, j, ainda_outra_lista);

        assert(i == lista.fim() and j == ainda_outra_lista.fim());
    }

    // A list combined with itself.
    lista.esvazia();
    lista.poeAtras(1.1);

    lista += lista;
    lista.transfereDe(lista);

    assert(lista.comprimento() == 2);
    assert(lista.frente() == 1.1);
    assert(lista.tras() == 1.1);

    // A constant copy, read through the constant operations.
    ListaDeDouble lista_recomecada;
    lista_recomecada.poeNaFrente(2.12);
    lista_recomecada.poeAtras(3.123);
    lista_recomecada.poeNaFrente(1.1);
    lista_recomecada.poeAtras(4.1234);

    ListaDeDouble const lista_constante = lista_recomecada;

    assert(not lista_constante.estaVazia());
    assert(lista_constante.frente() == 1.1);
    assert(lista_constante.tras() == 4.1234);

    {
        ListaDeDouble::IteradorConstante i = lista_constante.primeiro();
        ListaDeDouble::Iterador j = lista_recomecada.primeiro();
        caminha_a_par(i, lista_constante, j, lista_recomecada);

        assert(i == lista_constante.fim() and j == lista_recomecada.fim());
    }

    {
        ListaDeDouble::IteradorConstante i = lista_constante.primeiro();
        ListaDeDouble::Iterador j = lista_recomecada.primeiro();
        while (i != lista_constante.fim() and j != lista_recomecada.fim()) {
            assert(*i == *j);
            // cppcheck-suppress postfixOperator ; the postfix form is the test
            i++;
            ++j;
        }

        assert(i == lista_constante.fim() and j == lista_recomecada.fim());
    }

    // Mixed iterators: insertion and removal through every other overload.
    ListaDeDouble::Iterador i = lista_recomecada.primeiro();
    ListaDeDouble::IteradorConstante j = lista_recomecada.primeiro();

    assert(i == j);

    lista_recomecada.insereAntes(j, 5.12345);

    --i;

    assert(*i == 5.12345);
    assert(*j == 1.1);

    lista_recomecada.remove(j);

    ++i;

    assert(*i == 2.12);
    assert(*j == 2.12);

    ListaDeDouble::IteradorConstante const ic = i;
    ListaDeDouble::Iterador const jc = ++i;

    lista_recomecada.tiraDaFrente();

    assert(lista_recomecada.comprimento() == 3);

    lista_recomecada.remove(ic);
    lista_recomecada.remove(jc);

    assert(lista_recomecada.comprimento() == 1);
    assert(lista_recomecada.frente() == 4.1234);
    assert(lista_recomecada.tras() == 4.1234);

    return 0;
}

#endif
