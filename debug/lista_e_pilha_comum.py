# What the debuggers' scripts for ListaDeDouble, its iterators and
# PilhaDeInt share, whichever debugger reads the memory: the walk of a
# list's chain, bounded by what is shown, with its checks; an iterator's
# position; the checks of a stack; and the words of their diagnoses.
#
# Each debugger's script gives a Leitor, which reads a pointer and a double
# at an address of the program and raises Danificado where the memory
# cannot be read, and the offsets of the link's fields.  The gdb script,
# where a program carries it, carries this module's text before its own.

# The most links any walk follows, where nothing else bounds it (gdb's
# "print elements" set to unlimited, an iterator far down its list).
LIMITE_DE_ELOS = 1000000


class Danificado(Exception):
    """What is wrong with an object that cannot be shown by its items."""


class ListaDanificada(Danificado):
    """What is wrong with the list an iterator stands in."""


class Leitor:
    """Reads the program's memory; each debugger's script gives its own."""

    def ponteiro(self, endereco):
        raise NotImplementedError

    def real(self, endereco):
        raise NotImplementedError


class Cadeia:
    """A list's chain as read from memory: its count, its two sentinels'
    addresses, and the link's field offsets (anterior, seguinte, item)."""

    def __init__(self, leitor, numero_de_itens, elo_inicial, elo_final,
                 deslocamento_anterior, deslocamento_seguinte,
                 deslocamento_item):
        self.leitor = leitor
        self.numero_de_itens = numero_de_itens
        self.elo_inicial = elo_inicial
        self.elo_final = elo_final
        self.deslocamento_anterior = deslocamento_anterior
        self.deslocamento_seguinte = deslocamento_seguinte
        self.deslocamento_item = deslocamento_item

    def seguinte(self, elo):
        return self.leitor.ponteiro(elo + self.deslocamento_seguinte)

    def anterior(self, elo):
        return self.leitor.ponteiro(elo + self.deslocamento_anterior)

    def item(self, elo):
        return self.leitor.real(elo + self.deslocamento_item)


class Percurso:
    """A walk of a chain from the front, as far as asked, checking each
    link as the list's invariant does.  elos holds the item links walked;
    erro, the first damage found (None while none is); completo, whether
    the walk reached the final sentinel after exactly the count of items
    and found it linked back, so that the whole chain holds.

    Null and unreadable links are found before the count is judged: a
    count larger than the chain that can be walked is damage, found where
    the chain ends.  A walk that stops short of the count sees nothing past
    where it stopped (a cycle there, for one)."""

    def __init__(self, cadeia):
        self.cadeia = cadeia
        self.elos = []
        self.erro = None
        self.completo = False
        self._vistos = set()
        self._seguinte = None
        try:
            if cadeia.elo_inicial == 0 or cadeia.elo_final == 0:
                raise Danificado("null sentinel")
            if cadeia.numero_de_itens < 0:
                raise Danificado("negative numero_de_itens")
            self._vistos.add(cadeia.elo_inicial)
            self._seguinte = cadeia.seguinte(cadeia.elo_inicial)
        except Danificado as erro:
            self.erro = str(erro)

    def ate(self, quantos):
        """Walks on until quantos items are walked (at most the count and
        LIMITE_DE_ELOS), or the walk ends or finds damage; returns self."""
        cadeia = self.cadeia
        quantos = min(quantos, cadeia.numero_de_itens, LIMITE_DE_ELOS)
        try:
            while self.erro is None and len(self.elos) < quantos:
                k = len(self.elos)
                elo = self._seguinte
                if elo == 0:
                    raise Danificado("null link after %d items" % k)
                if elo == cadeia.elo_final:
                    raise Danificado("elo_final after %d items, not %d"
                                     % (k, cadeia.numero_de_itens))
                if elo in self._vistos:
                    raise Danificado("a cycle after %d items" % k)
                anterior = self.elos[-1] if self.elos else cadeia.elo_inicial
                if cadeia.anterior(elo) != anterior:
                    raise Danificado("broken back pointer at item %d" % (k + 1))
                self._vistos.add(elo)
                self.elos.append(elo)
                self._seguinte = cadeia.seguinte(elo)
            if (self.erro is None and not self.completo
                    and len(self.elos) == cadeia.numero_de_itens):
                self._fecha()
        except Danificado as erro:
            self.erro = str(erro)
        return self

    def _fecha(self):
        cadeia = self.cadeia
        n = cadeia.numero_de_itens
        if self._seguinte != cadeia.elo_final:
            if self._seguinte == 0:
                raise Danificado("null link after %d items" % n)
            raise Danificado(
                "no elo_final after %d items (a cycle or a wrong count)" % n)
        ultimo = self.elos[-1] if self.elos else cadeia.elo_inicial
        if cadeia.anterior(cadeia.elo_final) != ultimo:
            raise Danificado("broken back pointer at elo_final")
        self.completo = True

    def inteiro(self):
        """Walks the whole chain, as the list's invariant does (up to
        LIMITE_DE_ELOS links); returns self."""
        self.ate(self.cadeia.numero_de_itens)
        if self.erro is None and not self.completo:
            self.erro = ("too long to check: over %d links" % LIMITE_DE_ELOS)
        return self

    def itens(self):
        """The item links from the front, lazily: those walked, then on
        as they are asked for, until the count or the first damage."""
        k = 0
        while True:
            if k == len(self.elos):
                self.ate(k + 1)
                if k == len(self.elos):
                    return
            yield self.elos[k]
            k += 1


def posicao(cadeia, elo, limite):
    """Where the link elo stands in its chain: "inicio", "fim", or its
    1-based index among the items, with the walk that found it.  The
    chain is checked to limite items (its damage there is the iterator's)
    and as far as the link, not further.  Raises Danificado."""
    percurso = Percurso(cadeia).ate(limite)
    if percurso.erro is not None:
        raise ListaDanificada(percurso.erro)
    if elo == cadeia.elo_inicial:
        return "inicio", percurso
    if elo == cadeia.elo_final:
        return "fim", percurso
    for indice, elo_do_item in enumerate(percurso.itens()):
        if elo_do_item == elo:
            return indice + 1, percurso
    if percurso.erro is not None:
        raise ListaDanificada(percurso.erro)
    raise Danificado("a link not in its list")


def erro_da_pilha(capacidade, altura, itens, capacidade_inicial):
    """What is wrong with a stack of these members, or None."""
    if capacidade < capacidade_inicial:
        return "capacidade_actual below %d" % capacidade_inicial
    if not 0 <= altura <= capacidade:
        return "numero_de_itens outside 0 to capacidade_actual"
    if itens == 0:
        return "null itens"
    return None


def diagnostico(erro, funcao, classe, da_lista=False):
    """The words for what is wrong with an object of classe (or, da_lista,
    with the list an iterator stands in), read while the program stands in
    funcao (the selected frame's, or None): inside a member of the class
    itself, where an edit may be half done, the invariant not holding is no
    sign of damage."""
    dentro = bool(funcao) and funcao.startswith(classe + "::") and \
        not funcao.startswith(classe + "::Iterador")
    if dentro:
        return "%sinvariant not holding inside %s, as during an edit: %s" % (
            "its list's " if da_lista else "", funcao.split("(")[0], erro)
    return "%s: %s" % ("its list is damaged" if da_lista else "damaged", erro)


def membros_crus(pares):
    """{name = value, ...}, for the raw members of a damaged object."""
    return "{" + ", ".join("%s = %s" % par for par in pares) + "}"


def falha(membro, expressao, porque=None):
    """The error of a member called from the debugger whose check would
    fail in the program: it names the member and the check."""
    texto = '%s: "%s" does not hold' % (membro, expressao)
    if porque:
        texto += " (%s)" % porque
    return texto
