"""The DOT writer of the drawings: the lines of one drawing, its clusters,
its node names, and the shapes every drawing is made of (a list's record, a
link's record, a pointer from its field, an iterator, words beside them).
A shape is given what it stands for, a state of paleta, and takes its
colour from paleta as it is written."""

import contextlib

from . import paleta
from .cena import Aresta, Cadeia, Cena, Fila, Grupo, Mesma, No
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
    """A statement's attributes, {name: value}, those whose value is not
    None, in the order given."""
    return {nome: str(valor) for nome, valor in pares if valor is not None}


class Escritor:
    """One drawing being built, as a scene (cena.Cena).  Its nodes are
    named in the order they are made, a prefix and a number (a series: the
    nodes of a sequence's lists and those of its stacks are two, each
    numbered on its own, so that neither's names depend on the other's);
    groups nest."""

    def __init__(self, prefixo="n", identidades=None):
        self.cena = Cena()
        self._abertos = [self.cena.itens]
        self.prefixo = prefixo
        self.numeros = {}
        # The node drawn for an address (a list's, a stack's, a link's) or
        # a name (an iterator's): where a frame's arrows go.
        self.alvos = {}
        # Whether nodes given what they stand for are named by it (a film's
        # frames, each drawn alone): not where one drawing shows an object
        # more than once.
        self.por_identidade = False
        # The number of each thing a node stands for, in the order first
        # drawn: shared by a film's frames, the same thing the same name in
        # each.
        self.identidades = {} if identidades is None else identidades
        # What the drawing holds beside its objects' own meanings: links
        # drawn where they were (LIBERTADO, INALCANCAVEL).
        self.significados = set()

    def no(self, identidade=None):
        """A new node's name, next in the current series; with identidade
        (what the node stands for: a link's address, an iterator's name) and
        por_identidade, a name of its own, the same in every frame of a
        film, so that the film keeps the node where it was."""
        if identidade is not None and self.por_identidade:
            numero = self.identidades.setdefault(repr(identidade), len(self.identidades) + 1)
            return "%s_%d" % (self.prefixo, numero)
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

    def poe(self, item):
        """Adds item to the group open."""
        self._abertos[-1].append(item)
        return item

    def _no(self, no, *pares):
        self.poe(No(no, _atributos(*pares)))
        return no

    def _aresta(self, de, para, *pares, porta_de=(), porta_para=()):
        # Its ends by their nodes' ids alone: ports are the arrow's own.
        assert ":" not in de + para, (de, para)
        self.poe(Aresta(de, para, _atributos(*pares), tuple(porta_de), tuple(porta_para)))

    def abre(self, nome, *declaracoes):
        """Opens the cluster (or subgraph) nome, its own statements
        declaracoes."""
        grupo = self.poe(Grupo(nome, list(declaracoes)))
        self._abertos.append(grupo.itens)

    def fecha(self):
        self._abertos.pop()

    @property
    def linhas(self):
        """The drawing's DOT lines so far."""
        return self.cena.cabecalho() + self.cena.linhas()

    def texto(self):
        """The drawing, ended, as DOT."""
        return self.cena.dot()

    # Placement.

    def mesma_linha(self, nos, de_quadros=False):
        """The nodes nos side by side, across the rows of a left-to-right
        drawing; de_quadros, a call's frames."""
        self.poe(Mesma(list(nos), de_quadros))

    def fila(self, nos):
        """The nodes nos in a row, in this order, by invisible edges."""
        self.poe(Fila(list(nos)))

    def cadeia(self, nos):
        """The nodes nos one after the other, by invisible arrows."""
        self.poe(Cadeia(list(nos)))

    def invisivel(self, no):
        """A node that takes no room: a column a row does not have."""
        self._no(no, ("label", '""'), ("width", 0), ("height", 0), ("style", "invis"))

    # Words.

    def palavras(self, texto, cor, tamanho=None, no=None):
        """A node of words in cor (a colour of paleta), of the size tamanho
        (None: the drawing's); a new node unless no is given.  Returns the
        node."""
        return self._no(no or self.no(), ("label", texto_dot(texto)), ("fontcolor", cor),
                        ("fontsize", tamanho))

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
        self._no(no, ("label", tabela([
            '<TR><TD BGCOLOR="%s"><B>%s</B></TD></TR>' % (paleta.FUNDO_DO_TITULO, html(titulo)),
            '<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (paleta.DANO, html(erro))],
            paleta.DANO)))

    def registo_da_lista(self, no, titulo, contagem, estado_da_contagem, grupo=None,
                         mudou=False):
        """A list's record: its name, its count (in its state), and the
        ports ei and ef of its two pointers."""
        self._no(no, ("group", grupo), ("label", tabela([
            '<TR><TD><B>%s</B></TD></TR>' % html(titulo),
            '<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (
                paleta.cor(estado_da_contagem, paleta.TEXTO), html(contagem)),
            '<TR><TD PORT="ei" ALIGN="LEFT">elo_inicial</TD></TR>',
            '<TR><TD PORT="ef" ALIGN="LEFT">elo_final</TD></TR>'])),
            ("class", _CLASSE_DA_MUDANCA if mudou else None))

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
        self._no(no, ("group", grupo), ("label", tabela([
            '<TR><TD PORT="a"><FONT POINT-SIZE="9">anterior</FONT></TD>%s'
            '<TD PORT="s"><FONT POINT-SIZE="9">seguinte</FONT></TD></TR>' % celula],
            paleta.cor(estado, paleta.TEXTO))),
            ("class", _CLASSE_DA_MUDANCA if estado == MUDOU or item_mudou else None))

    def libertado(self, no, texto="freed"):
        """Where a link gone since the stage before was, and texto: freed,
        or no longer reachable."""
        self.significados.add(LIBERTADO if texto == "freed" else INALCANCAVEL)
        self._no(no, ("label", tabela(
            ['<TR><TD BORDER="1" STYLE="dashed" COLOR="%s"><FONT COLOR="%s">%s</FONT></TD>'
             '</TR>' % (paleta.LIBERTADO, paleta.LIBERTADO, html(texto).replace("\n", "<BR/>"))])),
            ("class", _CLASSE_DA_MUDANCA))

    def registo(self, no, linhas, estado=CERTO, mudou=False, cor=None, classe=None):
        """A record of the rows linhas, its border in the colour of
        estado (or, as it should be, cor if given); classe, an SVG class
        of its own (a stack's array is ARRAY_DA_PILHA)."""
        classes = " ".join(c for c in ("mudou" if mudou else None, classe) if c)
        self._no(no, ("label", tabela(linhas, paleta.cor(estado, cor or paleta.TEXTO))),
                 ("class", '"%s"' % classes if classes else None))

    # Pointers.

    def ponteiro(self, no, campo, destino, estado, restringe=False):
        """The arrow of the link no's field campo (SEGUINTE or ANTERIOR) to
        the node destino, in the colour of estado; only an arrow that
        restringe places the nodes (dot's constraint)."""
        self._aresta(no, destino, ("color", paleta.cor(estado, _cor_do_campo(campo))),
                     ("style", "dashed" if campo == ANTERIOR else None),
                     *_marca(estado), ("constraint", None if restringe else "false"),
                     porta_de=(campo, _LADO[campo]), porta_para=(_CHEGADA[campo],))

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
        self._aresta(nulo, no, ("color", paleta.cor(estado, paleta.SETA_ANTERIOR)),
                     ("dir", "back"), ("style", "dashed"), *_marca(estado),
                     porta_para=(campo, _LADO[campo]))

    def ponteiro_do_objeto(self, no, porto, destino, estado=CERTO, porto_do_destino=None,
                           restringe=False):
        """The arrow of a list's or a stack's pointer, from its record's
        port to destino (at the west side of its port porto_do_destino, if
        given)."""
        self._aresta(no, destino, ("color", paleta.cor(estado, paleta.SETA_DO_OBJETO)),
                     ("constraint", None if restringe else "false"), porta_de=(porto,),
                     porta_para=(porto_do_destino, "w") if porto_do_destino else ())

    # Iterators.

    def iterador(self, rotulo, constante, estado=CERTO, identidade=None):
        """An iterator's box, labelled rotulo, a const one dashed; in the
        colour of estado; named by identidade if given.  Returns the node."""
        no = self.no(identidade)
        cor = self.cor_do_iterador(constante, estado)
        return self._no(no, ("label", texto_dot(rotulo)), ("shape", "box"),
                        ("style", '"rounded%s"' % (",dashed" if constante else "")), ("color", cor),
                        ("fontcolor", cor), ("class", _CLASSE_DA_MUDANCA if estado == MUDOU
                                             else None))

    @staticmethod
    def cor_do_iterador(constante, estado=CERTO):
        return paleta.cor(estado, paleta.ITERADOR_CONSTANTE if constante else paleta.ITERADOR)

    def seta(self, de, para, porta_para=(), **atributos):
        """An arrow from de to para (at its port and side porta_para, if
        given), of DOT's attributes (a colour, one of paleta), in the order
        given."""
        self._aresta(de, para, *atributos.items(), porta_para=porta_para)

    def seta_do_quadro(self, no, porto, destino, estado):
        """The arrow of a frame's row (its port porto) to destino, from the
        row's middle, in the colour of estado; it places nothing."""
        self._aresta(no, destino, ("color", paleta.cor(estado, paleta.SETA_DO_QUADRO)),
                     ("tailclip", "false"), ("constraint", "false"), ("arrowsize", "0.6"),
                     *_marca(estado), porta_de=(porto, "c"))


def _marca(estado):
    """The attributes of an arrow changed since the stage before."""
    return (("class", _CLASSE_DA_MUDANCA), ("penwidth", "1.6")) if estado == MUDOU else ()
