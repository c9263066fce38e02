// Differential fuzzing of PilhaDeInt against std::vector<double> plus the
// capacity that the growth and shrink rules predict: a bounded sequence of
// operations on three stacks, compared after every step, the capacity
// observed through the sizes of the arrays the stacks allocate.  One
// allocation chosen by the input may fail: a push or a copy must then
// leave everything as it was, a removal must still remove and keep its
// larger array.
#include "pilha_de_int.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "falha_escolhida.hpp"
#include "leitor.hpp"
#include "memoria_controlada.hpp"
#include "observa_pilha.hpp"

namespace {

constexpr int maximo_de_operacoes = 1024;
constexpr std::size_t maximo_de_itens = 64;
constexpr int numero_de_pilhas = 3;
constexpr int capacidade_inicial = 32;

struct Modelo {
    std::vector<double> itens;
    int capacidade = capacidade_inicial; // predicted
};

bool mesmosBits(double const a, double const b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

void comparaComModelo(PilhaDeInt const& pilha, Modelo const& modelo,
                      int const capacidade_observada)
{
    assert(capacidade_observada == modelo.capacidade);
    assert(pilha.altura() == static_cast<int>(modelo.itens.size()));
    assert(pilha.estaVazia() == modelo.itens.empty());
    if (not modelo.itens.empty())
        assert(mesmosBits(pilha.topo(), modelo.itens.back()));
    // Every item, top to bottom, from a copy.
    PilhaDeInt copia = pilha;
    for (auto i = modelo.itens.rbegin(); i != modelo.itens.rend(); ++i) {
        assert(mesmosBits(copia.topo(), *i));
        copia.tiraItem();
    }
    assert(copia.estaVazia());
    memoria::esqueceArrays();
}

void corre(Leitor& leitor)
{
    FalhaEscolhida falha(leitor.byte() < 128 ? 0 : leitor.byte() + 1);
    memoria::esqueceArrays();
    PilhaDeInt pilhas[numero_de_pilhas];
    Modelo modelos[numero_de_pilhas];
    int observadas[numero_de_pilhas];
    assert(capacidadesAlocadas() ==
           std::vector<int>(numero_de_pilhas, capacidade_inicial));
    std::fill(observadas, observadas + numero_de_pilhas, capacidade_inicial);

    for (int operacao = 0;
         operacao != maximo_de_operacoes and not leitor.acabou(); ++operacao) {
        int const codigo = leitor.ate(8);
        int const a = leitor.ate(numero_de_pilhas);
        int const b = leitor.ate(numero_de_pilhas);
        PilhaDeInt& pilha = pilhas[a];
        Modelo& modelo = modelos[a];
        int const tamanho = static_cast<int>(modelo.itens.size());
        bool const cabe = modelo.itens.size() < maximo_de_itens;
        FalhaEscolhida::Resultado r{false, false, 0};
        std::vector<int> alocadas;

        switch (codigo) {
        case 0:
        case 1:
            if (cabe and (codigo == 0 or tamanho != 0)) {
                double const item =
                    codigo == 0 ? leitor.item() : modelo.itens.back();
                bool const cresce = tamanho == modelo.capacidade;
                r = falha.corre([&] {
                    codigo == 0 ? pilha.poe(item) : pilha.poe(pilha.topo());
                });
                alocadas = capacidadesAlocadas();
                assert(r.lancou == r.falhou);
                if (not r.lancou) {
                    modelo.itens.push_back(item);
                    if (cresce)
                        modelo.capacidade *= 2;
                }
                assert(alocadas.size() == (cresce and not r.lancou ? 1u : 0u));
            }
            break;
        case 2:
        case 3:
            if (tamanho != 0) {
                int const capacidade = modelo.capacidade;
                bool const reduz = tamanho - 1 <= capacidade / 4;
                r = falha.corre([&] { pilha.tiraItem(); });
                alocadas = capacidadesAlocadas();
                // A failed shrink is swallowed: the item goes, the array stays.
                assert(not r.lancou);
                modelo.itens.pop_back();
                if (reduz and not r.falhou)
                    modelo.capacidade =
                        std::max(capacidade / 2, capacidade_inicial);
                assert(alocadas.size() == (reduz and not r.falhou ? 1u : 0u));
            }
            break;
        case 4:
            if (tamanho != 0) {
                double const item = leitor.item();
                pilha.topo() = item;
                modelo.itens.back() = item;
            }
            break;
        case 5:
            // Copy construction, then the copy exchanged into a.
            r = falha.corre([&] {
                PilhaDeInt copia(pilhas[b]);
                pilha.trocaCom(copia);
            });
            alocadas = capacidadesAlocadas();
            assert(r.lancou == r.falhou);
            if (not r.lancou)
                modelo = modelos[b];
            break;
        case 6:
            r = falha.corre([&] { pilha = pilhas[b]; });
            alocadas = capacidadesAlocadas();
            assert(r.lancou == r.falhou);
            if (not r.lancou)
                modelo = modelos[b];
            break;
        default:
            pilha.trocaCom(pilhas[b]);
            alocadas = capacidadesAlocadas();
            assert(alocadas.empty());
            std::swap(modelo, modelos[b]);
            std::swap(observadas[a], observadas[b]);
            break;
        }

        // The newest array allocated by the operation is a's own.
        if (not alocadas.empty())
            observadas[a] = alocadas.back();
        assert(not r.lancou or r.vivas == 0);
        comparaComModelo(pilha, modelo, observadas[a]);
        comparaComModelo(pilhas[b], modelos[b], observadas[b]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* const dados,
                                      std::size_t const tamanho)
{
    return correSemFugas(dados, tamanho, corre);
}
