"""lista_e_pilha_explica on the learner's program of tests/explica, one
case of explica/casos.json:

    explica CASE DEBUGGER COMMAND PROGRAM

COMMAND is the tool (the installed one, or the source tree's), PROGRAM the
learner's.  The program's own report comes first on standard error, the
tool's after it; the status is the program's."""

import os
import re
import signal
import sys
import tempfile

from .comum import Falha, Saltado, ambiente_de_depurador, corre, dados, por_ordem, precisa


def sem_depurador(nome, comando, programa):
    """The command where PATH holds no debugger (a folder with python3
    alone): its warning first, then the program run plainly, with its
    streams and its status."""
    geral = dados("explica/casos.json")
    caso = geral["casos"][nome]
    entrada = caso.get("entrada", "").encode("utf-8")
    with tempfile.TemporaryDirectory(prefix="explica.") as pasta:
        os.symlink(sys.executable, os.path.join(pasta, "python3"))
        feito = corre([comando, programa] + caso["argumentos"], input=entrada,
                      env=dict(os.environ, PATH=pasta), limite=60)
    proprio = corre([programa] + caso["argumentos"], input=entrada)
    aviso = geral["sem_depurador"]["aviso"]
    if not feito.erro.startswith(aviso) or feito.estado != proprio.estado or \
            feito.saida != proprio.saida or not feito.erro.endswith(proprio.erro):
        raise Falha("expected [%s] first, then the program's own output, report and status "
                    "(%d):\n%s" % (aviso, proprio.estado, feito.relato()))
    print(feito.relato())


def principal(config, argumentos):
    nome, depurador, comando, programa = argumentos
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the program is for %s; the command debugs this machine's programs"
                      % config.sistema)
    if depurador == "nenhum":
        sem_depurador(nome, comando, programa)
        return
    precisa(getattr(config, depurador), "%s was not found (Debian: %s)" % (
        depurador, "gdb" if depurador == "gdb" else "lldb-14, python3-lldb-14"))
    caso = dados("explica/casos.json")["casos"][nome]
    entrada = caso.get("entrada", "").encode("utf-8")
    feito = corre([comando, "--depurador", depurador, programa] + caso["argumentos"],
                  input=entrada, env=ambiente_de_depurador(), limite=120)
    if "sinal" in caso:
        # The status is the program's own, whatever ends it: its signal, or,
        # built with the sanitizers, their report's status.
        proprio = corre([programa] + caso["argumentos"], input=entrada).estado
        if feito.estado != proprio:
            raise Falha("expected the program's own status, %d:\n%s" % (proprio, feito.relato()))
        if proprio != -getattr(signal, caso["sinal"]):
            print("the program ends with status %d, not by %s (a sanitizer's report): the "
                  "command passed it on\n%s" % (proprio, caso["sinal"], feito.erro))
            return
    elif feito.estado != caso["estado"] or feito.saida != caso["saida"]:
        raise Falha("expected status %d and the program's output [%s]:\n%s"
                    % (caso["estado"], caso["saida"], feito.relato()))
    if "funcao" not in caso:
        if feito.erro:
            raise Falha("expected nothing from the command where the program ran through:\n"
                        + feito.relato())
        print(feito.relato())
        return
    # The learner's line first, as compilers write it, then the rest in order.
    linhas = feito.erro.splitlines()
    proprias = [k for k, linha in enumerate(linhas)
                if re.match(r"^\S*aprendiz\.cpp:\d+: in ", linha)]
    if not proprias:
        raise Falha("no line FILE:LINE: in FUNCTION: of aprendiz.cpp:\n" + feito.relato())
    primeira = linhas[proprias[0]]
    if not re.match(r"^/\S*/aprendiz\.cpp:\d+: in .*%s\(.*\): .*%s" % (
            re.escape(caso["funcao"]), re.escape(caso["linha"])), primeira):
        raise Falha("expected %s's line calling %s first; got\n%s\n%s"
                    % (caso["funcao"], caso["linha"], primeira, feito.relato()))
    resto = "\n".join(linhas[proprias[0]:])
    if "membro" in caso:
        por_ordem(resto, ["it called %s" % caso["membro"],
                          "whose check failed: \"%s\" (%s:" % (caso["expressao"], caso["ficheiro"]),
                          "that is: %s" % caso["palavras"], "as it was",
                          caso["objecto"]], "the command's report")
        # The program's own report of the failed check comes before.
        if "Assertion" in feito.erro and feito.erro.index("Assertion") > feito.erro.index(primeira):
            raise Falha("the program's own report came after the command's:\n" + feito.erro)
    else:
        por_ordem(resto, caso["relato"] + ["%s" % caso["funcao"]], "the command's report")
    print(feito.erro)

