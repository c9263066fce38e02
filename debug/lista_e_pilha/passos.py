"""The debugger as the commands drive it: what a frame holds and how the
program is stepped (Passador, each debugger's adapter gives its own, the
package's tests a fake one), and filma's policy over it: each line of the
function filmed drawn before it runs, a loop past its passes run to its
exit as one frame, the calls stepped into only where their source can be
read, the film cut at its bound."""

from .desenho import Desenho, desenha_objeto
from .filme import CONTADAS, nota_do_laco, nota_do_limite
from .quadro import linhas_do_quadro, quadros_de_fora
from .vista import a_desenhar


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
        """(source file or None, line) where the selected frame stands."""
        raise NotImplementedError

    def no_filmado(self):
        """Whether the selected frame is the one filmed."""
        raise NotImplementedError

    def a_correr(self):
        """Whether the function filmed still runs (in it, or deeper)."""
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
        after ignoradas hits, for vezes and apaga."""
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


def grava(passador, filme, limite, passagens, entra, expressoes):
    """Steps the function filmed from where it stands to its return,
    adding each frame to filme: at most limite frames; a line of the
    function run more than passagens times has its loop run to its exit."""
    vistas, historia = {}, []
    while True:
        fonte, linha = passador.lugar()
        if len(filme.fotogramas) == limite - 1:
            filme.fotograma(linha, desenho_do_quadro(passador, linha, expressoes, None,
                                                     filme.funcao),
                         nota_do_limite(limite), fonte)
            return
        nota = None
        if passador.no_filmado():
            vistas[linha] = vistas.get(linha, 0) + 1
            historia.append(linha)
            if vistas[linha] > passagens:
                nota = _salta_o_laco(passador, linha, historia, vistas)
                if nota is None:
                    return
                fonte, linha = passador.lugar()
        filme.fotograma(linha, desenho_do_quadro(passador, linha, expressoes, None, filme.funcao),
                        nota, fonte)
        passador.passo(entra)
        # A call stepped into without source (a runtime's, a sanitizer's)
        # is stepped out of.
        while entra and passador.a_correr() and not filme.tem_fonte(passador.lugar()[0]):
            if not passador.sai():
                break
        if not passador.a_correr():
            return


def _salta_o_laco(passador, linha, historia, vistas):
    """Runs the loop that brought linha back to its exit, at full speed to
    a breakpoint on the first line after it, counting its passes on a
    breakpoint of its body that stops after CONTADAS of them (then the loop
    runs free); without a line after it, line by line while in it.  The
    note of the frame after it, or None when the function ended
    meanwhile."""
    anterior = len(historia) - 2 - historia[-2::-1].index(linha)
    laco = set(historia[anterior:])
    # Counted on a line of its body (the loop's own line may run once, its
    # test and step at addresses the line's breakpoint is not on).
    corpo = sorted(n for n in laco if n > linha) or [linha]
    depois = min((n for n in passador.linhas() if n > max(laco)), default=None)
    contador = passador.pausa(corpo[0], CONTADAS)
    try:
        if depois is not None:
            saida = passador.pausa(depois)
            try:
                passador.continua()
                saltadas = passador.vezes(contador)
                if saltadas > CONTADAS and passador.a_correr():
                    passador.apaga(contador)
                    passador.continua()
            finally:
                passador.apaga(saida)
        else:
            while passador.a_correr() and passador.no_filmado() and \
                    passador.lugar()[1] in laco:
                passador.passo(False)
            saltadas = passador.vezes(contador)
    finally:
        passador.apaga(contador)
    for vista in laco:
        vistas[vista] = 0
    return nota_do_laco(saltadas) if passador.a_correr() else None
