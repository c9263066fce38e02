"""The debugger as the commands drive it: what a frame holds and how the
program is stepped (Passador, each debugger's adapter gives its own, the
package's tests a fake one), and filma's policy over it: each line of the
function filmed drawn before it runs, a loop past its passes folded as far
as it keeps to the lines it ran, the calls stepped into only where their
source can be read (with proprias, only the program's own), their loops
folded as the function filmed's are, each in its own frame, the film
ended where the function returns, wherever that is, or cut at its bound."""

import contextlib
import os
import signal

from .desenho import Desenho, desenha_objeto
from .filme import CONTADAS, nota_do_laco, nota_do_limite
from .classes import simples
from .memoria import Danificado
from .paragem import PARAGEM, PASSOS, SEGUNDOS, nome_do_sinal
from .quadro import chamadores, linhas_do_quadro, os_mesmos, vivas_na_cabeca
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
        """(name, source file, first line) of the selected frame's
        function, or None where it has no source; it makes that frame the
        one filmed (the frame no_filmado, a_correr, linhas and pausa speak
        of), held in the instance's attributes (see no_seleccionado)."""
        raise NotImplementedError

    def pilha(self):
        """The functions of the frames, from the innermost (the selected
        frame, once the program steps), as leitura reads them: how deep
        the selected frame is, and what it runs."""
        return [nome for nome, *_ in self.leitura.quadros()] if self.leitura is not None else []

    @contextlib.contextmanager
    def no_seleccionado(self):
        """A context in which the frame filmed is the selected one (a call
        stepped into, whose loop is folded as the function filmed's are),
        and then again the one before: the attributes funcao() sets are
        put back as they were."""
        antes = dict(vars(self))
        self.funcao()
        postos = [nome for nome, valor in vars(self).items()
                  if nome not in antes or antes[nome] is not valor]
        try:
            yield
        finally:
            for nome in postos:
                if nome in antes:
                    setattr(self, nome, antes[nome])
                else:
                    delattr(self, nome)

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

    pid = None
    """The program's process, where the adapter stops it by a signal."""

    def interrompe(self):
        """Stops the program where it runs (called from another thread):
        a SIGINT, which the debugger stops it at, where pid is known."""
        if self.pid:
            os.kill(self.pid, signal.SIGINT)

    def sinal(self):
        """The signal the program stopped on, where one of its own stopped
        it (not a breakpoint's, nor a step's), else None."""
        return None

    @staticmethod
    def sem_armadilha(numero):
        """numero, the signal of a stop, or None for a breakpoint's or a
        step's (SIGTRAP)."""
        return None if numero == signal.SIGTRAP else numero

    pausa_por_nome = False
    """Whether pausa takes a function's name for linha."""

    def pausa_em(self, funcao):
        """A breakpoint at the start of funcao (a runtime's), for vezes and
        apaga; None where the adapter cannot set one."""
        return self.pausa(funcao) if self.pausa_por_nome else None


# Where a C++ exception is caught: the runtime's function each catch
# block calls first.
APANHA = "__cxa_begin_catch"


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


def desenho_do_quadro(passador, linha, expressoes, funcao=None, filmada=None, anteriores=None,
                      texto=None):
    """The drawing of expressoes in the selected frame, or of every list,
    iterator, stack and link held in scope there before linha and the
    frame itself, titled funcao (the innermost frame's function unless
    given), and below it, where it was called from the function filmada
    (a call stepped into), the frames of the calls up to filmada's, each
    with the objects it holds, read in that frame; what cannot be
    evaluated is left out.  anteriores, the frames drawn the frame before
    ([(function, rows)], the innermost first, or None), and texto, linha's
    source: on a for loop's head run again, what it declares is alive
    (vivas_na_cabeca)."""
    desenho = Desenho()
    variaveis = [] if expressoes else passador.variaveis()
    leitor = passador.leitura
    nome = funcao or (leitor.funcao() if leitor else None) or "?"
    de_fora = chamadores(leitor.quadros(), filmada) if not expressoes and filmada is not None \
        and leitor is not None and not passador.no_filmado() else []
    vivas = vivas_na_cabeca(variaveis, linha, texto, os_mesmos(
        [(nome, None)] + [(chamador, None) for chamador, _, _ in de_fora], anteriores)[0])
    for expressao in expressoes or a_desenhar(variaveis, linha, vivas):
        try:
            classe, valor = passador.objeto(expressao)
        except ValueError:
            continue
        desenha_objeto(desenho, expressao, classe, valor, passador.leitura)
    if not expressoes:
        desenho.quadros.append((nome, linhas_do_quadro(variaveis, linha, vivas)))
        for chamador, variaveis_de_fora, linha_de_fora in de_fora:
            desenha_o_chamador(desenho, chamador, variaveis_de_fora, linha_de_fora, leitor)
            desenho.quadros.append((chamador, linhas_do_quadro(variaveis_de_fora, linha_de_fora)))
    return desenho


def desenha_o_chamador(desenho, funcao, variaveis, linha, leitor):
    """Adds to desenho the objects a caller's frame (of funcao, standing
    on linha) holds, from the values its variables hold there (each
    variable's ninth field, as vista.a_desenhar takes them; one without
    it is not drawn): an object already drawn (at the same address: a list
    passed by reference) is the same box, and takes the frame's name too;
    another whose name is taken by an object drawn goes by its name in
    funcao."""
    valores = {}
    for variavel in variaveis:
        # The innermost block's, where an inner name hides an outer one.
        valores.setdefault(variavel[0], variavel)
    for expressao in a_desenhar(variaveis, linha):
        variavel = valores[expressao.lstrip("*")]
        if len(variavel) < 9 or variavel[8] is None:
            continue
        rotulo = expressao
        if variavel[5] not in desenho.enderecos() and rotulo in desenho.rotulos():
            rotulo = "%s in %s" % (expressao, simples(funcao))
        try:
            desenha_objeto(desenho, rotulo, variavel[1], variavel[8], leitor)
        except Danificado:
            continue


def do_programa(ficheiro, filmado):
    """Whether ficheiro is of the program's own: in the folder of the
    function filmed's file or under it, and none of the classes' files."""
    if not ficheiro:
        return False
    pasta = os.path.dirname(os.path.realpath(filmado))
    real = os.path.realpath(ficheiro)
    return real.startswith(pasta + os.sep) and \
        os.path.basename(real) not in FICHEIROS_DAS_CLASSES


def grava(passador, filme, limite, passagens, entra, expressoes, proprias=False,
          segundos=SEGUNDOS, ate=None):
    """Steps the function filmed from where it stands to its return,
    adding each frame to filme: at most limite frames, segundos seconds
    and PASSOS steps between two frames; a line of the function run more
    than passagens times has its loop folded.  The film ends where the
    function returns, the program in its caller; or where a bound, a
    Ctrl-C or a signal of the program's stops it (PARAGEM.motivo says
    which, and PARAGEM.onde where the program was), its last frame
    saying so; with ate, at the first frame of the function filmed at
    line ate of its file or past it, the program stopped there.  An exception caught
    is followed into its catch block."""
    retorno, apanha = passador.pausa(None), passador.pausa_em(APANHA)
    PARAGEM.comeca(passador.interrompe, segundos)
    PARAGEM.onde = None
    try:
        _grava(passador, filme, limite, passagens, entra, expressoes, proprias, apanha, ate)
    finally:
        PARAGEM.acaba()
        for pausa in (retorno, apanha):
            if pausa:
                passador.apaga(pausa)


def _onde(fonte, linha, laco=None):
    """Where a film stopped at a bound: the loop still running, or the line."""
    nome = os.path.basename(fonte or "?")
    if laco:
        return "the loop at %s:%d was still running" % (nome, min(laco))
    return "the program was at %s:%d" % (nome, linha)


def _parou(passador, filme, fonte, linha, laco=None):
    """Whether the film ends here, stopped: by a bound or a Ctrl-C
    (PARAGEM.motivo), or by a signal of the program's own; the last frame
    says so."""
    if PARAGEM.motivo is None:
        numero = passador.sinal()
        if numero is None:
            return False
        nota = "the program received %s here" % nome_do_sinal(numero)
    else:
        PARAGEM.onde = _onde(fonte, linha, laco)
        nota = "stopped %s: %s" % (PARAGEM.motivo, PARAGEM.onde)
    if filme.fotogramas:
        filme.anota(nota)
    return True


def _fora(passador, filme, entra, proprias):
    """Whether the call stepped into is to be stepped out of: one without
    source (a runtime's, a sanitizer's), or with proprias one not of the
    program's own."""
    if not passador.a_correr() or passador.no_filmado():
        return False
    if not entra:
        # Deeper than the function filmed, stepped over: a breakpoint of
        # the film's (where an exception is caught) stopped it there.
        return True
    ficheiro = passador.lugar()[0]
    return not filme.tem_fonte(ficheiro) or (proprias and not do_programa(ficheiro, filme.ficheiro))


def _registo(registos, passador):
    """The passes seen of each line and the lines run, in order, of the
    selected frame, (vistas, historia): each frame's own, kept while it
    runs; the function filmed's for the whole film, a call's by its depth
    (the frames deeper than the selected one have returned, and a frame
    at the same depth running another function is another call)."""
    if passador.no_filmado():
        # Back in the function filmed, every call it made has returned.
        for outro in [k for k in registos if k is not None]:
            del registos[outro]
        return registos.setdefault(None, (None, {}, []))[1:]
    pilha = passador.pilha()
    fundo = len(pilha)
    for outro in [k for k in registos if k is not None and k > fundo]:
        del registos[outro]
    nome = pilha[0] if pilha else None
    if fundo not in registos or registos[fundo][0] != nome:
        registos[fundo] = (nome, {}, [])
    return registos[fundo][1:]


def _grava(passador, filme, limite, passagens, entra, expressoes, proprias, apanha, ate):
    registos, nota = {}, None

    def desenho(linha, fonte):
        etapas = filme.sequencia.etapas
        return desenho_do_quadro(passador, linha, expressoes, None, filme.funcao,
                                 etapas[-1].quadros if etapas else None,
                                 filme.texto_da_linha(fonte, linha))

    def fotograma(linha, nota, fonte):
        filme.fotograma(linha, desenho(linha, fonte), nota, fonte)
    while True:
        fonte, linha, _ = passador.lugar()
        if ate is not None and linha >= ate and fonte == filme.ficheiro and \
                passador.no_filmado():
            fotograma(linha, None, fonte)
            return
        if len(filme.fotogramas) == limite - 1:
            fotograma(linha, nota_do_limite(limite), fonte)
            PARAGEM.motivo, PARAGEM.onde = "at the bound of %d frames" % limite, _onde(fonte, linha)
            return
        vistas, historia = _registo(registos, passador)
        vistas[linha] = vistas.get(linha, 0) + 1
        historia.append(linha)
        if vistas[linha] > passagens:
            antes = desenho(linha, fonte)
            chamada = not passador.no_filmado()
            saltadas, laco, voltou = _dobra_no_quadro(passador, linha, historia, vistas, chamada)
            if PARAGEM.motivo is not None or passador.sinal() is not None:
                # Stopped inside the loop: the last frame is the line the
                # loop was folded at.
                filme.fotograma(linha, antes, nota_do_laco(saltadas, min(laco), max(laco),
                                                           None, parado=True), fonte)
                _parou(passador, filme, fonte, linha, laco)
                return
            if not passador.a_correr(vivo=True):
                # The program ended inside the loop (exit, a signal):
                # the last frame is the line the loop was folded at.
                filme.fotograma(linha, antes, nota_do_laco(saltadas, min(laco), max(laco),
                                                           None, terminou=True), fonte)
                return
            if voltou and chamada:
                # The call returned from inside its loop: its caller's
                # line, which made the call, runs on, and the frame after
                # it says so.
                nota = nota_do_laco(saltadas, min(laco), max(laco), None)
                _sai_das_chamadas(passador, filme, entra, proprias, passador.lugar()[:2])
                if not passador.a_correr():
                    fonte, linha, _ = passador.lugar()
                    fotograma(linha, nota, fonte)
                    return
                continue
            fonte, linha, _ = passador.lugar()
            nota = nota_do_laco(saltadas, min(laco), max(laco), None if voltou else linha)
            if voltou:
                # Returned from inside the loop: the last frame is
                # where it stands, in the caller.
                fotograma(linha, nota, fonte)
                return
        fotograma(linha, nota, fonte)
        nota = None
        apanhadas = passador.vezes(apanha) if apanha else 0
        passador.passo(entra)
        _sai_das_chamadas(passador, filme, entra, proprias, (fonte, linha))
        if _parou(passador, filme, fonte, linha):
            return
        if entra and _mais_funda(passador, passagens):
            # A recursion past passagens levels is folded as a loop is:
            # the deeper calls run unfilmed, and the film goes on in the
            # caller, inside its line.
            nome = simples(passador.pilha()[0])
            passador.sai()
            _sai_das_chamadas(passador, filme, entra, proprias, passador.lugar()[:2], saiu=True)
            if _parou(passador, filme, fonte, linha):
                return
            nota = "the recursion went deeper than %d calls of %s, not shown, and returned" % (
                passagens, nome)
        if apanha and passador.vezes(apanha) > apanhadas and passador.a_correr():
            nota = "an exception thrown from %s:%d was caught here" % (
                os.path.basename(fonte or "?"), linha)
        if not passador.a_correr():
            if nota is not None:
                fonte, linha, _ = passador.lugar()
                fotograma(linha, nota, fonte)
            return


def _mais_funda(passador, passagens):
    """Whether the call stepped into is one more of a function with
    passagens calls already below it (a recursion's)."""
    if not passador.a_correr() or passador.no_filmado():
        return False
    pilha = passador.pilha()
    return bool(pilha) and pilha.count(pilha[0]) > passagens


def _dobra_no_quadro(passador, linha, historia, vistas, chamada):
    """_dobra_o_laco in the selected frame: with chamada, a call's, made
    the frame filmed for the while, with a breakpoint where it returns, so
    that the loop is never run on past its return.  (The passes skipped,
    the loop's lines, whether the frame returned.)"""
    if not chamada:
        saltadas, laco = _dobra_o_laco(passador, linha, historia, vistas)
        return saltadas, laco, passador.a_correr(vivo=True) and not passador.a_correr()
    with passador.no_seleccionado():
        retorno = passador.pausa(None)
        try:
            saltadas, laco = _dobra_o_laco(passador, linha, historia, vistas)
            return saltadas, laco, passador.a_correr(vivo=True) and not passador.a_correr()
        finally:
            if retorno:
                passador.apaga(retorno)


def _sai_das_chamadas(passador, filme, entra, proprias, antes, saiu=False):
    """Steps out of the calls not filmed that the step went into.  A call
    stepped out of, or a call filmed that returned (lldb stops there),
    leaves its caller inside the line that made it, or, stepped out of, at
    another start of that same line (a line's code in several pieces):
    that line, antes, still runs, and is run on, not filmed again; a call
    at a line's end returns to the next line's start, a frame of its own
    (a loop of one line whose passes call such members is one frame).
    saiu: the call was stepped out of already."""
    passos = 0
    while passador.a_correr() and PARAGEM.motivo is None and passador.sinal() is None:
        passos += 1
        if passos > PASSOS:
            PARAGEM.motivo = "at the bound of %d steps between two frames" % PASSOS
            return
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
    function returns.  Its passes are counted on a breakpoint of one of
    its lines that stops after CONTADAS of them (then the loop runs free).
    (The passes skipped, the loop's lines.)"""
    anterior = len(historia) - 2 - historia[-2::-1].index(linha)
    laco = set(historia[anterior:])
    # Counted on the first line after linha that every pass shown ran
    # (the loop's own line may run once, its test and step at addresses
    # the line's breakpoint is not on), else on linha itself (a line of
    # the body, where the loop is folded inside it: a compiler may give
    # the line a second piece of code, after a branch's, where it joins).
    corpo = [n for n in sorted(laco) if n > linha and vistas.get(n, 0) >= vistas[linha] - 1]
    saidas = [passador.pausa(n) for n in sorted(set(passador.linhas()) - laco)]
    contador, saltadas = passador.pausa((corpo or [linha])[0], CONTADAS), 0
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
            if not passador.a_correr() or PARAGEM.motivo is not None or \
                    passador.sinal() is not None or \
                    (passador.no_filmado() and passador.lugar()[1] not in laco):
                break
    finally:
        for pausa in saidas + [contador]:
            if pausa is not None:
                passador.apaga(pausa)
    for vista in laco:
        vistas[vista] = 0
    return saltadas, laco
