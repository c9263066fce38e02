"""lldb's summaries, synthetic children and desenha command for
ListaDeDouble, its two iterators and PilhaDeInt, registered by
regista(debugger, module).

The same forms as gdb's printers, the items as children.  A list is
walked, and checked, only as far as lldb shows its children
(target.max-children-count), once per display.  A damaged or not yet
constructed object is summarised as its diagnosis, with its raw members,
and has no children, instead of hanging or raising.

lldb has no xmethods: "expr lista.frente()" runs the program's own member,
its checks included, where the program contains it."""

import shlex
import struct

import lldb

from . import textos
from .cadeia import LIMITE_DE_ELOS, Cadeia, Percurso, erro_da_pilha, posicao
from .desenho import (Desenho, Sequencia, argumentos_de_desenha, corre_dot,
                      desenha_objeto, escreve_desenho, svg_de_dot)
from .filme import CONTADAS, Filme, nota_do_laco, nota_do_limite
from .filme import argumentos as argumentos_de_filma
from .memoria import Danificado, ListaDanificada, Memoria
from .textos import diagnostico, membros_crus


class MemoriaLldb(Memoria):
    """The memory of the value's process."""

    def __init__(self, valor, tipo_item):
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


def _membro(valor, nome):
    membro = valor.GetChildMemberWithName(nome)
    if not membro.IsValid():
        raise Danificado("no member %s" % nome)
    return membro


def _numero(valor, nome, com_sinal=False):
    erro = lldb.SBError()
    membro = _membro(valor, nome)
    if com_sinal:
        numero = membro.GetValueAsSigned(erro, 0)
    else:
        numero = membro.GetValueAsUnsigned(erro, 0)
    if not erro.Success():
        raise Danificado("unreadable %s" % nome)
    return numero


def _crus(valor, nomes):
    pares = []
    for nome in nomes:
        membro = valor.GetChildMemberWithName(nome)
        texto = membro.GetValue() if membro.IsValid() else None
        pares.append((nome, texto if texto is not None else textos.MEMBRO_ILEGIVEL))
    return membros_crus(pares)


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
    """The chain of a ListaDeDouble value, and its link type.  Raises
    Danificado."""
    tipo_elo = _membro(lista, "elo_inicial").GetType().GetPointeeType()
    item = _campo(tipo_elo, "item")
    cadeia = Cadeia(
        MemoriaLldb(lista, item.GetType()),
        _numero(lista, "numero_de_itens", com_sinal=True),
        _numero(lista, "elo_inicial"), _numero(lista, "elo_final"),
        _campo(tipo_elo, "anterior").GetOffsetInBytes(),
        _campo(tipo_elo, "seguinte").GetOffsetInBytes(),
        item.GetOffsetInBytes())
    return cadeia, item.GetType()


def _limite(valor):
    """How many children lldb shows: target.max-children-count."""
    depurador = valor.GetTarget().GetDebugger()
    texto = lldb.SBDebugger.GetInternalVariableValue(
        "target.max-children-count", depurador.GetInstanceName())
    try:
        limite = int(texto.GetStringAtIndex(0))
    except (TypeError, ValueError):
        limite = 256
    return LIMITE_DE_ELOS if limite <= 0 else min(limite, LIMITE_DE_ELOS)


def _funcao(valor):
    """The name of the function the program stands in for the diagnoses: a
    member of the classes (not of the iterators) running in the value's
    thread, where an edit may be half done, or the value's frame's, or
    None."""
    fio = valor.GetThread()
    for k in range(fio.GetNumFrames() if fio.IsValid() else 0):
        nome = fio.GetFrameAtIndex(k).GetFunctionName() or ""
        if nome.startswith(("ListaDeDouble::", "PilhaDeInt::")) and \
                not nome.startswith("ListaDeDouble::Iterador"):
            return nome
    quadro = valor.GetFrame()
    return quadro.GetFunctionName() if quadro.IsValid() else None


# The walk each list's children provider made at its last update, by the
# list's address, with the limit it walked to: its summary, computed in the
# same display, uses it while the limit is the same.
_percursos = {}


def _percurso_da_lista(lista):
    """(walk, None) or (None, what is wrong), walked to lldb's limit."""
    try:
        cadeia, _ = _cadeia(lista)
        percurso = Percurso(cadeia).ate(_limite(lista))
    except Danificado as erro:
        return None, str(erro)
    return (percurso, None) if percurso.erro is None else (None, percurso.erro)


_MEMBROS_DA_LISTA = ("numero_de_itens", "elo_inicial", "elo_final")


def _reescreve(membro):
    """Writes a member's bytes back unchanged: the program sees no change,
    lldb a new state of its memory."""
    processo = membro.GetProcess()
    erro = lldb.SBError()
    endereco = membro.GetLoadAddress()
    lidos = processo.ReadMemory(endereco, membro.GetByteSize(), erro)
    if erro.Success():
        processo.WriteMemory(endereco, lidos, erro)


def resumo_da_lista(valor, _dicionario):
    lista = _nao_sintetico(valor)
    percurso, erro = None, None
    limite = _limite(lista)
    if valor.IsSynthetic():
        # Brings the children provider up to date, which walks the list.
        valor.GetNumChildren()
        percurso, erro, limite_do_percurso = _percursos.get(lista.GetLoadAddress(),
                                                            (None, None, None))
        if limite_do_percurso != limite:
            # target.max-children-count changed since lldb last asked the
            # children: lldb keeps their count until the program's memory
            # changes, so the count's own bytes are written back as they
            # are, which has lldb ask again, with the new limit.
            _reescreve(lista.GetChildMemberWithName("numero_de_itens"))
            valor.GetNumChildren()
            percurso, erro, limite_do_percurso = _percursos.get(lista.GetLoadAddress(),
                                                                (None, None, None))
        if limite_do_percurso != limite:
            percurso, erro = None, None
    if percurso is None and erro is None:
        percurso, erro = _percurso_da_lista(lista)
    if erro is not None:
        return textos.DANIFICADO % ("ListaDeDouble",
            diagnostico(erro, _funcao(lista), "ListaDeDouble"),
            _crus(lista, _MEMBROS_DA_LISTA))
    return textos.LISTA % percurso.cadeia.numero_de_itens


class FilhosNumerados:
    """Synthetic children [0] to [n - 1]: the subclass's update() sets
    self.quantos, and item(indice) makes each."""

    def __init__(self, valor, _dicionario):
        self.valor = valor
        self.quantos = None

    def num_children(self):
        if self.quantos is None:
            self.update()
        return self.quantos

    def get_child_index(self, nome):
        try:
            return int(nome.lstrip("[").rstrip("]"))
        except ValueError:
            return -1

    def get_child_at_index(self, indice):
        if not 0 <= indice < self.num_children():
            return None
        return self.item(indice)

    def has_children(self):
        # Asked before any update() and answered once for the value's
        # life, across stops (lldb keeps the answer): true for any list or
        # stack, or an IDE cannot expand one that was empty or not yet
        # constructed at the first stop it was shown.
        return True


class FilhosDaLista(FilhosNumerados):
    """The items of a ListaDeDouble, [0] to [n - 1], as many as lldb shows
    (target.max-children-count), walked and checked to there at each update
    and again when that limit changes; then one child more, that says how
    many follow, unchecked."""

    def update(self):
        self.limite = _limite(self.valor)
        self.percurso, erro = _percurso_da_lista(self.valor)
        _percursos[self.valor.GetLoadAddress()] = (self.percurso, erro, self.limite)
        total = 0 if erro else self.percurso.cadeia.numero_de_itens
        self.mostrados = min(total, self.limite)
        self.quantos = self.mostrados + (1 if total > self.mostrados else 0)
        if self.quantos:
            _, self.tipo_item = _cadeia(self.valor)
        return False

    def num_children(self):
        if self.quantos is None or _limite(self.valor) != self.limite:
            self.update()
        return self.quantos

    def item(self, indice):
        cadeia = self.percurso.cadeia
        if indice == self.mostrados:
            faltam = cadeia.numero_de_itens - self.mostrados
            dados = lldb.SBData.CreateDataFromSInt32Array(
                self.valor.GetProcess().GetByteOrder(), self.valor.GetProcess().GetAddressByteSize(),
                [faltam])
            return self.valor.CreateValueFromData(
                "[%s]" % (textos.MAIS_ITENS % (faltam, self.mostrados)), dados,
                self.valor.GetTarget().GetBasicType(lldb.eBasicTypeInt))
        endereco = self.percurso.elos[indice] + cadeia.deslocamento_item
        return self.valor.CreateValueFromAddress("[%d]" % indice, endereco, self.tipo_item)


_MEMBROS_DO_ITERADOR = ("lista_associada", "elo_do_item_referenciado")


def _do_iterador(iterador):
    """(its list, the address of its list, the address of its link).
    Raises Danificado."""
    lista_associada = _numero(iterador, "lista_associada")
    elo = _numero(iterador, "elo_do_item_referenciado")
    if lista_associada == 0:
        raise Danificado(textos.LISTA_ASSOCIADA_NULA)
    lista = _nao_sintetico(_membro(iterador, "lista_associada").Dereference())
    return lista, lista_associada, elo


def _resumo_do_iterador(valor, nome):
    iterador = _nao_sintetico(valor)
    try:
        lista, _, elo = _do_iterador(iterador)
        cadeia, _ = _cadeia(lista)
        lugar, _ = posicao(cadeia, elo, _limite(iterador))
        if lugar == "inicio":
            return textos.ITERADOR_NO_INICIO % nome
        if lugar == "fim":
            return textos.ITERADOR_NO_FIM % nome
        item = _membro(iterador, "elo_do_item_referenciado").Dereference()
        texto = _membro(item, "item").GetValue()
        if lugar == "alem":
            limite = _limite(iterador)
            return textos.ITERADOR_ALEM % (nome, limite + 1, cadeia.numero_de_itens - limite,
                                           cadeia.numero_de_itens, texto)
        return textos.ITERADOR_NUM_ITEM % (nome, lugar, cadeia.numero_de_itens, texto)
    except Danificado as erro:
        return textos.DANIFICADO % (
            nome, diagnostico(str(erro), _funcao(iterador), "ListaDeDouble",
                              isinstance(erro, ListaDanificada)),
            _crus(iterador, _MEMBROS_DO_ITERADOR))


def resumo_do_iterador(valor, _dicionario):
    return _resumo_do_iterador(valor, "Iterador")


def resumo_do_iterador_constante(valor, _dicionario):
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
_capacidades_iniciais = {}


def _capacidade_inicial(pilha):
    """PilhaDeInt::capacidade_inicial, as the program holds it, or None."""
    alvo = pilha.GetTarget()
    chave = (alvo.GetExecutable().fullpath, pilha.GetTypeName())
    if chave not in _capacidades_iniciais:
        lido = None
        variaveis = alvo.FindGlobalVariables("capacidade_inicial", 8)
        for variavel in variaveis:
            if variavel.GetName().endswith("PilhaDeInt::capacidade_inicial") or \
                    variavel.GetName() == "capacidade_inicial":
                erro = lldb.SBError()
                numero = variavel.GetValueAsSigned(erro, 0)
                if erro.Success():
                    lido = numero
                    break
        if lido is None:
            resultado = pilha.GetFrame().EvaluateExpression(
                "PilhaDeInt::capacidade_inicial") if pilha.GetFrame().IsValid() \
                else alvo.EvaluateExpression("PilhaDeInt::capacidade_inicial")
            erro = lldb.SBError()
            numero = resultado.GetValueAsSigned(erro, 0)
            if resultado.GetError().Success() and erro.Success():
                lido = numero
        _capacidades_iniciais[chave] = lido
    return _capacidades_iniciais[chave]


def _estado_da_pilha(pilha):
    """(height, None) or (0, what is wrong)."""
    try:
        capacidade = _numero(pilha, "capacidade_actual", com_sinal=True)
        altura = _numero(pilha, "numero_de_itens", com_sinal=True)
        itens = _numero(pilha, "itens")
        piso = _capacidade_inicial(pilha)
        erro = erro_da_pilha(capacidade, altura, itens,
                             capacidade if piso is None else piso)
        if erro is not None:
            raise Danificado(erro)
        if altura > 0:
            erro = lldb.SBError()
            tamanho = _membro(pilha, "itens").GetType().GetPointeeType().GetByteSize()
            pilha.GetProcess().ReadMemory(itens + (altura - 1) * tamanho, tamanho, erro)
            if not erro.Success():
                raise Danificado("unreadable itens")
        return altura, None
    except Danificado as erro:
        return 0, str(erro)


def resumo_da_pilha(valor, _dicionario):
    pilha = _nao_sintetico(valor)
    altura, erro = _estado_da_pilha(pilha)
    if erro is not None:
        return textos.DANIFICADO % ("PilhaDeInt",
            diagnostico(erro, _funcao(pilha), "PilhaDeInt"),
            _crus(pilha, _MEMBROS_DA_PILHA))
    return textos.PILHA % (
        altura, _numero(pilha, "capacidade_actual", com_sinal=True))


class FilhosDaPilha(FilhosNumerados):
    """The items of a PilhaDeInt, bottom [0] to top [n - 1], as many as
    lldb shows (target.max-children-count), then one child more, that says
    how many follow."""

    def update(self):
        self.limite = _limite(self.valor)
        total, _ = _estado_da_pilha(self.valor)
        self.mostrados = min(total, self.limite)
        self.quantos = self.mostrados + (1 if total > self.mostrados else 0)
        self.total = total
        return False

    def num_children(self):
        if self.quantos is None or _limite(self.valor) != self.limite:
            self.update()
        return self.quantos

    def item(self, indice):
        if indice == self.mostrados:
            faltam = self.total - self.mostrados
            dados = lldb.SBData.CreateDataFromSInt32Array(
                self.valor.GetProcess().GetByteOrder(), self.valor.GetProcess().GetAddressByteSize(),
                [faltam])
            return self.valor.CreateValueFromData(
                "[%d more items]" % faltam, dados,
                self.valor.GetTarget().GetBasicType(lldb.eBasicTypeInt))
        itens = self.valor.GetChildMemberWithName("itens")
        tipo = itens.GetType().GetPointeeType()
        return self.valor.CreateValueFromAddress(
            "[%d]" % indice, itens.GetValueAsUnsigned() + indice * tipo.GetByteSize(), tipo)


class LeituraLldb:
    """What desenha reads of the objects, through lldb."""

    @staticmethod
    def cadeia(lista):
        cadeia, _ = _cadeia(lista)
        return lista.GetLoadAddress(), cadeia

    @staticmethod
    def constante(valor):
        return valor.GetType().GetName().startswith("const ")

    do_iterador = staticmethod(_do_iterador)

    @staticmethod
    def pilha(pilha):
        campos = {"capacidade_actual": _numero(pilha, "capacidade_actual", com_sinal=True),
                  "numero_de_itens": _numero(pilha, "numero_de_itens", com_sinal=True),
                  "itens": _numero(pilha, "itens")}
        piso = _capacidade_inicial(pilha)
        if piso is not None:
            campos["piso"] = piso
        _, erro = _estado_da_pilha(pilha)
        tipo = _membro(pilha, "itens").GetType().GetPointeeType()
        memoria = MemoriaLldb(pilha, tipo)
        itens = campos["itens"]
        return (pilha.GetLoadAddress(), campos,
                lambda k: memoria.valor_real(itens + k * tipo.GetByteSize()), erro)

    @staticmethod
    def edicao():
        """The list's member running in the selected thread, and the links
        its frame holds."""
        fio = lldb.debugger.GetSelectedTarget().GetProcess().GetSelectedThread()
        for k in range(fio.GetNumFrames()):
            quadro = fio.GetFrameAtIndex(k)
            nome = quadro.GetFunctionName() or ""
            if nome.startswith("ListaDeDouble::") and not nome.startswith("ListaDeDouble::Iterador"):
                variaveis = quadro.GetVariables(True, True, False, True)
                elos = []
                for j in range(variaveis.GetSize()):
                    valor = variaveis.GetValueAtIndex(j)
                    tipo = valor.GetType().GetCanonicalType().GetUnqualifiedType()
                    if tipo.IsPointerType() and tipo.GetPointeeType().GetUnqualifiedType() \
                            .GetName() == "ListaDeDouble::Elo" and valor.GetValueAsUnsigned():
                        elos.append((valor.GetName(), valor.GetValueAsUnsigned()))
                return nome, elos
            if nome.startswith("PilhaDeInt::"):
                return None, []
        return None, []


def desenha(depurador, argumento, _contexto, resultado, _dicionario):
    """desenha [-o FILE] EXPRESSION...: lists, their iterators and stacks
    as Graphviz DOT, printed or written to FILE (DOT for .dot, SVG or PNG
    by the extension through dot).  See lista_e_pilha_gdb.py's desenha."""
    try:
        ficheiro, expressoes, etapa, sequencia = argumentos_de_desenha(shlex.split(argumento))
    except ValueError as erro:
        resultado.SetError("desenha: %s" % erro)
        return
    if sequencia:
        texto = _SEQUENCIA.dot()
        _SEQUENCIA.etapas = []
        expressoes = []
    quadro = depurador.GetSelectedTarget().GetProcess().GetSelectedThread().GetSelectedFrame()
    desenho = Desenho()
    for expressao in expressoes:
        valor = quadro.GetValueForVariablePath(expressao)
        if not valor.IsValid() or valor.GetError().Fail():
            valor = quadro.EvaluateExpression(expressao)
        if not valor.IsValid() or valor.GetError().Fail():
            resultado.SetError("desenha: %s: %s" % (expressao, valor.GetError().GetCString()))
            return
        valor = _nao_sintetico(valor)
        while valor.GetType().IsPointerType() or valor.GetType().IsReferenceType():
            valor = _nao_sintetico(valor.Dereference())
        classe = valor.GetType().GetUnqualifiedType().GetCanonicalType().GetName()
        if not desenha_objeto(desenho, expressao, classe, valor, LeituraLldb):
            resultado.SetError(textos.NAO_DESENHAVEL % (expressao, valor.GetTypeName()))
            return
    if etapa is not None:
        _SEQUENCIA.etapa(etapa, desenho)
        resultado.AppendMessage("desenha: stage %d, %s" % (len(_SEQUENCIA.etapas), etapa))
        return
    if not sequencia:
        texto = desenho.dot()
    if ficheiro is None:
        resultado.AppendMessage(texto.rstrip("\n"))
        return
    try:
        resultado.AppendMessage(escreve_desenho(texto, ficheiro, corre_dot))
    except (OSError, RuntimeError) as erro:
        resultado.SetError("desenha: %s" % erro)


_CLASSES_DESENHADAS = ("ListaDeDouble", "ListaDeDouble::Iterador",
                       "ListaDeDouble::IteradorConstante", "PilhaDeInt")


def _valor_desenhavel(valor):
    """The object valor names (through pointers and references) and its
    class, or (None, None)."""
    valor = _nao_sintetico(valor)
    while valor.GetType().IsPointerType() or valor.GetType().IsReferenceType():
        valor = _nao_sintetico(valor.Dereference())
    return valor, valor.GetType().GetUnqualifiedType().GetCanonicalType().GetName()


def _desenho_do_quadro(quadro, linha, expressoes):
    """The drawing of expressoes in quadro, or of every list, iterator and
    stack in scope there, declared before linha."""
    desenho = Desenho()
    if expressoes:
        valores = [(e, quadro.GetValueForVariablePath(e)) for e in expressoes]
    else:
        variaveis = quadro.GetVariables(True, True, False, True)
        valores = []
        for k in range(variaveis.GetSize()):
            variavel = variaveis.GetValueAtIndex(k)
            declaracao = variavel.GetDeclaration()
            nome = "*this" if variavel.GetName() == "this" else variavel.GetName()
            _, classe = _valor_desenhavel(variavel)
            if classe in _CLASSES_DESENHADAS and (
                    nome == "*this" or not declaracao.IsValid() or declaracao.GetLine() < linha):
                valores.append((nome, variavel))
    for nome, valor in valores:
        if valor.IsValid() and not valor.GetError().Fail():
            objeto, classe = _valor_desenhavel(valor)
            desenha_objeto(desenho, nome, classe, objeto, LeituraLldb)
    return desenho


def _lugar(quadro):
    """The file and line a frame stands at (the file None when unknown)."""
    entrada = quadro.GetLineEntry()
    return (entrada.GetFileSpec().fullpath or None), entrada.GetLine()


def filma(depurador, argumento, _contexto, resultado, _dicionario):
    """filma -o FILE.html|FILE.svg [-n FRAMES] [-p PASSES] [-s] [EXPRESSION...]:
    the current function filmed, as gdb's filma (see para_gdb.Filma)."""
    try:
        ficheiro, limite, passagens, entra, expressoes = argumentos_de_filma(shlex.split(argumento))
    except ValueError as erro:
        resultado.SetError(str(erro))
        return
    alvo = depurador.GetSelectedTarget()
    processo = alvo.GetProcess()
    fio = processo.GetSelectedThread()
    inicial = fio.GetSelectedFrame()
    cfa, funcao = inicial.GetCFA(), inicial.GetFunction()
    entrada = inicial.GetLineEntry()
    caminho = entrada.GetFileSpec().fullpath
    with open(caminho, encoding="utf-8", errors="replace") as texto:
        linhas = texto.readlines()
    primeira = funcao.GetStartAddress().GetLineEntry().GetLine()
    filme = Filme(funcao.GetDisplayName() or funcao.GetName(), caminho, primeira, linhas)
    assincrono = depurador.GetAsync()
    depurador.SetAsync(False)

    def dentro():
        if processo.GetState() != lldb.eStateStopped:
            return False
        return any(f.GetCFA() == cfa and f.GetFunction() == funcao for f in fio)

    def no_inicial():
        quadro = fio.GetFrameAtIndex(0)
        return quadro.GetCFA() == cfa and quadro.GetFunction() == funcao

    vistas, historia = {}, []
    try:
        while True:
            quadro = fio.GetFrameAtIndex(0)
            fonte, linha = _lugar(quadro)
            if len(filme.quadros) == limite - 1:
                filme.quadro(linha, _desenho_do_quadro(quadro, linha, expressoes),
                             nota_do_limite(limite), fonte)
                break
            nota = None
            if no_inicial():
                vistas[linha] = vistas.get(linha, 0) + 1
                historia.append(linha)
                if vistas[linha] > passagens:
                    anterior = len(historia) - 2 - historia[-2::-1].index(linha)
                    laco = set(historia[anterior:])
                    corpo = sorted(l for l in laco if l > linha) or [linha]
                    contador = alvo.BreakpointCreateByLocation(caminho, corpo[0])
                    contador.SetIgnoreCount(CONTADAS)
                    depois = _linha_depois(alvo, funcao, inicial.GetCompileUnit(), entrada,
                                           max(laco))
                    if depois:
                        # To the first line after the loop, at full speed.
                        saida = alvo.BreakpointCreateByLocation(caminho, depois)
                        processo.Continue()
                        if contador.GetHitCount() > CONTADAS and dentro():
                            contador.SetEnabled(False)
                            processo.Continue()
                        alvo.BreakpointDelete(saida.GetID())
                    else:
                        while dentro() and no_inicial() and \
                                fio.GetFrameAtIndex(0).GetLineEntry().GetLine() in laco:
                            fio.StepOver()
                    saltadas = contador.GetHitCount()
                    alvo.BreakpointDelete(contador.GetID())
                    for vista in laco:
                        vistas[vista] = 0
                    if not dentro():
                        break
                    nota = nota_do_laco(saltadas)
                    quadro = fio.GetFrameAtIndex(0)
                    fonte, linha = _lugar(quadro)
            filme.quadro(linha, _desenho_do_quadro(quadro, linha, expressoes), nota, fonte)
            if entra:
                fio.StepInto()
                while dentro() and not filme.tem_fonte(_lugar(fio.GetFrameAtIndex(0))[0]):
                    fio.StepOut()
            else:
                fio.StepOver()
            if not dentro():
                break
        with open(ficheiro, "w", encoding="utf-8") as saida:
            saida.write(filme.svg_animado(svg_de_dot) if ficheiro.endswith(".svg") else filme.html(svg_de_dot))
    except (OSError, RuntimeError) as erro:
        resultado.SetError("filma: %s" % erro)
        return
    finally:
        depurador.SetAsync(assincrono)
    resultado.AppendMessage(textos.FILME_ESCRITO % (ficheiro, len(filme.quadros)))


def _linha_depois(alvo, funcao, unidade, entrada, fim):
    """The first line after fim with code in the function, or None."""
    inicio = funcao.GetStartAddress().GetLoadAddress(alvo)
    final = funcao.GetEndAddress().GetLoadAddress(alvo)
    linhas = set()
    for k in range(unidade.GetNumLineEntries()):
        linha = unidade.GetLineEntryAtIndex(k)
        endereco = linha.GetStartAddress().GetLoadAddress(alvo)
        if linha.GetLine() > fim and inicio <= endereco < final and \
                linha.GetFileSpec().fullpath == entrada.GetFileSpec().fullpath:
            linhas.add(linha.GetLine())
    return min(linhas) if linhas else None


# The stages desenha --etapa records, until desenha --sequencia draws them.
_SEQUENCIA = Sequencia()


# What lldb calls by name, from the module given to regista.
NOMES = ("resumo_da_lista", "FilhosDaLista", "resumo_do_iterador",
         "resumo_do_iterador_constante", "SemFilhos", "resumo_da_pilha",
         "FilhosDaPilha", "desenha", "filma")


def regista(depurador, modulo):
    """Registers the formatters and desenha in depurador, by the names of
    NOMES as the module named modulo (imported by lldb) holds them."""
    comandos = [
        # -e: the items below the summary, as with the standard containers;
        # -h: no " {}" after one without items.
        "type summary add -w lista_e_pilha -e -h -F %s.resumo_da_lista ListaDeDouble",
        "type synthetic add -w lista_e_pilha -l %s.FilhosDaLista ListaDeDouble",
        "type summary add -w lista_e_pilha -F %s.resumo_do_iterador ListaDeDouble::Iterador",
        "type synthetic add -w lista_e_pilha -l %s.SemFilhos ListaDeDouble::Iterador",
        "type summary add -w lista_e_pilha -F %s.resumo_do_iterador_constante "
        "ListaDeDouble::IteradorConstante",
        "type synthetic add -w lista_e_pilha -l %s.SemFilhos ListaDeDouble::IteradorConstante",
        "type summary add -w lista_e_pilha -e -h -F %s.resumo_da_pilha PilhaDeInt",
        "type synthetic add -w lista_e_pilha -l %s.FilhosDaPilha PilhaDeInt",
        "type category enable lista_e_pilha",
        "command script add -o -f %s.desenha desenha",
        "command script add -o -f %s.filma filma",
    ]
    for comando in comandos:
        depurador.HandleCommand(comando % modulo if "%s" in comando else comando)
