// A learner's program for lista_e_pilha_explica's tests: each case breaks
// one contract of the classes in a function of its own, chosen by the
// first argument.  "argumentos" writes the other arguments, each in
// brackets, and returns 3; "soma" reads two numbers and writes their sum,
// and returns 4.  Without a first argument that is known, it copies its
// standard input to its standard output and returns 7.
#include <cstring>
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

bool distingueIteradoresDeDuasListas()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble outra = umaLista();
    return lista.fim() != outra.fim();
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

void poeAtrasDeUmaListaEstragada()
{
    ListaDeDouble lista = umaLista();
    ListaDeDouble::Iterador const primeiro = lista.primeiro();
    // A stray write, as through a pointer gone wrong, over the list's count
    // (its first member).
    int const lixo = 5;
    std::memcpy(static_cast<void*>(&lista), &lixo, sizeof lixo);
    double const item = 3.5;
    lista.poeAtras(item);
    (void)primeiro;
}

void transfereDeUmaListaEstragada()
{
    ListaDeDouble destino = umaLista();
    ListaDeDouble fonte = umaLista();
    // The same stray write, over the count of the list passed in.
    int const lixo = 7;
    std::memcpy(static_cast<void*>(&fonte), &lixo, sizeof lixo);
    destino.transfereDe(fonte);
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
        {"distingue", [] { (void)distingueIteradoresDeDuasListas(); }},
        {"topo", [] { (void)topoDeUmaPilhaVazia(); }},
        {"tiraItem", tiraDeUmaPilhaVazia},
        {"estragada", poeAtrasDeUmaListaEstragada},
        {"transfereEstragada", transfereDeUmaListaEstragada},
        {"nulo",
         [] {
             int* volatile const nulo = nullptr;
             (void)escreveNoNulo(nulo);
         }},
    };
    std::string const pedido = argc > 1 ? argv[1] : "";
    if (pedido == "argumentos") {
        for (int k = 2; k < argc; ++k)
            std::cout << '[' << argv[k] << ']';
        std::cout << '\n';
        return 3;
    }
    if (pedido == "soma") {
        double a = 0.0;
        double b = 0.0;
        std::cout << "two numbers: " << std::flush;
        if (not(std::cin >> a >> b))
            return 1;
        std::cout << a + b << '\n';
        return 4;
    }
    auto const caso = casos.find(pedido);
    if (caso != casos.end()) {
        caso->second();
        return 0;
    }
    for (std::string linha; std::getline(std::cin, linha);)
        std::cout << linha << '\n';
    return 7;
}
