// Differential fuzzing of ListaDeDouble against std::list<double>: a
// bounded sequence of operations on three lists, each applied to the list
// and to its model, and the two compared after every step.  Operations stay
// inside their contracts; one allocation chosen by the input may fail, and
// the failed operation must then leave its lists equal to their models and
// nothing allocated.
#include "lista_de_double.hpp"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <list>
#include <sstream>
#include <utility>
#include <vector>

#include "falha_escolhida.hpp"
#include "leitor.hpp"
#include "memoria_controlada.hpp"
#include "observa_lista.hpp"

namespace {

constexpr int maximo_de_operacoes = 1024;
// Insertion, transfer and append all test this bound first, so a position drawn with ate() stays
// within the 256 values one byte can give.
constexpr std::size_t maximo_de_itens = 64;
constexpr int numero_de_listas = 3;

using Modelo = std::list<double>;
using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

// Compares bits, not values, so a list that turned -0.0 into 0.0 is caught although == calls them
// equal. Sizes are compared first, so memcmp cannot read past the shorter vector, and empty
// vectors skip it because their data() may be null.
bool mesmosBits(std::vector<double> const& a, std::vector<double> const& b)
{
    return a.size() == b.size() and
           (a.empty() or
            std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Reads the items in both directions, so a wrong backward link shows even when the forward walk is
// right. frente() and tras() are compared only when there is an item to refer to.
void comparaComModelo(ListaDeDouble const& lista, Modelo const& modelo)
{
    assert(lista.comprimento() == static_cast<int>(modelo.size()));
    assert(lista.estaVazia() == modelo.empty());
    assert(mesmosBits(itensDe(lista), {modelo.begin(), modelo.end()}));
    assert(mesmosBits(itensAoContrarioDe(lista),
                      {modelo.rbegin(), modelo.rend()}));
    if (not modelo.empty()) {
        assert(mesmosBits({lista.frente()}, {modelo.front()}));
        assert(mesmosBits({lista.tras()}, {modelo.back()}));
    }
}

// Takes k steps from the first item; k may equal the length, which gives the end position. Lista
// deduces as const for a constant list, so the same code yields either iterator type.
template <class Lista> auto posicao(Lista& lista, int k)
{
    auto i = lista.primeiro();
    for (; k != 0; --k)
        ++i;
    return i;
}

// Counts the steps from the first item to i, the end position giving the length. i must be
// reachable going forward: inicio() is not, and the loop would not stop on it.
template <class Lista, class I> int indiceDe(Lista& lista, I const& i)
{
    int indice = 0;
    for (auto j = lista.primeiro(); j != i; ++j)
        ++indice;
    return indice;
}

// Works out the expected indices on the model by plain loops, then checks both searches through
// the constant and the non-constant list. With items 1, 2, 1 and item 1, primeira is 0 and ultima
// is 2; for an absent item they end as 3 and -1. Values are compared here, so 0.0 finds -0.0.
void procura(ListaDeDouble& lista, Modelo const& modelo, double const item)
{
    ListaDeDouble const& constante = lista;
    int primeira = 0;
    auto i = modelo.begin();
    while (i != modelo.end() and *i != item) {
        ++i;
        ++primeira;
    }
    int ultima = static_cast<int>(modelo.size()) - 1;
    auto j = modelo.rbegin();
    while (j != modelo.rend() and *j != item) {
        ++j;
        --ultima;
    }
    Iterador const p = lista.primeiraOcorrenciaDe(item);
    IteradorConstante const pc = constante.primeiraOcorrenciaDe(item);
    Iterador const u = lista.ultimaOcorrenciaDe(item);
    IteradorConstante const uc = constante.ultimaOcorrenciaDe(item);
    assert(p == pc and u == uc);
    assert(indiceDe(constante, pc) == primeira);
    // A failed backward search yields inicio(), which lies before the first item, so indiceDe
    // cannot be used on it.
    if (ultima < 0)
        assert(uc == constante.inicio());
    else
        assert(indiceDe(constante, uc) == ultima);
}

std::string comoTexto(Modelo const& modelo)
{
    std::ostringstream saida;
    saida << '(';
    for (auto i = modelo.begin(); i != modelo.end(); ++i)
        saida << (i == modelo.begin() ? "" : ",") << *i;
    saida << ')';
    return saida.str();
}

// Each round reads an operation and two list indices, applies the operation to list and model, and
// compares them. A round consumes input while any is left, and reads past the end give 0, so a
// truncated last operation still runs.
void corre(Leitor& leitor)
{
    // A first byte below 128 means no failure; otherwise the next byte plus 1 picks the
    // allocation, so bytes 200 and 4 make the fifth one fail. The count runs on across operations,
    // and at most one fails per input.
    FalhaEscolhida falha(leitor.byte() < 128 ? 0 : leitor.byte() + 1);
    ListaDeDouble listas[numero_de_listas];
    Modelo modelos[numero_de_listas];

    for (int operacao = 0;
         operacao != maximo_de_operacoes and not leitor.acabou(); ++operacao) {
        int const codigo = leitor.ate(16);
        // a and b may be equal, which exercises self-assignment, self-exchange, self-transfer and
        // self-append.
        int const a = leitor.ate(numero_de_listas);
        int const b = leitor.ate(numero_de_listas);
        ListaDeDouble& lista = listas[a];
        Modelo& modelo = modelos[a];
        int const tamanho = static_cast<int>(modelo.size());
        bool const cabe = modelo.size() < maximo_de_itens;
        // Operations that do not run through falha leave this as it is, and so pass the failure
        // checks after the switch.
        FalhaEscolhida::Resultado r{false, false, 0};

        switch (codigo) {
        case 0:
        case 1:
            if (cabe) {
                double const item = leitor.item();
                r = falha.corre([&] {
                    codigo == 0 ? lista.poeNaFrente(item)
                                : lista.poeAtras(item);
                });
                // The model changes only if the list's operation completed; after a failure, the
                // comparison with the old model proves the list was left as it was.
                if (not r.lancou)
                    codigo == 0 ? modelo.push_front(item)
                                : modelo.push_back(item);
            }
            break;
        case 2:
            if (tamanho != 0) {
                lista.tiraDaFrente();
                modelo.pop_front();
            }
            break;
        case 3:
            if (tamanho != 0) {
                lista.tiraDeTras();
                modelo.pop_back();
            }
            break;
        case 4:
            lista.esvazia();
            modelo.clear();
            break;
        case 5:
            if (cabe) {
                int const k = leitor.ate(tamanho + 1);
                bool const constante = leitor.byte() % 2 == 1;
                double const item = leitor.item();
                // With items 1 and 3 and k = 1, i is on the 3; inserting 2 leaves it on the 3, now
                // at index 2, while a failed insertion leaves it at index 1.
                Iterador const i = posicao(lista, k);
                r = falha.corre([&] {
                    if (constante)
                        lista.insereAntes(IteradorConstante(i), item);
                    else
                        lista.insereAntes(i, item);
                });
                if (not r.lancou)
                    modelo.insert(std::next(modelo.begin(), k), item);
                // The iterator stays on its link.
                assert(i == posicao(lista, r.lancou ? k : k + 1));
            }
            break;
        case 6:
            if (tamanho != 0) {
                int const k = leitor.ate(tamanho);
                Iterador i = posicao(lista, k);
                // Both iterators are on the same link, and exactly one of the four calls below
                // removes it.
                IteradorConstante c = i;
                switch (leitor.ate(4)) {
                case 0:
                    // The iterator moves to the following item, which takes over index k, or to
                    // the end position if the last item was removed.
                    lista.remove(i);
                    assert(i == posicao(lista, k));
                    break;
                case 1:
                    lista.remove(c);
                    assert(c == posicao(lista, k));
                    break;
                case 2:
                    // The cast to const selects the overload that cannot move the iterator, so its
                    // position is not checked afterwards.
                    lista.remove(static_cast<Iterador const&>(i));
                    break;
                default:
                    lista.remove(static_cast<IteradorConstante const&>(c));
                    break;
                }
                modelo.erase(std::next(modelo.begin(), k));
            }
            break;
        case 7:
            if (tamanho != 0) {
                double const item = leitor.item();
                if (leitor.byte() % 2 == 0) {
                    lista.frente() = item;
                    modelo.front() = item;
                } else {
                    lista.tras() = item;
                    modelo.back() = item;
                }
            }
            break;
        case 8:
            if (tamanho != 0) {
                int const k = leitor.ate(tamanho);
                double const item = leitor.item();
                *posicao(lista, k) = item;
                *std::next(modelo.begin(), k) = item;
            }
            break;
        case 9: {
            double item = leitor.item();
            // Half of the searches on a non-empty list take an item known to be there. The length
            // is tested first because ate(0) would divide by zero.
            if (tamanho != 0 and leitor.byte() % 2 == 0)
                item = *std::next(modelo.begin(), leitor.ate(tamanho));
            procura(lista, modelo, item);
            break;
        }
        case 10:
            // Copy construction, then the copy exchanged into a.
            r = falha.corre([&] {
                // The copy is the step that can fail, and it comes before the exchange, so lista
                // is still untouched then. The old items die with copia inside the measured
                // operation.
                ListaDeDouble copia(listas[b]);
                lista.trocaCom(copia);
            });
            if (not r.lancou)
                modelo = modelos[b];
            break;
        case 11:
            r = falha.corre([&] { lista = listas[b]; });
            if (not r.lancou)
                modelo = modelos[b];
            break;
        case 12:
            lista.trocaCom(listas[b]);
            std::swap(modelo, modelos[b]);
            break;
        case 13:
            // A self-transfer adds no items, so it is allowed at any length.
            if (a == b or
                modelo.size() + modelos[b].size() <= maximo_de_itens) {
                r = falha.corre([&] { lista.transfereDe(listas[b]); });
                assert(not r.falhou and r.vivas == 0); // allocates nothing
                // Splicing a std::list into itself whole is undefined, so the model is left alone;
                // the list must come out unchanged too.
                if (a != b)
                    modelo.splice(modelo.end(), modelos[b]);
            }
            break;
        case 14:
            if (modelo.size() + modelos[b].size() <= maximo_de_itens) {
                r = falha.corre([&] { lista += listas[b]; });
                if (not r.lancou) {
                    // Inserting a std::list's own range into itself is not allowed, so the items
                    // are copied first for the case a == b.
                    Modelo const copia = modelos[b];
                    modelo.insert(modelo.end(), copia.begin(), copia.end());
                }
            }
            break;
        default: {
            std::ostringstream saida;
            saida << lista;
            assert(saida.str() == comoTexto(modelo));
            break;
        }
        }

        // A failure reaches the caller, and leaves nothing behind.
        assert(r.lancou == r.falhou);
        // Checked only after a failure, since a successful insertion rightly leaves an allocation
        // behind.
        assert(not r.lancou or r.vivas == 0);
        comparaComModelo(lista, modelo);
        // b matters as well: exchange and transfer change it, while copying and appending from
        // another list must not.
        comparaComModelo(listas[b], modelos[b]);
    }

    // The rounds compare only lists a and b; this last pass also catches damage to a list that its
    // operation did not name.
    for (int i = 0; i != numero_de_listas; ++i)
        comparaComModelo(listas[i], modelos[i]);
}

} // namespace

// The lists and models are locals of corre, destroyed when it returns, so the count of live
// allocations taken afterwards must be back to zero.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* const dados,
                                      std::size_t const tamanho)
{
    return correSemFugas(dados, tamanho, corre);
}
