"""The tests themselves, as ctest lists them (ctest --show-only=json-v1):
every name unique and at most 120 characters, with no dump of a parameter
(GoogleTest's "# GetParam() = ..."), and every test labelled with its kind
(tests/rotulos.json)."""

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
    longos = [n for n in nomes if len(n) > 120 or "GetParam" in n or "TypeParam" in n]
    if longos:
        raise Falha("test names over 120 characters, or with a parameter's dump:\n  "
                    + "\n  ".join(longos))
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
    print("%d tests, each named once in at most 120 characters, each labelled with its kind"
          % len(nomes))
