// A small program for the debugger tests: it builds the objects whose
// printed forms the tests check and stops in para_aqui(), where a
// breakpoint finds them one frame up.  With --quebra-contrato it asks for
// the front of an empty list instead, in a function of its own, which the
// tests look for in the backtrace as the caller of the failed check.  With
// --edicao it edits one list beside another left untouched, asks a const
// query, and builds lists of 10,000 and 20,000 items; with --quadro it
// counts items into a list beside an int, a double, a bool and a pointer,
// then moves the list's links to another.
#include <cstring>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

// Where the debugger stops, with every object below alive.
void para_aqui();
void para_aqui() {}

// The broken call: the front of an empty list.
double pedeAFrenteDeUmaListaVazia();
double pedeAFrenteDeUmaListaVazia()
{
    ListaDeDouble const vazia;
    return vazia.frente();
}

// What the film tests film: a loop that fills a list, an edit, a stack.
void editaUmaLista();
void editaUmaLista()
{
    ListaDeDouble lista;
    for (double const item : {1.5, 2.5, 3.5, 4.5, 5.5, 6.5})
        lista.poeAtras(item);
    ListaDeDouble::Iterador i = ++lista.primeiro();
    lista.insereAntes(i, 2.0);
    lista.remove(i);
    PilhaDeInt pilha;
    pilha.poe(*i);
}

// The list primeiro, primeiro + 1, ..., n items.
ListaDeDouble listaDe(int primeiro, int n);
ListaDeDouble listaDe(int const primeiro, int const n)
{
    ListaDeDouble lista;
    for (int i = 0; i != n; ++i)
        lista.poeAtras(primeiro + i);
    return lista;
}

// What the tests of edits and damage stop in.
double primeiroDe(ListaDeDouble const& lista);
double primeiroDe(ListaDeDouble const& lista)
{
    return lista.frente();
}

void acrescenta(ListaDeDouble& lista, double item);
void acrescenta(ListaDeDouble& lista, double const item)
{
    lista.poeAtras(item);
}

// A list of n items, n a multiple of 100, moved in by parts of 100.
ListaDeDouble listaLonga(int n);
ListaDeDouble listaLonga(int const n)
{
    ListaDeDouble lista;
    for (int parte = 0; parte != n / 100; ++parte) {
        ListaDeDouble pedaco = listaDe(parte * 100, 100);
        lista.transfereDe(pedaco);
    }
    return lista;
}

void editaAoLadoDeOutra();
void editaAoLadoDeOutra()
{
    ListaDeDouble intacta;
    intacta.poeAtras(1.5);
    intacta.poeAtras(2.5);
    ListaDeDouble editada;
    acrescenta(editada, primeiroDe(intacta));
    ListaDeDouble const dez_mil = listaLonga(10000);
    ListaDeDouble const vinte_mil = listaLonga(20000);
    para_aqui();
}

// A learner's own function: a counter, a double, a bool and a pointer
// beside a list, then the list's links moved to another by transfereDe.
void contaETransfere();
void contaETransfere()
{
    ListaDeDouble lista;
    int contador = 0;
    double soma = 0.0;
    for (; contador != 3; ++contador) {
        soma += 1.5;
        lista.poeAtras(soma);
    }
    bool const cheia = lista.comprimento() == 3;
    ListaDeDouble* ponteiro = &lista;
    para_aqui();
    ListaDeDouble outra;
    outra.transfereDe(*ponteiro);
    para_aqui();
    (void)cheia;
}

int main(int const argc, char const* const argv[])
{
    if (argc > 1 and std::strcmp(argv[1], "--quebra-contrato") == 0)
        return static_cast<int>(pedeAFrenteDeUmaListaVazia());
    if (argc > 1 and std::strcmp(argv[1], "--quadro") == 0) {
        contaETransfere();
        return 0;
    }
    if (argc > 1 and std::strcmp(argv[1], "--filme") == 0) {
        editaUmaLista();
        return 0;
    }
    if (argc > 1 and std::strcmp(argv[1], "--edicao") == 0) {
        editaAoLadoDeOutra();
        return 0;
    }

    ListaDeDouble vazia;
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
    ListaDeDouble::Iterador de_outra = vazia.fim();

    // 100 and 100,000 items, for the cost of printing: the long one in
    // parts of 100 moved in by transfereDe, each in time linear in the
    // list, since poeAtras alone would take quadratic time.
    ListaDeDouble curta = listaDe(0, 100);
    // An iterator on its 50,000th item is taken when that is its last.
    ListaDeDouble longa;
    ListaDeDouble::Iterador no_meio = longa.fim();
    for (int parte = 0; parte != 1000; ++parte) {
        ListaDeDouble pedaco = listaDe(parte * 100, 100);
        longa.transfereDe(pedaco);
        if (parte == 499)
            no_meio = longa.ultimo();
    }

    // Iterators near the front and at the back of the long list too, for
    // the cost of printing them.
    ListaDeDouble::Iterador perto = longa.primeiro();
    ListaDeDouble::Iterador longe = longa.ultimo();

    para_aqui();

    (void)no_inicio;
    (void)primeiro;
    (void)ultimo;
    (void)no_fim;
    (void)constante;
    (void)constante_no_fim;
    (void)de_outra;
    (void)perto;
    (void)longe;
    (void)no_meio;
    return 0;
}
