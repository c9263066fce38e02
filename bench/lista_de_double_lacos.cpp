// Times the loops over a list whose costs the README states, at a few sizes
// each, and prints the README's table: its rows and labels, the sizes as
// columns, each cell the median time of up to three runs (fewer when runs
// are long).  A second table divides each time by the loop's leading cost
// term in link visits, which stays about level while the cost model holds.
// A plain timer, not a comparison: run it on a quiet machine.
//
//     build/default/bin/lista_de_double_lacos
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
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
    char const* nome;    // the README's label of the row
    char const* visitas; // the README's count of link visits
    char const* termo;   // the leading term of its cost in link visits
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

// A time as the README writes it: two significant digits, at least three
// decimals.
std::string segundos(double const tempo)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, tempo < 1.0 ? "%.3f s" : "%.3g s",
                  tempo);
    return texto;
}

} // namespace

int main()
{
    std::vector<int> const quadraticos = {1000, 2000, 4000, 8000};
    std::vector<Laco> const lacos = {
        {"filling with `poeAtras`, n items", "n^2 + 4n + 2", "n^2",
         [](double n) { return n * n; }, quadraticos,
         [](int n) {
             return cronometra([n] { resultado = lacos::enche(n).tras(); });
         }},
        {"copying n items", "n^2 + 5n + 2", "n^2",
         [](double n) { return n * n; }, quadraticos,
         [](int n) {
             ListaDeDouble const original = lacos::enche(n);
             return cronometra([&] {
                 ListaDeDouble const copia = original;
                 resultado = copia.tras();
             });
         }},
        {"one range-for, or one pass of an algorithm such as "
         "`std::accumulate`",
         "(3n + 2)(n + 2), about 3n^2", "3n^2",
         [](double n) { return 3 * n * n; }, quadraticos,
         [](int n) {
             ListaDeDouble const lista = lacos::enche(n);
             return cronometra([&] { resultado = lacos::soma(lista); });
         }},
        {"removing every item while iterating "
         "([recipe](receitas.md#remove-every-occurrence-while-iterating))",
         "about 3.5n^2 (3n^2 when nothing is removed)", "3.5n^2",
         [](double n) { return 3.5 * n * n; }, quadraticos,
         [](int n) {
             ListaDeDouble lista;
             for (int k = 0; k != n; ++k)
                 lista.poeAtras(1.0);
             return cronometra([&] { lacos::removeTodas(lista, 1.0); });
         }},
        {"an insertion sort ([recipe](receitas.md#insert-in-sorted-order)) of "
         "n numbers "
         "in random order",
         "about n^3/2 (n^3 for sorted input, 3.5n^2 for input in reverse "
         "order)",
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

    // The sizes of the first loop head the columns; a loop timed at other
    // sizes names them in its cells.
    std::vector<int> const& colunas = lacos.front().tamanhos;
    auto const cabecalho = [&colunas](char const* segunda_coluna) {
        std::printf("| loop | %s |", segunda_coluna);
        for (std::size_t k = 0; k != colunas.size(); ++k)
            std::printf(k == 0 ? " n = %d |" : " %d |", colunas[k]);
        std::printf("\n|---|---|");
        for (std::size_t k = 0; k != colunas.size(); ++k)
            std::printf("---|");
        std::printf("\n");
    };
    cabecalho(
        "link visits (exact counts held by `lista_de_double_custo_test`)");
    std::string por_visita;
    for (Laco const& laco : lacos) {
        std::printf("| %s | %s |", laco.nome, laco.visitas);
        por_visita += std::string("| ") + laco.nome + " | " + laco.termo + " |";
        for (std::size_t k = 0; k != laco.tamanhos.size(); ++k) {
            int const n = laco.tamanhos[k];
            // Up to three runs, and no new one after 5 s in all.
            std::vector<double> tempos;
            double total = 0.0;
            while (tempos.size() != 3 and total < 5.0) {
                tempos.push_back(laco.corre(n));
                total += tempos.back();
            }
            std::sort(tempos.begin(), tempos.end());
            double const tempo = tempos[tempos.size() / 2];
            // A cell of a loop timed at other sizes than the columns' names
            // its size.
            std::string tamanho;
            if (laco.tamanhos != colunas)
                tamanho = (k == 0 ? "n = " : "") + std::to_string(n) + ": ";
            std::printf(" %s%s |", tamanho.c_str(), segundos(tempo).c_str());
            std::fflush(stdout);
            char celula[64];
            std::snprintf(celula, sizeof celula, " %s%.2f ns |",
                          tamanho.c_str(),
                          tempo / laco.valor_do_termo(n) * 1e9);
            por_visita += celula;
        }
        std::printf("\n");
        por_visita += "\n";
    }
    std::printf("\nEach time divided by the loop's leading term, in ns a link "
                "visit, at the same sizes:\n\n");
    cabecalho("leading term");
    std::printf("%s", por_visita.c_str());
}
