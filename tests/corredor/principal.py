"""Dispatches a case to its module."""

import importlib
import sys

from .comum import Configuracao, Falha, Saltado

CASOS = ("programa", "compila", "consumidor", "depurado", "sessao", "documentos", "navegador",
         "msvc", "figuras", "testes", "fuzz", "explica", "filma", "iguais", "adverso",
         "ferramentas", "vista", "ide", "imagem", "aula", "fixtures", "custo_do_filme")


def principal(argumentos):
    if len(argumentos) < 2 or argumentos[1] not in CASOS:
        print("usage: corredor CONFIGURATION {%s} [ARGUMENTS...]" % ",".join(CASOS),
              file=sys.stderr)
        return 2
    config = Configuracao(argumentos[0])
    modulo = importlib.import_module("corredor." + argumentos[1])
    try:
        modulo.principal(config, argumentos[2:])
    except Saltado as razao:
        print("skipped: %s" % razao)
        return 77
    except Falha as erro:
        print("FAILED: %s" % erro)
        return 1
    return 0
