// A learner's program for lista_e_pilha_explica's tests: each case breaks
// one contract of the classes in a function of its own, chosen by the
// first argument.  Without one that is known, it copies its standard
// input to its standard output and returns 7.
#include <iostream>
#include <string>

#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

namespace {

ListaDeDouble umaLista()
{
    ListaDeDouble lista;
    lista.poeAtras(1.5);
    lista.poeAtras(2.5);
    return lista;
}

double frenteDeUmaVazia()
{
    ListaDeDouble vazia;
    return vazia.frente();
}

double trasDeUmaVazia()
{
    ListaDeDouble const vazia;
    return vazia.tras();
}

void tiraDaFrenteDeUmaVazia()
{
    ListaDeDouble vazia;
    vazia.tiraDaFrente();
}

void tiraDeTrasDeUmaVazia()
{
    ListaDeDouble vazia;
    vazia.tiraDeTras();
}

void insereAntesDoInicio()
{
    ListaDeDouble lista = umaLista();
    lista.insereAntes(lista.inicio(), 0.5);
}

void removeComIteradorDeOutra()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble outra = umaLista();
    lista.remove(outra.primeiro());
}

void insereComIteradorDeOutra()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble outra = umaLista();
    lista.insereAntes(outra.primeiro(), 0.5);
}

void removeOFim()
{
    ListaDeDouble lista = umaLista();
    lista.remove(lista.fim());
}

void removeOInicio()
{
    ListaDeDouble lista = umaLista();
    lista.remove(lista.inicio());
}

double leOFim()
{
    ListaDeDouble lista = umaLista();
    return *lista.fim();
}

double leOInicioConstante()
{
    ListaDeDouble const lista = umaLista();
    return *lista.inicio();
}

void avancaDoFim()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble::Iterador i = lista.fim();
    ++i;
}

void recuaDoInicio()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble::Iterador i = lista.inicio();
    --i;
}

bool comparaIteradoresDeDuasListas()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble outra = umaLista();
    return lista.fim() == outra.fim();
}

double topoDeUmaPilhaVazia()
{
    PilhaDeInt vazia;
    return vazia.topo();
}

void tiraDeUmaPilhaVazia()
{
    PilhaDeInt vazia;
    vazia.tiraItem();
}

int escreveNoNulo(int* const onde)
{
    *onde = 1;
    return *onde;
}

} // namespace

int main(int const argc, char const* const argv[])
{
    std::string const caso = argc > 1 ? argv[1] : "";
    if (caso == "frente")
        return static_cast<int>(frenteDeUmaVazia());
    if (caso == "tras")
        return static_cast<int>(trasDeUmaVazia());
    if (caso == "tiraDaFrente")
        tiraDaFrenteDeUmaVazia();
    if (caso == "tiraDeTras")
        tiraDeTrasDeUmaVazia();
    if (caso == "insereAntes")
        insereAntesDoInicio();
    if (caso == "removeDeOutra")
        removeComIteradorDeOutra();
    if (caso == "insereDeOutra")
        insereComIteradorDeOutra();
    if (caso == "removeFim")
        removeOFim();
    if (caso == "removeInicio")
        removeOInicio();
    if (caso == "leFim")
        return static_cast<int>(leOFim());
    if (caso == "leInicio")
        return static_cast<int>(leOInicioConstante());
    if (caso == "avanca")
        avancaDoFim();
    if (caso == "recua")
        recuaDoInicio();
    if (caso == "compara")
        return comparaIteradoresDeDuasListas() ? 1 : 0;
    if (caso == "topo")
        return static_cast<int>(topoDeUmaPilhaVazia());
    if (caso == "tiraItem")
        tiraDeUmaPilhaVazia();
    if (caso == "nulo") {
        int* volatile const nulo = nullptr;
        return escreveNoNulo(nulo);
    }
    for (std::string linha; std::getline(std::cin, linha);)
        std::cout << linha << '\n';
    return 7;
}
