"""desenha and filma as both debuggers run them: their words, their flow
and every message, on a Passador (passos.py).  Each returns what to say,
one text, or raises ErroDoComando with the error to show."""

import re
import shlex

from . import textos
from .desenho import (Desenho, Sequencia, argumentos_de_desenha, corre_dot, desenha_objeto,
                      escreve_desenho, largura_de, legenda, significados_da_sequencia, svg_de_dot)
from .filme import PROPRIAS, Filme
from .filme import argumentos as argumentos_de_filma
from .classes import ITERADORES, LISTA, PILHA
from .paragem import PARAGEM, SEGUNDOS
from .passos import desenho_do_quadro, grava

DESENHA = """Draws lists, their iterators and stacks, as Graphviz DOT.

    desenha [EXPRESSION...]           prints the drawing (of every object
                                      in scope and the frame, with none)
    desenha -o FILE EXPRESSION...     writes it: DOT for FILE.dot, SVG or
                                      PNG (by the extension) through dot,
                                      a key of its lines and colours below
    desenha -o FILE --sem-legenda ... writes it without the key

A list shows its links from elo_inicial to elo_final, with each item's
value and the seguinte and anterior pointers; a long one its first and last
few links.  An iterator is an arrow, labelled with its expression, into the
link it stands on, in the drawing of its list (drawn too when not named).
A stack shows its array, the items from the bottom, its height and top.
What is damaged is drawn as far as it can be read, and marked."""

FILMA = """Films the current function: steps it from the current line to its
return, over calls, and draws the expressions before each line runs.

    filma -o FILE.html|FILE.svg [-n FRAMES] [-p PASSES] [-t SECONDS] [-u LINE] [-s|-S]
          [EXPRESSION...]

With no expression, every list, iterator and stack in scope is drawn.  A
line run more than PASSES times (3) is shown that often; then its loop runs
on unfilmed while it keeps to the lines it ran, to a frame that says how
many passes it skipped and where it came to: its exit, a branch not taken
before, or the function's return.  The film ends where the function
returns, the program stopped in its caller; with -u, where the function
comes to LINE of its file or past it, that line's frame the last, the
program stopped before it runs (a long function filmed a part at a time).  A film has at most FRAMES
frames (500), runs at most SECONDS (120), and takes at most 2000 debugger
steps between two frames; a Ctrl-C ends it too, its last frame saying
where it stopped, the page written up to there.  -s steps into the calls too, those whose source can be
read; -S into the program's own only (in the function's folder or below),
over the classes' members.  The page plays back and forth: arrow keys, Home and
End, its buttons, #passo=N; FILE.svg is the frames as one picture that
plays them in turn."""


class ErroDoComando(Exception):
    """What a command says went wrong."""


# The stages desenha --etapa records, until desenha --sequencia draws them.
SEQUENCIA = Sequencia()


def desenha(palavras, passador):
    """desenha's words run: the drawing (DOT text, no final newline) or
    what it wrote."""
    try:
        ficheiro, expressoes, etapa, sequencia, com_legenda = argumentos_de_desenha(palavras)
    except ValueError as erro:
        raise ErroDoComando("desenha: %s" % erro) from None
    if sequencia:
        cena = SEQUENCIA.cena()
        significados = significados_da_sequencia(SEQUENCIA, cena)
        SEQUENCIA.etapas = []
    elif not expressoes:
        # Every object in scope, and the frame, as filma draws them.
        funcao = passador.funcao()
        desenho = desenho_do_quadro(passador, passador.lugar()[1], [], funcao and funcao[0])
    else:
        desenho = Desenho()
        for expressao in expressoes:
            try:
                classe, valor = passador.objeto(expressao)
            except ValueError as erro:
                raise ErroDoComando("desenha: %s: %s" % (expressao, erro)) from None
            if not desenha_objeto(desenho, expressao, classe, valor, passador.leitura):
                raise ErroDoComando(textos.NAO_DESENHAVEL % (expressao, classe))
    if not sequencia:
        if etapa is not None:
            SEQUENCIA.etapa(etapa, desenho)
            return textos.ETAPA % (len(SEQUENCIA.etapas), etapa)
        cena = desenho.cena()
        significados = desenho.significados()
    if ficheiro is None:
        return cena.dot().rstrip("\n")
    try:
        if com_legenda:
            # Below the drawing, in as many columns as its width holds.
            legenda.com_chave(cena, significados, largura_de(cena.dot()))
        return escreve_desenho(cena.dot(), ficheiro, corre_dot)
    except (OSError, RuntimeError) as erro:
        raise ErroDoComando("desenha: %s" % erro) from None


def segundos_de(palavras):
    """(The bound of time -t gives, the other words): ValueError where it
    is not a number of seconds above 0."""
    palavras, segundos = list(palavras), SEGUNDOS
    if "-t" in palavras[:-1]:
        k = palavras.index("-t")
        segundos = float(palavras.pop(k + 1))
        del palavras[k]
        if not segundos > 0:
            raise ValueError(segundos)
    return segundos, palavras


# How far above the function's first line its name is looked for.
ASSINATURA = 12


def linha_da_assinatura(linhas, nome, primeira):
    """The line that names the function nome (a debugger's name, with its
    parameters) in its file's linhas, at or above primeira, the line the
    debugger gives it: gdb gives the declaration's, lldb that of the
    function's first code (its opening brace), and the source panel
    starts at the same line under both.  primeira where none is found."""
    fim = nome.rfind(")")
    nivel, comeco = 0, len(nome)
    for k in range(fim, -1, -1):
        nivel += {")": 1, "(": -1}.get(nome[k], 0)
        if nivel == 0:
            comeco = k
            break
    cabeca = re.sub(r"<[^<>]*>$", "", nome[:comeco].strip()).rsplit("::", 1)[-1]
    if not cabeca:
        return primeira
    padrao = re.compile(r"(?<![\w:])(?:\w+::)*%s\s*[(<]" % re.escape(cabeca))
    for linha in range(min(primeira, len(linhas)), max(0, primeira - ASSINATURA), -1):
        if padrao.search(linhas[linha - 1]):
            return linha
    return primeira


def ate_de(palavras):
    """(The line -u says the film ends at, or None; the other words):
    ValueError where it is not a line number."""
    palavras, ate = list(palavras), None
    if "-u" in palavras[:-1]:
        k = palavras.index("-u")
        ate = int(palavras.pop(k + 1))
        del palavras[k]
        if ate < 1:
            raise ValueError(ate)
    return ate, palavras


def filma(palavras, passador, aviso=None):
    """filma's words run: the function filmed, its page written, aviso,
    where given, on its first frame; what it wrote."""
    try:
        ate, palavras = ate_de(palavras)
    except ValueError:
        raise ErroDoComando("filma: -u takes a line number") from None
    try:
        segundos, palavras = segundos_de(palavras)
        ficheiro, limite, passagens, entra, expressoes = argumentos_de_filma(palavras)
    except ValueError as erro:
        raise ErroDoComando(str(erro) if str(erro).startswith("usage") else
                            "filma: -t takes a number of seconds above 0") from None
    funcao = passador.funcao()
    if funcao is None:
        raise ErroDoComando(textos.SEM_FONTE)
    nome, caminho, primeira = funcao
    try:
        with open(caminho, encoding="utf-8", errors="replace") as texto:
            linhas = texto.readlines()
    except OSError as erro:
        raise ErroDoComando("filma: %s" % erro) from None
    filme = Filme(nome, caminho, linha_da_assinatura(linhas, nome, primeira), linhas)
    with passador.calado():
        grava(passador, filme, limite, passagens, bool(entra), expressoes, entra == PROPRIAS,
              segundos, ate)
    if aviso and filme.fotogramas:
        ficheiro_do_quadro, linha, nota = filme.fotogramas[0]
        filme.fotogramas[0] = (ficheiro_do_quadro, linha, "; ".join(filter(None, (aviso, nota))))
    # The page made whole before its file is opened: a film that cannot be
    # made leaves no file, and says why in one line (dot's first).
    try:
        pagina = filme.svg_animado(svg_de_dot) if ficheiro.endswith(".svg") \
            else filme.html(svg_de_dot)
        with open(ficheiro, "w", encoding="utf-8") as saida:
            saida.write(pagina)
    except (OSError, RuntimeError, MemoryError) as erro:
        razao = (str(erro).strip() or type(erro).__name__).splitlines()[0]
        raise ErroDoComando("filma: %s" % razao) from None
    return textos.FILME_ESCRITO % (ficheiro, len(filme.fotogramas))


def filma_o_programa(palavras, passador):
    """filma for lista_e_pilha_filma, the program stopped at the start of
    its main: what the command says of the film, its error too, in the
    words of one who has never used a debugger; a program built optimised
    (palavras ending with textos.OTIMIZADO and its level) said so on the
    film's first frame."""
    aviso = None
    if palavras[-2:-1] == [textos.OTIMIZADO]:
        aviso, palavras = textos.FILME_OTIMIZADO % palavras[-1], palavras[:-2]
    try:
        texto = filma(palavras, passador, aviso)
    except ErroDoComando as erro:
        if str(erro) == textos.SEM_FONTE:
            return textos.FILMA_SEM_FONTE
        return textos.SEM_FILME + str(erro).split(": ", 1)[-1]
    parada = "stopped %s: %s; " % (PARAGEM.motivo, PARAGEM.onde) if PARAGEM.motivo else ""
    return "lista_e_pilha_filma: %s%s; open it in a web browser" % (parada,
                                                                    texto.split(": ", 1)[1])


def registo_lldb(modulo):
    """lldb's commands that register the formatters, desenha and filma of
    the module modulo (para_lldb, by its name in lldb): in the category
    lista_e_pilha, one summary and one children provider a class."""
    registo = []
    # -e: the items below the summary, as with the standard containers;
    # -h: no " {}" after a damaged or empty one's.
    for classe, resumo, filhos, opcoes in [(LISTA, "resumo_da_lista", "FilhosDaLista", "-e -h "),
                                           (PILHA, "resumo_da_pilha", "FilhosDaPilha", "-e -h ")] + \
            [(classe, "resumo_do_iterador", "Filhos", "") for classe in ITERADORES]:
        registo += ["type summary add -w lista_e_pilha %s-F %s.%s %s" % (opcoes, modulo, resumo, classe),
                    "type synthetic add -w lista_e_pilha -l %s.%s %s" % (modulo, filhos, classe)]
    registo.append("type category enable lista_e_pilha")
    return registo + ["command script add -o -f %s.%s %s" % (modulo, comando, comando)
                      for comando in ("desenha", "filma")]


def comando_lldb(corre, ajuda, passador_de):
    """desenha or filma (corre, its help ajuda) as lldb calls a command's
    function, run on the debugger's passador_de(debugger)."""
    def comando(depurador, argumento, _contexto, resultado, _dicionario):
        try:
            resultado.AppendMessage(corre(shlex.split(argumento), passador_de(depurador)))
        except (ErroDoComando, ValueError) as erro:
            resultado.SetError(str(erro))
    comando.__doc__ = ajuda
    return comando
