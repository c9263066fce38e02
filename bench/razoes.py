#!/usr/bin/env python3
"""Runs a benchmark program with repetitions, the runs of both families
interleaved at random so that drifts of the machine hit both alike, and
prints, for each size, the ratio of their median times.

    razoes.py PROGRAM NUMERATOR DENOMINATOR [REPETITIONS]

e.g. razoes.py build/default/bin/pilha_de_int_bench \
         PilhaDeInt_EncheEEsvazia Vector_EncheEEsvazia
"""
import json
import subprocess
import sys


def medianas(programa, familias, repeticoes):
    filtro = "^(" + "|".join(familias) + ")/"
    saida = subprocess.run(
        [programa, "--benchmark_filter=" + filtro,
         "--benchmark_repetitions=" + str(repeticoes),
         "--benchmark_report_aggregates_only=true",
         "--benchmark_enable_random_interleaving=true",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    tempos = {}
    for b in json.loads(saida)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            familia, tamanho = b["run_name"].split("/")[:2]
            tempos[(familia, int(tamanho))] = b["real_time"]
    return tempos


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    programa, numerador, denominador = sys.argv[1:4]
    repeticoes = int(sys.argv[4]) if len(sys.argv) == 5 else 9
    tempos = medianas(programa, [numerador, denominador], repeticoes)
    tamanhos = sorted(t for f, t in tempos if f == numerador)
    print(f"{'n':>9}  {numerador:>28}  {denominador:>28}  ratio")
    for n in tamanhos:
        a, b = tempos[(numerador, n)], tempos[(denominador, n)]
        print(f"{n:>9}  {a:>25.0f} ns  {b:>25.0f} ns  {a / b:.2f}x")


if __name__ == "__main__":
    main()
