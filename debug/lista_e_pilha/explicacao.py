"""What lista_e_pilha_explica says of a program stopped by a signal, from
its frames, whichever debugger read them: the learner's own line (the first
frame outside the classes' files and the standard library's), the member
of the classes it called, the failed check as the program reported it and
in plain words, and the objects as they were."""

import os
import re

from .contratos import em_palavras

DAS_CLASSES = re.compile(r"^(lista_de_double|pilha_de_int)(_impl)?\.(hpp|cpp)$")
# The C libraries' functions that report a failed assert, and the argument
# that holds its expression.
DO_ASSERT = {"__assert_fail": "assertion", "__assert_rtn": "expression",
             "_assert": "_Message", "_wassert": "_Message"}


def da_biblioteca(ficheiro):
    """A frame of the standard library's (or of none that has a file)."""
    if not ficheiro:
        return True
    caminho = ficheiro.replace("\\", "/")
    return caminho.startswith(("/usr/include/", "/usr/lib/", "/lib/")) or \
        "/include/c++/" in caminho or "/lib/gcc/" in caminho


class Quadro:
    """One frame: its function, its file (as the debugger knows it, and
    its full path) and line, and what it knows of the check's expression."""

    def __init__(self, funcao, ficheiro, linha, caminho=None, expressao=None):
        self.funcao = funcao or "??"
        self.ficheiro = ficheiro
        self.linha = linha
        self.caminho = caminho or ficheiro
        self.expressao = expressao

    @property
    def proprio(self):
        """A frame of the program's own source: a file that exists, of
        neither the classes nor the standard library."""
        return bool(self.ficheiro) and not self.nas_classes and \
            not da_biblioteca(self.caminho) and os.path.exists(self.caminho)

    @property
    def nas_classes(self):
        return bool(self.ficheiro) and bool(DAS_CLASSES.match(os.path.basename(self.ficheiro)))


def analisa(quadros):
    """(the learner's frame or None; the frame of the member of the classes
    it called, and the innermost frame of the classes', where the check
    stands, or None; the failed check's expression as the C library got it,
    or None), from the frames innermost first."""
    expressao = next((q.expressao for q in quadros if q.expressao), None)
    das_classes = [k for k, q in enumerate(quadros) if q.nas_classes]
    chamado = verificacao = None
    for quadro in quadros[das_classes[0] if das_classes else 0:]:
        if quadro.nas_classes:
            chamado = quadro
            verificacao = verificacao or quadro
        elif quadro.proprio:
            return quadro, chamado, verificacao, expressao
    return None, chamado, verificacao, expressao


def linha_do_fonte(caminho, linha):
    try:
        with open(caminho, encoding="utf-8", errors="replace") as texto:
            for numero, conteudo in enumerate(texto, 1):
                if numero == linha:
                    return conteudo.strip()
    except OSError:
        pass
    return ""


def expressao_do_fonte(quadro):
    """The expression of the assert on the check frame's own line."""
    achada = re.search(r"assert\((.*)\);", linha_do_fonte(quadro.caminho, quadro.linha))
    return achada.group(1) if achada else None


def relato(quadros, sinal, objectos, desenho=None):
    """The report, as lines: quadros the frames (innermost first), sinal the
    signal's name, objectos [(name, as printed)] read in the called member's
    frame, desenho the drawing's file or a word on why there is none."""
    aprendiz, chamado, verificacao, expressao = analisa(quadros)
    linhas = []
    if aprendiz is not None:
        linhas.append("%s:%d: in %s: %s" % (aprendiz.caminho, aprendiz.linha, aprendiz.funcao,
                                            linha_do_fonte(aprendiz.caminho, aprendiz.linha)))
    else:
        linhas.append("the program stopped outside any function of its own source")
    if chamado is not None and expressao is None and sinal == "SIGABRT":
        expressao = expressao_do_fonte(verificacao)
    if chamado is not None and expressao is not None:
        linhas.append("  it called %s, whose check failed: \"%s\" (%s:%d)" % (
            chamado.funcao, expressao, os.path.basename(verificacao.ficheiro), verificacao.linha))
        palavras = em_palavras(chamado.funcao, expressao)
        if palavras:
            linhas.append("  that is: %s." % palavras)
        if objectos:
            linhas.append("  as it was, in %s:" % chamado.funcao)
            for nome, texto in objectos:
                linhas.append("    %s = %s" % (nome, texto))
    elif expressao is not None:
        linhas.append("  its own check failed: \"%s\"" % expressao)
    else:
        if chamado is not None:
            linhas.append("  it called %s, where the program received %s; its backtrace:"
                          % (chamado.funcao, sinal))
        else:
            linhas.append("  the program received %s there; its backtrace:" % sinal)
        for k, quadro in enumerate(quadros):
            onde = " at %s:%d" % (quadro.caminho, quadro.linha) if quadro.ficheiro else ""
            linhas.append("    #%d %s%s" % (k, quadro.funcao, onde))
    if desenho:
        linhas.append("  %s" % desenho)
    return linhas
