"""Drawings: Graphviz DOT of lists, their iterators and stacks, as memory
holds them, for the debuggers' desenha and filma commands.  Desenho holds
what one drawing shows, in the order given; the drawing is made by the
modules beside this one:

    leitura          what is read of memory: the objects (desenha_objeto),
                     a list's chain
    lista_desenhada  a list and its iterators, its damage, an edit in progress
    pilha_desenhada  a stack, and what differs from it a stage before
    sequencia        stages as one picture, or one stage as a film's frame
    dot, paleta      the DOT writer, its shapes and its colours by meaning
    graphviz         dot run on the text: a file, or SVG for a film
    comando_desenha  the command's words

Deterministic: nodes are numbered in the order they are drawn, and no
address of the program appears but a wrong one."""

from .comando_desenha import USO, argumentos_de_desenha
from .dot import Escritor
from .graphviz import corre_dot, escreve_desenho, svg_de_dot
from .leitura import ITERADORES, desenha_objeto
from .lista_desenhada import desenha_lista
from .pilha_desenhada import desenha_pilha
from .quadro import aponta_os_iteradores, desenha_ao_lado
from .sequencia import Sequencia

# The names the adapters, filme and the tests take from here.
__all__ = ["Desenho", "ITERADORES", "Sequencia", "USO", "argumentos_de_desenha", "corre_dot",
           "desenha_objeto", "escreve_desenho", "svg_de_dot"]


class Desenho:
    """What desenha draws: lists, iterators in them, and stacks, each named
    by the expressions that named it, in the order given."""

    def __init__(self):
        self.objetos = []     # ("lista", dict) or ("pilha", dict), in order
        self.iteradores = []  # (label, class, key of its list, link)
        self.enderecos_dos_iteradores = {}  # label -> the iterator's own address, where known
        self.elos = []        # links named by a pointer: dicts of rotulos, chave, campos
        self.quadros = []     # the frames beside: (function, rows of quadro.linhas_do_quadro)

    def elo(self, rotulo, endereco, campos):
        """The link at endereco, named by rotulo: its (anterior, item
        text, seguinte), or None where it cannot be read."""
        for dados in self.elos:
            if dados["chave"] == endereco:
                dados["rotulos"].append(rotulo)
                return
        self.elos.append({"rotulos": [rotulo], "chave": endereco, "campos": campos})

    def lista(self, rotulo, chave, cadeia, erro=None, constante=False, edicao=None):
        for tipo, dados in self.objetos:
            if tipo == "lista" and chave is not None and dados["chave"] == chave:
                # A list brought in by an iterator takes its own names.
                if rotulo.startswith("the list of ") or rotulo in dados["rotulos"]:
                    return
                if dados["rotulos"][0].startswith("the list of "):
                    dados["rotulos"][0] = rotulo
                else:
                    dados["rotulos"].append(rotulo)
                return
        self.objetos.append(("lista", {"rotulos": [rotulo], "chave": chave, "cadeia": cadeia,
                                       "erro": erro, "constante": constante,
                                       "edicao": edicao}))

    def iterador(self, rotulo, classe, chave_da_lista, elo, endereco=None):
        """The iterator at endereco (None where unknown), named rotulo: one
        already drawn at that address (a caller's, passed by reference)
        takes the name too."""
        for k, (outro, *resto) in enumerate(self.iteradores):
            if endereco is not None and self.enderecos_dos_iteradores.get(outro) == endereco:
                if rotulo not in outro.split(", "):
                    self.iteradores[k] = (outro + ", " + rotulo, *resto)
                    self.enderecos_dos_iteradores[outro + ", " + rotulo] = \
                        self.enderecos_dos_iteradores.pop(outro)
                return
        if endereco is not None:
            self.enderecos_dos_iteradores[rotulo] = endereco
        self.iteradores.append((rotulo, classe, chave_da_lista, elo))

    def enderecos(self):
        """The addresses of the objects drawn: lists, stacks, links held by
        pointers, iterators (where known)."""
        return {dados["chave"] for _, dados in self.objetos} | \
            {dados["chave"] for dados in self.elos} | set(self.enderecos_dos_iteradores.values())

    def rotulos(self):
        """The names the objects drawn go by."""
        return {rotulo for _, dados in self.objetos for rotulo in dados["rotulos"]} | \
            {rotulo for dados in self.elos for rotulo in dados["rotulos"]} | \
            {rotulo for rotulo, *_ in self.iteradores}

    def pilha(self, rotulo, chave, campos, item=None, erro=None):
        for tipo, dados in self.objetos:
            if tipo == "pilha" and chave is not None and dados["chave"] == chave:
                dados["rotulos"].append(rotulo)
                return
        self.objetos.append(("pilha", {"rotulos": [rotulo], "chave": chave, "campos": campos,
                                       "item": item, "erro": erro}))

    def dot(self):
        escritor = Escritor()
        # dot stacks the clusters of a left-to-right drawing from the bottom
        # up, in the order they come: the last given comes first, so that
        # they read from the top in the order given.
        for indice, (tipo, dados) in reversed(list(enumerate(self.objetos))):
            if tipo == "lista":
                desenha_lista(escritor, indice, dados, self.iteradores)
            else:
                desenha_pilha(escritor, "cluster_%d" % indice, dados)
        aponta_os_iteradores(escritor, self.enderecos_dos_iteradores)
        desenha_ao_lado(escritor, self.elos, self.quadros)
        return escritor.texto()
