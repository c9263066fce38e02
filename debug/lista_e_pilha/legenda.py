"""The key of the drawings and films: what each line, colour, cell and
word that a drawing uses means, and nothing it does not use, drawn by the
same DOT writer and in the same colours of paleta as the drawings
themselves, so that the key can never say another colour."""

from . import paleta
from .cena import Cena, No
from .dot import INALCANCAVEL, LIBERTADO, html
from .quadro import CONSTANTE, POR_INICIAR_TEXTO

# The key of a picture desenha writes: what that picture uses, by meaning.
# The meanings a drawing may hold, in the order a key lists them.
SEGUINTE = "seguinte"
ANTERIOR = "anterior"
SENTINELA = "sentinela"
ITERADOR = "iterador"
ITERADOR_CONSTANTE = "iterador_constante"
VARIAVEL = "variavel"
SLOT_USADO = "slot_usado"
SLOT_LIVRE = "slot_livre"
TOPO = "topo"
PROXIMO = "proximo"
MUDOU = "mudou"
EDICAO = "edicao"
DANO = "dano"
POR_INICIAR = "por_iniciar"
CONSTANTE_ = "constante"
SIGNIFICADOS = (SEGUINTE, ANTERIOR, SENTINELA, ITERADOR, ITERADOR_CONSTANTE, VARIAVEL, SLOT_USADO,
                SLOT_LIVRE, TOPO, PROXIMO, MUDOU, EDICAO, DANO, LIBERTADO, INALCANCAVEL,
                POR_INICIAR, CONSTANTE_)

_LINHA = "&#x2500;&#x2500;&#x25B6;"
_TRACEJADA = "- - &#x25B6;"


def _entradas():
    """Each meaning's (sample: a line's text or None for a cell, its
    colour, what it means), read from paleta when a key is drawn."""
    return {
        SEGUINTE: (_LINHA, paleta.SETA_SEGUINTE, "seguinte"),
        ANTERIOR: (_TRACEJADA, paleta.SETA_ANTERIOR, "anterior"),
        SENTINELA: (None, paleta.SENTINELA, "a sentinel: holds no item"),
        ITERADOR: (_LINHA, paleta.ITERADOR, "an Iterador, to the link it stands on"),
        ITERADOR_CONSTANTE: (_TRACEJADA, paleta.ITERADOR_CONSTANTE,
                             "an IteradorConstante, to its link"),
        VARIAVEL: (_LINHA, paleta.SETA_DO_QUADRO, "a pointer or reference, to what it names"),
        SLOT_USADO: (None, paleta.SLOT_USADO, "a slot in use"),
        SLOT_LIVRE: (None, paleta.SLOT_LIVRE, "a free slot"),
        TOPO: (_LINHA, paleta.TOPO, "topo(): the item on top"),
        PROXIMO: ("next poe", paleta.PROXIMA_OPERACAO, "the slot the next poe fills"),
        MUDOU: (_LINHA, paleta.MUDANCA, "changed since the stage above"),
        EDICAO: (_LINHA, paleta.EDICAO, "not yet rewired by the edit in progress"),
        DANO: (_LINHA, paleta.DANO, "damaged: a wrong pointer or count"),
        LIBERTADO: ("freed", paleta.LIBERTADO, "where a link freed was"),
        INALCANCAVEL: ("no longer reachable", paleta.LIBERTADO,
                       "a link nothing drawn reaches any more"),
        POR_INICIAR: (POR_INICIAR_TEXTO, paleta.SECUNDARIO,
                      "variables whose declaration has not yet run"),
        CONSTANTE_: (CONSTANTE, paleta.SECUNDARIO, "seen through const"),
    }


def dot_da_chave(significados, colunas=2):
    """The key of significados alone, as a DOT drawing: a film's, below
    its frames, of exactly what its frames draw."""
    rotulo = rotulo_da_chave(significados, colunas, sentidos=NO_FILME)
    return Cena([No("chave", {"label": rotulo or '""', "fontsize": "13"})]).dot()


def largura_da_entrada(significado, tamanho=13):
    """A key's entry's width, in points, as Helvetica of tamanho sets it
    (near enough to lay a key out in columns)."""
    return 0.56 * tamanho * (len(_entradas()[significado][2]) + 5) + 12 + tamanho + tamanho // 2


# What a film's key says otherwise: its frames are shown one at a time.
NO_FILME = {MUDOU: "changed since the frame before"}


def rotulo_da_chave(significados, colunas=1, tamanho=13, sentidos=None):
    """The key of significados (those of SIGNIFICADOS, listed in its
    order), as an HTML-like label: a sample of each line or cell in its
    colour and its meaning (or sentidos's, where it gives one), colunas
    entries a row."""
    entradas = _entradas()
    for significado, sentido in (sentidos or {}).items():
        entradas[significado] = entradas[significado][:2] + (sentido,)
    presentes = [s for s in SIGNIFICADOS if s in significados]
    celulas = []
    for significado in presentes:
        amostra, cor, sentido = entradas[significado]
        if amostra is None:
            celulas.append('<TD BGCOLOR="%s" BORDER="1" WIDTH="26"> </TD>' % cor)
        else:
            celulas.append('<TD ALIGN="RIGHT"><FONT COLOR="%s">%s</FONT></TD>' % (cor, amostra))
        # A gap of its own between the sample and its words: a browser's
        # font may set an arrow's glyphs wider than dot measured them.
        celulas.append('<TD WIDTH="%d"></TD><TD ALIGN="LEFT">%s</TD>' % (tamanho // 2,
                                                                         html(sentido)))
    colunas = max(1, colunas)
    # A gap after each entry but a row's last, between the columns.
    vao = '<TD WIDTH="%d"></TD>' % tamanho
    linhas = "".join("<TR>%s</TR>" % vao.join(
        "".join(celulas[j:j + 2]) for j in range(k, min(k + 2 * colunas, len(celulas)), 2))
        for k in range(0, len(celulas), 2 * colunas))
    return ('<<TABLE BORDER="0" CELLBORDER="0" CELLSPACING="3" CELLPADDING="1">'
            '<TR><TD ALIGN="LEFT" COLSPAN="%d"><FONT POINT-SIZE="%d">Key</FONT></TD></TR>'
            '%s</TABLE>>' % (4 * colunas - 1, tamanho - 1, linhas)) if presentes else None


def colunas_da_chave(significados, largura, tamanho=13):
    """How many entries a row of the key of significados takes so that
    the key is no wider than largura points (a drawing's width; None where
    it is not known: two): as many as fit, at least one."""
    presentes = [s for s in SIGNIFICADOS if s in significados]
    if largura is None:
        return min(2, len(presentes)) or 1
    for colunas in range(len(presentes), 1, -1):
        # The widest entry of each column, summed.
        if sum(max(largura_da_entrada(s, tamanho) for s in presentes[k::colunas])
               for k in range(colunas)) <= largura:
            return colunas
    return 1


def com_chave(cena, significados, largura=None, tamanho=13):
    """The scene cena with the key of significados below it, left
    aligned: the root graph's label, which dot sets under the drawing
    without moving anything in it, in every format it writes; largura, the
    drawing's width in points, if known.  cena, as it was, where nothing is
    to explain."""
    rotulo = rotulo_da_chave(significados, colunas_da_chave(significados, largura, tamanho),
                             tamanho)
    if rotulo is not None:
        # Set last, at the root: no cluster before it takes the label as its own.
        cena.fim.update(label=rotulo, labelloc="b", labeljust="l", fontsize=str(tamanho))
    return cena
