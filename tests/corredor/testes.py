"""The tests themselves, as ctest lists them (ctest --show-only=json-v1):
every name unique and at most 75 characters (so that ctest's lines, which
pad every name to the longest, stay within 120 columns), with no dump of a
parameter (GoogleTest's "# GetParam() = ..."), and every test labelled with
its kind (tests/rotulos.json)."""

# The longest name whose ctest line, "NNN/NNN Test #NNN: NAME ...   Passed
# NNN.NN sec", fits in 120 columns.
COMPRIMENTO_MAXIMO = 75

import json

from .comum import Falha, corre_bem, dados


def principal(config, _argumentos):
    lidos = json.loads(corre_bem([config.ctest, "--test-dir", config.construcao,
                                  "--show-only=json-v1"]).saida)
    rotulos = set(dados("rotulos.json")["rotulos"])
    nomes = [teste["name"] for teste in lidos["tests"]]
    repetidos = sorted({nome for nome in nomes if nomes.count(nome) > 1})
    if repetidos:
        raise Falha("test names given twice: %s" % repetidos)
    longos = [n for n in nomes if len(n) > COMPRIMENTO_MAXIMO or "GetParam" in n
              or "TypeParam" in n]
    if longos:
        raise Falha("test names over %d characters, or with a parameter's dump:\n  %s"
                    % (COMPRIMENTO_MAXIMO, "\n  ".join(longos)))
    sem_rotulo = []
    for teste in lidos["tests"]:
        dele = set()
        for propriedade in teste.get("properties", ()):
            if propriedade["name"] == "LABELS":
                dele = set(propriedade["value"])
        if not dele & rotulos or dele - rotulos:
            sem_rotulo.append("%s %s" % (teste["name"], sorted(dele)))
    if sem_rotulo:
        raise Falha("tests without a label of their kind (%s), or with another label:\n  %s"
                    % (", ".join(sorted(rotulos)), "\n  ".join(sem_rotulo)))
    print("%d tests, each named once in at most %d characters, each labelled with its kind"
          % (len(nomes), COMPRIMENTO_MAXIMO))
