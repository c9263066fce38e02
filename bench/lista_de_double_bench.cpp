// The list's costs: one invariant walk against a plain walk of a std::list,
// end insertion growing with the length (its checks walk the list), the
// stack's push and pop staying constant, and transfers and exchanges that
// allocate nothing.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

#include <benchmark/benchmark.h>

#include <list>

#include "memoria_controlada.hpp"

namespace {

// A list of n items.  Every insertion walks the list twice, so a long list
// is put together from short ones by transfer, which walks it only four
// times per piece.
ListaDeDouble listaDe(int const n)
{
    int const pedaco = 1000;
    ListaDeDouble lista;
    for (int feitos = 0; feitos != n;) {
        ListaDeDouble parte;
        for (int i = 0; i != pedaco and feitos != n; ++i, ++feitos)
            parte.poeAtras(feitos);
        lista.transfereDe(parte);
    }
    return lista;
}

// Allocations and deallocations per iteration, as counters of the report.
void reportaAlocacoes(benchmark::State& estado,
                      memoria::Contagem const& contagem)
{
    estado.counters["alocacoes"] =
        benchmark::Counter(static_cast<double>(contagem.alocadas()),
                           benchmark::Counter::kAvgIterations);
    estado.counters["libertacoes"] =
        benchmark::Counter(static_cast<double>(contagem.libertadas()),
                           benchmark::Counter::kAvgIterations);
}

// comprimento() evaluates the invariant once: one walk of the chain.
void Lista_Comprimento(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    ListaDeDouble const lista = listaDe(n);
    for (auto _ : estado)
        benchmark::DoNotOptimize(lista.comprimento());
    estado.SetComplexityN(n);
}

// The same walk over a std::list, written out: std::distance over a whole
// std::list is constant time in libstdc++.
void StdList_Percurso(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    std::list<double> lista;
    for (int i = 0; i != n; ++i)
        lista.push_back(i);
    for (auto _ : estado) {
        int comprimento = 0;
        for (auto i = begin(lista); i != end(lista); ++i)
            ++comprimento;
        benchmark::DoNotOptimize(comprimento);
    }
    estado.SetComplexityN(n);
}

void Lista_PoeAtrasETiraDeTras(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    ListaDeDouble lista = listaDe(n);
    for (auto _ : estado) {
        lista.poeAtras(1.0);
        lista.tiraDeTras();
    }
    estado.SetComplexityN(n);
}

void Pilha_PoeETiraItem(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    PilhaDeInt pilha;
    for (int i = 0; i != n; ++i)
        pilha.poe(i);
    for (auto _ : estado) {
        pilha.poe(1.0);
        pilha.tiraItem();
    }
    estado.SetComplexityN(n);
}

// Moves every item from one list to the other and back; reports the
// allocations and deallocations per iteration, which must be 0.
void Lista_TransfereDe(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    ListaDeDouble a = listaDe(n);
    ListaDeDouble b;
    memoria::Contagem const contagem;
    for (auto _ : estado) {
        b.transfereDe(a);
        a.transfereDe(b);
    }
    reportaAlocacoes(estado, contagem);
    estado.SetComplexityN(n);
}

void Lista_TrocaCom(benchmark::State& estado)
{
    int const n = static_cast<int>(estado.range(0));
    ListaDeDouble a = listaDe(n);
    ListaDeDouble b = listaDe(n / 2);
    memoria::Contagem const contagem;
    for (auto _ : estado)
        a.trocaCom(b);
    reportaAlocacoes(estado, contagem);
    estado.SetComplexityN(n);
}

// Each fit is against the order the costs claim; its RMS says how well the
// measurements follow it.
BENCHMARK(Lista_Comprimento)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);
BENCHMARK(StdList_Percurso)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);
BENCHMARK(Lista_PoeAtrasETiraDeTras)
    ->RangeMultiplier(4)
    ->Range(1024, 65536)
    ->Complexity(benchmark::oN);
BENCHMARK(Pilha_PoeETiraItem)
    ->RangeMultiplier(4)
    ->Range(1024, 65536)
    ->Complexity(benchmark::o1);
BENCHMARK(Lista_TransfereDe)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);
BENCHMARK(Lista_TrocaCom)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
