"""The walk of a list's chain, bounded by what is shown, with the checks of
the list's invariant; an iterator's position; the checks of a stack."""

from . import textos
from .memoria import Danificado, ListaDanificada

# The most links any walk follows, where nothing else bounds it (gdb's
# "print elements" set to unlimited, an iterator far down its list).
LIMITE_DE_ELOS = 1000000


class Cadeia:
    """A list's chain as read from memory: its count, its two sentinels'
    addresses, and the link's field offsets (anterior, seguinte, item)."""

    def __init__(self, memoria, numero_de_itens, elo_inicial, elo_final,
                 deslocamento_anterior, deslocamento_seguinte,
                 deslocamento_item):
        self.memoria = memoria
        self.numero_de_itens = numero_de_itens
        self.elo_inicial = elo_inicial
        self.elo_final = elo_final
        self.deslocamento_anterior = deslocamento_anterior
        self.deslocamento_seguinte = deslocamento_seguinte
        self.deslocamento_item = deslocamento_item

    def seguinte(self, elo):
        return self.memoria.ponteiro(elo + self.deslocamento_seguinte)

    def anterior(self, elo):
        return self.memoria.ponteiro(elo + self.deslocamento_anterior)

    def item(self, elo):
        return self.memoria.real(elo + self.deslocamento_item)


class Percurso:
    """A walk of a chain from the front, as far as asked, checking each
    link as the list's invariant does.  elos holds the item links walked;
    erro, the first damage found (None while none is); completo, whether
    the walk reached the final sentinel after exactly the count of items
    and found it linked back, so that the whole chain holds; incompleto,
    whether a walk of the whole chain stopped at LIMITE_DE_ELOS, no damage
    seen: a long list, not a damaged one.

    Null and unreadable links are found before the count is judged: a
    count larger than the chain that can be walked is damage, found where
    the chain ends.  A walk that stops short of the count sees nothing past
    where it stopped (a cycle there, for one).

    Percurso.feitos counts the walks begun, for the tests that hold a
    display to one walk."""

    feitos = 0

    def __init__(self, cadeia):
        Percurso.feitos += 1
        self.cadeia = cadeia
        self.elos = []
        self.erro = None
        self.completo = False
        self.incompleto = False
        self._vistos = set()
        self._seguinte = None
        try:
            if cadeia.elo_inicial == 0 or cadeia.elo_final == 0:
                raise Danificado(textos.SENTINELA_NULA)
            if cadeia.numero_de_itens < 0:
                raise Danificado(textos.CONTAGEM_NEGATIVA)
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
                    raise Danificado(textos.ELO_NULO % k)
                if elo == cadeia.elo_final:
                    raise Danificado(textos.ELO_FINAL_CEDO % (k, cadeia.numero_de_itens))
                if elo in self._vistos:
                    raise Danificado(textos.CICLO % k)
                anterior = self.elos[-1] if self.elos else cadeia.elo_inicial
                if cadeia.anterior(elo) != anterior:
                    raise Danificado(textos.ANTERIOR_ERRADO % (k + 1))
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
                raise Danificado(textos.ELO_NULO % n)
            raise Danificado(textos.SEM_ELO_FINAL % n)
        ultimo = self.elos[-1] if self.elos else cadeia.elo_inicial
        if cadeia.anterior(cadeia.elo_final) != ultimo:
            raise Danificado(textos.ANTERIOR_DO_FINAL_ERRADO)
        self.completo = True

    def todo(self):
        """Walks the whole chain, as the list's invariant does (up to
        LIMITE_DE_ELOS links); returns self."""
        self.ate(self.cadeia.numero_de_itens)
        if self.erro is None and not self.completo:
            self.incompleto = True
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
    """Where the link elo stands in its chain: "inicio", "fim", its 1-based
    index among the items, or "alem" when it is neither among the first
    limite items nor among the last limite, with the walk from the front.
    The chain is checked to limite items from the front (its damage there
    is the iterator's), and its back pointers to limite links from the
    back; a link is not in its list only where the whole chain was walked.
    Raises Danificado."""
    percurso = Percurso(cadeia).ate(limite)
    if percurso.erro is not None:
        raise ListaDanificada(percurso.erro)
    if elo == cadeia.elo_inicial:
        return "inicio", percurso
    if elo == cadeia.elo_final:
        return "fim", percurso
    if elo in percurso.elos:
        return percurso.elos.index(elo) + 1, percurso
    if percurso.completo:
        raise Danificado(textos.FORA_DA_LISTA)
    # From the back, each back pointer checked against its link's seguinte.
    seguinte = cadeia.elo_final
    restantes = cadeia.numero_de_itens - len(percurso.elos)
    for atras in range(1, min(limite, restantes) + 1):
        anterior = cadeia.anterior(seguinte)
        if anterior == 0 or cadeia.seguinte(anterior) != seguinte:
            raise ListaDanificada(textos.TRASEIRO_ERRADO % atras)
        if anterior == elo:
            return cadeia.numero_de_itens - atras + 1, percurso
        seguinte = anterior
    return "alem", percurso


def erro_da_pilha(capacidade, altura, itens, capacidade_inicial):
    """What is wrong with a stack of these members, or None."""
    if capacidade < capacidade_inicial:
        return textos.CAPACIDADE_PEQUENA % capacidade_inicial
    if not 0 <= altura <= capacidade:
        return textos.ALTURA_FORA
    if itens == 0:
        return textos.ITENS_NULOS
    return None
