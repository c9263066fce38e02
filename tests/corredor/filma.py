"""lista_e_pilha_filma on a learner's program (depurado/procura.cpp), one
case of filma/casos.json:

    filma CASE DEBUGGER COMMAND PROGRAM PROGRAM_WITHOUT_DEBUG_INFORMATION

COMMAND is the tool (the installed one, or the build tree's), run in a
folder of its own: the program's status, output and input passed through,
the command's one line on its standard error, and the page it wrote read
back as filma's pages are."""

import os
import tempfile

from . import filme
from .comum import Falha, Saltado, ambiente_de_depurador, corre, dados, ferramenta


def principal(config, argumentos):
    nome, depurador, comando, programa, sem_g = argumentos
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the program is for %s; the command debugs this machine's programs"
                      % config.sistema)
    ferramenta(config, depurador)
    ferramenta(config, "dot")
    caso = dados("filma/casos.json")["casos"][nome]
    with tempfile.TemporaryDirectory(prefix="filma.") as pasta:
        if caso.get("programa") == "em_falta":
            programa = os.path.join(pasta, "nada", "procura")
        elif caso.get("programa") == "sem_g":
            programa = sem_g
        valores = {"{pasta}": pasta, "{programa}": programa}

        def substituido(texto):
            for chave, valor in valores.items():
                texto = texto.replace(chave, valor)
            return texto

        linha = [comando, "--depurador", depurador] + [substituido(o) for o in caso.get(
            "opcoes", [])] + [programa] + caso["argumentos"]
        feito = corre(linha, input=caso.get("entrada", "").encode("utf-8"), cwd=pasta,
                      env=ambiente_de_depurador(), limite=120)
        # What a debugger films otherwise, under its name.
        esperado = filme.resolvido(config, caso["filme"], depurador) if "filme" in caso else {}
        erro = substituido(caso["erro"].replace("%d", str(esperado.get("quadros", ""))))
        if feito.estado != caso["estado"] or feito.saida != caso.get("saida", "") or \
                feito.erro != erro:
            raise Falha("expected status %d, the program's output [%s] and only [%s] from the "
                        "command:\n%s" % (caso["estado"], caso.get("saida", ""), erro,
                                          feito.relato()))
        paginas = sorted(f for f in os.listdir(pasta) if f.endswith(".html"))
        esperadas = [esperado["pagina"]] if esperado else []
        if paginas != esperadas:
            raise Falha("pages written: %s; expected %s" % (paginas, esperadas))
        if esperado:
            filme.confere(config, esperado, pasta, feito.erro, depurador)
    print(feito.relato())
