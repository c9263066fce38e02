// A learner's program for lista_e_pilha_explica's tests: each case breaks
// one contract of the classes in a function of its own, chosen by the
// first argument.  Without one that is known, it copies its standard
// input to its standard output and returns 7.
#include <iostream>
#include <map>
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
    // Each case, by the name the tests give it: a call whose result, if
    // any, the case never reaches.
    std::map<std::string, void (*)()> const casos = {
        {"frente", [] { (void)frenteDeUmaVazia(); }},
        {"tras", [] { (void)trasDeUmaVazia(); }},
        {"tiraDaFrente", tiraDaFrenteDeUmaVazia},
        {"tiraDeTras", tiraDeTrasDeUmaVazia},
        {"insereAntes", insereAntesDoInicio},
        {"removeDeOutra", removeComIteradorDeOutra},
        {"insereDeOutra", insereComIteradorDeOutra},
        {"removeFim", removeOFim},
        {"removeInicio", removeOInicio},
        {"leFim", [] { (void)leOFim(); }},
        {"leInicio", [] { (void)leOInicioConstante(); }},
        {"avanca", avancaDoFim},
        {"recua", recuaDoInicio},
        {"compara", [] { (void)comparaIteradoresDeDuasListas(); }},
        {"topo", [] { (void)topoDeUmaPilhaVazia(); }},
        {"tiraItem", tiraDeUmaPilhaVazia},
        {"nulo",
         [] {
             int* volatile const nulo = nullptr;
             (void)escreveNoNulo(nulo);
         }},
    };
    auto const caso = casos.find(argc > 1 ? argv[1] : "");
    if (caso != casos.end()) {
        caso->second();
        return 0;
    }
    for (std::string linha; std::getline(std::cin, linha);)
        std::cout << linha << '\n';
    return 7;
}
