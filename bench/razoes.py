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
