"""lista_e_pilha_explica on the learner's program of tests/explica, one
case of explica/casos.json:

    explica CASE DEBUGGER COMMAND PROGRAM [PROGRAM_WITHOUT_DEBUG_INFORMATION]

COMMAND is the tool (the installed one, or the source tree's), PROGRAM the
learner's.  The program's own report comes first on standard error, the
tool's after it; the status is the program's."""

import os
import pty
import re
import select
import signal
import sys
import tempfile
import time

from .comum import Falha, Saltado, ambiente_de_depurador, corre, dados, ferramenta, por_ordem, precisa, sem
from .grafo import Grafo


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


def programa_do_caso(caso, programas, pasta):
    """The program a case runs: the learner's, built with debug information
    or without; a path to nothing; a file without the execute bit."""
    qual = caso.get("programa", "com_g")
    if qual == "em_falta":
        return os.path.join(pasta, "nada", "aprendiz")
    if qual == "nao_executavel":
        caminho = os.path.join(pasta, "aprendiz.txt")
        with open(caminho, "w", encoding="utf-8") as texto:
            texto.write("not a program\n")
        return caminho
    outros = {"sem_g": (1, "without debug information"), "otimizado": (2, "optimised (-O2 -g)")}
    if qual in outros and programas[outros[qual][0]] is None:
        raise Falha("the case needs the program built %s" % outros[qual][1])
    return programas[outros[qual][0]] if qual in outros else programas[0]


def no_terminal(comando, caso, limite=120):
    """comando run on a pseudo-terminal, as a learner runs it from a shell:
    caso's entrada typed once its pergunta is written; (status, what the
    terminal showed, the typed input echoed)."""
    processo, terminal = pty.fork()
    if processo == 0:
        try:
            os.execvpe(comando[0], comando, ambiente_de_depurador())
        finally:
            os._exit(127)
    visto, escrito, fim = b"", False, time.monotonic() + limite
    while time.monotonic() < fim:
        if not escrito and caso["pergunta"].encode("utf-8") in visto:
            os.write(terminal, caso["entrada"].encode("utf-8"))
            escrito = True
        if select.select([terminal], [], [], 0.2)[0]:
            try:
                bloco = os.read(terminal, 65536)
            except OSError:
                break
            if not bloco:
                break
            visto += bloco
    else:
        os.kill(processo, signal.SIGKILL)
    _, estado = os.waitpid(processo, 0)
    os.close(terminal)
    texto = visto.decode("utf-8", "replace").replace("\r\n", "\n")
    if time.monotonic() >= fim:
        raise Falha("%s did not finish on a terminal in %d s; it showed:\n%s"
                    % (" ".join(comando), limite, texto))
    return os.waitstatus_to_exitcode(estado), texto


def principal(config, argumentos):
    nome, depurador, comando, programa = argumentos[:4]
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the program is for %s; the command debugs this machine's programs"
                      % config.sistema)
    if depurador == "nenhum":
        sem_depurador(nome, comando, programa)
        return
    ferramenta(config, depurador)
    caso = dados("explica/casos.json")["casos"][nome]
    if config.sanitizacao:
        caso = dict(caso, **caso.get("com_sanitizadores", {}))
    caso = {chave: valor for chave, valor in dict(caso, **caso.get(depurador, {})).items()
            if valor is not None}
    with tempfile.TemporaryDirectory(prefix="explica.") as pasta:
        confere(config, caso, depurador, comando,
                programa_do_caso(caso, ([programa] + argumentos[4:6] + [None, None])[:3], pasta),
                pasta)


def confere(config, caso, depurador, comando, programa, pasta):
    entrada = caso.get("entrada", "").encode("utf-8")
    opcoes = []
    if "desenho" in caso:
        desenho = os.path.join(pasta, "desenho.dot")
        opcoes = ["-o", desenho]
    linha = [comando, "--depurador", depurador] + opcoes + [programa] + caso["argumentos"]
    feito = corre(linha, input=entrada, env=ambiente_de_depurador(), limite=120)
    if "erro" in caso:
        # The command's one line, and a shell's status for that program.
        if feito.erro != caso["erro"].replace("{programa}", programa) or \
                feito.estado != caso["estado"] or feito.saida:
            raise Falha("expected status %d and only [%s]:\n%s" % (
                caso["estado"], caso["erro"].replace("{programa}", programa), feito.relato()))
        print(feito.relato())
        return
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
    if caso.get("terminal"):
        estado, visto = no_terminal(linha, caso)
        pergunta = caso["pergunta"]
        esperado = pergunta + caso["entrada"] + caso["saida"][len(pergunta):]
        if estado != caso["estado"] or visto != esperado:
            raise Falha("on a terminal: expected status %d and [%s]; got status %d and [%s]"
                        % (caso["estado"], esperado, estado, visto))
        print("on a terminal: status %d, showed [%s]" % (estado, visto))
    sem(feito.erro, caso.get("proibidos", ()), "the command's report")
    if "membro" not in caso and "relato" not in caso:
        if feito.erro:
            raise Falha("expected nothing from the command where the program ran through:\n"
                        + feito.relato())
        print(feito.relato())
        return
    resto = feito.erro
    if "funcao" in caso:
        # The learner's line first, as compilers write it, then the rest in order.
        linhas = feito.erro.splitlines()
        proprias = [k for k, linha in enumerate(linhas)
                    if re.match(r"^\S*aprendiz\.cpp:\d+: in ", linha)]
        if not proprias:
            raise Falha("no line FILE:LINE: in FUNCTION: of aprendiz.cpp:\n" + feito.relato())
        primeira = linhas[proprias[0]]
        # An inlined function is named without its parameters.
        if not re.match(r"^/\S*/aprendiz\.cpp:%s: in .*%s(\(.*\))?: .*%s" % (
                caso.get("numero", r"\d+"), re.escape(caso["funcao"]), re.escape(caso["linha"])),
                primeira):
            raise Falha("expected %s's line calling %s first; got\n%s\n%s"
                        % (caso["funcao"], caso["linha"], primeira, feito.relato()))
        resto = "\n".join(linhas[proprias[0]:])
    if "membro" in caso:
        por_ordem(resto, ["it called %s" % caso["membro"],
                          "whose check failed: \"%s\" (%s:" % (caso["expressao"], caso["ficheiro"]),
                          "that is: %s" % caso["palavras"], "as it was",
                          caso["objeto"]], "the command's report")
        # The program's own report of the failed check comes before.
        if "Assertion" in feito.erro and \
                feito.erro.index("Assertion") > feito.erro.index(resto.splitlines()[0]):
            raise Falha("the program's own report came after the command's:\n" + feito.erro)
    else:
        por_ordem(resto, caso["relato"] + ["%s" % caso.get("funcao", "")], "the command's report")
    if "desenho" in caso:
        confere_desenho(config, caso["desenho"], desenho, resto)
    print(feito.erro)


def confere_desenho(config, esperado, desenho, relato):
    """The report's lines on the drawing, and the drawing as Graphviz's dot
    reads it: a node for each list of words of nos."""
    por_ordem(relato, [r.replace("{desenho}", desenho) for r in esperado["relato"]],
              "the command's report")
    precisa(config.dot, "Graphviz's dot was not found (Debian: graphviz); the drawing is read "
            "with it")
    with open(desenho, encoding="utf-8") as texto:
        lido = Grafo(config.dot, texto.read())
    for palavras in esperado["nos"]:
        if not lido.celulas(*palavras):
            raise Falha("%s: no node with %s" % (desenho, palavras))
