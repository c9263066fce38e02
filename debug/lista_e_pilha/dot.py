"""The DOT writer of the drawings: the lines of one drawing, its clusters,
its node names, and the shapes every drawing is made of (a list's record, a
link's record, a pointer from its field, an iterator, words beside them).
A shape is given what it stands for, a state of paleta, and takes its
colour from paleta as it is written."""

import contextlib
import hashlib

from . import paleta
from .paleta import CERTO, MUDOU

# The first lines of every drawing: its layout and fonts.
CABECALHO = (
    "digraph lista_e_pilha {",
    '  graph [rankdir=LR, bgcolor=white, fontname="Helvetica", nodesep=0.25, '
    'ranksep=0.35, newrank=true];',
    '  node [fontname="Helvetica", fontsize=13, shape=plaintext];',
    '  edge [fontname="Helvetica", fontsize=10, arrowsize=0.7];',
)
# The meanings of a link drawn where it was, as a key names them.
LIBERTADO = "libertado"
INALCANCAVEL = "inalcancavel"

# The smallest font the drawings use (a field's name, a slot's index), in
# points: a film's page scales its drawing so that this reads on a slide.
FONTE_MINIMA = 9

# A link's two pointers, by the ports of its record.
SEGUINTE = "s"
ANTERIOR = "a"
# The corner of the record each arrow leaves from, and the corner of the
# node it points to: seguinte along the links' top, anterior along their
# bottom, so that the two arrows between neighbours never lie on one line
# (where they read as one arrow with two heads).
_LADO = {SEGUINTE: "ne", ANTERIOR: "sw"}
_CHEGADA = {SEGUINTE: "nw", ANTERIOR: "se"}
# The SVG class of what changed since the stage before, which a film's page
# finds.
_CLASSE_DA_MUDANCA = '"mudou"'
# The SVG class of a stack's array: its slot 0 is its bottom, where a film
# keeps it as the array grows and shrinks.
ARRAY_DA_PILHA = "array_da_pilha"
MARCA_DA_MUDANCA = "class=" + _CLASSE_DA_MUDANCA


def _cor_do_campo(campo):
    return paleta.SETA_SEGUINTE if campo == SEGUINTE else paleta.SETA_ANTERIOR


def texto_dot(texto):
    """A quoted DOT string; a line end in texto is one in the label."""
    texto = str(texto).replace("\\", "\\\\").replace('"', '\\"')
    return '"%s"' % texto.replace("\n", "\\n")


def html(texto):
    """texto in an HTML-like label."""
    return str(texto).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def titulo_do_objeto(rotulos, constantes, classe):
    """A list's or a stack's title: the names rotulos of the object of
    classe, those of constantes seen through const (a const object, *this
    in a const member, a const reference) said so; names of either kind in
    runs, each run followed by its type."""
    corridas = []
    for rotulo in rotulos:
        tipo = "const " + classe if rotulo in constantes else classe
        if corridas and corridas[-1][1] == tipo:
            corridas[-1][0].append(rotulo)
        else:
            corridas.append(([rotulo], tipo))
    return ", ".join("%s (%s)" % (", ".join(nomes), tipo) for nomes, tipo in corridas)


def tabela(linhas, cor=None):
    """An HTML-like label: a table of the rows linhas, its border in cor
    (paleta's TEXTO unless given)."""
    cor = cor or paleta.TEXTO
    return ('<<TABLE BORDER="0" CELLBORDER="1" CELLSPACING="0" CELLPADDING="5" COLOR="%s">%s'
            '</TABLE>>' % (cor, "".join(linhas)))


def _atributos(*pares):
    """A node's attributes, name=value, those whose value is not None."""
    return ", ".join("%s=%s" % par for par in pares if par[1] is not None)


class Escritor:
    """One drawing being written.  Its nodes are named in the order they are
    made, a prefix and a number (a series: the nodes of a sequence's lists
    and those of its stacks are two, each numbered on its own, so that
    neither's names depend on the other's); clusters nest, each level
    indented."""

    def __init__(self, prefixo="n"):
        self.linhas = list(CABECALHO)
        self.nivel = 1
        self.prefixo = prefixo
        self.numeros = {}
        # The node drawn for an address (a list's, a stack's, a link's) or
        # a name (an iterator's): where a frame's arrows go.
        self.alvos = {}
        # Whether nodes given what they stand for are named by it (a film's
        # frames, each drawn alone): not where one drawing shows an object
        # more than once.
        self.por_identidade = False
        # What the drawing holds beside its objects' own meanings: links
        # drawn where they were (LIBERTADO, INALCANCAVEL).
        self.significados = set()

    def no(self, identidade=None):
        """A new node's name, next in the current series; with identidade
        (what the node stands for: a link's address, an iterator's name) and
        por_identidade, a name of its own, the same in every frame of a
        film, so that the film keeps the node where it was."""
        if identidade is not None and self.por_identidade:
            return "%s_%s" % (self.prefixo, hashlib.sha1(repr(identidade).encode()).hexdigest()[:10])
        self.numeros[self.prefixo] = self.numeros.get(self.prefixo, 0) + 1
        return "%s%d" % (self.prefixo, self.numeros[self.prefixo])

    @contextlib.contextmanager
    def serie(self, prefixo):
        """The nodes made meanwhile are of the series prefixo."""
        antes, self.prefixo = self.prefixo, prefixo
        try:
            yield
        finally:
            self.prefixo = antes

    def escreve(self, linha):
        self.linhas.append("  " * self.nivel + linha)

    def abre(self, nome, *linhas):
        """Opens the cluster (or subgraph) nome, its first lines linhas."""
        self.escreve("subgraph %s {" % nome)
        self.nivel += 1
        for linha in linhas:
            self.escreve(linha)

    def fecha(self):
        self.nivel -= 1
        self.escreve("}")

    def texto(self):
        """The drawing, ended."""
        return "\n".join(self.linhas + ["}"]) + "\n"

    # Placement.

    def mesma_linha(self, nos):
        """The nodes nos side by side, across the rows of a left-to-right
        drawing."""
        self.escreve("{ rank=same; %s; }" % "; ".join(nos))

    def fila(self, nos):
        """The nodes nos in a row, in this order, by invisible edges."""
        self.escreve("%s [style=invis, weight=10];" % " -> ".join(nos))

    def invisivel(self, no):
        """A node that takes no room: a column a row does not have."""
        self.escreve('%s [label="", width=0, height=0, style=invis];' % no)

    # Words.

    def palavras(self, texto, cor, tamanho=None, no=None):
        """A node of words in cor (a colour of paleta), of the size tamanho
        (None: the drawing's); a new node unless no is given.  Returns the
        node."""
        no = no or self.no()
        self.escreve("%s [%s];" % (no, _atributos(("label", texto_dot(texto)), ("fontcolor", cor),
                                                  ("fontsize", tamanho))))
        return no

    def nota(self, texto, cor):
        """A note beside what it is about."""
        return self.palavras(texto, cor, tamanho=11)

    def endereco(self, alvo, estado, ilegivel=False):
        """A node for the address alvo, where a wrong pointer points: the
        address a drawing shows only there."""
        texto = "0x%x\n(unreadable)" % alvo if ilegivel else "0x%x" % alvo
        return self.palavras(texto, paleta.cor(estado, paleta.TEXTO))

    # Records.

    def registo_danificado(self, no, titulo, erro):
        """An object that could not be read: its name and why."""
        self.escreve("%s [label=%s];" % (no, tabela([
            '<TR><TD BGCOLOR="%s"><B>%s</B></TD></TR>' % (paleta.FUNDO_DO_TITULO, html(titulo)),
            '<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (paleta.DANO, html(erro))],
            paleta.DANO)))

    def registo_da_lista(self, no, titulo, contagem, estado_da_contagem, grupo=None,
                         mudou=False):
        """A list's record: its name, its count (in its state), and the
        ports ei and ef of its two pointers."""
        self.escreve("%s [%s];" % (no, _atributos(("group", grupo), ("label", tabela([
            '<TR><TD><B>%s</B></TD></TR>' % html(titulo),
            '<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (
                paleta.cor(estado_da_contagem, paleta.TEXTO), html(contagem)),
            '<TR><TD PORT="ei" ALIGN="LEFT">elo_inicial</TD></TR>',
            '<TR><TD PORT="ef" ALIGN="LEFT">elo_final</TD></TR>'])),
            ("class", _CLASSE_DA_MUDANCA if mudou else None))))

    def registo_do_elo(self, no, item, sentinela=None, estado=CERTO, item_mudou=False,
                       grupo=None):
        """A link's record: anterior, the item (or, for a sentinel, the
        name of its list's field pointing to it, on grey), seguinte, with
        the ports a, t and s.  estado is the link's own: EM_EDICAO for one
        an edit is linking, MUDOU for one new since the stage before."""
        if sentinela is not None:
            celula = '<TD PORT="t" BGCOLOR="%s"><FONT COLOR="%s">%s</FONT></TD>' % (
                paleta.SENTINELA, paleta.SECUNDARIO, sentinela)
        else:
            celula = '<TD PORT="t"%s>%s</TD>' % (
                ' BGCOLOR="%s"' % paleta.FUNDO_DA_MUDANCA if item_mudou else "", html(item))
        self.escreve("%s [%s];" % (no, _atributos(("group", grupo), ("label", tabela([
            '<TR><TD PORT="a"><FONT POINT-SIZE="9">anterior</FONT></TD>%s'
            '<TD PORT="s"><FONT POINT-SIZE="9">seguinte</FONT></TD></TR>' % celula],
            paleta.cor(estado, paleta.TEXTO))),
            ("class", _CLASSE_DA_MUDANCA if estado == MUDOU or item_mudou else None))))

    def libertado(self, no, texto="freed"):
        """Where a link gone since the stage before was, and texto: freed,
        or no longer reachable."""
        self.significados.add(LIBERTADO if texto == "freed" else INALCANCAVEL)
        self.escreve("%s [label=%s, %s];" % (no, tabela(
            ['<TR><TD BORDER="1" STYLE="dashed" COLOR="%s"><FONT COLOR="%s">%s</FONT></TD>'
             '</TR>' % (paleta.LIBERTADO, paleta.LIBERTADO, html(texto).replace("\n", "<BR/>"))]),
            MARCA_DA_MUDANCA))

    def registo(self, no, linhas, estado=CERTO, mudou=False, cor=None, classe=None):
        """A record of the rows linhas, its border in the colour of
        estado (or, as it should be, cor if given); classe, an SVG class
        of its own (a stack's array is ARRAY_DA_PILHA)."""
        classes = " ".join(c for c in ("mudou" if mudou else None, classe) if c)
        self.escreve("%s [%s];" % (no, _atributos(
            ("label", tabela(linhas, paleta.cor(estado, cor or paleta.TEXTO))),
            ("class", '"%s"' % classes if classes else None))))

    # Pointers.

    def ponteiro(self, no, campo, destino, estado, restringe=False):
        """The arrow of the link no's field campo (SEGUINTE or ANTERIOR) to
        the node destino, in the colour of estado; only an arrow that
        restringe places the nodes (dot's constraint)."""
        atributos = ["color=%s" % paleta.cor(estado, _cor_do_campo(campo))]
        if campo == ANTERIOR:
            atributos.append("style=dashed")
        if estado == MUDOU:
            atributos.append('%s, penwidth=1.6' % MARCA_DA_MUDANCA)
        if not restringe:
            atributos.append("constraint=false")
        self.escreve("%s:%s:%s -> %s:%s [%s];" % (no, campo, _LADO[campo], destino,
                                                 _CHEGADA[campo], ", ".join(atributos)))

    def ponteiro_nulo(self, no, campo, estado, restringe=False):
        """A null pointer of the link no, to a nullptr of its own; an
        anterior's drawn from the left, where it stands before the link,
        its head at the field."""
        # Named by its link's field: where the link keeps its place, so does it.
        nulo = self.palavras("nullptr", paleta.do_nulo(estado), tamanho=10,
                             no=self.no(("nulo", no, campo)))
        if campo == SEGUINTE:
            self.ponteiro(no, campo, nulo, estado, restringe)
            return
        atributos = ["color=%s" % paleta.cor(estado, paleta.SETA_ANTERIOR), "dir=back",
                     "style=dashed"]
        if estado == MUDOU:
            atributos.append('%s, penwidth=1.6' % MARCA_DA_MUDANCA)
        self.escreve("%s -> %s:%s:%s [%s];" % (nulo, no, campo, _LADO[campo],
                                              ", ".join(atributos)))

    def ponteiro_do_objeto(self, no, porto, destino, estado=CERTO, porto_do_destino=None,
                           restringe=False):
        """The arrow of a list's or a stack's pointer, from its record's
        port to destino (at the west side of its port porto_do_destino, if
        given)."""
        self.escreve("%s:%s -> %s%s [%s];" % (
            no, porto, destino, ":%s:w" % porto_do_destino if porto_do_destino else "",
            _atributos(("color", paleta.cor(estado, paleta.SETA_DO_OBJETO)),
                       ("constraint", None if restringe else "false"))))

    # Iterators.

    def iterador(self, rotulo, constante, estado=CERTO, identidade=None):
        """An iterator's box, labelled rotulo, a const one dashed; in the
        colour of estado; named by identidade if given.  Returns the node."""
        no = self.no(identidade)
        cor = self.cor_do_iterador(constante, estado)
        self.escreve('%s [label=%s, shape=box, style="rounded%s", color=%s, fontcolor=%s%s];' % (
            no, texto_dot(rotulo), ",dashed" if constante else "", cor, cor,
            ", " + MARCA_DA_MUDANCA if estado == MUDOU else ""))
        return no

    @staticmethod
    def cor_do_iterador(constante, estado=CERTO):
        return paleta.cor(estado, paleta.ITERADOR_CONSTANTE if constante else paleta.ITERADOR)

    def seta(self, de, para, **atributos):
        """An arrow from de to para, of DOT's attributes (a colour, one of
        paleta), in the order given."""
        self.escreve("%s -> %s [%s];" % (de, para, _atributos(*atributos.items())))
