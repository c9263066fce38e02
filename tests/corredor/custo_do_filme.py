"""What filming a long list costs against a short one (filma/custo.json):

    custo_do_filme DEBUGGER COMMAND PROGRAM

COMMAND, lista_e_pilha_filma, films PROGRAM (a list built in a loop to the
count of its argument) to the short count and to the long one, in turns,
each in a folder of its own; each run's cost is the CPU time of the
command and every process it waited for (the debugger, dot), which load
on the machine does not inflate as it does wall time."""

import os
import resource
import statistics
import tempfile

from .comum import Falha, ambiente_de_depurador, corre, dados, ferramenta


def _cpu_dos_filhos():
    uso = resource.getrusage(resource.RUSAGE_CHILDREN)
    return uso.ru_utime + uso.ru_stime


def _filma(comando, depurador, programa, quantos):
    """The CPU seconds of one film of programa to quantos items."""
    with tempfile.TemporaryDirectory(prefix="custo_do_filme.") as pasta:
        antes = _cpu_dos_filhos()
        feito = corre([comando, "--depurador", depurador, programa, str(quantos)], cwd=pasta,
                      env=ambiente_de_depurador(), limite=240)
        gasto = _cpu_dos_filhos() - antes
        paginas = [f for f in os.listdir(pasta) if f.endswith(".html")]
        if feito.estado != 0 or feito.saida != "%d items\n" % quantos or len(paginas) != 1 \
                or os.path.getsize(os.path.join(pasta, paginas[0])) == 0:
            raise Falha("filming %d items: expected status 0, the program's line and one "
                        "page, got %s:\n%s" % (quantos, paginas, feito.relato()))
    return gasto


def principal(config, argumentos):
    depurador, comando, programa = argumentos
    ferramenta(config, depurador)
    ferramenta(config, "dot")
    caso = dados("filma/custo.json")
    curtos, longos = [], []
    for _ in range(caso["vezes"]):
        curtos.append(_filma(comando, depurador, programa, caso["curto"]))
        longos.append(_filma(comando, depurador, programa, caso["longo"]))
    curto, longo = statistics.median(curtos), statistics.median(longos)
    razao = longo / curto
    relato = "%d items: %s s CPU; %d items: %s s CPU; ratio %.2f (at most %s)" % (
        caso["curto"], " ".join("%.2f" % t for t in curtos), caso["longo"],
        " ".join("%.2f" % t for t in longos), razao, caso["razao_maxima"])
    if razao > caso["razao_maxima"]:
        raise Falha("the long list's film costs too much: " + relato)
    print(relato)
