"""A missing tool is a skip with its reason: a build configured as
ferramentas_em_falta.json says, and each of its tests run there by ctest,
before anything is built there.

    ferramentas"""

import os
import re
import shutil

from .comum import Falha, corre, corre_bem, dados


def principal(config, _argumentos):
    caso = dados("ferramentas_em_falta.json")
    construcao = os.path.join(config.trabalho, "ferramentas_em_falta")
    shutil.rmtree(construcao, ignore_errors=True)
    configurado = corre_bem([config.cmake, "-S", config.fonte, "-B", construcao,
                             "-G", config.gerador, "-DCMAKE_CXX_COMPILER=" + config.compilador]
                            + caso["definicoes"], limite=300)
    for linha in caso["resumo"]:
        if " * " + linha not in configurado.saida:
            raise Falha("expected in the configure's summary:\n  %s\n%s" % (linha, configurado.saida))
    for nome, razao in caso["casos"]:
        feito = corre([config.ctest, "--test-dir", construcao, "-R", "^%s$" % re.escape(nome),
                       "--fixture-exclude-any", ".*", "-V"], juntos=True, limite=120)
        saltos = re.findall(r"^\d+: (skipped: .*)$", feito.saida, re.M)
        if feito.estado != 0 or "***Skipped" not in feito.saida or saltos != [razao]:
            raise Falha("expected %s skipped, saying %r:\n%s" % (nome, razao, feito.relato()))
        print("%s: %s" % (nome, razao))
