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
from .classes import ITERADORES, LISTA, PILHA
from .memoria import Danificado, Memoria
from .passos import Passador


class MemoriaLldb(Memoria):
    """The memory of the value's process."""

    def __init__(self, valor):
        self.valor = valor
        self.processo = valor.GetProcess()
        self.tipo_real = valor.GetTarget().GetBasicType(lldb.eBasicTypeDouble)

    def ponteiro(self, endereco):
        erro = lldb.SBError()
        lido = self.processo.ReadPointerFromMemory(endereco, erro)
        if not erro.Success():
            raise Danificado(textos.ILEGIVEL % endereco)
        return lido

    def valor_real(self, endereco):
        erro = lldb.SBError()
        lidos = self.processo.ReadMemory(endereco, self.tamanho_real, erro)
        if not erro.Success():
            raise Danificado(textos.ILEGIVEL % endereco)
        ordem = "<" if self.processo.GetByteOrder() == lldb.eByteOrderLittle else ">"
        return struct.unpack(ordem + "d", lidos)[0]

    def texto_real(self, endereco):
        self.valor_real(endereco)
        return self.valor.CreateValueFromAddress("item", endereco, self.tipo_real).GetValue()


def _nao_sintetico(valor):
    return valor.GetNonSyntheticValue() if valor.IsSynthetic() else valor


def _limite(valor):
    """lldb's target.max-children-count, as vista bounds it."""
    texto = lldb.SBDebugger.GetInternalVariableValue(
        "target.max-children-count", valor.GetTarget().GetDebugger().GetInstanceName())
    try:
        return vista.limite(int(texto.GetStringAtIndex(0)))
    except (TypeError, ValueError):
        return vista.limite(256)


_capacidades_iniciais = {}


class ObjetoLldb(vista.Objeto):
    """A value of lldb's, as its raw members."""

    def __init__(self, valor):
        self.valor = _nao_sintetico(valor)
        self.limite = _limite(self.valor)

    def _membro(self, nome):
        membro = self.valor.GetChildMemberWithName(nome)
        if not membro.IsValid():
            raise Danificado("no member %s" % nome)
        return membro

    def numero(self, nome, com_sinal=False):
        erro, membro = lldb.SBError(), self._membro(nome)
        numero = membro.GetValueAsSigned(erro, 0) if com_sinal else membro.GetValueAsUnsigned(erro, 0)
        if not erro.Success():
            raise Danificado("unreadable %s" % nome)
        return numero

    def apontado(self, nome):
        return ObjetoLldb(self._membro(nome).Dereference())

    def endereco(self):
        return self.valor.GetLoadAddress()

    def memoria(self):
        return MemoriaLldb(self.valor)

    def constante(self):
        return self.valor.GetType().GetName().startswith("const ")

    def deslocamento(self, campo):
        tipo_elo = self._membro("elo_inicial").GetType().GetPointeeType()
        for indice in range(tipo_elo.GetNumberOfFields()):
            if tipo_elo.GetFieldAtIndex(indice).GetName() == campo:
                return tipo_elo.GetFieldAtIndex(indice).GetOffsetInBytes()
        raise Danificado(textos.SEM_TIPO_DO_CAMPO % campo)

    def capacidade_inicial(self):
        alvo = self.valor.GetTarget()
        chave = (alvo.GetExecutable().fullpath, self.valor.GetTypeName())
        if chave not in _capacidades_iniciais:
            _capacidades_iniciais[chave] = None
            # A static member: a global variable of lldb's, else (slower) an
            # expression.
            origem = self.valor.GetFrame() if self.valor.GetFrame().IsValid() else alvo
            for valor in list(alvo.FindGlobalVariables("capacidade_inicial", 8)) + [
                    lambda: origem.EvaluateExpression("PilhaDeInt::capacidade_inicial")]:
                valor = valor() if callable(valor) else valor
                erro = lldb.SBError()
                numero = valor.GetValueAsSigned(erro, 0)
                if valor.GetError().Success() and erro.Success() and \
                        valor.GetName() in ("PilhaDeInt::capacidade_inicial", "capacidade_inicial"):
                    _capacidades_iniciais[chave] = numero
                    break
        return _capacidades_iniciais[chave]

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
    """The items of a list or a stack, as vista's Expansao gives them."""

    def __init__(self, valor, _dicionario):
        self.valor = valor
        self.expansao = vista.Expansao(self.vista_de, lambda: ObjetoLldb(valor),
                                       lambda: _limite(valor))

    def update(self):
        self.expansao.actualiza()
        return False

    def has_children(self):
        return True

    def num_children(self, _maximo=None):
        return self.expansao.quantos()

    def get_child_index(self, nome):
        return self.expansao.indice(nome)

    def get_child_at_index(self, indice):
        filho = self.expansao.filho(indice)
        if filho is None:
            return None
        nome, endereco, faltam = filho
        alvo, processo = self.valor.GetTarget(), self.valor.GetProcess()
        if endereco is not None:
            return self.valor.CreateValueFromAddress(
                nome, endereco, alvo.GetBasicType(lldb.eBasicTypeDouble))
        return self.valor.CreateValueFromData(nome, lldb.SBData.CreateDataFromSInt32Array(
            processo.GetByteOrder(), processo.GetAddressByteSize(), [faltam]),
            alvo.GetBasicType(lldb.eBasicTypeInt))


class FilhosDaLista(Filhos):

    def vista_de(self, objeto, limite):
        feita = vista.VistaDaLista(objeto, limite)
        _vistas[self.valor.GetLoadAddress()] = (feita, limite)
        return feita


class FilhosDaPilha(Filhos):

    vista_de = staticmethod(vista.VistaDaPilha)


class SemFilhos:
    """An iterator shows as its summary alone."""

    def __init__(self, valor, _dicionario):
        pass

    def update(self):
        return False

    def has_children(self):
        return False

    def num_children(self, _maximo=None):
        return 0

    def get_child_index(self, _nome):
        return -1

    def get_child_at_index(self, _indice):
        return None


def _elos(quadro):
    """The links quadro's variables point to, [(name, address)]."""
    return [(valor.GetName(), valor.GetValueAsUnsigned())
            for valor in quadro.GetVariables(True, True, False, True)
            if valor.GetType().GetCanonicalType().IsPointerType() and
            _classe(valor.GetType().GetCanonicalType().GetPointeeType()) == "ListaDeDouble::Elo"]


def _quadros():
    fio = lldb.debugger.GetSelectedTarget().GetProcess().GetSelectedThread()
    return ((quadro.GetFunctionName(), lambda quadro=quadro: _elos(quadro)) for quadro in fio)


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

    leitura = vista.Leitura(ObjetoLldb, _quadros)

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
