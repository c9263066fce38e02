# gdb pretty-printers for ListaDeDouble, its two iterators and PilhaDeInt.
#
#   (gdb) print lista
#   $1 = ListaDeDouble of length 3 = {1.5, 2.5, 3.5}
#   (gdb) print i
#   $2 = Iterador at item 2 of 3 = 2.5
#   (gdb) print pilha
#   $3 = PilhaDeInt of height 2, capacity 32 = {7, 8}
#
# Loaded by gdb's auto-load from the programs that link the libraries (they
# carry this script in their .debug_gdb_scripts section), or by hand:
#
#   (gdb) source /path/to/share/lista_e_pilha/lista_e_pilha_gdb.py
#
# The items are the array children of the value, so IDEs that drive gdb show
# them as an expandable array, and gdb's "print elements" limit applies.
# Every walk is bounded, and a damaged or not yet constructed object (a
# garbage count, a cycle, a null link, memory that cannot be read) is
# printed as damaged, with its raw members, instead of hanging or raising.

import gdb
import gdb.printing

# The most links any walk follows.  Past it a chain is taken for damaged.
LIMITE_DE_ELOS = 1000000


class Danificado(Exception):
    """What is wrong with an object that cannot be shown by its items."""


class LongaDemais(Exception):
    """A list whose count is past the links a walk follows."""


def _membros_crus(valor, nomes):
    partes = []
    for nome in nomes:
        try:
            partes.append("%s = %s" % (nome, valor[nome].format_string(raw=True)))
        except gdb.error:
            partes.append("%s = <unreadable>" % nome)
    return "{" + ", ".join(partes) + "}"


def _elos_da_lista(lista):
    """The item links of lista, front to back, after checking its whole
    chain: the count, every link reachable, every back pointer, and the
    final sentinel after exactly the count of items."""
    try:
        n = int(lista["numero_de_itens"])
        inicial = lista["elo_inicial"]
        final = lista["elo_final"]
        if n < 0:
            raise Danificado("negative numero_de_itens")
        if n > LIMITE_DE_ELOS:
            raise LongaDemais(
                "too long to walk: over %d links" % LIMITE_DE_ELOS)
        if int(inicial) == 0 or int(final) == 0:
            raise Danificado("null sentinel")
        elos = []
        vistos = {int(inicial)}
        anterior = inicial
        elo = inicial["seguinte"]
        while len(elos) != n:
            if int(elo) == 0:
                raise Danificado("null link after %d items" % len(elos))
            if int(elo) in vistos:
                raise Danificado("a cycle after %d items" % len(elos))
            vistos.add(int(elo))
            if int(elo) == int(final):
                raise Danificado(
                    "elo_final after %d items, not %d" % (len(elos), n))
            if int(elo["anterior"]) != int(anterior):
                raise Danificado(
                    "broken back pointer at item %d" % (len(elos) + 1))
            elos.append(elo)
            anterior = elo
            elo = elo["seguinte"]
        if int(elo) != int(final):
            raise Danificado(
                "no elo_final after %d items (a cycle or a wrong count)" % n)
        if int(final["anterior"]) != int(anterior):
            raise Danificado("broken back pointer at elo_final")
        return elos
    except gdb.MemoryError as erro:
        raise Danificado("unreadable memory (%s)" % erro)


_MEMBROS_DA_LISTA = ("numero_de_itens", "elo_inicial", "elo_final")


class ImpressorDeLista:
    """ListaDeDouble of length N = {items}."""

    def __init__(self, valor):
        self.valor = valor
        self.elos = []
        self.erro = None
        try:
            self.elos = _elos_da_lista(valor)
        except Danificado as erro:
            self.erro = "damaged: %s" % erro
        except LongaDemais as erro:
            self.erro = str(erro)

    def to_string(self):
        if self.erro is not None:
            return "ListaDeDouble (%s) %s" % (
                self.erro, _membros_crus(self.valor, _MEMBROS_DA_LISTA))
        return "ListaDeDouble of length %d" % len(self.elos)

    def children(self):
        for indice, elo in enumerate(self.elos):
            yield "[%d]" % indice, elo["item"]

    def display_hint(self):
        return "array"


class ImpressorDeIterador:
    """Iterador at item K of N = value, at inicio(), or at fim()."""

    _MEMBROS = ("lista_associada", "elo_do_item_referenciado")

    def __init__(self, valor, nome):
        self.valor = valor
        self.nome = nome

    def to_string(self):
        try:
            lista = self.valor["lista_associada"]
            elo = self.valor["elo_do_item_referenciado"]
            if int(lista) == 0:
                raise Danificado("null lista_associada")
            lista = lista.dereference()
            if int(elo) == int(lista["elo_inicial"]):
                return "%s at inicio()" % self.nome
            if int(elo) == int(lista["elo_final"]):
                return "%s at fim()" % self.nome
            elos = _elos_da_lista(lista)
            for indice, item in enumerate(elos):
                if int(item) == int(elo):
                    return "%s at item %d of %d = %s" % (
                        self.nome, indice + 1, len(elos),
                        item["item"].format_string())
            raise Danificado("a link not in its list")
        except Danificado as erro:
            return "%s (damaged: %s) %s" % (
                self.nome, erro, _membros_crus(self.valor, self._MEMBROS))
        except LongaDemais as erro:
            return "%s (%s) %s" % (
                self.nome, erro, _membros_crus(self.valor, self._MEMBROS))
        except gdb.MemoryError as erro:
            return "%s (damaged: unreadable memory (%s)) %s" % (
                self.nome, erro, _membros_crus(self.valor, self._MEMBROS))


class ImpressorDePilha:
    """PilhaDeInt of height N, capacity C = {items, bottom to top}."""

    _MEMBROS = ("capacidade_actual", "itens", "numero_de_itens")
    _CAPACIDADE_INICIAL = 32

    def __init__(self, valor):
        self.valor = valor
        self.erro = None
        self.altura = 0
        try:
            self.capacidade = int(valor["capacidade_actual"])
            self.altura = int(valor["numero_de_itens"])
            self.itens = valor["itens"]
            if self.capacidade < self._CAPACIDADE_INICIAL:
                self.erro = "capacidade_actual below 32"
            elif not 0 <= self.altura <= self.capacidade:
                self.erro = "numero_de_itens outside 0 to capacidade_actual"
            elif int(self.itens) == 0:
                self.erro = "null itens"
            elif self.altura > 0:
                # The array must be readable to its top item.
                self.itens[self.altura - 1].fetch_lazy()
        except gdb.MemoryError as erro:
            self.erro = "unreadable memory (%s)" % erro
        if self.erro is not None:
            self.altura = 0

    def to_string(self):
        if self.erro is not None:
            return "PilhaDeInt (damaged: %s) %s" % (
                self.erro, _membros_crus(self.valor, self._MEMBROS))
        return "PilhaDeInt of height %d, capacity %d" % (
            self.altura, self.capacidade)

    def children(self):
        for indice in range(self.altura):
            yield "[%d]" % indice, self.itens[indice]

    def display_hint(self):
        return "array"


def impressores():
    colecao = gdb.printing.RegexpCollectionPrettyPrinter("lista_e_pilha")
    colecao.add_printer("ListaDeDouble", "^ListaDeDouble$", ImpressorDeLista)
    colecao.add_printer(
        "ListaDeDouble::Iterador", "^ListaDeDouble::Iterador$",
        lambda valor: ImpressorDeIterador(valor, "Iterador"))
    colecao.add_printer(
        "ListaDeDouble::IteradorConstante", "^ListaDeDouble::IteradorConstante$",
        lambda valor: ImpressorDeIterador(valor, "IteradorConstante"))
    colecao.add_printer("PilhaDeInt", "^PilhaDeInt$", ImpressorDePilha)
    return colecao


# For the objfile that carries this script, or for every objfile when it is
# sourced; loading it again replaces the earlier registration.
gdb.printing.register_pretty_printer(
    gdb.current_objfile(), impressores(), replace=True)
