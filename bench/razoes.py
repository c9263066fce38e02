#!/usr/bin/env python3
"""Runs a benchmark program with repetitions, the runs of both families
interleaved at random so that drifts of the machine hit both alike, and
prints, for each size, the ratio of their median times.

    razoes.py PROGRAM NUMERATOR DENOMINATOR [REPETITIONS]

e.g. razoes.py build/default/bin/pilha_de_int_bench \\
         PilhaDeInt_EncheEEsvazia Vector_EncheEEsvazia 15

Progress goes to standard error as the runs are reported, and at least
every 5 s: runs reported of the total and seconds so far.  The ratios go to
standard output at the end.
"""
import json
import os
import queue
import subprocess
import sys
import tempfile
import threading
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


def eUmaCorrida(linha, familias):
    """Whether a console line reports one run (not an aggregate) of the
    families."""
    palavras = linha.split()
    return bool(palavras) and palavras[0].split("/")[0] in familias and \
        not palavras[0].endswith(("_mean", "_median", "_stddev", "_cv"))


def lanca(argumentos):
    """Starts the benchmark program and yields it with its console lines as
    it prints them.  Into a pipe it would hold its whole output back until
    it exits (its standard output is then fully buffered), so where there
    are pseudo-terminals its console is one, which it flushes line by
    line."""
    try:
        import pty
        mestre, escravo = pty.openpty()
    except (ImportError, OSError):
        processo = subprocess.Popen(argumentos, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, text=True)
        return processo, processo.stdout
    processo = subprocess.Popen(argumentos, stdin=subprocess.DEVNULL,
                                stdout=escravo, stderr=escravo)
    os.close(escravo)

    def linhas():
        with open(mestre, encoding="utf-8", errors="replace") as consola:
            try:
                yield from consola
            except OSError:
                # Linux ends a pseudo-terminal whose program has exited so.
                pass
    return processo, linhas()


def comPulso(linhas, segundos):
    """The lines, and None whenever none came for that many seconds."""
    fila = queue.Queue()

    def le():
        for linha in linhas:
            fila.put(linha)
        fila.put(StopIteration)
    threading.Thread(target=le, daemon=True).start()
    while True:
        try:
            linha = fila.get(timeout=segundos)
        except queue.Empty:
            yield None
            continue
        if linha is StopIteration:
            return
        yield linha


def medianas(programa, familias, repeticoes):
    filtro = "^(" + "|".join(familias) + ")/"
    total = len(casos(programa, filtro)) * repeticoes
    print(f"razoes: {total} runs ({repeticoes} repetitions of each size), "
          "usually a minute or two", file=sys.stderr)
    with tempfile.TemporaryDirectory() as pasta:
        ficheiro = os.path.join(pasta, "resultados.json")
        processo, linhas = lanca(
            [programa, "--benchmark_filter=" + filtro,
             "--benchmark_repetitions=" + str(repeticoes),
             "--benchmark_enable_random_interleaving=true",
             "--benchmark_color=false",
             "--benchmark_out=" + ficheiro,
             "--benchmark_out_format=json"])
        inicio = time.monotonic()
        feitas = 0
        ultimo_relato = inicio
        for linha in comPulso(linhas, 5):
            agora = time.monotonic()
            if linha is None:
                # Google Benchmark may run many repetitions before it
                # reports the first: say it is still going.
                print(f"razoes: {feitas}/{total} runs reported, "
                      f"{agora - inicio:.0f} s", file=sys.stderr)
                ultimo_relato = agora
                continue
            if AVISO_DA_BIBLIOTECA in linha:
                print("razoes: Google Benchmark warns that it was built as "
                      "DEBUG: that is the distribution's build of the "
                      "benchmark library, not of this project's code",
                      file=sys.stderr)
            elif eUmaCorrida(linha, familias):
                feitas += 1
                if agora - ultimo_relato >= 5 or feitas == total:
                    print(f"razoes: {feitas}/{total} runs reported, "
                          f"{agora - inicio:.0f} s", file=sys.stderr)
                    ultimo_relato = agora
        if processo.wait() != 0:
            sys.exit(f"razoes: {programa} failed with status "
                     f"{processo.returncode}")
        with open(ficheiro, encoding="utf-8") as f:
            resultados = json.load(f)
    tempos = {}
    for b in resultados["benchmarks"]:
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
