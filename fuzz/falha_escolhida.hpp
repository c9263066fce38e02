// What the fuzz targets share.  One allocation, chosen by the fuzz input, fails
// with std::bad_alloc: the k-th allocation made by the class under test,
// counting only while one of its operations runs (the models allocate freely).
#ifndef FALHA_ESCOLHIDA_HPP
#define FALHA_ESCOLHIDA_HPP

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>

#include "leitor.hpp"

#include "memoria_controlada.hpp"

class FalhaEscolhida {
  public:
    // k = 0: nothing fails.
    explicit FalhaEscolhida(long const k) : restantes(k) {}

    struct Resultado {
        bool lancou; // the operation let std::bad_alloc out
        bool falhou; // the chosen allocation failed inside it
        long vivas;  // allocations it left behind, net
    };

    template <class Operacao> Resultado corre(Operacao operacao)
    {
        memoria::Contagem const contagem;
        if (restantes > 0)
            memoria::falhaNaAlocacao(restantes);
        Resultado resultado{false, false, 0};
        try {
            operacao();
        } catch (std::bad_alloc const&) {
            resultado.lancou = true;
        }
        resultado.falhou = restantes > 0 and not memoria::falhaPendente();
        memoria::falhaNaAlocacao(0);
        resultado.vivas = contagem.vivas();
        if (resultado.falhou)
            restantes = 0;
        else if (restantes > 0)
            restantes -= contagem.alocadas();
        return resultado;
    }

  private:
    long restantes;
};

// The body of a fuzz target: runs corre on the input and requires that
// nothing it allocated outlives it.
template <class Corre>
int correSemFugas(std::uint8_t const* const dados, std::size_t const tamanho,
                  Corre corre)
{
    memoria::Contagem const contagem;
    {
        Leitor leitor(dados, tamanho);
        corre(leitor);
    }
    assert(contagem.vivas() == 0);
    return 0;
}

#endif
