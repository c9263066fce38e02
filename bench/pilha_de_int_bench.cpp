// PilhaDeInt, every check on, against std::vector<double> used as a stack:
// push n items, then read the top and pop, n times.  Both sides do the same
// calls per item; the stack's include its contract checks.
#include "pilha_de_int.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void PilhaDeInt_EncheEEsvazia(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        PilhaDeInt pilha;
        for (int i = 0; i != n; ++i)
            pilha.poe(i);
        double soma = 0.0;
        for (int i = 0; i != n; ++i) {
            soma += pilha.topo();
            pilha.tiraItem();
        }
        benchmark::DoNotOptimize(soma);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}

void Vector_EncheEEsvazia(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        std::vector<double> pilha;
        for (int i = 0; i != n; ++i)
            pilha.push_back(i);
        double soma = 0.0;
        for (int i = 0; i != n; ++i) {
            soma += pilha.back();
            pilha.pop_back();
        }
        benchmark::DoNotOptimize(soma);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}

BENCHMARK(PilhaDeInt_EncheEEsvazia)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(Vector_EncheEEsvazia)->RangeMultiplier(10)->Range(1000, 1000000);

} // namespace

BENCHMARK_MAIN();
