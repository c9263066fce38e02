"""lldb's summaries, synthetic children and desenha and filma commands for
ListaDeDouble, its two iterators and PilhaDeInt, registered by
regista(debugger, module).  What they show is decided in the package
(vista, comandos, passos), as for gdb; this module reads lldb's values and
types, steps, and registers.  lldb has no xmethods: "expr lista.frente()"
runs the program's own member, its checks included."""

import struct

import lldb

from . import comandos, textos, vista
from .classes import nome_da_funcao, nome_do_tipo, sem_const
from .memoria import Danificado, Memoria
from .passos import Passador, ajustado
from .quadro import Variavel, texto_do_valor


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


class ObjetoLldb(vista.Objeto):
    """A value of lldb's, as its raw members."""

    def __init__(self, valor):
        self.valor = _nao_sintetico(valor)
        self.limite = _limite(self.valor)

    def _membro(self, nome):
        membro = self.valor.GetChildMemberWithName(nome)
        if not membro.IsValid():
            raise Danificado(textos.SEM_MEMBRO % nome)
        return membro

    def numero(self, nome, com_sinal=False):
        erro, membro = lldb.SBError(), self._membro(nome)
        numero = membro.GetValueAsSigned(erro, 0) if com_sinal else membro.GetValueAsUnsigned(erro, 0)
        if not erro.Success():
            raise Danificado(textos.LIDO_ILEGIVEL % nome)
        return numero

    def apontado(self, nome):
        return ObjetoLldb(self._membro(nome).Dereference())

    def endereco(self):
        return self.valor.GetValueAsUnsigned() if self.valor.TypeIsPointerType() or \
            self.valor.GetType().IsReferenceType() else self.valor.GetLoadAddress()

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

    def chave_da_classe(self):
        return self.valor.GetTarget().GetExecutable().fullpath, self.valor.GetTypeName()

    def le_capacidade_inicial(self):
        # A static member: a global variable of lldb's, else (slower) an
        # expression.
        alvo, quadro = self.valor.GetTarget(), self.valor.GetFrame()
        origem = quadro if quadro.IsValid() else alvo
        for valor in list(alvo.FindGlobalVariables("capacidade_inicial", 8)) + [
                lambda: origem.EvaluateExpression("PilhaDeInt::capacidade_inicial")]:
            valor, erro = valor() if callable(valor) else valor, lldb.SBError()
            numero = valor.GetValueAsSigned(erro, 0)
            if valor.GetError().Success() and erro.Success() and \
                    valor.GetName() in ("PilhaDeInt::capacidade_inicial", "capacidade_inicial"):
                return numero
        return None

    def cru(self, nome):
        membro = self.valor.GetChildMemberWithName(nome)
        return membro.GetValue() if membro.IsValid() else None

    def quadros(self):
        return _quadros(self.valor.GetThread())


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
    lista, limite = _nao_sintetico(valor), _limite(valor)
    if valor.IsSynthetic():
        # Brings the children provider up to date, which walks the list.
        # Where target.max-children-count changed since lldb last asked the
        # children, lldb keeps their count until the program's memory
        # changes: the count's own bytes, written back as they are, have it
        # ask again, with the new bound.
        valor.GetNumChildren()
        if _vistas.get(lista.GetLoadAddress(), (None, None))[1] != limite:
            _reescreve(lista.GetChildMemberWithName("numero_de_itens"))
            valor.GetNumChildren()
    feita, ate = _vistas.get(lista.GetLoadAddress(), (None, None))
    return (feita if ate == limite else vista.VistaDaLista(ObjetoLldb(lista), limite)).texto


def resumo_da_pilha(valor, _dicionario):
    pilha = _nao_sintetico(valor)
    return vista.VistaDaPilha(ObjetoLldb(pilha), _limite(pilha)).texto


def resumo_do_iterador(valor, _dicionario):
    iterador = _nao_sintetico(valor)
    return vista.resumo_do_iterador(ObjetoLldb(iterador), _classe(iterador.GetType()),
                                    _limite(iterador))


class Filhos(vista.Expansao):
    """lldb's synthetic children of a list or a stack, or (vista_de None)
    of an iterator, which shows as its summary alone."""

    vista_de = None

    def __init__(self, valor, _dicionario):
        self.valor = valor
        vista.Expansao.__init__(self, self.vista_de, lambda: ObjetoLldb(valor),
                                lambda: _limite(valor))

    def get_child_at_index(self, indice):
        nome, tipo, dado = self.filho(indice) or (None, None, None)
        if tipo in (None, "membro"):
            return tipo and _nao_sintetico(self.valor).GetChildMemberWithName(dado)
        if tipo == "item":
            return self.valor.CreateValueFromAddress(
                nome, dado, self.valor.GetTarget().GetBasicType(lldb.eBasicTypeDouble))
        # The state, or how many items follow: words in no memory, an array
        # of characters, which lldb refuses to write.
        palavras, dados = (dado if tipo == "estado" else "%d not shown" % dado).encode() + b"\0", \
            lldb.SBData()
        processo = self.valor.GetProcess()
        dados.SetData(lldb.SBError(), palavras, processo.GetByteOrder(), processo.GetAddressByteSize())
        return self.valor.CreateValueFromData(nome, dados, self.valor.GetTarget().GetBasicType(
            lldb.eBasicTypeChar).GetArrayType(len(palavras)))


class FilhosDaLista(Filhos):

    def vista_de(self, objeto, limite):
        _vistas[self.valor.GetLoadAddress()] = (vista.VistaDaLista(objeto, limite), limite)
        return _vistas[self.valor.GetLoadAddress()][0]


class FilhosDaPilha(Filhos):

    vista_de = staticmethod(vista.VistaDaPilha)


def _locais(quadro):
    """quadro's locals, the innermost block's first, as gdb reads them."""
    bloco, raiz = quadro.GetBlock(), quadro.GetFrameBlock().GetRangeStartAddress(0)
    while bloco.IsValid():
        yield from bloco.GetVariables(quadro, False, True, False, lldb.eNoDynamicValues)
        bloco = lldb.SBBlock() if bloco.IsInlined() or bloco.GetRangeStartAddress(0) == raiz \
            else bloco.GetParent()


def _variaveis(quadro):
    """quadro's variables, as vista.a_desenhar takes them."""
    variaveis = []
    for argumento in (True, False):
        for valor in quadro.GetVariables(True, False, False, True) if argumento else _locais(quadro):
            nome, declaracao, tipo = valor.GetName(), valor.GetDeclaration(), valor.GetType().GetCanonicalType()
            tipo, valor = (tipo.GetDereferencedType(), valor.Dereference()) if tipo.IsReferenceType() else (tipo, valor)
            ponteiro, composto = tipo.IsPointerType(), tipo.GetTypeClass() in (lldb.eTypeClassClass, lldb.eTypeClassStruct)
            alvo = tipo.GetPointeeType() if ponteiro else tipo
            variaveis.append(Variavel(nome, _classe(alvo), ponteiro, declaracao.GetLine() if declaracao.IsValid() else None, argumento,
                              valor.GetValueAsUnsigned() if ponteiro else valor.GetLoadAddress() if composto else None,
                              None if ponteiro or composto else _texto(valor), sem_const(alvo.GetName()) != nome_do_tipo(alvo.GetName()), valor))
    return variaveis


def _texto(valor):
    tipo = valor.GetType().GetCanonicalType()
    return texto_do_valor(valor, lambda v: v.GetNumChildren() if tipo.IsArrayType() else None,
                          lambda v, k: v.GetChildAtIndex(k), lambda v: v.GetValue(), _texto)


def _quadros(fio=None):
    """fio's frames (else the selected thread's), as classes.quem_edita takes them."""
    fio = fio or lldb.debugger.GetSelectedTarget().GetProcess().GetSelectedThread()
    return ((_nome(quadro.GetFunction(), quadro.GetFunctionName()), lambda quadro=quadro: _variaveis(quadro),
             quadro.GetLineEntry().GetLine() or None) for quadro in fio)


def _nome(funcao, nome):
    """nome, with its parameters' types where lldb gives none (main)."""
    tipos = funcao.GetType().GetFunctionArgumentTypes() if funcao.IsValid() else None
    return nome_da_funcao(nome, tipos and [tipos.GetTypeAtIndex(k).GetName() for k in range(tipos.GetSize())])


def _classe(tipo):
    """The name of the class of tipo, or of the type a reference refers to."""
    tipo = tipo.GetCanonicalType()
    tipo = tipo.GetDereferencedType().GetCanonicalType() if tipo.IsReferenceType() else tipo
    # lldb's unqualified type of "const char *const" is "char *".
    return sem_const(tipo.GetName())


class PassadorLldb(Passador):
    """lldb's selected thread and frame, stepped by the thread's steps."""

    leitura = vista.Leitor(ObjetoLldb, _quadros)
    pausa_por_nome = True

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
        return _variaveis(self._quadro())

    def funcao(self):
        inicial = self._quadro()
        self.cfa, funcao, self.unidade = inicial.GetCFA(), inicial.GetFunction(), \
            inicial.GetCompileUnit()
        self.funcao_filmada, self.caminho = funcao, inicial.GetLineEntry().GetFileSpec().fullpath
        if not funcao.IsValid() or not self.caminho:
            return None
        return (_nome(funcao, funcao.GetDisplayName() or funcao.GetName()), self.caminho,
                funcao.GetStartAddress().GetLineEntry().GetLine())

    def lugar(self):
        # A row that goes on the row before it (its line and column) is no
        # statement's start: gdb's step runs on past it (lldb 14 reads no is_stmt).
        entrada, inicio = self._quadro().GetLineEntry(), self._quadro().GetLineEntry().GetStartAddress()
        antes = self.alvo.ResolveLoadAddress(inicio.GetLoadAddress(self.alvo) - 1).GetLineEntry()
        return (entrada.GetFileSpec().fullpath or None), entrada.GetLine(), \
            inicio.GetLoadAddress(self.alvo) != self._quadro().GetPC() or [(e.GetLine(), e.GetColumn(), e.GetFileSpec().fullpath) for e in (antes, entrada)] == 2 * [
                (entrada.GetLine(), entrada.GetColumn(), entrada.GetFileSpec().fullpath)]

    def _e_o_filmado(self, quadro):
        return quadro.GetCFA() == self.cfa and quadro.GetFunction() == self.funcao_filmada

    def no_filmado(self):
        return self._e_o_filmado(self._quadro())

    def a_correr(self, vivo=False):
        return self.processo.GetState() == lldb.eStateStopped and \
            (vivo or any(self._e_o_filmado(quadro) for quadro in self.fio))

    def passo(self, entra):
        (self.fio.StepInto if entra else self.fio.StepOver)()

    def sai(self):
        self.fio.StepOut()
        return True

    def linhas(self):
        inicio, final = (endereco.GetLoadAddress(self.alvo) for endereco in (
            self.funcao_filmada.GetStartAddress(), self.funcao_filmada.GetEndAddress()))
        entradas = (self.unidade.GetLineEntryAtIndex(k)
                    for k in range(self.unidade.GetNumLineEntries()))
        return [entrada.GetLine() for entrada in entradas if entrada.GetFileSpec().fullpath ==
                self.caminho and inicio <= entrada.GetStartAddress().GetLoadAddress(self.alvo) < final]

    def pausa(self, linha, ignoradas=0):
        ponto = self.alvo.BreakpointCreateByName(linha) if isinstance(linha, str) else \
            self.alvo.BreakpointCreateByLocation(self.caminho, linha) if linha else \
            self.alvo.BreakpointCreateByAddress(next(q for q in self.fio if self._e_o_filmado(
                q)).get_parent_frame().GetPC())
        ponto.SetIgnoreCount(ignoradas)
        ponto.SetThreadID(self.fio.GetThreadID())
        return ponto

    def vezes(self, pausa):
        return pausa.GetHitCount()

    def apaga(self, pausa):
        if self.alvo.FindBreakpointByID(pausa.GetID()).IsValid():
            self.alvo.BreakpointDelete(pausa.GetID())

    def continua(self):
        self.processo.Continue()

    def calado(self):
        return ajustado({"async": False}, lambda _: self.depurador.GetAsync(),
                        lambda _, valor: self.depurador.SetAsync(valor))

    def interrompe(self):
        self.processo.SendAsyncInterrupt()

    def sinal(self):
        return self.fio.GetStopReasonDataAtIndex(0) if self.fio.GetStopReason() == \
            lldb.eStopReasonSignal else None


desenha = comandos.comando_lldb(comandos.desenha, comandos.DESENHA, lambda d: PassadorLldb(d))
filma = comandos.comando_lldb(comandos.filma, comandos.FILMA, lambda d: PassadorLldb(d))


def regista(depurador, modulo):
    """Registers the formatters, desenha and filma in depurador, by their
    names under modulo, this module's name in lldb (comandos.registo_lldb)."""
    for comando in comandos.registo_lldb(modulo):
        depurador.HandleCommand(comando)
