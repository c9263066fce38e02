"""The tests that set up a fixture (FIXTURES_SETUP, as ctest lists them
with --show-only=json-v1) set up what they need and run no self-test
program, so that a broken check of a self-test fails the tests that run
it and leaves none "Not Run" (fixtures.json):

    fixtures     each setup run again, in the order of the fixtures they
                 need, in a folder of its own (the tests' configuration
                 copied, its work and install folders there), every
                 program it runs through an emulator that stops the
                 self-tests as a broken check would: each must pass."""

import json
import os
import shutil
import sys

from .comum import Falha, corre, corre_bem, dados, linha

RECUSA = '''import os
import sys
programa = sys.argv[1 + %(antes)d]
nome = os.path.splitext(os.path.basename(programa))[0]
if nome in %(autotestes)r:
    sys.stderr.write("%%s: %(relato)s\\n" %% programa)
    sys.exit(%(estado)d)
os.execv(sys.argv[1], sys.argv[1:])
'''


def _propriedades(teste):
    return {p["name"]: p["value"] for p in teste.get("properties", ())}


def principal(config, _argumentos):
    caso = dados("fixtures.json")
    lidos = json.loads(corre_bem([config.ctest, "--test-dir", config.construcao,
                                  "--show-only=json-v1"]).saida)
    original = os.path.join(config.trabalho, "corredor.json")
    pasta = os.path.join(config.trabalho, "fixtures")
    shutil.rmtree(pasta, ignore_errors=True)
    os.makedirs(pasta)
    # The emulator: the build's own, if any, after the refusal.
    recusa = os.path.join(pasta, "recusa.py")
    with open(recusa, "w", encoding="utf-8") as escrito:
        escrito.write(RECUSA % dict(caso, antes=len(config.emulador)))
    with open(original, encoding="utf-8") as texto:
        valores = json.load(texto)
    valores.update(trabalho=pasta, instalado=os.path.join(pasta, "consumidor", "instalado"),
                   emulador=[sys.executable, recusa] + list(config.emulador))
    copia = os.path.join(pasta, "corredor.json")
    with open(copia, "w", encoding="utf-8") as escrito:
        json.dump(valores, escrito)
    # The emulator refuses the self-tests, and runs the others.
    for programa, recusado in ((caso["autotestes"][0], True), ("confere_diagnostico", False)):
        caminho = os.path.join(config.construcao, "bin", programa + config.sufixo)
        feito = corre(valores["emulador"] + [caminho, "--help"])
        if (feito.estado == caso["estado"]) != recusado:
            raise Falha("the emulator %s %s:\n%s" % (
                "ran" if recusado else "refused", caminho, feito.relato()))
    setups = []
    for teste in lidos["tests"]:
        propriedades = _propriedades(teste)
        if "FIXTURES_SETUP" in propriedades:
            if original not in teste["command"]:
                raise Falha("%s sets up a fixture outside corredor: %s"
                            % (teste["name"], linha(teste["command"])))
            setups.append((teste, set(propriedades["FIXTURES_SETUP"]),
                           set(propriedades.get("FIXTURES_REQUIRED", ()))))
    if not setups:
        raise Falha("no test sets up a fixture")
    feitos = set()
    vistos = []
    while setups:
        prontos = [s for s in setups if s[2] <= feitos]
        if not prontos:
            raise Falha("fixtures whose setups need each other: %s" % [s[0]["name"] for s in setups])
        for teste, fornece, _ in prontos:
            comando = [copia if palavra == original else palavra for palavra in teste["command"]]
            feito = corre(comando, cwd=_propriedades(teste).get("WORKING_DIRECTORY"), limite=600)
            if feito.estado not in (0, 77):
                raise Falha("%s, its self-tests stopped as by a broken check, failed:\n%s"
                            % (teste["name"], feito.relato()))
            feitos |= fornece
            vistos.append("%s (%s)" % (teste["name"], ", ".join(sorted(fornece))))
            setups.remove((teste, fornece, _))
    print("with the self-tests stopped as by a broken check, every fixture's setup passes: %s"
          % "; ".join(vistos))
