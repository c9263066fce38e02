"""A libFuzzer program run for a bounded time, from the committed corpus:

    fuzz NAME SECONDS FUZZER [ARGUMENTS...]

prints every 10 seconds how far it is (seconds run, inputs executed,
corpus size), then its totals: inputs executed and inputs a second.  On a
failure, the fuzzer's report follows."""

import re
import subprocess
import tempfile
import time

from .comum import Falha

ESTADO = re.compile(rb"^#(\d+)\b(?:[^\n]*? corp: (\d+)/)?", re.M)


def _onde_vai(registo):
    linhas = ESTADO.findall(registo)
    if not linhas:
        return "starting"
    executadas, corpus = linhas[-1]
    texto = "%s inputs" % executadas.decode()
    return texto + (", corpus of %s" % corpus.decode() if corpus else "")


def principal(_config, argumentos):
    nome, segundos, comando = argumentos[0], int(argumentos[1]), argumentos[2:]
    print("%s: fuzzing for %d s, progress every 10 s" % (nome, segundos), flush=True)
    with tempfile.TemporaryFile() as registo:
        inicio = time.monotonic()
        processo = subprocess.Popen(comando + ["-max_total_time=%d" % segundos,
                                               "-print_final_stats=1"],
                                    stdin=subprocess.DEVNULL, stdout=registo,
                                    stderr=subprocess.STDOUT)
        proximo = 10
        while processo.poll() is None:
            time.sleep(0.5)
            decorridos = time.monotonic() - inicio
            if decorridos >= proximo:
                registo.seek(0)
                print("%s: %d s of %d, %s" % (nome, decorridos, segundos,
                                              _onde_vai(registo.read())), flush=True)
                proximo += 10
        registo.seek(0)
        texto = registo.read()
    executadas = re.search(rb"stat::number_of_executed_units: (\d+)", texto)
    por_segundo = re.search(rb"stat::average_exec_per_sec: +(\d+)", texto)
    if processo.returncode != 0:
        raise Falha("%s: the fuzzer failed (status %d); its report:\n%s"
                    % (nome, processo.returncode, texto.decode("utf-8", "replace")))
    print("%s: done in %d s: %s inputs, %s a second, no failure" % (
        nome, time.monotonic() - inicio,
        executadas.group(1).decode() if executadas else "?",
        por_segundo.group(1).decode() if por_segundo else "?"))
