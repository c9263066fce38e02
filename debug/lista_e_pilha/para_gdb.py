"""gdb's pretty-printers, xmethods and desenha command for ListaDeDouble,
its two iterators and PilhaDeInt, registered by regista(objfile).

The items are the array children of the value, so IDEs that drive gdb show
them as an expandable array, and gdb's "print elements" limit applies: a
list is walked, and checked, only as far as it is shown.  A damaged or not
yet constructed object (a garbage count, a cycle, a null link, memory that
cannot be read) prints as its diagnosis, with its raw members, and has no
children, instead of hanging or raising.

The xmethods answer the members without side effects that return a number,
a truth value or an item (comprimento, estaVazia, frente, tras, altura,
topo, an iterator's *, == and !=) from the program's memory, without
running its code: they work whether or not the program contains the
member, and where its check would fail they are an error of gdb's naming
that check, with the program untouched."""

import gdb
import gdb.printing
import gdb.xmethod

from . import textos
from .cadeia import LIMITE_DE_ELOS, Cadeia, Percurso, erro_da_pilha, posicao
from .desenho import (ITERADORES, Desenho, Sequencia, argumentos_de_desenha, corre_dot,
                      desenha_objeto, escreve_desenho, svg_de_dot)
from .filme import CONTADAS, Filme, nota_do_laco, nota_do_limite
from .filme import argumentos as argumentos_de_filma
from .memoria import Danificado, ListaDanificada, Memoria
from .textos import diagnostico, falha, membros_crus


class MemoriaGdb(Memoria):
    """The memory of gdb's selected inferior."""

    def __init__(self, tipo_elo):
        self.tipo_elo = tipo_elo
        self.ponteiro_de_ponteiro = tipo_elo.pointer().pointer()
        self.ponteiro_de_real = tipo_elo["item"].type.pointer()

    def ponteiro(self, endereco):
        try:
            return int(gdb.Value(endereco).cast(
                self.ponteiro_de_ponteiro).dereference())
        except gdb.MemoryError:
            raise Danificado(textos.ILEGIVEL % endereco)

    def real(self, endereco):
        try:
            valor = gdb.Value(endereco).cast(self.ponteiro_de_real).dereference()
            valor.fetch_lazy()
            return valor
        except gdb.MemoryError:
            raise Danificado(textos.ILEGIVEL % endereco)

    def valor_real(self, endereco):
        return float(self.real(endereco))


def _deslocamento(tipo, nome):
    for campo in tipo.fields():
        if campo.name == nome:
            return campo.bitpos // 8
    raise Danificado(textos.SEM_TIPO_DO_CAMPO % nome)


def _cadeia(lista):
    """The chain of a ListaDeDouble value.  Raises Danificado."""
    try:
        tipo_elo = lista["elo_inicial"].type.target().strip_typedefs()
        cadeia = Cadeia(
            MemoriaGdb(tipo_elo), int(lista["numero_de_itens"]),
            int(lista["elo_inicial"]), int(lista["elo_final"]),
            _deslocamento(tipo_elo, "anterior"),
            _deslocamento(tipo_elo, "seguinte"), _deslocamento(tipo_elo, "item"))
    except gdb.MemoryError as erro:
        raise Danificado("unreadable memory (%s)" % erro)
    return cadeia


def _limite():
    """How many items gdb shows: its "print elements"."""
    limite = gdb.parameter("print elements")
    return LIMITE_DE_ELOS if not limite else min(int(limite), LIMITE_DE_ELOS)


_CLASSES_EDITADAS = ("ListaDeDouble::", "PilhaDeInt::")


def _membro_a_correr():
    """The innermost frame running a member of the classes (not of the
    iterators), where an edit may be half done, or None."""
    try:
        quadro = gdb.newest_frame()
    except gdb.error:
        return None
    while quadro is not None:
        nome = quadro.name() or ""
        if nome.startswith(_CLASSES_EDITADAS) and not nome.startswith("ListaDeDouble::Iterador"):
            return quadro
        quadro = quadro.older()
    return None


def _funcao():
    """The name of the function the program stands in for the diagnoses: a
    member of the classes running at or below the selected frame (an edit
    may be half done there), or the selected frame's, or None."""
    quadro = _membro_a_correr()
    if quadro is not None:
        return quadro.name()
    try:
        return gdb.selected_frame().name()
    except gdb.error:
        return None


def _crus(valor, nomes):
    pares = []
    for nome in nomes:
        try:
            pares.append((nome, valor[nome].format_string(raw=True)))
        except gdb.error:
            pares.append((nome, textos.MEMBRO_ILEGIVEL))
    return membros_crus(pares)


class Diagnostico:
    """A damaged object: its diagnosis and raw members as its value.

    It has children() and the display hint of the healthy object's printer,
    in the same order: gdb's machine interface must find the same kind of
    printer in every state of an object.  A variable object whose printer
    loses its children() between two updates keeps the children it listed
    and reads them as children of the raw class, by their index, where
    there are at most three (gdb 13 then dies of an assertion in
    cplus_describe_child); and gdb keeps each child's name from the first
    listing, matching children by their place.  So, as children: the
    count as the object holds it, the items as far as they check (a list
    half-way through an edit shows them; a stack's those its array holds,
    by its count and capacity), and, where the object is damaged
    outside its own members, a child whose name is the diagnosis (inside
    them, an edit in progress, so that stepping through it leaves every
    child's name true).  Printed, it has no children (to_string is asked
    first); the machine interface shows "{...}" as the value of anything
    with children and never asks to_string."""

    def __init__(self, texto, motivo=None, conta=None, itens=()):
        self.texto = texto
        self.motivo = motivo
        self.conta = conta
        self.itens = itens
        self.impresso = False

    def to_string(self):
        self.impresso = True
        return self.texto

    def children(self):
        if self.impresso:
            return
        if self.conta is not None:
            yield self.conta
        for indice, item in enumerate(self.itens):
            try:
                yield "[%d]" % indice, item()
            except (Danificado, gdb.error):
                break
        if self.motivo is not None:
            # Its words as its name, and that the invariant does not hold.
            yield "[%s]" % self.motivo, gdb.Value(False)

    def display_hint(self):
        return "array"


def _conta(nome, valor, membro):
    """The child nome of a count member as the object holds it, or None."""
    try:
        return nome, gdb.Value(int(valor[membro])).cast(gdb.lookup_type("int"))
    except gdb.error:
        return None


_MEMBROS_DA_LISTA = ("numero_de_itens", "elo_inicial", "elo_final")


def _filhos_limitados(valores, quantos):
    """The items of a container of quantos as gdb's children: at most as
    many as gdb prints ("print elements"), and one more that says how many
    follow, so that an IDE's listing and each later update cost what is
    shown, not the container's length.  (Before them, the printers give the
    total as a child of its own where gdb's machine interface asks: it
    shows "{...}" as the value of anything with children and never asks
    to_string, which gdb's print asks first.)"""
    limite = _limite()
    for indice, valor in enumerate(valores):
        if indice == limite:
            # Its words as its name, its number as its value: a string
            # value would be an array of characters, each a child.
            yield "[%s]" % (textos.MAIS_ITENS % (quantos - limite, limite)), \
                gdb.Value(quantos - limite).cast(gdb.lookup_type("int"))
            return
        yield "[%d]" % indice, valor


class ImpressorDeLista:
    """ListaDeDouble of length N = {items}."""

    def __init__(self, valor, percurso):
        self.valor = valor
        self.percurso = percurso
        self.impresso = False

    def to_string(self):
        self.impresso = True
        return textos.LISTA % self.percurso.cadeia.numero_de_itens

    def children(self):
        cadeia = self.percurso.cadeia
        if not self.impresso:
            yield "comprimento()", gdb.Value(cadeia.numero_de_itens).cast(gdb.lookup_type("int"))

        def itens():
            # An exception here would end the update of an IDE's variable
            # object: the items end where memory cannot be read.
            try:
                for elo in self.percurso.itens():
                    yield cadeia.item(elo)
            except (Danificado, gdb.error):
                return
        yield from _filhos_limitados(itens(), cadeia.numero_de_itens)

    def display_hint(self):
        return "array"


def impressor_de_lista(valor):
    # Never an exception: gdb would show the raw class instead (see
    # Diagnostico).
    percurso = None
    try:
        percurso = Percurso(_cadeia(valor)).ate(_limite())
        erro = percurso.erro
    except (Danificado, gdb.error) as excepcao:
        erro = str(excepcao)
    if erro is None:
        return ImpressorDeLista(valor, percurso)
    funcao = _funcao()
    motivo = diagnostico(erro, funcao, "ListaDeDouble")
    editado = bool(funcao) and funcao.startswith("ListaDeDouble::")
    elos = percurso.elos[:_limite()] if percurso is not None else []
    return Diagnostico(
        textos.DANIFICADO % ("ListaDeDouble", motivo, _crus(valor, _MEMBROS_DA_LISTA)),
        None if editado else motivo, _conta("comprimento()", valor, "numero_de_itens"),
        [lambda elo=elo: percurso.cadeia.item(elo) for elo in elos])


_MEMBROS_DO_ITERADOR = ("lista_associada", "elo_do_item_referenciado")


def _do_iterador(iterador):
    """(its list, the address of its list, the address of its link).
    Raises Danificado."""
    try:
        lista_associada = iterador["lista_associada"]
        elo = int(iterador["elo_do_item_referenciado"])
        if int(lista_associada) == 0:
            raise Danificado(textos.LISTA_ASSOCIADA_NULA)
        lista = lista_associada.dereference()
        lista.fetch_lazy()
        return lista, int(lista_associada), elo
    except gdb.MemoryError as erro:
        raise Danificado("unreadable lista_associada (%s)" % erro)


class ImpressorDeIterador:
    """Iterador at item K of N = value, at inicio(), or at fim()."""

    def __init__(self, valor, nome):
        self.valor = valor
        self.nome = nome

    def to_string(self):
        valor, nome = self.valor, self.nome
        try:
            lista, _, elo = _do_iterador(valor)
            cadeia = _cadeia(lista)
            lugar, _ = posicao(cadeia, elo, _limite())
            if lugar == "inicio":
                return textos.ITERADOR_NO_INICIO % nome
            if lugar == "fim":
                return textos.ITERADOR_NO_FIM % nome
            if lugar == "alem":
                limite = _limite()
                return textos.ITERADOR_ALEM % (
                    nome, limite + 1, cadeia.numero_de_itens - limite,
                    cadeia.numero_de_itens, cadeia.item(elo).format_string())
            return textos.ITERADOR_NUM_ITEM % (
                nome, lugar, cadeia.numero_de_itens,
                cadeia.item(elo).format_string())
        except Danificado as erro:
            return textos.DANIFICADO % (
                nome, diagnostico(str(erro), _funcao(), "ListaDeDouble",
                                  isinstance(erro, ListaDanificada)),
                _crus(valor, _MEMBROS_DO_ITERADOR))


_MEMBROS_DA_PILHA = ("capacidade_actual", "itens", "numero_de_itens")
_capacidades_iniciais = {}


def _capacidade_inicial(valor):
    """PilhaDeInt::capacidade_inicial, as the program holds it, or None."""
    chave = str(valor.type.strip_typedefs())
    if chave not in _capacidades_iniciais:
        try:
            lido = int(gdb.parse_and_eval("%s::capacidade_inicial" % chave))
        except gdb.error:
            lido = None
        _capacidades_iniciais[chave] = lido
    return _capacidades_iniciais[chave]


def _erro_da_pilha(valor):
    """What is wrong with a PilhaDeInt value, or None."""
    try:
        capacidade = int(valor["capacidade_actual"])
        altura = int(valor["numero_de_itens"])
        itens = valor["itens"]
        piso = _capacidade_inicial(valor)
        erro = erro_da_pilha(capacidade, altura, int(itens),
                             capacidade if piso is None else piso)
        if erro is None and altura > 0:
            # The array must be readable to its top item.
            itens[altura - 1].fetch_lazy()
        return erro
    except gdb.MemoryError as erro:
        return "unreadable memory (%s)" % erro


class ImpressorDePilha:
    """PilhaDeInt of height N, capacity C = {items, bottom to top}."""

    def __init__(self, valor):
        self.valor = valor
        self.impresso = False

    def to_string(self):
        self.impresso = True
        return textos.PILHA % (
            int(self.valor["numero_de_itens"]),
            int(self.valor["capacidade_actual"]))

    def children(self):
        try:
            itens = self.valor["itens"]
            altura = int(self.valor["numero_de_itens"])
        except gdb.error:
            return
        if not self.impresso:
            yield "altura()", gdb.Value(altura).cast(gdb.lookup_type("int"))
        yield from _filhos_limitados((itens[k] for k in range(altura)), altura)

    def display_hint(self):
        return "array"


def impressor_de_pilha(valor):
    try:
        erro = _erro_da_pilha(valor)
    except gdb.error as excepcao:
        erro = str(excepcao)
    if erro is None:
        return ImpressorDePilha(valor)
    funcao = _funcao()
    motivo = diagnostico(erro, funcao, "PilhaDeInt")
    editado = bool(funcao) and funcao.startswith("PilhaDeInt::")
    return Diagnostico(
        textos.DANIFICADO % ("PilhaDeInt", motivo, _crus(valor, _MEMBROS_DA_PILHA)),
        None if editado else motivo, _conta("altura()", valor, "numero_de_itens"),
        _itens_legiveis(valor))


def _itens_legiveis(pilha):
    """Makers of the items of a damaged stack that lie in its array, as its
    count and capacity give it (at most "print elements" of them)."""
    try:
        itens = pilha["itens"]
        quantos = min(int(pilha["numero_de_itens"]), int(pilha["capacidade_actual"]), _limite())
        if int(itens) == 0:
            return []
    except gdb.error:
        return []

    def item(k):
        valor = itens[k]
        valor.fetch_lazy()
        return valor
    return [lambda k=k: item(k) for k in range(max(quantos, 0))]


def impressores():
    colecao = gdb.printing.RegexpCollectionPrettyPrinter("lista_e_pilha")
    colecao.add_printer("ListaDeDouble", "^ListaDeDouble$", impressor_de_lista)
    colecao.add_printer(
        "ListaDeDouble::Iterador", "^ListaDeDouble::Iterador$",
        lambda valor: ImpressorDeIterador(valor, "Iterador"))
    colecao.add_printer(
        "ListaDeDouble::IteradorConstante", "^ListaDeDouble::IteradorConstante$",
        lambda valor: ImpressorDeIterador(valor, "IteradorConstante"))
    colecao.add_printer("PilhaDeInt", "^PilhaDeInt$", impressor_de_pilha)
    return colecao


# The xmethods.  Each checks, from memory, what the member's own checks
# would: the object's invariant first, then the member's precondition; none
# runs the program's code, so none can stop it.  A list longer than a walk
# can check (LIMITE_DE_ELOS links) is checked that far and answered.


def _invariante_da_lista(membro, lista):
    """The walk of lista, whose invariant holds as far as it is checked, or
    gdb's error."""
    try:
        percurso = Percurso(_cadeia(lista)).todo()
    except Danificado as erro:
        raise gdb.GdbError(falha(membro, "cumpreInvariante()", str(erro)))
    if percurso.erro is not None:
        raise gdb.GdbError(falha(membro, "cumpreInvariante()", percurso.erro))
    return percurso


def _item_de(elo, lista):
    """The item of the link at elo, as an lvalue of the program's."""
    tipo_elo = lista["elo_inicial"].type
    return gdb.Value(elo).cast(tipo_elo).dereference()["item"]


def _objecto(valor):
    """(the address, the type) of the object an xmethod is called on,
    which gdb gives as its this pointer."""
    tipo = valor.type.strip_typedefs()
    if tipo.code == gdb.TYPE_CODE_PTR:
        return int(valor), tipo.target()
    return int(valor.address), tipo


def _constante(valor):
    """Whether the object is const, so that its members give
    IteradorConstante."""
    return str(_objecto(valor)[1]).startswith("const ")


def _iterador(lista, elo, constante):
    """A value of the list's iterator (IteradorConstante where constante)
    on the link at elo, made from its two pointers, as the member would
    return it."""
    tipo = gdb.lookup_type(ITERADORES[1] if constante else ITERADORES[0])
    ordem = "big" if "big endian" in gdb.execute("show endian", to_string=True) else "little"
    tamanho = gdb.lookup_type("void").pointer().sizeof
    dados = bytearray(tipo.sizeof)
    for campo in tipo.fields():
        numero = _objecto(lista)[0] if campo.name == "lista_associada" else elo
        inicio = campo.bitpos // 8
        dados[inicio:inicio + tamanho] = numero.to_bytes(tamanho, ordem)
    return gdb.Value(bytes(dados), tipo)


class Metodo(gdb.xmethod.XMethodWorker):
    """A member answered by corpo(object, *arguments), of the arguments'
    types (names) and the result type that tipo() gives."""

    def __init__(self, corpo, tipo, argumentos=()):
        gdb.xmethod.XMethodWorker.__init__(self)
        self.corpo = corpo
        self.tipo = tipo
        self.argumentos = argumentos

    def get_arg_types(self):
        return [gdb.lookup_type(nome) for nome in self.argumentos] or None

    def get_result_type(self, objecto, *_argumentos):
        return self.tipo(objecto)

    def __call__(self, objecto, *argumentos):
        return self.corpo(objecto, *argumentos)


def _comprimento(lista):
    return gdb.Value(
        _invariante_da_lista("comprimento()", lista).cadeia.numero_de_itens)


def _lista_esta_vazia(lista):
    return gdb.Value(
        _invariante_da_lista("estaVazia()", lista).cadeia.numero_de_itens == 0)


def _extremo(membro, primeiro):
    def corpo(lista):
        cadeia = _invariante_da_lista(membro, lista).cadeia
        if cadeia.numero_de_itens == 0:
            raise gdb.GdbError(falha(membro, "not estaVazia()"))
        elo = cadeia.seguinte(cadeia.elo_inicial) if primeiro else cadeia.anterior(cadeia.elo_final)
        return _item_de(elo, lista)
    return corpo


def _posicao(membro, onde):
    """primeiro(), ultimo(), inicio() or fim(), by onde(chain)."""
    def corpo(lista):
        cadeia = _invariante_da_lista(membro, lista).cadeia
        return _iterador(lista, onde(cadeia), _constante(lista))
    return corpo


def _ocorrencia(membro, primeira):
    """primeiraOcorrenciaDe(item) or ultimaOcorrenciaDe(item): the first
    (last) link whose item equals it, or fim() (inicio()).  Exact equality:
    a NaN matches nothing."""
    def corpo(lista, item):
        percurso = _invariante_da_lista(membro, lista)
        procurado = float(item)
        cadeia = percurso.cadeia
        elos = percurso.elos if primeira else reversed(percurso.elos)
        achado = next((e for e in elos if cadeia.memoria.valor_real(e + cadeia.deslocamento_item)
                       == procurado), cadeia.elo_final if primeira else cadeia.elo_inicial)
        return _iterador(lista, achado, _constante(lista))
    return corpo


def _pilha_valida(membro, pilha):
    erro = _erro_da_pilha(pilha)
    if erro is not None:
        raise gdb.GdbError(falha(membro, "cumpreInvariante()", erro))
    return int(pilha["numero_de_itens"])


def _topo(pilha):
    altura = _pilha_valida("topo()", pilha)
    if altura == 0:
        raise gdb.GdbError(falha("topo()", "not estaVazia()"))
    return pilha["itens"][altura - 1]


def _tipo(nome):
    return lambda _objecto: gdb.lookup_type(nome)


def _tipo_do_iterador(lista):
    return gdb.lookup_type(ITERADORES[1] if _constante(lista) else ITERADORES[0])


class MetodoDeIterador(gdb.xmethod.XMethodWorker):
    """operator* of an iterator, or operator== and != with another of
    either kind."""

    def __init__(self, operador, outro):
        gdb.xmethod.XMethodWorker.__init__(self)
        self.operador = operador
        self.outro = outro

    def get_arg_types(self):
        if self.outro is None:
            return None
        return gdb.lookup_type(self.outro).const().reference()

    def get_result_type(self, _objecto, *_argumentos):
        return gdb.lookup_type("double") if self.operador == "operator*" \
            else gdb.lookup_type("bool")

    def __call__(self, iterador, *argumentos):
        membro = self.operador + "()"
        if self.outro is not None:
            outro = argumentos[0]
            if int(iterador["lista_associada"]) != int(outro["lista_associada"]):
                raise gdb.GdbError(falha(
                    membro, "lista_associada == outro_iterador.lista_associada"))
            iguais = int(iterador["elo_do_item_referenciado"]) == \
                int(outro["elo_do_item_referenciado"])
            return gdb.Value(iguais if self.operador == "operator==" else not iguais)
        try:
            lista, _, elo = _do_iterador(iterador)
            cadeia = _cadeia(lista)
            # Its checks ask the list for inicio() and fim(), which check the
            # list's invariant first: here as far as the print limit, at
            # the front and at the back, as the printer does.
            lugar, _ = posicao(cadeia, elo, _limite())
        except Danificado as erro:
            raise gdb.GdbError(falha(membro, "cumpreInvariante()", str(erro)))
        if lugar == "inicio":
            raise gdb.GdbError(falha(membro, "*this != lista_associada->inicio()"))
        if lugar == "fim":
            raise gdb.GdbError(falha(membro, "*this != lista_associada->fim()"))
        return _item_de(elo, lista)


class Metodos(gdb.xmethod.XMethodMatcher):
    """The xmethods of the two classes and the iterators."""

    def __init__(self):
        gdb.xmethod.XMethodMatcher.__init__(self, "lista_e_pilha")
        iterador = _tipo_do_iterador
        self.membros = {
            "ListaDeDouble": {
                "comprimento": (_comprimento, _tipo("int")),
                "estaVazia": (_lista_esta_vazia, _tipo("bool")),
                "frente": (_extremo("frente()", True), _tipo("double")),
                "tras": (_extremo("tras()", False), _tipo("double")),
                "primeiro": (_posicao("primeiro()", lambda c: c.seguinte(c.elo_inicial)), iterador),
                "ultimo": (_posicao("ultimo()", lambda c: c.anterior(c.elo_final)), iterador),
                "inicio": (_posicao("inicio()", lambda c: c.elo_inicial), iterador),
                "fim": (_posicao("fim()", lambda c: c.elo_final), iterador),
                "primeiraOcorrenciaDe": (_ocorrencia("primeiraOcorrenciaDe()", True), iterador,
                                         ("double",)),
                "ultimaOcorrenciaDe": (_ocorrencia("ultimaOcorrenciaDe()", False), iterador,
                                       ("double",)),
            },
            "PilhaDeInt": {
                "altura": (lambda p: gdb.Value(_pilha_valida("altura()", p)), _tipo("int")),
                "estaVazia": (lambda p: gdb.Value(
                    _pilha_valida("estaVazia()", p) == 0), _tipo("bool")),
                "topo": (_topo, _tipo("double")),
            },
        }
        self.methods = [gdb.xmethod.XMethod(nome)
                        for classe in self.membros.values() for nome in classe]
        self.methods += [gdb.xmethod.XMethod(operador)
                         for operador in ("operator*", "operator==", "operator!=")]

    def match(self, tipo, nome):
        classe = tipo.strip_typedefs().unqualified().tag
        if not self._ligado(nome):
            return None
        if classe in self.membros:
            metodo = self.membros[classe].get(nome)
            return Metodo(*metodo) if metodo is not None else None
        if classe in ITERADORES:
            if nome == "operator*":
                return MetodoDeIterador(nome, None)
            if nome in ("operator==", "operator!="):
                # Each kind compares with both: an Iterador converts to an
                # IteradorConstante in the program.
                return [MetodoDeIterador(nome, outro) for outro in ITERADORES]
        return None

    def _ligado(self, nome):
        return any(m.name == nome and m.enabled for m in self.methods)


class Desenha(gdb.Command):
    """Draws lists, their iterators and stacks, as Graphviz DOT.

    desenha EXPRESSION...             prints the drawing
    desenha -o FILE EXPRESSION...     writes it: DOT for FILE.dot, SVG or
                                      PNG (by the extension) through dot

A list shows its links from elo_inicial to elo_final, with each item's
value and the seguinte and anterior pointers; a long one its first and last
few links.  An iterator is an arrow, labelled with its expression, into the
link it stands on, in the drawing of its list (drawn too when not named).
A stack shows its array, the items from the bottom, its height and top.
What is damaged is drawn as far as it can be read, and marked."""

    def __init__(self):
        gdb.Command.__init__(self, "desenha", gdb.COMMAND_DATA, gdb.COMPLETE_EXPRESSION)

    def invoke(self, argumento, _do_terminal):
        try:
            ficheiro, expressoes, etapa, sequencia = argumentos_de_desenha(
                gdb.string_to_argv(argumento))
        except ValueError as erro:
            raise gdb.GdbError("desenha: %s" % erro)
        if sequencia:
            texto = _SEQUENCIA.dot()
            _SEQUENCIA.etapas = []
        else:
            desenho = Desenho()
            for expressao in expressoes:
                try:
                    valor = gdb.parse_and_eval(expressao)
                except gdb.error as erro:
                    raise gdb.GdbError("desenha: %s: %s" % (expressao, erro))
                _desenha_valor(desenho, expressao, valor)
            if etapa is not None:
                _SEQUENCIA.etapa(etapa, desenho)
                gdb.write("desenha: stage %d, %s\n" % (len(_SEQUENCIA.etapas), etapa))
                return
            texto = desenho.dot()
        if ficheiro is None:
            gdb.write(texto)
            return
        try:
            gdb.write(escreve_desenho(texto, ficheiro, corre_dot) + "\n")
        except (OSError, RuntimeError) as erro:
            raise gdb.GdbError("desenha: %s" % erro)


_CLASSES_DESENHADAS = ("ListaDeDouble", "ListaDeDouble::Iterador",
                       "ListaDeDouble::IteradorConstante", "PilhaDeInt")


def _em_ambito(quadro, linha):
    """The names of the lists, iterators and stacks in scope in quadro,
    declared before linha, in the order declared."""
    nomes = []
    try:
        bloco = quadro.block()
    except RuntimeError:
        return nomes
    while bloco is not None:
        for simbolo in bloco:
            if not (simbolo.is_variable or simbolo.is_argument) or \
                    simbolo.name in [n for _, n in nomes]:
                continue
            tipo = simbolo.type.strip_typedefs()
            while tipo.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
                tipo = tipo.target().strip_typedefs()
            nome = simbolo.name
            if tipo.code == gdb.TYPE_CODE_PTR and nome == "this":
                # A member's own object.
                tipo, nome = tipo.target().strip_typedefs(), "*this"
            if tipo.unqualified().tag in _CLASSES_DESENHADAS and \
                    (simbolo.is_argument or simbolo.line < linha):
                nomes.append((simbolo.line, nome))
        if bloco.function is not None:
            break
        bloco = bloco.superblock
    return [nome for _, nome in sorted(nomes)]


def _lugar(quadro):
    """The file and line a frame stands at (the file None when unknown)."""
    sal = quadro.find_sal()
    return (sal.symtab.fullname() if sal.symtab else None), sal.line


class Filma(gdb.Command):
    """Films the current function: steps it from the current line to its
    return, over calls, and draws the expressions before each line runs.

    filma -o FILE.html|FILE.svg [-n FRAMES] [-p PASSES] [-s] [EXPRESSION...]

With no expression, every list, iterator and stack in scope is drawn.  A
line run more than PASSES times (3) is shown that often; then its loop runs
to its exit as one frame that says how many passes it skipped.  A film has
at most FRAMES frames (500).  -s steps into the calls too, those whose
source can be read.  The page plays back and forth: arrow keys, Home and
End, its buttons, #passo=N; FILE.svg is the frames as one picture that
plays them in turn."""

    def __init__(self):
        gdb.Command.__init__(self, "filma", gdb.COMMAND_RUNNING, gdb.COMPLETE_EXPRESSION)

    def invoke(self, argumento, _do_terminal):
        try:
            ficheiro, limite, passagens, entra, expressoes = \
                argumentos_de_filma(gdb.string_to_argv(argumento))
        except ValueError as erro:
            raise gdb.GdbError(str(erro))
        inicial = gdb.selected_frame()
        funcao = inicial.function()
        if funcao is None or funcao.symtab is None:
            raise gdb.GdbError("filma: the selected frame's function has no source")
        caminho = funcao.symtab.fullname()
        with open(caminho, encoding="utf-8", errors="replace") as texto:
            linhas = texto.readlines()
        filme = Filme(funcao.print_name, caminho, funcao.line, linhas)
        passo = "step" if entra else "next"
        vistas, historia = {}, []
        # gdb's words at each stop are not the film's.
        antes = {nome: gdb.parameter(nome) for nome in
                 ("print inferior-events", "suppress-cli-notifications")}
        for nome in antes:
            gdb.execute("set %s %s" % (nome, "off" if nome.startswith("print") else "on"),
                        to_string=True)
        try:
            while True:
                quadro = gdb.selected_frame()
                fonte, linha = _lugar(quadro)
                if len(filme.quadros) == limite - 1:
                    filme.quadro(linha, self._desenho(quadro, linha, expressoes),
                                 nota_do_limite(limite), fonte)
                    break
                nota = None
                if quadro == inicial:
                    vistas[linha] = vistas.get(linha, 0) + 1
                    historia.append(linha)
                    if vistas[linha] > passagens:
                        nota = self._salta_o_laco(inicial, linha, historia, vistas, passagens)
                        if nota is None:
                            break
                        quadro = gdb.selected_frame()
                        fonte, linha = _lugar(quadro)
                filme.quadro(linha, self._desenho(quadro, linha, expressoes), nota, fonte)
                gdb.execute(passo, to_string=True)
                try:
                    while entra and self._dentro(inicial) and \
                            not filme.tem_fonte(_lugar(gdb.selected_frame())[0]):
                        gdb.execute("finish", to_string=True)
                except gdb.error:
                    pass
                if not self._dentro(inicial):
                    break
        finally:
            for nome, valor in antes.items():
                gdb.execute("set %s %s" % (nome, "on" if valor else "off"), to_string=True)
        try:
            with open(ficheiro, "w", encoding="utf-8") as saida:
                saida.write(filme.svg_animado(svg_de_dot) if ficheiro.endswith(".svg")
                            else filme.html(svg_de_dot))
        except (OSError, RuntimeError) as erro:
            raise gdb.GdbError("filma: %s" % erro)
        gdb.write(textos.FILME_ESCRITO % (ficheiro, len(filme.quadros)) + "\n")

    @staticmethod
    def _dentro(inicial):
        """Whether the function filmed still runs (in it, or deeper)."""
        if not gdb.selected_inferior().pid or not inicial.is_valid():
            return False
        quadro = gdb.newest_frame()
        while quadro is not None:
            if quadro == inicial:
                return True
            quadro = quadro.older()
        return False

    @staticmethod
    def _desenho(quadro, linha, expressoes):
        desenho = Desenho()
        quadro.select()
        for expressao in expressoes or _em_ambito(quadro, linha):
            try:
                _desenha_valor(desenho, expressao, gdb.parse_and_eval(expressao))
            except gdb.error:
                continue
        return desenho

    def _salta_o_laco(self, inicial, linha, historia, vistas, passagens):
        """Runs the loop that brought linha back to its exit, at full speed
        to a temporary breakpoint on the first line after it, counting its
        passes by a breakpoint on linha that never stops; the note of the
        frame after it, or None when the function ended meanwhile."""
        anterior = len(historia) - 2 - historia[-2::-1].index(linha)
        laco = set(historia[anterior:])
        funcao = inicial.function()
        bloco = inicial.block()
        while bloco.function is None:
            bloco = bloco.superblock
        depois = sorted(entrada.line for entrada in funcao.symtab.linetable()
                        if entrada.line > max(laco) and bloco.start <= entrada.pc < bloco.end)
        caminho = funcao.symtab.fullname()
        # Counted on a line of its body (the loop's own line may run once,
        # its test and step at addresses the line's breakpoint is not on).
        corpo = sorted(l for l in laco if l > linha) or [linha]
        # Each pass counted costs a stop of the program that gdb resumes at
        # once: counted to CONTADAS, then the loop runs free.
        contador = gdb.Breakpoint("%s:%d" % (caminho, corpo[0]), internal=True)
        contador.silent = True
        contador.ignore_count = CONTADAS
        saida = None
        try:
            if depois:
                saida = gdb.Breakpoint("%s:%d" % (caminho, depois[0]), internal=True,
                                       temporary=True)
                saida.silent = True
                gdb.execute("continue", to_string=True)
                saltadas = contador.hit_count
                if contador.hit_count > CONTADAS and self._dentro(inicial) and \
                        saida.is_valid():
                    contador.delete()
                    contador = None
                    gdb.execute("continue", to_string=True)
            else:
                while self._dentro(inicial) and gdb.selected_frame().find_sal().line in laco:
                    gdb.execute("next", to_string=True)
                saltadas = contador.hit_count
        finally:
            if contador is not None:
                contador.delete()
            if saida is not None and saida.is_valid():
                saida.delete()
        for vista in laco:
            vistas[vista] = 0
        if not self._dentro(inicial):
            return None
        return nota_do_laco(saltadas)


# The stages desenha --etapa records, until desenha --sequencia draws them.
_SEQUENCIA = Sequencia()


class LeituraGdb:
    """What desenha reads of the objects, through gdb."""

    @staticmethod
    def cadeia(lista):
        endereco = int(lista.address) if lista.address is not None else None
        return endereco, _cadeia(lista)

    @staticmethod
    def constante(valor):
        return str(valor.type.strip_typedefs()).startswith("const ")

    do_iterador = staticmethod(_do_iterador)

    @staticmethod
    def pilha(pilha):
        try:
            campos = {"capacidade_actual": int(pilha["capacidade_actual"]),
                      "numero_de_itens": int(pilha["numero_de_itens"]),
                      "itens": int(pilha["itens"])}
        except gdb.MemoryError as erro:
            raise Danificado("unreadable memory (%s)" % erro)
        piso = _capacidade_inicial(pilha)
        if piso is not None:
            campos["piso"] = piso
        itens = pilha["itens"]

        def item(k):
            try:
                return float(itens[k])
            except gdb.MemoryError:
                raise Danificado("unreadable item %d" % k)
        chave = int(pilha.address) if pilha.address is not None else None
        return chave, campos, item, _erro_da_pilha(pilha)

    @staticmethod
    def edicao():
        """The list's member running, and the links its frame holds."""
        quadro = _membro_a_correr()
        if quadro is None or not quadro.name().startswith("ListaDeDouble::"):
            return None, []
        elos = []
        try:
            bloco = quadro.block()
        except RuntimeError:
            return quadro.name(), []
        while bloco is not None:
            for simbolo in bloco:
                tipo = simbolo.type.strip_typedefs().unqualified()
                if (simbolo.is_variable or simbolo.is_argument) and \
                        tipo.code == gdb.TYPE_CODE_PTR and \
                        tipo.target().strip_typedefs().unqualified().tag == "ListaDeDouble::Elo":
                    try:
                        elos.append((simbolo.name, int(simbolo.value(quadro))))
                    except (gdb.error, TypeError):
                        pass
            if bloco.function is not None:
                break
            bloco = bloco.superblock
        return quadro.name(), [(n, e) for n, e in elos if e]


def _desenha_valor(desenho, expressao, valor):
    tipo = valor.type.strip_typedefs()
    while tipo.code in (gdb.TYPE_CODE_PTR, gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        valor = valor.dereference() if tipo.code == gdb.TYPE_CODE_PTR else valor.referenced_value()
        tipo = valor.type.strip_typedefs()
    if not desenha_objeto(desenho, expressao, tipo.unqualified().tag, valor, LeituraGdb):
        raise gdb.GdbError(textos.NAO_DESENHAVEL % (expressao, valor.type))



def regista(objfile):
    """Registers the printers and xmethods for objfile (every objfile when
    None), replacing an earlier registration, and the desenha command."""
    Desenha()
    Filma()
    gdb.printing.register_pretty_printer(objfile, impressores(), replace=True)
    gdb.xmethod.register_xmethod_matcher(objfile, Metodos(), replace=True)
