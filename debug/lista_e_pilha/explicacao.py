"""What lista_e_pilha_explica says of a program stopped by a signal, from
its frames, whichever debugger read them: the learner's own line (the first
frame outside the classes' files and the standard library's), the member
of the classes it called, the failed check as the program reported it and
in plain words, the objects as they were and what was drawn of them."""

import collections
import json
import os
import re
import signal

from .classes import DO_ASSERT, simples
from .contratos import em_palavras
from .desenho import Desenho, corre_dot, desenha_objeto, escreve_desenho

DAS_CLASSES = re.compile(r"^(lista_de_double|pilha_de_int)(_impl)?\.(hpp|cpp)$")
MEMBRO_DAS_CLASSES = ("ListaDeDouble::", "PilhaDeInt::")
# glibc keeps a failed assert's message in __abort_msg, a pointer to
# {unsigned int size; char msg[];}: a symbol of its own, read without the
# debug information of the program or of the C library.
MENSAGEM_DO_ASSERT = ("__abort_msg", 4)
_MENSAGEM = re.compile(r"^(?:[^:\n/]*: )?(.+?):(\d+): (.+?): Assertion `(.*)' failed\.", re.S)
Mensagem = collections.namedtuple("Mensagem", "ficheiro linha funcao expressao")
# The classes desenha draws; the other arguments are named with their values.
DESENHADAS = ("ListaDeDouble", "ListaDeDouble::Iterador", "ListaDeDouble::IteradorConstante",
              "PilhaDeInt")
RECOMPILA = "  rebuild it with -g to have its own line and its objects shown (with CMake: " \
    "-DCMAKE_BUILD_TYPE=Debug)"

def argumento_do_assert(funcao):
    """The argument holding the expression, where funcao is one of the C
    libraries' that report a failed assert (by a name of its own or an
    alias of it, as glibc's __GI___assert_fail); or None."""
    return next((a for f, a in DO_ASSERT.items() if simples(funcao).endswith(f)), None)


def nome_do_sinal(numero):
    try:
        return signal.Signals(numero).name
    except ValueError:
        return "signal %d" % numero


def mensagem_do_assert(texto):
    """The file, line, function and expression of glibc's message of a
    failed assert ("PROGRAM: FILE:LINE: FUNCTION: Assertion `E' failed."),
    or None."""
    achada = _MENSAGEM.match(texto or "")
    if not achada:
        return None
    return Mensagem(achada.group(1), int(achada.group(2)), achada.group(3), achada.group(4))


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
        """Of the classes' files; without a file (no debug information),
        a member of the classes by its symbol."""
        if not self.ficheiro:
            return self.funcao.startswith(MEMBRO_DAS_CLASSES)
        return bool(DAS_CLASSES.match(os.path.basename(self.ficheiro)))

    @property
    def sem_fonte(self):
        """A frame of the program's own without debug information: no file,
        and a symbol of neither the classes nor the libraries."""
        return not self.ficheiro and not self.nas_classes and \
            not self.funcao.startswith(("_", "std::", "__gnu_cxx::", "??")) and \
            self.funcao.split("(")[0] not in ("raise", "abort", "gsignal")


def chamadores_inlinados(quadro, seguinte):
    """The calls lldb 14 leaves out of a backtrace above quadro, an lldb
    frame of an inlined function (seguinte the frame lldb puts next, or
    None): each function its block is inlined into, innermost first, at
    the line of the call, as (function, file, line, full path), out to the
    frame's own function unless seguinte is that function's frame."""
    bloco = quadro.GetBlock().GetContainingInlinedBlock()
    chamadores = []
    while bloco.IsValid():
        pai = bloco.GetParent()
        acima = pai.GetContainingInlinedBlock() if pai.IsValid() else pai
        nome = acima.GetInlinedName() if acima.IsValid() else quadro.GetFunction().GetName()
        local = bloco.GetInlinedCallSiteFile()
        chamadores.append((nome, local.GetFilename(), bloco.GetInlinedCallSiteLine(),
                           local.fullpath))
        bloco = acima
    if chamadores and seguinte is not None and not seguinte.IsInlined() and \
            seguinte.GetFunction() == quadro.GetFunction():
        chamadores.pop()
    return chamadores


def com_inlinados(reais, quadro_de):
    """[(lldb frame, Quadro)] of lldb's frames reais (quadro_de gives a
    frame's Quadro), innermost first, with the calls lldb leaves out after
    the last frame of each run of inlined ones, each paired with that
    frame (its values the nearest lldb reads)."""
    pares = []
    for k, quadro in enumerate(reais):
        seguinte = reais[k + 1] if k + 1 < len(reais) else None
        pares.append((quadro, quadro_de(quadro)))
        if quadro.IsInlined() and (seguinte is None or not seguinte.IsInlined()):
            pares += [(quadro, Quadro(*c)) for c in chamadores_inlinados(quadro, seguinte)]
    return pares


def analisa(quadros, mensagem=None):
    """(the learner's frame or None; the frame of the member of the classes
    it called, and the innermost frame of the classes', where the check
    stands, or None; the failed check's expression, or None), from the
    frames innermost first and the C library's message of the failed
    check, where it was read (which names the check's file and line
    where the frames have no debug information, and the member where it
    has no frame of its own, inlined)."""
    lida = mensagem_do_assert(mensagem)
    expressao = next((q.expressao for q in quadros if q.expressao), None) or \
        (lida.expressao if lida else None)
    das_classes = [k for k, q in enumerate(quadros) if q.nas_classes]
    chamado = verificacao = None
    aprendiz = None
    for quadro in quadros[das_classes[0] if das_classes else 0:]:
        if quadro.nas_classes:
            chamado = quadro
            verificacao = verificacao or quadro
        elif quadro.proprio:
            aprendiz = quadro
            break
    if lida and DAS_CLASSES.match(os.path.basename(lida.ficheiro)):
        if chamado is None:
            funcao = lida.funcao
            comeco = min((funcao.find(m) for m in MEMBRO_DAS_CLASSES if m in funcao), default=0)
            chamado = Quadro(funcao[comeco:], lida.ficheiro, lida.linha)
        if verificacao is None or not verificacao.ficheiro:
            verificacao = Quadro(chamado.funcao, lida.ficheiro, lida.linha)
    return aprendiz, chamado, verificacao, expressao


def indice(quadros, quadro):
    """Where quadro stands among quadros, or None (one made of the C
    library's message)."""
    return next((k for k, q in enumerate(quadros) if q is quadro), None)


def desenha(valores, ficheiro, leitura):
    """Draws into ficheiro the lists, iterators and stacks among valores
    [(name, value, class)], read by leitura (the adapter's vista.Leitor):
    after a failed check the objects are as the program left them, no edit
    in progress (classes.quem_edita).  Returns the line that says so, or
    why nothing was written."""
    desenho = Desenho()
    try:
        for nome, valor, classe in valores:
            if classe in DESENHADAS:
                desenha_objeto(desenho, nome, classe, valor, leitura)
        return escreve_desenho(desenho.dot(), ficheiro, corre_dot)
    except (OSError, RuntimeError) as erro:
        return "desenha: %s" % erro


def explica(quadros, sinal, mensagem, valores_em, texto_de, ficheiro_do_desenho, leitura,
            seleciona):
    """The report of the program stopped by the signal sinal (its name):
    quadros its frames, innermost first; valores_em(k, argumentos) the
    values [(name, value, class)] of frame k, the member's *this and
    arguments (argumentos), or the learner's locals; texto_de(value) a
    value as the debugger prints it; the objects drawn into
    ficheiro_do_desenho through leitura (the adapter's vista.Leitor);
    seleciona(k) selects frame k, the member's, as a user would to look.
    What the debugger cannot read (RuntimeError, ValueError: gdb.error is
    one) is left out."""
    aprendiz, chamado, _, _ = analisa(quadros, mensagem)
    objetos, desenho, valores = [], None, []
    k = indice(quadros, chamado)
    try:
        if k is not None:
            seleciona(k)
            valores = valores_em(k, True)
            objetos = [(n, texto_de(v), c) for n, v, c in valores]
        if aprendiz is not None:
            valores = valores + valores_em(indice(quadros, aprendiz), False)
    except (RuntimeError, ValueError):
        pass
    if ficheiro_do_desenho and valores:
        desenho = desenha(valores, ficheiro_do_desenho, leitura)
    return relato(quadros, sinal, objetos, desenho, mensagem)


def fim_do_programa(fim, codigo, sinal):
    """fim with the program's exit status (codigo) or, where it was killed,
    its signal (sinal), either None where not known."""
    if codigo is not None:
        fim["codigo"] = int(codigo)
    elif sinal is not None:
        fim["sinal"] = int(sinal)
    return fim


def escreve_fim(resultado, fim):
    """What the adapter leaves for the command: the report's lines, and the
    program's status (codigo) or signal (sinal)."""
    with open(resultado, "w", encoding="utf-8") as saida:
        json.dump(fim, saida)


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


def relato(quadros, sinal, objetos, desenho=None, mensagem=None):
    """The report, as lines: quadros the frames (innermost first), sinal the
    signal's name, objetos [(name, as printed[, class])] read in the
    called member's frame, desenho the drawing's file or a word on why
    there is none, mensagem the C library's message of a failed check."""
    aprendiz, chamado, verificacao, expressao = analisa(quadros, mensagem)
    sem_fonte = None
    if aprendiz is None:
        comeco = max([k + 1 for k, q in enumerate(quadros) if q.nas_classes] or [0])
        sem_fonte = next((q for q in quadros[comeco:] if q.sem_fonte), None)
    linhas = []
    if aprendiz is not None:
        linhas.append("%s:%d: in %s: %s" % (aprendiz.caminho, aprendiz.linha, aprendiz.funcao,
                                            linha_do_fonte(aprendiz.caminho, aprendiz.linha)))
    elif sem_fonte is not None:
        linhas.append("the program stopped in %s, a function of its own built without debug "
                      "information" % sem_fonte.funcao)
    else:
        linhas.append("the program stopped outside any function of its own source")
    if chamado is not None and expressao is None and sinal == "SIGABRT":
        expressao = expressao_do_fonte(verificacao)
    if chamado is not None and expressao is not None:
        # The check stands in the innermost member (operator!= calls
        # operator==, whose check it is): both are named.
        membros = chamado.funcao
        if verificacao.funcao != chamado.funcao:
            membros += ", which called " + verificacao.funcao
        linhas.append("  it called %s, whose check failed: \"%s\" (%s:%d)" % (
            membros, expressao, os.path.basename(verificacao.ficheiro), verificacao.linha))
        palavras = em_palavras(chamado.funcao, expressao)
        if palavras:
            linhas.append("  that is: %s." % palavras)
        if objetos:
            linhas.append("  as it was, in %s:" % chamado.funcao)
            for objeto in objetos:
                linhas.append("    %s = %s" % (objeto[0], objeto[1]))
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
        outros = ["%s = %s" % (o[0], o[1]) for o in objetos if len(o) > 2 and
                  o[2] not in DESENHADAS]
        if outros:
            linhas.append("  not drawn, being no list, iterator or stack: " + ", ".join(outros))
    if sem_fonte is not None:
        linhas.append(RECOMPILA)
    return linhas
