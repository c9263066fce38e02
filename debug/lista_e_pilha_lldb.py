# lldb summaries and synthetic children for ListaDeDouble, its two iterators
# and PilhaDeInt:
#
#   (lldb) command script import /path/to/share/lista_e_pilha/lista_e_pilha_lldb.py
#   (lldb) frame variable lista i pilha
#   (ListaDeDouble) lista = ListaDeDouble of length 3 {
#     [0] = 1.5
#     [1] = 2.5
#     [2] = 3.5
#   }
#   (ListaDeDouble::Iterador) i = Iterador at item 2 of 3 = 2.5
#   (PilhaDeInt) pilha = PilhaDeInt of height 2, capacity 32 {
#     [0] = 7
#     [1] = 8
#   }
#
# The same forms as the gdb printers (lista_e_pilha_gdb.py), the items as
# children.  Every walk is bounded, and a damaged or not yet constructed
# object is summarised as damaged, with its raw members, instead of hanging
# or raising.

import lldb

# The most links any walk follows.  Past it a chain is taken for damaged.
LIMITE_DE_ELOS = 1000000
CAPACIDADE_INICIAL = 32


class Danificado(Exception):
    """What is wrong with an object that cannot be shown by its items."""


class LongaDemais(Exception):
    """A list whose count is past the links a walk follows."""


def _membro(valor, nome):
    membro = valor.GetChildMemberWithName(nome)
    if not membro.IsValid():
        raise Danificado("no member %s" % nome)
    return membro


def _inteiro(valor, nome, com_sinal=False):
    erro = lldb.SBError()
    membro = _membro(valor, nome)
    if com_sinal:
        numero = membro.GetValueAsSigned(erro, 0)
    else:
        numero = membro.GetValueAsUnsigned(erro, 0)
    if not erro.Success():
        raise Danificado("unreadable %s" % nome)
    return numero


def _membros_crus(valor, nomes):
    partes = []
    for nome in nomes:
        membro = valor.GetChildMemberWithName(nome)
        texto = membro.GetValue() if membro.IsValid() else None
        partes.append("%s = %s" % (nome, texto if texto is not None else "<unreadable>"))
    return "{" + ", ".join(partes) + "}"


def _nao_sintetico(valor):
    return valor.GetNonSyntheticValue() if valor.IsSynthetic() else valor


def _campo(tipo, nome):
    """The field nome of the record type tipo."""
    for indice in range(tipo.GetNumberOfFields()):
        campo = tipo.GetFieldAtIndex(indice)
        if campo.GetName() == nome:
            return campo
    raise Danificado("no type information for the field %s" % nome)


def _elos_da_lista(lista):
    """The addresses of the item links of lista, front to back, after
    checking its whole chain as the list's invariant does."""
    n = _inteiro(lista, "numero_de_itens", com_sinal=True)
    inicial = _inteiro(lista, "elo_inicial")
    final = _inteiro(lista, "elo_final")
    if n < 0:
        raise Danificado("negative numero_de_itens")
    if n > LIMITE_DE_ELOS:
        raise LongaDemais("too long to walk: over %d links" % LIMITE_DE_ELOS)
    if inicial == 0 or final == 0:
        raise Danificado("null sentinel")
    tipo_elo = _membro(lista, "elo_inicial").GetType().GetPointeeType()
    processo = lista.GetProcess()
    deslocamento_anterior = _campo(tipo_elo, "anterior").GetOffsetInBytes()
    deslocamento_seguinte = _campo(tipo_elo, "seguinte").GetOffsetInBytes()

    def ponteiro(endereco):
        erro = lldb.SBError()
        lido = processo.ReadPointerFromMemory(endereco, erro)
        if not erro.Success():
            raise Danificado("unreadable memory at 0x%x" % endereco)
        return lido

    elos = []
    vistos = {inicial}
    anterior = inicial
    elo = ponteiro(inicial + deslocamento_seguinte)
    while len(elos) != n:
        if elo == 0:
            raise Danificado("null link after %d items" % len(elos))
        if elo in vistos:
            raise Danificado("a cycle after %d items" % len(elos))
        vistos.add(elo)
        if elo == final:
            raise Danificado("elo_final after %d items, not %d" % (len(elos), n))
        if ponteiro(elo + deslocamento_anterior) != anterior:
            raise Danificado("broken back pointer at item %d" % (len(elos) + 1))
        elos.append(elo)
        anterior = elo
        elo = ponteiro(elo + deslocamento_seguinte)
    if elo != final:
        raise Danificado("no elo_final after %d items (a cycle or a wrong count)" % n)
    if ponteiro(final + deslocamento_anterior) != anterior:
        raise Danificado("broken back pointer at elo_final")
    return tipo_elo, elos


_MEMBROS_DA_LISTA = ("numero_de_itens", "elo_inicial", "elo_final")


def _estado_da_lista(lista):
    """(link type, item link addresses, None) or (None, [], what is wrong)."""
    try:
        tipo_elo, elos = _elos_da_lista(lista)
        return tipo_elo, elos, None
    except Danificado as erro:
        return None, [], "damaged: %s" % erro
    except LongaDemais as erro:
        return None, [], str(erro)


def resumo_da_lista(valor, _dicionario):
    lista = _nao_sintetico(valor)
    _, elos, erro = _estado_da_lista(lista)
    if erro is not None:
        return "ListaDeDouble (%s) %s" % (erro, _membros_crus(lista, _MEMBROS_DA_LISTA))
    return "ListaDeDouble of length %d" % len(elos)


class FilhosNumerados:
    """Synthetic children [0] to [n - 1]: the subclass's update() sets
    self.quantos, and item(indice) makes each."""

    def __init__(self, valor, _dicionario):
        self.valor = valor
        self.quantos = 0
        self.update()

    def num_children(self):
        return self.quantos

    def get_child_index(self, nome):
        try:
            return int(nome.lstrip("[").rstrip("]"))
        except ValueError:
            return -1

    def get_child_at_index(self, indice):
        if not 0 <= indice < self.quantos:
            return None
        return self.item(indice)

    def has_children(self):
        return True


class FilhosDaLista(FilhosNumerados):
    """The items of a ListaDeDouble, [0] to [n - 1]."""

    def update(self):
        self.tipo_elo, self.elos, _ = _estado_da_lista(self.valor)
        self.quantos = len(self.elos)
        return False

    def item(self, indice):
        campo = _campo(self.tipo_elo, "item")
        return self.valor.CreateValueFromAddress(
            "[%d]" % indice, self.elos[indice] + campo.GetOffsetInBytes(),
            campo.GetType())


_MEMBROS_DO_ITERADOR = ("lista_associada", "elo_do_item_referenciado")


def _resumo_do_iterador(valor, nome):
    iterador = _nao_sintetico(valor)
    try:
        lista_associada = _inteiro(iterador, "lista_associada")
        elo = _inteiro(iterador, "elo_do_item_referenciado")
        if lista_associada == 0:
            raise Danificado("null lista_associada")
        lista = _nao_sintetico(_membro(iterador, "lista_associada").Dereference())
        if elo == _inteiro(lista, "elo_inicial"):
            return "%s at inicio()" % nome
        if elo == _inteiro(lista, "elo_final"):
            return "%s at fim()" % nome
        tipo_elo, elos = _elos_da_lista(lista)
        if elo not in elos:
            raise Danificado("a link not in its list")
        item = _membro(iterador, "elo_do_item_referenciado").Dereference()
        texto = _membro(item, "item").GetValue()
        return "%s at item %d of %d = %s" % (nome, elos.index(elo) + 1, len(elos), texto)
    except Danificado as erro:
        return "%s (damaged: %s) %s" % (nome, erro, _membros_crus(iterador, _MEMBROS_DO_ITERADOR))
    except LongaDemais as erro:
        return "%s (%s) %s" % (nome, erro, _membros_crus(iterador, _MEMBROS_DO_ITERADOR))


def resumo_do_iterador(valor, dicionario):
    return _resumo_do_iterador(valor, "Iterador")


def resumo_do_iterador_constante(valor, dicionario):
    return _resumo_do_iterador(valor, "IteradorConstante")


class SemFilhos:
    """An iterator shows as its summary alone."""

    def __init__(self, valor, _dicionario):
        pass

    def update(self):
        return False

    def num_children(self):
        return 0

    def get_child_index(self, _nome):
        return -1

    def get_child_at_index(self, _indice):
        return None

    def has_children(self):
        return False


_MEMBROS_DA_PILHA = ("capacidade_actual", "itens", "numero_de_itens")


def _estado_da_pilha(pilha):
    """(height, capacity, None) or (0, 0, what is wrong)."""
    try:
        capacidade = _inteiro(pilha, "capacidade_actual", com_sinal=True)
        altura = _inteiro(pilha, "numero_de_itens", com_sinal=True)
        itens = _inteiro(pilha, "itens")
        if capacidade < CAPACIDADE_INICIAL:
            raise Danificado("capacidade_actual below 32")
        if not 0 <= altura <= capacidade:
            raise Danificado("numero_de_itens outside 0 to capacidade_actual")
        if itens == 0:
            raise Danificado("null itens")
        if altura > 0:
            erro = lldb.SBError()
            tamanho = _membro(pilha, "itens").GetType().GetPointeeType().GetByteSize()
            pilha.GetProcess().ReadMemory(itens + (altura - 1) * tamanho, tamanho, erro)
            if not erro.Success():
                raise Danificado("unreadable itens")
        return altura, capacidade, None
    except Danificado as erro:
        return 0, 0, "damaged: %s" % erro


def resumo_da_pilha(valor, _dicionario):
    pilha = _nao_sintetico(valor)
    altura, capacidade, erro = _estado_da_pilha(pilha)
    if erro is not None:
        return "PilhaDeInt (%s) %s" % (erro, _membros_crus(pilha, _MEMBROS_DA_PILHA))
    return "PilhaDeInt of height %d, capacity %d" % (altura, capacidade)


class FilhosDaPilha(FilhosNumerados):
    """The items of a PilhaDeInt, bottom [0] to top [n - 1]."""

    def update(self):
        self.quantos, _, _ = _estado_da_pilha(self.valor)
        return False

    def item(self, indice):
        itens = self.valor.GetChildMemberWithName("itens")
        tipo = itens.GetType().GetPointeeType()
        return self.valor.CreateValueFromAddress(
            "[%d]" % indice, itens.GetValueAsUnsigned() + indice * tipo.GetByteSize(), tipo)


def __lldb_init_module(depurador, _dicionario):
    modulo = __name__
    comandos = [
        # -e: the items below the summary, as with the standard containers.
        "type summary add -w lista_e_pilha -e -F %s.resumo_da_lista ListaDeDouble",
        "type synthetic add -w lista_e_pilha -l %s.FilhosDaLista ListaDeDouble",
        "type summary add -w lista_e_pilha -F %s.resumo_do_iterador ListaDeDouble::Iterador",
        "type synthetic add -w lista_e_pilha -l %s.SemFilhos ListaDeDouble::Iterador",
        "type summary add -w lista_e_pilha -F %s.resumo_do_iterador_constante "
        "ListaDeDouble::IteradorConstante",
        "type synthetic add -w lista_e_pilha -l %s.SemFilhos ListaDeDouble::IteradorConstante",
        "type summary add -w lista_e_pilha -e -F %s.resumo_da_pilha PilhaDeInt",
        "type synthetic add -w lista_e_pilha -l %s.FilhosDaPilha PilhaDeInt",
        "type category enable lista_e_pilha",
    ]
    for comando in comandos:
        depurador.HandleCommand(comando % modulo if "%s" in comando else comando)
