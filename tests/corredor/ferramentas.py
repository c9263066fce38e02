"""A missing tool is a skip with its reason: builds configured as
ferramentas_em_falta.json says, and each of their tests given there run
by ctest, before anything is built there.

    ferramentas"""

import os
import re
import shutil

from .comum import Falha, Saltado, corre, corre_bem, dados


def configura(config, nome, construcao):
    pasta = os.path.join(config.trabalho, "ferramentas_em_falta", nome)
    shutil.rmtree(pasta, ignore_errors=True)
    # The folders the tools are in, under every name of theirs that a
    # search may take (on Debian, /bin is /usr/bin).
    pastas = {os.path.realpath(os.path.dirname(caminho))
              for chave in construcao.get("escondidas", ())
              for caminho in (getattr(config, chave), os.path.realpath(getattr(config, chave)))}
    nomes = os.environ.get("PATH", "").split(os.pathsep) + ["/bin", "/usr/bin", "/usr/local/bin"]
    escondidas = sorted(pastas | {nome for nome in nomes if os.path.realpath(nome) in pastas})
    definicoes = ["-DCMAKE_MAKE_PROGRAM=" + config.make_program, "-DLISTA_PILHA_BENCH=OFF"]
    definicoes += ["-DLISTA_PILHA_%s=%s" % (chave.upper(), getattr(config, chave))
                   for chave in construcao.get("dadas", ())]
    if escondidas:
        definicoes.append("-DCMAKE_IGNORE_PATH=" + ";".join(escondidas))
    feito = corre_bem([config.cmake, "-S", config.fonte, "-B", pasta, "-G", config.gerador,
                       "-DCMAKE_CXX_COMPILER=" + config.compilador] + definicoes
                      + construcao["definicoes"], limite=300)
    return pasta, feito.saida


def principal(config, _argumentos):
    if config.sistema != config.sistema_do_anfitriao or config.estilo == "msvc":
        raise Saltado("it configures builds for this machine, from a build of this machine's own")
    for nome, construcao in dados("ferramentas_em_falta.json")["construcoes"].items():
        precisas = construcao.get("escondidas", []) + construcao.get("dadas", [])
        if any(not getattr(config, chave) for chave in precisas):
            print("%s: not run, this build lacks one of %s" % (nome, precisas))
            continue
        pasta, resumo = configura(config, nome, construcao)
        for linha in construcao["resumo"]:
            if " * " + linha not in resumo:
                raise Falha("%s: expected in the configure's summary:\n  %s\n%s" % (nome, linha, resumo))
        for teste, razao in construcao["testes"]:
            feito = corre([config.ctest, "--test-dir", pasta, "-R", "^%s$" % re.escape(teste),
                           "--fixture-exclude-any", ".*", "-V"], juntos=True, limite=120)
            saltos = re.findall(r"^\d+: (skipped: .*)$", feito.saida, re.M)
            if feito.estado != 0 or "***Skipped" not in feito.saida or saltos != [razao]:
                raise Falha("%s: expected %s skipped, saying %r:\n%s"
                            % (nome, teste, razao, feito.relato()))
            print("%s: %s: %s" % (nome, teste, razao))
