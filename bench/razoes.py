#!/usr/bin/env python3
"""Runs a benchmark program with repetitions, the runs of every family
interleaved at random so that drifts of the machine hit all alike, and
prints, for each size, the median time of each family and the ratio of
each family's to each later one's.

    razoes.py PROGRAM FAMILY FAMILY [FAMILY...] [REPETITIONS]

e.g. razoes.py build/default/bin/pilha_de_int_bench \\
         PilhaDeInt_EncheEEsvazia Vector_EncheEEsvazia 15
     razoes.py build/default/bin/pilha_de_int_bench PilhaDeInt_Rondas \\
         SemVerificacoes_Rondas Vector_Rondas 15

Each repetition is one run of the program, every family and size once in
an order drawn at random; progress goes to standard error as each ends.
The ratios go to standard output at the end.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

# Printed by Google Benchmark itself when the library was built without
# NDEBUG, as Debian's package is; it says nothing of this project's code,
# which the default preset builds optimised.
AVISO_DA_BIBLIOTECA = "***WARNING*** Library was built as DEBUG"


def casos(programa, filtro):
    """The benchmark names the filter selects, one per family and size."""
    saida = subprocess.run([programa, "--benchmark_filter=" + filtro,
                            "--benchmark_list_tests=true"],
                           check=True, capture_output=True, text=True).stdout
    return [linha for linha in saida.splitlines() if linha.strip()]


def medianas(programa, familias, repeticoes):
    """The median time of each family at each size, over repeticoes runs of
    the program, each of every family and size once, in an order Google
    Benchmark draws at random: runs of one family are never side by side
    in time, and a drift of the machine hits all alike.  One run after the
    other, so that progress shows as they end."""
    filtro = "^(" + "|".join(familias) + ")/"
    quantos = len(casos(programa, filtro))
    print(f"razoes: {repeticoes} repetitions of {quantos} benchmarks, "
          "usually a minute or two", file=sys.stderr)
    tempos = {}
    inicio = time.monotonic()
    avisado = False
    with tempfile.TemporaryDirectory() as pasta:
        ficheiro = os.path.join(pasta, "resultados.json")
        for repeticao in range(1, repeticoes + 1):
            feito = subprocess.run(
                [programa, "--benchmark_filter=" + filtro, "--benchmark_repetitions=1",
                 "--benchmark_enable_random_interleaving=true", "--benchmark_color=false",
                 "--benchmark_out=" + ficheiro, "--benchmark_out_format=json"],
                stdin=subprocess.DEVNULL, capture_output=True, text=True)
            if feito.returncode != 0:
                sys.exit(f"razoes: {programa} failed with status {feito.returncode}:\n"
                         f"{feito.stdout}{feito.stderr}")
            if AVISO_DA_BIBLIOTECA in feito.stdout + feito.stderr and not avisado:
                print("razoes: Google Benchmark warns that it was built as DEBUG: that "
                      "is the distribution's build of the benchmark library, not of "
                      "this project's code", file=sys.stderr)
                avisado = True
            with open(ficheiro, encoding="utf-8") as f:
                for b in json.load(f)["benchmarks"]:
                    if b.get("run_type", "iteration") == "iteration":
                        familia, tamanho = b["run_name"].split("/")[:2]
                        tempos.setdefault((familia, int(tamanho)), []).append(b["real_time"])
            print(f"razoes: repetition {repeticao} of {repeticoes} done, "
                  f"{time.monotonic() - inicio:.0f} s", file=sys.stderr)
    return {chave: statistics.median(valores) for chave, valores in tempos.items()}


def main():
    argumentos = sys.argv[1:]
    repeticoes = 9
    if argumentos and argumentos[-1].isdigit():
        repeticoes = int(argumentos.pop())
    if len(argumentos) < 3:
        sys.exit(__doc__)
    programa, familias = argumentos[0], argumentos[1:]
    tempos = medianas(programa, familias, repeticoes)
    tamanhos = sorted(t for f, t in tempos if f == familias[0])
    pares = [(a, b) for i, a in enumerate(familias) for b in familias[i + 1:]]
    # A row per family, its median times, then a row per pair, its ratios;
    # a column per size.
    linhas = [(f, [f"{tempos[(f, n)]:.0f} ns" for n in tamanhos])
              for f in familias]
    linhas += [(f"{a} / {b}",
                [f"{tempos[(a, n)] / tempos[(b, n)]:.2f}x" for n in tamanhos])
               for a, b in pares]
    largura = max(len(nome) for nome, _ in linhas)
    print(f"{'n':<{largura}}" + "".join(f"  {n:>14}" for n in tamanhos))
    for nome, celulas in linhas:
        print(f"{nome:<{largura}}" + "".join(f"  {c:>14}" for c in celulas))


if __name__ == "__main__":
    main()
