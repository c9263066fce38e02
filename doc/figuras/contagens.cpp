// The figures the plots of doc/api.md and doc/custos.md are drawn from,
// written to the folder its argument names:
//   pilha.dat  a stack's height and capacity after each of 200 pushes and
//              200 removals, the capacity observed from outside the class,
//              as the sizes of the arrays it allocates, and whether that
//              step allocated one;
//   lacos.dat  the link visits of the loops whose costs doc/custos.md states,
//              counted by the list's instrumented build, at sizes 10 to 1000.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lacos.hpp"
#include "observa_pilha.hpp"
#include "pilha_de_int.hpp"

namespace {

// The links the invariant's walks visit while operacao runs.
template <class Operacao> long visitasDe(Operacao operacao)
{
    long const antes = contagem::elos_visitados;
    operacao();
    return contagem::elos_visitados - antes;
}

// n numbers in [0, 1), the same on every system: a linear congruential
// generator of its own, since the standard distributions are not.
std::vector<double> aleatorios(int const n)
{
    std::uint64_t estado = 12345;
    std::vector<double> valores;
    for (int k = 0; k != n; ++k) {
        estado = estado * 6364136223846793005u + 1442695040888963407u;
        valores.push_back(static_cast<double>(estado >> 11) * 0x1.0p-53);
    }
    return valores;
}

void escrevePilha(std::FILE* const saida)
{
    (void)capacidadesAlocadas();
    PilhaDeInt pilha;
    int capacidade = capacidadesAlocadas().back();
    std::fprintf(saida, "# operation height capacity reallocated\n0 0 %d 0\n",
                 capacidade);
    for (int passo = 1; passo <= 400; ++passo) {
        if (passo <= 200)
            pilha.poe(passo);
        else
            pilha.tiraItem();
        // Every new array is a reallocation, of the same size too (at the
        // floor of 32 slots).
        std::vector<int> const novas = capacidadesAlocadas();
        if (not novas.empty())
            capacidade = novas.back();
        std::fprintf(saida, "%d %d %d %d\n", passo, pilha.altura(), capacidade,
                     novas.empty() ? 0 : 1);
    }
}

void escreveLacos(std::FILE* const saida)
{
    std::fprintf(saida, "# n fill copy range-for remove-all insertion-sort\n");
    for (int const n : {10, 20, 50, 100, 200, 500, 1000}) {
        ListaDeDouble const cheia = lacos::enche(n);
        ListaDeDouble iguais;
        for (int k = 0; k != n; ++k)
            iguais.poeAtras(1.0);
        std::vector<double> const valores = aleatorios(n);
        long const enche = visitasDe([n] { (void)lacos::enche(n); });
        long const copia = visitasDe([&] { ListaDeDouble const c = cheia; });
        long const percorre = visitasDe([&] { (void)lacos::soma(cheia); });
        long const remove = visitasDe([&] { lacos::removeTodas(iguais, 1.0); });
        long const ordena =
            visitasDe([&] { (void)lacos::ordenaPorInsercao(valores); });
        std::fprintf(saida, "%d %ld %ld %ld %ld %ld\n", n, enche, copia,
                     percorre, remove, ordena);
    }
}

} // namespace

int main(int const argc, char const* const argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (std::string const nome : {"pilha", "lacos"}) {
        std::string const caminho = std::string(argv[1]) + "/" + nome + ".dat";
        std::FILE* const saida = std::fopen(caminho.c_str(), "w");
        if (saida == nullptr) {
            std::perror(caminho.c_str());
            return 1;
        }
        if (nome == "pilha")
            escrevePilha(saida);
        else
            escreveLacos(saida);
        std::fclose(saida);
    }
    return 0;
}
