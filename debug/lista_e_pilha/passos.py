"""The debugger as the commands drive it: what a frame holds and how the
program is stepped (Passador, each debugger's adapter gives its own, the
package's tests a fake one), and filma's policy over it: each line of the
function filmed drawn before it runs, a loop past its passes folded as far
as it keeps to the lines it ran, the calls stepped into only where their
source can be read (with proprias, only the program's own), the film
ended where the function returns, wherever that is, or cut at its bound."""

import contextlib
import os

from .desenho import Desenho, desenha_objeto
from .filme import CONTADAS, nota_do_laco, nota_do_limite
from .quadro import linhas_do_quadro, quadros_de_fora
from .vista import a_desenhar

# The classes' own files: with proprias, calls into them are stepped over.
FICHEIROS_DAS_CLASSES = ("lista_de_double.hpp", "lista_de_double_impl.hpp", "lista_de_double.cpp",
                         "pilha_de_int.hpp", "pilha_de_int_impl.hpp", "pilha_de_int.cpp")


class Passador:
    """Reads the selected frame (the innermost, once the program steps)
    and steps the program.  The frame filmed is the one selected when
    filma began."""

    leitura = None
    """What desenha_objeto reads the objects through."""

    def objeto(self, expressao):
        """(class, value) of the object expressao names in the selected
        frame, through pointers and references; ValueError with the
        debugger's words where it cannot be evaluated."""
        raise NotImplementedError

    def variaveis(self):
        """The selected frame's variables (see vista.a_desenhar)."""
        raise NotImplementedError

    def funcao(self):
        """(name, source file, first line) of the function filmed, or None
        where it has no source."""
        raise NotImplementedError

    def lugar(self):
        """(source file or None, line, whether inside the line: after a call
        returned, not at its start) where the selected frame stands."""
        raise NotImplementedError

    def no_filmado(self):
        """Whether the selected frame is the one filmed."""
        raise NotImplementedError

    def a_correr(self, vivo=False):
        """Whether the function filmed still runs (in it, or deeper); with
        vivo, whether the program does (stopped, not ended)."""
        raise NotImplementedError

    def passo(self, entra):
        """One line on, over the calls, or into them where entra."""
        raise NotImplementedError

    def sai(self):
        """Runs on to the selected frame's return; False where it cannot."""
        raise NotImplementedError

    def linhas(self):
        """The lines with code in the function filmed."""
        raise NotImplementedError

    def pausa(self, linha, ignoradas=0):
        """A breakpoint on linha of the function filmed's file that stops
        after ignoradas hits, for vezes and apaga; where linha is None, one
        where the function filmed returns, that leaves the program in its
        caller as finish does (None where the debugger shows no caller)."""
        raise NotImplementedError

    def vezes(self, pausa):
        """The hits of pausa so far."""
        raise NotImplementedError

    def apaga(self, pausa):
        """Deletes pausa, where it is not yet deleted."""
        raise NotImplementedError

    def continua(self):
        """Runs on to the next stop."""
        raise NotImplementedError

    def calado(self):
        """A context in which the debugger says nothing at each stop."""
        raise NotImplementedError


@contextlib.contextmanager
def ajustado(valores, le, muda):
    """A context in which each setting named in valores has its value there
    (muda(name, value) sets it), and then the value le(name) read before."""
    antes = {nome: le(nome) for nome in valores}
    for nome, valor in valores.items():
        muda(nome, valor)
    try:
        yield
    finally:
        for nome, valor in antes.items():
            muda(nome, valor)


def desenho_do_quadro(passador, linha, expressoes, funcao=None, filmada=None):
    """The drawing of expressoes in the selected frame, or of every list,
    iterator, stack and link held in scope there before linha and the
    frame itself, titled funcao (the innermost frame's function unless
    given), and below it, where it was called from the function filmada
    (a call stepped into), the frames of the calls up to filmada's; what
    cannot be evaluated is left out."""
    desenho = Desenho()
    variaveis = [] if expressoes else passador.variaveis()
    for expressao in expressoes or a_desenhar(variaveis, linha):
        try:
            classe, valor = passador.objeto(expressao)
        except ValueError:
            continue
        desenha_objeto(desenho, expressao, classe, valor, passador.leitura)
    if not expressoes:
        leitor = passador.leitura
        desenho.quadros.append((funcao or (leitor.funcao() if leitor else None) or "?",
                                linhas_do_quadro(variaveis, linha)))
        if filmada is not None and leitor is not None and not passador.no_filmado():
            desenho.quadros.extend(quadros_de_fora(leitor.quadros(), filmada))
    return desenho


def do_programa(ficheiro, filmado):
    """Whether ficheiro is of the program's own: in the folder of the
    function filmed's file or under it, and none of the classes' files."""
    if not ficheiro:
        return False
    pasta = os.path.dirname(os.path.realpath(filmado))
    real = os.path.realpath(ficheiro)
    return real.startswith(pasta + os.sep) and \
        os.path.basename(real) not in FICHEIROS_DAS_CLASSES


def grava(passador, filme, limite, passagens, entra, expressoes, proprias=False):
    """Steps the function filmed from where it stands to its return,
    adding each frame to filme: at most limite frames; a line of the
    function run more than passagens times has its loop folded.  The
    film ends where the function returns, the program in its caller."""
    retorno = passador.pausa(None)
    try:
        _grava(passador, filme, limite, passagens, entra, expressoes, proprias)
    finally:
        if retorno:
            passador.apaga(retorno)


def _fora(passador, filme, entra, proprias):
    """Whether the call stepped into is to be stepped out of: one without
    source (a runtime's, a sanitizer's), or with proprias one not of the
    program's own."""
    if not entra or not passador.a_correr() or passador.no_filmado():
        return False
    ficheiro = passador.lugar()[0]
    return not filme.tem_fonte(ficheiro) or (proprias and not do_programa(ficheiro, filme.ficheiro))


def _grava(passador, filme, limite, passagens, entra, expressoes, proprias):
    vistas, historia = {}, []
    while True:
        fonte, linha, _ = passador.lugar()
        if len(filme.fotogramas) == limite - 1:
            filme.fotograma(linha, desenho_do_quadro(passador, linha, expressoes, None,
                                                     filme.funcao), nota_do_limite(limite), fonte)
            return
        nota = None
        if passador.no_filmado():
            vistas[linha] = vistas.get(linha, 0) + 1
            historia.append(linha)
            if vistas[linha] > passagens:
                antes = desenho_do_quadro(passador, linha, expressoes, None, filme.funcao)
                saltadas, laco = _dobra_o_laco(passador, linha, historia, vistas)
                if not passador.a_correr(vivo=True):
                    # The program ended inside the loop (exit, a signal):
                    # the last frame is the line the loop was folded at.
                    filme.fotograma(linha, antes, nota_do_laco(saltadas, min(laco), max(laco),
                                                               None, terminou=True), fonte)
                    return
                fonte, linha, _ = passador.lugar()
                nota = nota_do_laco(saltadas, min(laco), max(laco),
                                    linha if passador.a_correr() else None)
                if not passador.a_correr():
                    # Returned from inside the loop: the last frame is
                    # where it stands, in the caller.
                    filme.fotograma(linha, desenho_do_quadro(passador, linha, expressoes, None,
                                                             filme.funcao), nota, fonte)
                    return
        filme.fotograma(linha, desenho_do_quadro(passador, linha, expressoes, None, filme.funcao),
                        nota, fonte)
        passador.passo(entra)
        _sai_das_chamadas(passador, filme, entra, proprias, (fonte, linha))
        if not passador.a_correr():
            return


def _sai_das_chamadas(passador, filme, entra, proprias, antes):
    """Steps out of the calls not filmed that the step went into.  A call
    stepped out of, or a call filmed that returned (lldb stops there),
    leaves its caller inside the line that made it, or, stepped out of, at
    another start of that same line (a line's code in several pieces):
    that line, antes, still runs, and is run on, not filmed again; a call
    at a line's end returns to the next line's start, a frame of its own
    (a loop of one line whose passes call such members is one frame)."""
    saiu = False
    while passador.a_correr():
        if _fora(passador, filme, entra, proprias):
            if not passador.sai():
                return
            saiu = True
        elif passador.lugar()[2] or (saiu and passador.lugar()[:2] == antes):
            passador.passo(entra)
        else:
            return


def _dobra_o_laco(passador, linha, historia, vistas):
    """Runs on the loop that brought linha back, at full speed, for as
    long as the function filmed keeps to the lines the loop has run
    (laco): it stops at the first line of the function outside them, the
    loop's exit or a branch its passes had not taken, or where the
    function returns.  Its passes are counted on a breakpoint of its body
    that stops after CONTADAS of them (then the loop runs free).  (The
    passes skipped, the loop's lines.)"""
    anterior = len(historia) - 2 - historia[-2::-1].index(linha)
    laco = set(historia[anterior:])
    # Counted on a line of its body (the loop's own line may run once, its
    # test and step at addresses the line's breakpoint is not on).
    corpo = sorted(n for n in laco if n > linha) or [linha]
    saidas = [passador.pausa(n) for n in sorted(set(passador.linhas()) - laco)]
    contador, saltadas = passador.pausa(corpo[0], CONTADAS), 0
    try:
        while True:
            passador.continua()
            if contador is not None:
                saltadas = passador.vezes(contador)
                if saltadas > CONTADAS:
                    passador.apaga(contador)
                    contador = None
            # A stop in another frame (a recursive call's) or on the loop's
            # own lines runs on.
            if not passador.a_correr() or \
                    (passador.no_filmado() and passador.lugar()[1] not in laco):
                break
    finally:
        for pausa in saidas + [contador]:
            if pausa is not None:
                passador.apaga(pausa)
    for vista in laco:
        vistas[vista] = 0
    return saltadas, laco
