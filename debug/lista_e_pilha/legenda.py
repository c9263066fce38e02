"""The legend of the films' drawings: what each line, colour and cell
means, drawn by the same DOT writer and in the same colours of paleta as
the drawings themselves, so that the key can never say another colour."""

from . import paleta
from .dot import CABECALHO, html, texto_dot
from .quadro import CONSTANTE

# What the word beside a name or in a title means.
CONSTANTE_EM_PALAVRAS = "seen through const: a const object, *this in a const member, a const&"

# (how it is drawn, what it means), an arrow each.
SETAS = (
    ('color=%s' % paleta.SETA_SEGUINTE, "seguinte (solid, along the links' top)"),
    ('color=%s, style=dashed' % paleta.SETA_ANTERIOR, "anterior (dashed, along their bottom)"),
    ('color=%s' % paleta.ITERADOR, "an Iterador: the link it stands on"),
    ('color=%s, style=dashed' % paleta.ITERADOR_CONSTANTE, "an IteradorConstante"),
    ('color=%s, penwidth=1.6' % paleta.MUDANCA, "changed since the frame before"),
    ('color=%s' % paleta.EDICAO, "not yet rewired by the edit in progress"),
    ('color=%s' % paleta.DANO, "damaged: a wrong pointer"),
)
# (background, what a cell on it means).
CELULAS = (
    (paleta.SENTINELA, "a sentinel: holds no item"),
    (paleta.FUNDO_DA_MUDANCA, "a value changed since the frame before (a field, a local)"),
    (paleta.SLOT_USADO, "a stack's slot in use"),
    (paleta.SLOT_LIVRE, "a stack's free slot"),
)


def dot_da_legenda():
    """The legend as a DOT drawing: the arrows in a column, each with its
    meaning, and a table of the cells' backgrounds."""
    linhas = list(CABECALHO) + ['  graph [rankdir=LR, nodesep=0.05, ranksep=0.5];']
    # A column of dot's left-to-right drawing is laid out bottom up.
    for k, (estilo, sentido) in reversed(list(enumerate(SETAS))):
        linhas.append('  de%d [label="", shape=point, width=0.02];' % k)
        linhas.append('  para%d [label=%s, fontsize=11];' % (k, texto_dot(sentido)))
        linhas.append('  de%d -> para%d [%s];' % (k, k, estilo))
    celulas = "".join('<TR><TD BGCOLOR="%s" WIDTH="28"> </TD><TD ALIGN="LEFT">%s</TD></TR>'
                      % (fundo, html(sentido)) for fundo, sentido in CELULAS)
    celulas += ('<TR><TD BORDER="1" STYLE="dashed" COLOR="%s"><FONT COLOR="%s" POINT-SIZE="9">'
                'freed</FONT></TD><TD ALIGN="LEFT">where a link freed was</TD></TR>'
                % (paleta.LIBERTADO, paleta.LIBERTADO))
    celulas += ('<TR><TD><FONT COLOR="%s" POINT-SIZE="10">%s</FONT></TD><TD ALIGN="LEFT">%s</TD>'
                '</TR>' % (paleta.SECUNDARIO, html(CONSTANTE), html(CONSTANTE_EM_PALAVRAS)))
    linhas.append('  celulas [fontsize=11, label=<<TABLE BORDER="0" CELLBORDER="1" '
                  'CELLSPACING="2" CELLPADDING="3">%s</TABLE>>];' % celulas)
    linhas.append('  { rank=same; %s; }' % "; ".join(
        ["para%d" % k for k in range(len(SETAS))] + ["celulas"]))
    return "\n".join(linhas + ["}"]) + "\n"


# The key of a picture that shows no page around it: (a sample of the line
# or cell in its colour, what it means), one row each.
CURTA = (
    ("&#x2500;&#x2500;&#x25B6;", paleta.SETA_SEGUINTE, "seguinte"),
    ("- - &#x25B6;", paleta.SETA_ANTERIOR, "anterior"),
    ("&#x2500;&#x2500;&#x25B6;", paleta.MUDANCA, "changed since the frame before"),
    ("&#x2500;&#x2500;&#x25B6;", paleta.ITERADOR, "an iterator"),
)


def dot_da_legenda_curta():
    """The legend of a picture (a README's moving one): its lines and the
    sentinel's grey cell, in a few short rows."""
    linhas = "".join('<TR><TD ALIGN="RIGHT"><FONT COLOR="%s">%s</FONT></TD>'
                     '<TD ALIGN="LEFT">%s</TD></TR>' % (cor, amostra, html(sentido))
                     for amostra, cor, sentido in CURTA)
    linhas += ('<TR><TD BGCOLOR="%s" BORDER="1"> </TD><TD ALIGN="LEFT">a sentinel: holds no '
               'item</TD></TR>' % paleta.SENTINELA)
    return "\n".join(list(CABECALHO) + [
        '  legenda [fontsize=11, label=<<TABLE BORDER="0" CELLBORDER="0" CELLSPACING="2" '
        'CELLPADDING="1">%s</TABLE>>];' % linhas, "}"]) + "\n"
