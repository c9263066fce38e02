// A consumer's unit that uses every public member of both classes, their
// iterators and the free functions, compiled by the tests under the
// strictest warnings of g++ and clang++ with -Werror: the headers must add
// no warning to a consumer's build.  Run, it checks what it used and
// returns 0.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>

namespace {

// Failed checks so far, added up by confere and returned by main as the exit status.
int falhas = 0;

// Counts a false condition instead of stopping, so later checks still run, and unlike assert it
// does not depend on NDEBUG.
void confere(bool const condicao)
{
    if (not condicao)
        ++falhas;
}

// One list is carried through the steps, so each check relies on the items left by the calls
// before it; adding or moving a call changes the values expected further down.
void usaALista()
{
    using Iterador = ListaDeDouble::Iterador;
    using IteradorConstante = ListaDeDouble::IteradorConstante;

    ListaDeDouble lista;
    lista.poeAtras(2.0);
    lista.poeNaFrente(1.0);
    lista.poeAtras(4.0);
    confere(lista.comprimento() == 3 and not lista.estaVazia());

    Iterador i = lista.ultimo();
    lista.insereAntes(i, 3.0);
    IteradorConstante const c = lista.ultimo();
    lista.insereAntes(c, 3.5);
    lista.frente() = 0.5;
    // The items are now 0.5, 2, 3, 3.5, 5.
    lista.tras() = 5.0;

    ListaDeDouble const& constante = lista;
    confere(constante.frente() == 0.5 and constante.tras() == 5.0);
    confere(*constante.primeiro() == 0.5 and *constante.ultimo() == 5.0);
    IteradorConstante k = constante.inicio();
    ++k;
    k++;
    --k;
    k--;
    confere(k == constante.inicio() and k != constante.fim());
    confere(*constante.primeiraOcorrenciaDe(3.0) == 3.0);
    confere(constante.ultimaOcorrenciaDe(9.0) == constante.inicio());

    Iterador j(lista);
    ++j;
    j++;
    --j;
    j--;
    confere(j == lista.primeiro() and j != lista.ultimo());
    confere(j == IteradorConstante(lista) and not(j != constante.primeiro()));
    *j = 1.0;
    confere(lista.inicio() != lista.fim());

    Iterador achado = lista.primeiraOcorrenciaDe(3.5);
    lista.remove(achado);
    // The removal must leave achado on the next item: with 3.5 gone from 1, 2, 3, 3.5, 5, that is
    // 5.
    confere(*achado == 5.0);
    IteradorConstante achado_constante = lista.primeiraOcorrenciaDe(3.0);
    lista.remove(achado_constante);
    lista.remove(lista.ultimaOcorrenciaDe(5.0));
    Iterador const ultimo = lista.ultimo();
    lista.remove(IteradorConstante(ultimo));
    confere(lista.comprimento() == 1);
    lista.tiraDaFrente();
    lista.poeAtras(7.0);
    lista.poeAtras(8.0);
    lista.tiraDeTras();

    ListaDeDouble copia = lista;
    copia = lista;
    copia += lista;
    copia.trocaCom(lista);
    copia.transfereDe(lista);
    // Both lists start as 7; += makes copia 7, 7, the exchange hands that pair to lista, and the
    // transfer moves it into copia beside its single 7.
    confere(copia.comprimento() == 3 and lista.estaVazia());

    double soma = 0.0;
    for (double& x : copia)
        x += 1.0;
    for (double const x : constante)
        soma += x;
    soma += std::accumulate(begin(copia), end(copia), 0.0);
    // constante still refers to lista, now empty, so its loop adds 0; the sum is copia's three
    // items, each raised from 7 to 8.
    confere(soma == 24.0);
    auto const distancia = std::distance(begin(constante), end(constante));
    confere(distancia == 0);
    std::reverse(begin(copia), end(copia));
    std::iterator_traits<Iterador>::value_type const primeiro = copia.frente();
    confere(primeiro == 8.0);

    std::ostringstream saida;
    saida << copia;
    confere(saida.str() == "(8,8,8)");
    copia.esvazia();
    confere(copia.estaVazia());
}

void usaAPilha()
{
    PilhaDeInt pilha;
    // The 33rd push finds the 32 slots full and doubles the array to 64.
    for (int i = 0; i != 40; ++i)
        pilha.poe(i);
    PilhaDeInt copia = pilha;
    // 39 items remain, more than a quarter of 64, so the array is not reallocated.
    pilha.tiraItem();
    pilha.topo() = 100.0;
    PilhaDeInt const& constante = pilha;
    confere(constante.topo() == 100.0 and constante.altura() == 39);
    copia = pilha;
    copia.trocaCom(pilha);
    confere(not copia.estaVazia() and pilha.altura() == 39);
}

} // namespace

int main()
{
    usaALista();
    usaAPilha();
    return falhas;
}
