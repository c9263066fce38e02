"""The members a debugger answers from the program's memory, without
running its code (gdb's xmethods): what each answers and every check it
makes, as the member's own would, the object's invariant first, then the
member's precondition.  A list longer than a walk can check
(LIMITE_DE_ELOS links) is checked that far and answered.

Each member is a function of an Objeto (vista.py) and its arguments (a
Python float for a double, an Objeto for an iterator), giving a number, a
truth value, Item (a double of the program, by its address) or Iterador
(an iterator of the object's list on a link); or raising Falha with the
error to show.

What a walk learns of a list (its verdict, its count, its links) is kept
by the list's address until esquece() is called, which the adapter does
whenever the program runs or its memory may change: an IDE's watches and
hovers of a stop cost one walk of each list between them."""

from collections import namedtuple

from .cadeia import Percurso, posicao
from .classes import ITERADORES, LISTA, PILHA
from .memoria import Danificado
from .textos import falha
from .vista import invariante_da_pilha

Item = namedtuple("Item", "endereco")
Iterador = namedtuple("Iterador", "elo")


def bytes_do_iterador(tamanho, campos, tamanho_do_ponteiro, lista, elo, ordem):
    """The bytes of an iterator of the list at lista on the link at elo,
    as the member would return it: tamanho bytes, its pointers at the
    offsets of campos ([(name, offset)]), in the byte order ordem."""
    dados = bytearray(tamanho)
    for nome, onde in campos:
        numero = lista if nome == "lista_associada" else elo
        dados[onde:onde + tamanho_do_ponteiro] = numero.to_bytes(tamanho_do_ponteiro, ordem)
    return bytes(dados)


class Falha(Exception):
    """A check of the member's that would fail in the program."""


# The walks since esquece(), by the list's address: each a Percurso, or the
# text of why the list could not be read.
_percursos = {}
# The last failure of each member since esquece(), for a debugger that asks
# again for the type alone where a call failed.
falhas = {}


def esquece(*_evento):
    """Forgets every walk: the program ran, or its memory may have changed."""
    _percursos.clear()
    falhas.clear()


def liga(ligar):
    """Has the adapter's ligar(esquece) tie esquece to the debugger's
    events, once however many programs register the queries."""
    if not _ligada:
        ligar(esquece)
        _ligada.append(True)


_ligada = []


def _percurso(membro, lista):
    """The walk of the whole list, whose invariant holds as far as it is
    checked."""
    endereco = lista.endereco()
    percurso = _percursos.get(endereco)
    if percurso is None:
        try:
            percurso = Percurso(lista.cadeia()).todo()
        except Danificado as erro:
            percurso = str(erro)
        if endereco is not None:
            _percursos[endereco] = percurso
    if isinstance(percurso, str):
        raise Falha(falha(membro, "cumpreInvariante()", percurso))
    if percurso.erro is not None:
        raise Falha(falha(membro, "cumpreInvariante()", percurso.erro))
    return percurso


def _comprimento(lista):
    return _percurso("comprimento()", lista).cadeia.numero_de_itens


def _esta_vazia(lista):
    return _percurso("estaVazia()", lista).cadeia.numero_de_itens == 0


def _extremo(membro, primeiro):
    """frente() or tras()."""
    def corpo(lista):
        cadeia = _percurso(membro, lista).cadeia
        if cadeia.numero_de_itens == 0:
            raise Falha(falha(membro, "not estaVazia()"))
        elo = cadeia.seguinte(cadeia.elo_inicial) if primeiro else cadeia.anterior(cadeia.elo_final)
        return Item(elo + cadeia.deslocamento_item)
    return corpo


def _posicao(membro, onde):
    """primeiro(), ultimo(), inicio() or fim(), by onde(chain)."""
    return lambda lista: Iterador(onde(_percurso(membro, lista).cadeia))


def _ocorrencia(membro, primeira):
    """primeiraOcorrenciaDe(item) or ultimaOcorrenciaDe(item): the first
    (last) link whose item equals it, or fim() (inicio()).  Exact equality:
    a NaN matches nothing."""
    def corpo(lista, procurado):
        percurso = _percurso(membro, lista)
        cadeia = percurso.cadeia
        elos = percurso.elos if primeira else reversed(percurso.elos)
        return Iterador(next(
            (e for e in elos if cadeia.memoria.valor_real(e + cadeia.deslocamento_item) == procurado),
            cadeia.elo_final if primeira else cadeia.elo_inicial))
    return corpo


def _altura(membro, pilha):
    # The program's own check reads no item: neither does this one.
    altura, _, erro = invariante_da_pilha(pilha)
    if erro is not None:
        raise Falha(falha(membro, "cumpreInvariante()", erro))
    return altura


def _topo(pilha):
    altura = _altura("topo()", pilha)
    if altura == 0:
        raise Falha(falha("topo()", "not estaVazia()"))
    return Item(pilha.endereco_na_pilha(altura - 1))


def _item_do_iterador(membro):
    def corpo(iterador):
        try:
            cadeia, elo = iterador.iterador()
            # Its checks ask the list for inicio() and fim(), which check the
            # list's invariant first: here as far as a display's bound, at
            # the front and at the back, as the printer does.
            lugar, _ = posicao(cadeia, elo, iterador.limite)
        except Danificado as erro:
            raise Falha(falha(membro, "cumpreInvariante()", str(erro))) from None
        if lugar == "inicio":
            raise Falha(falha(membro, "*this != lista_associada->inicio()"))
        if lugar == "fim":
            raise Falha(falha(membro, "*this != lista_associada->fim()"))
        return Item(elo + cadeia.deslocamento_item)
    return corpo


def _compara(membro, iguais):
    def corpo(iterador, outro):
        lista, elo = iterador.iterador_cru()
        outra, outro_elo = outro.iterador_cru()
        if lista != outra:
            raise Falha(falha(membro, "lista_associada == outro_iterador.lista_associada"))
        return (elo == outro_elo) == iguais
    return corpo


# By class, by member: (the answer, its type, its arguments' types).  The
# types: "int", "bool", "double", "iterador" (the list's Iterador, or its
# IteradorConstante where the list is const); "iteradores" for either kind
# of iterator (an Iterador converts to an IteradorConstante).
_DO_ITERADOR = {
    "operator*": (_item_do_iterador("operator*()"), "double", ()),
    "operator==": (_compara("operator==()", True), "bool", ("iteradores",)),
    "operator!=": (_compara("operator!=()", False), "bool", ("iteradores",)),
}
MEMBROS = {
    LISTA: {
        "comprimento": (_comprimento, "int", ()),
        "estaVazia": (_esta_vazia, "bool", ()),
        "frente": (_extremo("frente()", True), "double", ()),
        "tras": (_extremo("tras()", False), "double", ()),
        "primeiro": (_posicao("primeiro()", lambda c: c.seguinte(c.elo_inicial)), "iterador", ()),
        "ultimo": (_posicao("ultimo()", lambda c: c.anterior(c.elo_final)), "iterador", ()),
        "inicio": (_posicao("inicio()", lambda c: c.elo_inicial), "iterador", ()),
        "fim": (_posicao("fim()", lambda c: c.elo_final), "iterador", ()),
        "primeiraOcorrenciaDe": (_ocorrencia("primeiraOcorrenciaDe()", True), "iterador",
                                 ("double",)),
        "ultimaOcorrenciaDe": (_ocorrencia("ultimaOcorrenciaDe()", False), "iterador",
                               ("double",)),
    },
    ITERADORES[0]: _DO_ITERADOR,
    ITERADORES[1]: _DO_ITERADOR,
    PILHA: {
        "altura": (lambda pilha: _altura("altura()", pilha), "int", ()),
        "estaVazia": (lambda pilha: _altura("estaVazia()", pilha) == 0, "bool", ()),
        "topo": (_topo, "double", ()),
    },
}
