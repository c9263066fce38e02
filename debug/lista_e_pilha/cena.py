"""A drawing as a scene: its nodes, their arrows and what places them (a
row in order, nodes side by side, an invisible chain), in groups that
nest, each node and arrow a record named by a stable id.  The drawings
are built as scenes (dot.Escritor), a film's layout works on them by id
(disposicao), and DOT is written once, from the scene, when Graphviz is
run."""

from dataclasses import dataclass, field, replace
from typing import Dict, List, Tuple, Union


@dataclass
class No:
    """A node: its id and its DOT attributes in order (values written as
    DOT takes them: a label quoted or HTML-like)."""
    id: str
    atributos: Dict[str, str]

    def dot(self):
        return "%s [%s];" % (self.id, _atributos(self.atributos))

    @property
    def visivel(self):
        return self.atributos.get("style") != "invis"

    def tem_classe(self, classe):
        return classe in self.atributos.get("class", "").strip('"').split()


@dataclass
class Aresta:
    """An arrow from the node de (at its port and corner, porta_de: ("s",
    "ne"), or () for the node's edge) to para (porta_para)."""
    de: str
    para: str
    atributos: Dict[str, str]
    porta_de: Tuple[str, ...] = ()
    porta_para: Tuple[str, ...] = ()

    @property
    def chave(self):
        """What tells this arrow from another: its ends and ports."""
        return (self.de, self.porta_de, self.para, self.porta_para)

    @property
    def restringe(self):
        """Whether the arrow places its ends (dot's constraint)."""
        return self.atributos.get("constraint") != "false"

    def dot(self):
        return "%s%s -> %s%s [%s];" % (self.de, "".join(":" + p for p in self.porta_de), self.para,
                                       "".join(":" + p for p in self.porta_para),
                                       _atributos(self.atributos))


@dataclass
class Fila:
    """Nodes in a row, in this order (invisible, heavy arrows)."""
    nos: List[str]

    def dot(self):
        return "%s [style=invis, weight=10];" % " -> ".join(self.nos)


@dataclass
class Cadeia:
    """Nodes one after the other by invisible arrows: a call's frames below
    their callee's."""
    nos: List[str]

    def dot(self):
        return "%s [style=invis];" % " -> ".join(self.nos)


@dataclass
class Mesma:
    """Nodes side by side, across the rows (one rank); de_quadros, those of
    a call's frames."""
    nos: List[str]
    de_quadros: bool = False

    def dot(self):
        return "{ rank=same; %s; }" % "; ".join(self.nos)


@dataclass
class Grupo:
    """A subgraph (a cluster where its name says so), its own statements
    (its label, its style) and its items."""
    nome: str
    declaracoes: List[str]
    itens: list = field(default_factory=list)


Item = Union[No, Aresta, Fila, Cadeia, Mesma, Grupo]


def _atributos(atributos):
    return ", ".join("%s=%s" % par for par in atributos.items())


# The first lines of every drawing: its layout and fonts, as
# (statement, attributes).
GRAFO = {"rankdir": "LR", "bgcolor": "white", "fontname": '"Helvetica"', "nodesep": "0.25",
         "ranksep": "0.35", "newrank": "true"}
NOS = {"fontname": '"Helvetica"', "fontsize": "13", "shape": "plaintext"}
ARESTAS = {"fontname": '"Helvetica"', "fontsize": "10", "arrowsize": "0.7"}


@dataclass
class Cena:
    """A whole drawing: the graph's, nodes' and arrows' defaults, and its
    items; rotulo, the graph's own label (a key below it) and its
    attributes."""
    itens: list = field(default_factory=list)
    grafo: Dict[str, str] = field(default_factory=lambda: dict(GRAFO))
    nos: Dict[str, str] = field(default_factory=lambda: dict(NOS))
    arestas: Dict[str, str] = field(default_factory=lambda: dict(ARESTAS))
    # Graph attributes set after the items (the root's label: no cluster
    # before it takes it as its own).
    fim: Dict[str, str] = field(default_factory=dict)

    def cabecalho(self):
        return ["digraph lista_e_pilha {", "  graph [%s];" % _atributos(self.grafo),
                "  node [%s];" % _atributos(self.nos), "  edge [%s];" % _atributos(self.arestas)]

    def linhas(self, molduras=True):
        """The DOT lines of the items, each group's indented; without
        molduras, a cluster is a plain subgraph."""
        saida = []

        def escreve(itens, nivel):
            for item in itens:
                if isinstance(item, Grupo):
                    nome = item.nome if molduras or not item.nome.startswith("cluster") else ""
                    saida.append("  " * nivel + "subgraph %s{" % (nome + " " if nome else ""))
                    saida.extend("  " * (nivel + 1) + d for d in item.declaracoes)
                    escreve(item.itens, nivel + 1)
                    saida.append("  " * nivel + "}")
                else:
                    saida.append("  " * nivel + item.dot())
        escreve(self.itens, 1)
        return saida

    def dot(self, molduras=True):
        """The drawing's DOT text."""
        fim = ["  graph [%s];" % _atributos(self.fim)] if self.fim else []
        return "\n".join(self.cabecalho() + self.linhas(molduras) + fim + ["}"]) + "\n"

    def todos(self):
        """Every item but the groups, in order, those of the groups in
        their place."""
        def percorre(itens):
            for item in itens:
                if isinstance(item, Grupo):
                    yield from percorre(item.itens)
                else:
                    yield item
        return list(percorre(self.itens))

    def nos_da_cena(self):
        """The nodes, in order: {id: No}, each id's first statement."""
        nos = {}
        for item in self.todos():
            if isinstance(item, No) and item.id not in nos:
                nos[item.id] = item
        return nos

    def do_tipo(self, *tipos):
        return [item for item in self.todos() if isinstance(item, tipos)]

    def plana(self, itens=None, **grafo):
        """The scene with its groups opened (their items in place, their
        own statements dropped) and with the graph's attributes grafo
        added; with itens, those items instead."""
        return Cena(list(self.todos() if itens is None else itens), {**self.grafo, **grafo},
                    dict(self.nos), dict(self.arestas))


def com_atributos(no, **atributos):
    """A copy of the node no with atributos added (or replaced)."""
    return replace(no, atributos={**no.atributos, **atributos})



# The SVG class of what changed since the stage before.
MUDOU = "mudou"


def marcada(cena):
    """Whether the scene draws anything as changed (of the class mudou)."""
    return any(MUDOU in item.atributos.get("class", "").strip('"').split()
               for item in cena.todos() if isinstance(item, (No, Aresta)))
