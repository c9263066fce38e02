"""lldb's summaries, synthetic children and desenha and filma commands for
ListaDeDouble, its two iterators and PilhaDeInt, registered by
regista(debugger, module).  What they show is decided in the package
(vista, comandos, passos), as for gdb; this module reads lldb's values and
types, steps, and registers.

The items are the children, within lldb's target.max-children-count, and
one more that says how many follow; a list or a stack says it has children
before any is asked, so that an IDE shows it expandable at once.

lldb has no xmethods: "expr lista.frente()" runs the program's own member,
its checks included, where the program contains it."""

import contextlib
import shlex
import struct

import lldb

from . import comandos, textos, vista
from .cadeia import Cadeia
from .classes import ITERADORES, LISTA, PILHA, em_edicao
from .memoria import Danificado, Memoria
from .passos import Passador


class MemoriaLldb(Memoria):
    """The memory of the value's process, its doubles of tipo_item."""

    def __init__(self, valor, tipo_item):
        self.valor = valor
        self.processo = valor.GetProcess()
        self.tipo_item = tipo_item

    def ponteiro(self, endereco):
        erro = lldb.SBError()
        lido = self.processo.ReadPointerFromMemory(endereco, erro)
        if not erro.Success():
            raise Danificado(textos.ILEGIVEL % endereco)
        return lido

    def valor_real(self, endereco):
        erro = lldb.SBError()
        lidos = self.processo.ReadMemory(endereco, self.tipo_item.GetByteSize(), erro)
        if not erro.Success():
            raise Danificado(textos.ILEGIVEL % endereco)
        ordem = "<" if self.processo.GetByteOrder() == lldb.eByteOrderLittle else ">"
        return struct.unpack(ordem + "d", lidos)[0]

    def texto_real(self, endereco):
        self.valor_real(endereco)
        return self.valor.CreateValueFromAddress("item", endereco, self.tipo_item).GetValue()


def _membro(valor, nome):
    membro = valor.GetChildMemberWithName(nome)
    if not membro.IsValid():
        raise Danificado("no member %s" % nome)
    return membro


def _numero(valor, nome, com_sinal=False):
    erro = lldb.SBError()
    membro = _membro(valor, nome)
    numero = membro.GetValueAsSigned(erro, 0) if com_sinal else membro.GetValueAsUnsigned(erro, 0)
    if not erro.Success():
        raise Danificado("unreadable %s" % nome)
    return numero


def _nao_sintetico(valor):
    return valor.GetNonSyntheticValue() if valor.IsSynthetic() else valor


def _campo(tipo, nome):
    """The field nome of the record type tipo."""
    for indice in range(tipo.GetNumberOfFields()):
        campo = tipo.GetFieldAtIndex(indice)
        if campo.GetName() == nome:
            return campo
    raise Danificado(textos.SEM_TIPO_DO_CAMPO % nome)


def _cadeia(lista):
    """The chain of a ListaDeDouble value.  Raises Danificado."""
    tipo_elo = _membro(lista, "elo_inicial").GetType().GetPointeeType()
    item = _campo(tipo_elo, "item")
    return Cadeia(MemoriaLldb(lista, item.GetType()),
                  _numero(lista, "numero_de_itens", com_sinal=True),
                  _numero(lista, "elo_inicial"), _numero(lista, "elo_final"),
                  _campo(tipo_elo, "anterior").GetOffsetInBytes(),
                  _campo(tipo_elo, "seguinte").GetOffsetInBytes(), item.GetOffsetInBytes())


def _do_iterador(iterador):
    """(its list, the address of its list, the address of its link).
    Raises Danificado."""
    lista_associada = _numero(iterador, "lista_associada")
    elo = _numero(iterador, "elo_do_item_referenciado")
    if lista_associada == 0:
        raise Danificado(textos.LISTA_ASSOCIADA_NULA)
    return _nao_sintetico(_membro(iterador, "lista_associada").Dereference()), lista_associada, elo


def _limite(valor):
    """lldb's target.max-children-count, as vista bounds it."""
    texto = lldb.SBDebugger.GetInternalVariableValue(
        "target.max-children-count", valor.GetTarget().GetDebugger().GetInstanceName())
    try:
        return vista.limite(int(texto.GetStringAtIndex(0)))
    except (TypeError, ValueError):
        return vista.limite(256)


_capacidades_iniciais = {}


def _capacidade_inicial(pilha):
    """PilhaDeInt::capacidade_inicial, as the program holds it, or None."""
    alvo = pilha.GetTarget()
    chave = (alvo.GetExecutable().fullpath, pilha.GetTypeName())
    if chave not in _capacidades_iniciais:
        lido = None
        for variavel in alvo.FindGlobalVariables("capacidade_inicial", 8):
            erro = lldb.SBError()
            numero = variavel.GetValueAsSigned(erro, 0)
            if variavel.GetName() in ("PilhaDeInt::capacidade_inicial", "capacidade_inicial") \
                    and erro.Success():
                lido = numero
                break
        if lido is None:
            origem = pilha.GetFrame() if pilha.GetFrame().IsValid() else alvo
            resultado = origem.EvaluateExpression("PilhaDeInt::capacidade_inicial")
            erro = lldb.SBError()
            numero = resultado.GetValueAsSigned(erro, 0)
            if resultado.GetError().Success() and erro.Success():
                lido = numero
        _capacidades_iniciais[chave] = lido
    return _capacidades_iniciais[chave]


class ObjetoLldb(vista.Objeto):
    """A value of lldb's, as its raw members."""

    def __init__(self, valor):
        self.valor = _nao_sintetico(valor)
        self.limite = _limite(self.valor)

    def cadeia(self):
        return _cadeia(self.valor)

    def iterador(self):
        lista, _, elo = _do_iterador(self.valor)
        return _cadeia(lista), elo

    def pilha(self):
        valor = self.valor
        return (_numero(valor, "capacidade_actual", com_sinal=True),
                _numero(valor, "numero_de_itens", com_sinal=True), _numero(valor, "itens"),
                _capacidade_inicial(valor))

    def _tipo_do_item(self):
        return _membro(self.valor, "itens").GetType().GetPointeeType()

    def item_da_pilha(self, indice):
        tipo = self._tipo_do_item()
        try:
            return MemoriaLldb(self.valor, tipo).valor_real(
                _numero(self.valor, "itens") + indice * tipo.GetByteSize())
        except Danificado:
            raise Danificado(textos.ITEM_ILEGIVEL % indice) from None

    def crus(self, nomes):
        pares = []
        for nome in nomes:
            membro = self.valor.GetChildMemberWithName(nome)
            texto = membro.GetValue() if membro.IsValid() else None
            pares.append((nome, texto if texto is not None else textos.MEMBRO_ILEGIVEL))
        return pares

    def funcoes(self):
        fio, quadro = self.valor.GetThread(), self.valor.GetFrame()
        nomes = (fio.GetFrameAtIndex(k).GetFunctionName()
                 for k in range(fio.GetNumFrames() if fio.IsValid() else 0))
        return nomes, quadro.GetFunctionName() if quadro.IsValid() else None


# The view each list's children provider made at its last update, by the
# list's address, with the bound it walked to: its summary, computed in the
# same display, uses it while the bound is the same.
_vistas = {}


def _reescreve(membro):
    """Writes a member's bytes back unchanged: the program sees no change,
    lldb a new state of its memory."""
    processo, erro = membro.GetProcess(), lldb.SBError()
    lidos = processo.ReadMemory(membro.GetLoadAddress(), membro.GetByteSize(), erro)
    if erro.Success():
        processo.WriteMemory(membro.GetLoadAddress(), lidos, erro)


def resumo_da_lista(valor, _dicionario):
    lista = _nao_sintetico(valor)
    limite = _limite(lista)
    if valor.IsSynthetic():
        # Brings the children provider up to date, which walks the list.
        valor.GetNumChildren()
        if _vistas.get(lista.GetLoadAddress(), (None, None))[1] != limite:
            # target.max-children-count changed since lldb last asked the
            # children: lldb keeps their count until the program's memory
            # changes, so the count's own bytes are written back as they
            # are, which has lldb ask again, with the new bound.
            _reescreve(lista.GetChildMemberWithName("numero_de_itens"))
            valor.GetNumChildren()
    vista_, limite_da_vista = _vistas.get(lista.GetLoadAddress(), (None, None))
    if limite_da_vista != limite:
        vista_ = vista.VistaDaLista(ObjetoLldb(lista), limite)
    return vista_.texto


def resumo_da_pilha(valor, _dicionario):
    pilha = _nao_sintetico(valor)
    return vista.VistaDaPilha(ObjetoLldb(pilha), _limite(pilha)).texto


def resumo_do_iterador(valor, _dicionario):
    iterador = _nao_sintetico(valor)
    return vista.resumo_do_iterador(ObjetoLldb(iterador), _classe(iterador.GetType()),
                                    _limite(iterador))


class Filhos:
    """The items of a list or a stack as vista's Filhos give them, within
    lldb's bound, brought up to date at each update and when the bound
    changes.  A list or a stack says it has children before any is asked
    (lldb asks that first, and an IDE shows the object expandable or not by
    it); a damaged one then has none."""

    def __init__(self, valor, _dicionario):
        self.valor = valor
        self.vista = None
        self.limite = None

    def update(self):
        self.limite = _limite(self.valor)
        self.vista = self.vista_de(ObjetoLldb(self.valor), self.limite)
        return False

    def _filhos(self):
        if self.vista is None or _limite(self.valor) != self.limite:
            self.update()
        return self.vista.filhos

    def has_children(self):
        return True

    def num_children(self, _maximo=None):
        filhos = self._filhos()
        return len(filhos) if filhos is not None else 0

    def get_child_index(self, nome):
        filhos = self._filhos()
        return filhos.indice(nome) if filhos is not None else -1

    def get_child_at_index(self, indice):
        filhos = self._filhos()
        if filhos is None or not 0 <= indice < len(filhos):
            return None
        if filhos.do_mais(indice):
            processo = self.valor.GetProcess()
            dados = lldb.SBData.CreateDataFromSInt32Array(
                processo.GetByteOrder(), processo.GetAddressByteSize(), [filhos.faltam])
            return self.valor.CreateValueFromData(filhos.nome(indice), dados,
                                                  self.valor.GetTarget().GetBasicType(
                                                      lldb.eBasicTypeInt))
        endereco, tipo = self.item(indice)
        return self.valor.CreateValueFromAddress(filhos.nome(indice), endereco, tipo)


class FilhosDaLista(Filhos):

    def vista_de(self, objeto, limite):
        feita = vista.VistaDaLista(objeto, limite)
        _vistas[self.valor.GetLoadAddress()] = (feita, limite)
        return feita

    def item(self, indice):
        cadeia = self.vista.percurso.cadeia
        return self.vista.endereco_do_item(indice), cadeia.memoria.tipo_item


class FilhosDaPilha(Filhos):

    vista_de = staticmethod(vista.VistaDaPilha)

    def item(self, indice):
        itens = self.valor.GetChildMemberWithName("itens")
        tipo = itens.GetType().GetPointeeType()
        return itens.GetValueAsUnsigned() + indice * tipo.GetByteSize(), tipo


class SemFilhos:
    """An iterator shows as its summary alone."""

    def __init__(self, valor, _dicionario):
        pass

    def update(self):
        return False

    def num_children(self, _maximo=None):
        return 0

    def get_child_index(self, _nome):
        return -1

    def get_child_at_index(self, _indice):
        return None

    def has_children(self):
        return False


class LeituraLldb:
    """What desenha reads of the objects, through lldb."""

    @staticmethod
    def cadeia(lista):
        return lista.GetLoadAddress(), _cadeia(lista)

    @staticmethod
    def constante(valor):
        return valor.GetType().GetName().startswith("const ")

    do_iterador = staticmethod(_do_iterador)

    @staticmethod
    def pilha(pilha):
        objeto = ObjetoLldb(pilha)
        capacidade, altura, itens, piso = objeto.pilha()
        campos = {"capacidade_actual": capacidade, "numero_de_itens": altura, "itens": itens}
        if piso is not None:
            campos["piso"] = piso
        return (pilha.GetLoadAddress(), campos, objeto.item_da_pilha,
                vista.estado_da_pilha(objeto)[2])

    @staticmethod
    def edicao():
        """The list's member running in the selected thread, and the links
        its frame holds."""
        fio = lldb.debugger.GetSelectedTarget().GetProcess().GetSelectedThread()
        quadro = next((q for q in fio if em_edicao(q.GetFunctionName())), None)
        if quadro is None or not em_edicao(quadro.GetFunctionName(), LISTA):
            return None, []
        elos = []
        for valor in quadro.GetVariables(True, True, False, True):
            tipo = valor.GetType().GetCanonicalType().GetUnqualifiedType()
            if tipo.IsPointerType() and valor.GetValueAsUnsigned() and \
                    tipo.GetPointeeType().GetUnqualifiedType().GetName() == "ListaDeDouble::Elo":
                elos.append((valor.GetName(), valor.GetValueAsUnsigned()))
        return quadro.GetFunctionName(), elos


def _classe(tipo):
    """The name of the class of tipo, or of the type a reference refers to."""
    tipo = tipo.GetCanonicalType()
    if tipo.IsReferenceType():
        tipo = tipo.GetDereferencedType().GetCanonicalType()
    return tipo.GetUnqualifiedType().GetName()


class _Pausa:
    def __init__(self, alvo, ponto):
        self.alvo, self.ponto = alvo, ponto

    def vezes(self):
        return self.ponto.GetHitCount()

    def apaga(self):
        if self.alvo.FindBreakpointByID(self.ponto.GetID()).IsValid():
            self.alvo.BreakpointDelete(self.ponto.GetID())


class PassadorLldb(Passador):
    """lldb's selected thread and frame, stepped by the thread's steps."""

    leitura = LeituraLldb

    def __init__(self, depurador):
        self.depurador = depurador
        self.alvo = depurador.GetSelectedTarget()
        self.processo = self.alvo.GetProcess()
        self.fio = self.processo.GetSelectedThread()

    def _quadro(self):
        return self.fio.GetSelectedFrame()

    def objeto(self, expressao):
        quadro = self._quadro()
        valor = quadro.GetValueForVariablePath(expressao)
        if not valor.IsValid() or valor.GetError().Fail():
            valor = quadro.EvaluateExpression(expressao)
        if not valor.IsValid() or valor.GetError().Fail():
            raise ValueError(valor.GetError().GetCString())
        valor = _nao_sintetico(valor)
        while valor.GetType().IsPointerType() or valor.GetType().IsReferenceType():
            valor = _nao_sintetico(valor.Dereference())
        return _classe(valor.GetType()), valor

    def variaveis(self):
        variaveis = []
        for argumento in (True, False):
            for valor in self._quadro().GetVariables(argumento, not argumento, False, True):
                tipo = valor.GetType().GetCanonicalType()
                if tipo.IsReferenceType():
                    tipo = tipo.GetDereferencedType()
                ponteiro = tipo.IsPointerType()
                declaracao = valor.GetDeclaration()
                variaveis.append((valor.GetName(), _classe(tipo.GetPointeeType() if ponteiro
                                                           else tipo), ponteiro,
                                  declaracao.GetLine() if declaracao.IsValid() else None,
                                  argumento))
        return variaveis

    def funcao(self):
        inicial = self._quadro()
        self.cfa, self.funcao_filmada = inicial.GetCFA(), inicial.GetFunction()
        self.entrada, self.unidade = inicial.GetLineEntry(), inicial.GetCompileUnit()
        self.caminho = self.entrada.GetFileSpec().fullpath
        if not self.funcao_filmada.IsValid() or not self.caminho:
            return None
        funcao = self.funcao_filmada
        return (funcao.GetDisplayName() or funcao.GetName(), self.caminho,
                funcao.GetStartAddress().GetLineEntry().GetLine())

    def lugar(self):
        entrada = self._quadro().GetLineEntry()
        return (entrada.GetFileSpec().fullpath or None), entrada.GetLine()

    def _e_o_filmado(self, quadro):
        return quadro.GetCFA() == self.cfa and quadro.GetFunction() == self.funcao_filmada

    def no_filmado(self):
        return self._e_o_filmado(self._quadro())

    def a_correr(self):
        return self.processo.GetState() == lldb.eStateStopped and \
            any(self._e_o_filmado(quadro) for quadro in self.fio)

    def passo(self, entra):
        if entra:
            self.fio.StepInto()
        else:
            self.fio.StepOver()

    def sai(self):
        self.fio.StepOut()
        return True

    def linha_depois(self, ultima):
        inicio = self.funcao_filmada.GetStartAddress().GetLoadAddress(self.alvo)
        final = self.funcao_filmada.GetEndAddress().GetLoadAddress(self.alvo)
        linhas = [self.unidade.GetLineEntryAtIndex(k)
                  for k in range(self.unidade.GetNumLineEntries())]
        return min((linha.GetLine() for linha in linhas if linha.GetLine() > ultima and
                    inicio <= linha.GetStartAddress().GetLoadAddress(self.alvo) < final and
                    linha.GetFileSpec().fullpath == self.caminho), default=None)

    def pausa(self, linha, ignoradas=0):
        ponto = self.alvo.BreakpointCreateByLocation(self.caminho, linha)
        ponto.SetIgnoreCount(ignoradas)
        return _Pausa(self.alvo, ponto)

    def continua(self):
        self.processo.Continue()

    @contextlib.contextmanager
    def calado(self):
        assincrono = self.depurador.GetAsync()
        self.depurador.SetAsync(False)
        try:
            yield
        finally:
            self.depurador.SetAsync(assincrono)


def _corre(corre, depurador, argumento, resultado):
    try:
        resultado.AppendMessage(corre(shlex.split(argumento), PassadorLldb(depurador)))
    except (comandos.ErroDoComando, ValueError) as erro:
        resultado.SetError(str(erro))


def desenha(depurador, argumento, _contexto, resultado, _dicionario):
    _corre(comandos.desenha, depurador, argumento, resultado)


def filma(depurador, argumento, _contexto, resultado, _dicionario):
    _corre(comandos.filma, depurador, argumento, resultado)


# What lldb calls by name, from the module given to regista.
NOMES = ("resumo_da_lista", "FilhosDaLista", "resumo_do_iterador", "SemFilhos",
         "resumo_da_pilha", "FilhosDaPilha", "desenha", "filma")


def regista(depurador, modulo):
    """Registers the formatters, desenha and filma in depurador, by the
    names of NOMES as the module named modulo (imported by lldb) holds
    them; the formatters in the category lista_e_pilha, one summary and one
    children provider a class."""
    comandos_ = [
        # -e: the items below the summary, as with the standard containers;
        # -h: no " {}" after a damaged or empty one's.
        "type summary add -w lista_e_pilha -e -h -F %s.resumo_da_lista " + LISTA,
        "type synthetic add -w lista_e_pilha -l %s.FilhosDaLista " + LISTA,
        "type summary add -w lista_e_pilha -e -h -F %s.resumo_da_pilha " + PILHA,
        "type synthetic add -w lista_e_pilha -l %s.FilhosDaPilha " + PILHA,
    ]
    for classe in ITERADORES:
        comandos_ += ["type summary add -w lista_e_pilha -F %s.resumo_do_iterador " + classe,
                      "type synthetic add -w lista_e_pilha -l %s.SemFilhos " + classe]
    comandos_ += ["type category enable lista_e_pilha",
                  "command script add -o -f %s.desenha desenha",
                  "command script add -o -f %s.filma filma"]
    for comando in comandos_:
        depurador.HandleCommand(comando % modulo if "%s" in comando else comando)
