"""A debugger session of a data file of tests/depuradores, on the program of
tests/depurado:

    sessao FILE NAME     the session NAME of FILE (relative to tests/)

A session is its steps, each a command and the texts it must print, in
order, between it and the next command: the runner puts a mark of its own
before each command (gdb's echo, lldb's script print) and cuts the output
at the marks, so that each text is held to the command that prints it.
The whole output holds none of the forbidden texts.  What the session
leaves behind (drawings, a film's page, a backtrace, the costs measured)
is then read back, each by its own check.  The data files' "_" says what
each field means."""

import os
import re
import shutil

from . import chamador, custo, desenhos, filme
from .comum import TESTES, Falha, dados, ferramenta, sem
from .depurador import _programa, depura

# The session file whose forbidden texts hold for every session.
COMUNS = "depuradores/sessoes.json"

# The runner's mark before step N: a line of its own.
MARCA = "@@ step %d @@"
MARCAS = re.compile(r"^@@ step (\d+) @@$", re.M)

# What leaves its results behind, and the check that reads them back.
VERIFICACOES = {"desenhos": desenhos.confere, "svg": desenhos.confere_textos,
                "svg_sem": desenhos.confere_sem_textos, "maiores": desenhos.confere_maiores,
                "filme": filme.confere, "custo": custo.confere, "chamador": chamador.confere}


def marca(depurador, numero):
    """The command that prints the mark of step numero."""
    if depurador == "lldb":
        return "script print('%s')" % (MARCA % numero)
    return "echo \\n%s\\n" % (MARCA % numero)


def com_blocos(passos, blocos):
    """passos, each "@NAME" in it replaced by the steps of the block NAME."""
    feitos = []
    for passo in passos:
        feitos += blocos[passo[1:]] if isinstance(passo, str) else [passo]
    return feitos


def marcados(depurador, passos, primeiro=0):
    """The commands of passos (steps, each [command, texts...]), each after
    its mark, numbered from primeiro."""
    comandos = []
    for numero, passo in enumerate(passos, primeiro):
        comandos += [marca(depurador, numero), passo[0]]
    return comandos


def cortada(saida, quantos):
    """saida cut at the marks: what each of the quantos steps printed."""
    partes = MARCAS.split(saida)
    vistos = {int(numero): texto for numero, texto in zip(partes[1::2], partes[2::2])}
    faltam = [numero for numero in range(quantos) if numero not in vistos]
    if faltam:
        raise Falha("the debugger's output has no mark of step %d: it stopped before it?\n%s"
                    % (faltam[0], saida))
    return [vistos[numero] for numero in range(quantos)]


def confere_passos(saida, passos):
    """Each step's texts, in order, in what its command printed."""
    for numero, (passo, impresso) in enumerate(zip(passos, cortada(saida, len(passos)))):
        posicao = 0
        for esperado in passo[1:]:
            achado = impresso.find(esperado, posicao)
            if achado == -1:
                raise Falha("step %d, %r: expected, after what came before it:\n  %s\n"
                            "in what the command printed:\n%s\nThe whole output:\n%s"
                            % (numero, passo[0], esperado, impresso, saida))
            posicao = achado + len(esperado)


def substitui(texto, valores):
    for chave, valor in valores.items():
        texto = texto.replace("{%s}" % chave, valor)
    return texto


def substituido(dado, valores):
    """dado (texts, lists and objects of them) with {KEY} replaced by
    valores[KEY] in every text."""
    if isinstance(dado, str):
        return substitui(dado, valores)
    if isinstance(dado, list):
        return [substituido(item, valores) for item in dado]
    if isinstance(dado, dict):
        return {substitui(chave, valores): substituido(item, valores)
                for chave, item in dado.items()}
    return dado


def le(ficheiro, nome):
    """The session nome of ficheiro, its blocks put in."""
    tabela = dados(ficheiro)
    blocos = tabela.get("blocos", {})
    caso = dict(tabela["sessoes"][nome])
    for chave, valor in caso.items():
        if isinstance(valor, str) and valor.startswith("@"):
            caso[chave] = blocos[valor[1:]]
    for chave in ("passos", "ao_parar"):
        caso[chave] = com_blocos(caso.get(chave, ()), blocos)
    return caso


def corre_passos(config, depurador, passos, ao_parar=(), caso=None):
    """Runs the steps (and ao_parar, and what else of a session caso gives)
    and holds each step's texts to its command's output, and the whole
    output to the forbidden texts; returns the output."""
    caso = caso or {}
    saida = depura(config, depurador, marcados(depurador, passos), caso.get("antes", ()),
                   argumentos=caso.get("argumentos", ()), windows=caso.get("windows", False),
                   ao_parar=marcados(depurador, ao_parar, len(passos)),
                   nome=caso.get("programa", "programa"))
    confere_passos(saida, list(passos) + list(ao_parar))
    comuns = dados(COMUNS)
    # gdb reports an error asked of an xmethod, a GdbError, as a Python
    # exception of that class: that one is no fault, nor those a session
    # asks for.
    sem_pedidos = saida.replace(comuns["erro_pedido"], "")
    for pedido in caso.get("erros_pedidos", ()):
        sem_pedidos = sem_pedidos.replace(pedido, "")
    sem(sem_pedidos, comuns["proibidos"], "the debugger's output")
    sem(saida, caso.get("proibidos", ()), "the debugger's output")
    return saida


def principal(config, argumentos):
    ficheiro, nome = argumentos
    caso = le(ficheiro, nome)
    depurador = caso["depurador"]
    for chave in caso.get("precisa", ()):
        ferramenta(config, chave)
    # A folder of the session's own, empty, for what it writes.
    pasta = os.path.join(config.trabalho, "sessoes", nome)
    shutil.rmtree(pasta, ignore_errors=True)
    os.makedirs(pasta)
    caso = substituido(caso, {"programa": _programa(config, caso.get("programa", "programa")), "prefixo": config.instalado,
                              "trabalho": config.trabalho, "testes": TESTES, "pasta": pasta})
    saida = corre_passos(config, depurador, caso["passos"], caso["ao_parar"], caso)
    for marcada, proibido in caso.get("linhas_proibidas", ()):
        for linha in saida.splitlines():
            if marcada in linha and proibido in linha:
                raise Falha("%r in the line of %r:\n%s" % (proibido, marcada, linha))
    for chave, verifica in VERIFICACOES.items():
        if chave in caso:
            verifica(config, caso[chave], pasta, saida, depurador)
    print(saida)
