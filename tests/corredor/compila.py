"""Compiles a target's units by the very commands the build would run
(CMake's compile_commands.json): the options the classes get reach these
compiles too.

    compila limpo TARGET        each unit compiles with no word of output
    compila algoritmo CASE TARGET [DATA]
                                the unit of algoritmo_recusado.cpp for the
                                case compiles cleanly, or is refused with the
                                error algoritmo_recusado.json (or DATA, a
                                file of the same form under tests/) names
                                for it"""

import json
import os
import re
import shlex

from .comum import Falha, Saltado, corre, dados, linha


def comandos_do_alvo(config, alvo):
    """The compile commands of the target's units, each (words, folder)."""
    ficheiro = os.path.join(config.construcao, "compile_commands.json")
    if not os.path.exists(ficheiro):
        raise Saltado("no compile_commands.json in the build (a generator without it, "
                      "or CMAKE_EXPORT_COMPILE_COMMANDS off)")
    with open(ficheiro, encoding="utf-8") as texto:
        entradas = json.load(texto)
    marca = "CMakeFiles/%s.dir/" % alvo
    achados = []
    for entrada in entradas:
        palavras = entrada["arguments"] if "arguments" in entrada else \
            shlex.split(entrada["command"])
        # The unit's object, after -o (or /Fo), names its target's folder.
        objetos = [p for k, p in enumerate(palavras)
                    if (k and palavras[k - 1] == "-o") or p.startswith("/Fo")]
        if any(marca in o.replace("\\", "/") for o in objetos):
            achados.append((palavras, entrada["directory"]))
    if not achados:
        raise Falha("compile_commands.json has no unit of the target %s" % alvo)
    # The object goes elsewhere than the build's own, which stays as the
    # build left it.
    for k, (palavras, pasta) in enumerate(achados):
        if "-o" in palavras:
            palavras = list(palavras)
            posicao = palavras.index("-o") + 1
            palavras[posicao] = os.path.join(config.trabalho, "compila", "%s.%d.o" % (alvo, k))
            os.makedirs(os.path.dirname(palavras[posicao]), exist_ok=True)
            achados[k] = (palavras, pasta)
    return achados


def limpo(config, alvo):
    for palavras, pasta in comandos_do_alvo(config, alvo):
        feito = corre(palavras, cwd=pasta)
        if feito.estado != 0 or feito.saida or feito.erro:
            raise Falha("expected a clean compile:\n" + feito.relato())
        print("%s: clean" % linha(palavras))


def recusa_esperada(caso, ficheiro="algoritmo_recusado.json"):
    """The regular expression of the error the case must be refused with,
    or None when it must compile."""
    tabela = dados(ficheiro)
    if caso.startswith("conceitos."):
        algoritmo = caso[len("conceitos."):]
        if algoritmo not in tabela["aceites"]:
            raise Falha("%s is not among the accepted algorithms" % algoritmo)
        tipo = "sem_construtor" if algoritmo in tabela["recusados_com_conceitos"] else None
    else:
        (tipo,) = [c.get("recusa") for c in tabela["casos"] if c["nome"] == caso]
    return None if tipo is None else tabela["recusas"][tipo]


def algoritmo(config, caso, alvo, *ficheiro):
    recusa = recusa_esperada(caso, *ficheiro)
    ((palavras, pasta),) = comandos_do_alvo(config, alvo)
    feito = corre(palavras, cwd=pasta)
    texto = feito.saida + feito.erro
    if recusa is None:
        if feito.estado != 0 or texto:
            raise Falha("expected a clean compile:\n" + feito.relato())
        print("%s: taken, as expected" % linha(palavras))
    else:
        if feito.estado == 0 or not re.search(recusa, texto):
            raise Falha("expected the compile to fail with '%s':\n%s" % (recusa, feito.relato()))
        print("%s: refused, as expected" % linha(palavras))


def principal(config, argumentos):
    if argumentos[0] == "limpo":
        limpo(config, argumentos[1])
    elif argumentos[0] == "algoritmo":
        algoritmo(config, *argumentos[1:4])
    else:
        raise Falha("compila: no mode %s" % argumentos[0])
