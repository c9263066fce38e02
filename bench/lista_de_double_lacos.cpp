// Times the loops over a list whose costs the README states, at a few sizes
// each, and prints a table: the median time of up to three runs (fewer when
// runs are long), and that time divided by the loop's leading cost term in
// link visits, which stays about level while the cost model holds.  A plain
// timer, not a comparison: run it on a quiet machine.
//
//     build/default/bin/lista_de_double_lacos
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "lacos.hpp"

namespace {

// Seconds that operacao takes.
double cronometra(std::function<void()> const& operacao)
{
    auto const inicio = std::chrono::steady_clock::now();
    operacao();
    std::chrono::duration<double> const duracao =
        std::chrono::steady_clock::now() - inicio;
    return duracao.count();
}

struct Laco {
    char const* nome;
    char const* termo; // the leading term of its cost in link visits
    std::function<double(double)> valor_do_termo;
    std::vector<int> tamanhos;
    // Prepares its data for n items, untimed, and yields the seconds of
    // the loop itself.
    std::function<double(int)> corre;
};

// Keeps a result alive, so that the compiler cannot drop the loop.
double volatile resultado = 0.0;

std::vector<double> aleatorios(int const n)
{
    std::mt19937 gerador(12345); // the same numbers at every run
    std::uniform_real_distribution<double> distribuicao(0.0, 1.0);
    std::vector<double> valores(static_cast<std::size_t>(n));
    for (double& valor : valores)
        valor = distribuicao(gerador);
    return valores;
}

} // namespace

int main()
{
    std::vector<int> const quadraticos = {1000, 2000, 4000, 8000};
    std::vector<Laco> const lacos = {
        {"fill with poeAtras", "n^2", [](double n) { return n * n; },
         quadraticos,
         [](int n) {
             return cronometra([n] { resultado = lacos::enche(n).tras(); });
         }},
        {"copy", "n^2", [](double n) { return n * n; }, quadraticos,
         [](int n) {
             ListaDeDouble const original = lacos::enche(n);
             return cronometra([&] {
                 ListaDeDouble const copia = original;
                 resultado = copia.tras();
             });
         }},
        {"range-for sum", "3n^2", [](double n) { return 3 * n * n; },
         quadraticos,
         [](int n) {
             ListaDeDouble const lista = lacos::enche(n);
             return cronometra([&] { resultado = lacos::soma(lista); });
         }},
        {"remove every item while iterating", "3.5n^2",
         [](double n) { return 3.5 * n * n; }, quadraticos,
         [](int n) {
             ListaDeDouble lista;
             for (int k = 0; k != n; ++k)
                 lista.poeAtras(1.0);
             return cronometra([&] { lacos::removeTodas(lista, 1.0); });
         }},
        {"insertion sort, random order",
         "n^3/2",
         [](double n) { return n * n * n / 2; },
         {250, 500, 1000, 2000},
         [](int n) {
             std::vector<double> const valores = aleatorios(n);
             return cronometra([&] {
                 resultado = lacos::ordenaPorInsercao(valores).frente();
             });
         }},
    };

    std::printf("%-34s %6s %10s %19s\n", "loop", "n", "time", "time / visits");
    for (Laco const& laco : lacos) {
        for (int const n : laco.tamanhos) {
            // Up to three runs, and no new one after 5 s in all.
            std::vector<double> tempos;
            double total = 0.0;
            while (tempos.size() != 3 and total < 5.0) {
                tempos.push_back(laco.corre(n));
                total += tempos.back();
            }
            std::sort(tempos.begin(), tempos.end());
            double const tempo = tempos[tempos.size() / 2];
            std::printf("%-34s %6d %8.3f s %9.2f ns (%s)\n", laco.nome, n,
                        tempo, tempo / laco.valor_do_termo(n) * 1e9,
                        laco.termo);
            std::fflush(stdout);
        }
    }
}
