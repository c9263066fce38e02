"""gdb's pretty-printers, xmethods and desenha and filma commands for
ListaDeDouble, its two iterators and PilhaDeInt, registered by
regista(objfile): one printer, and one xmethod matcher with one worker a
member, for each class, each enabled and disabled by its name.  What they
show and answer is decided in the package (vista, consultas, comandos,
passos); this module reads gdb's values and types, steps, and registers."""

import gdb
import gdb.printing
import gdb.xmethod

from . import comandos, consultas, textos, vista
from .classes import CLASSES, ITERADORES, LISTA, PILHA, nome_da_funcao, nome_do_tipo, sem_const
from .memoria import Danificado, Memoria
from .passos import Passador, ajustado
from .quadro import Variavel, texto_do_valor


class MemoriaGdb(Memoria):
    """The memory of gdb's selected inferior."""

    def __init__(self):
        self.tipo_real = gdb.lookup_type("double")

    def ponteiro(self, endereco):
        try:
            return int(gdb.Value(endereco).cast(
                gdb.lookup_type("void").pointer().pointer()).dereference())
        except gdb.error:
            raise Danificado(textos.ILEGIVEL % endereco) from None

    def real(self, endereco):
        try:
            valor = gdb.Value(endereco).cast(self.tipo_real.pointer()).dereference()
            valor.fetch_lazy()
            return valor
        except gdb.error:
            raise Danificado(textos.ILEGIVEL % endereco) from None

    def valor_real(self, endereco):
        return float(self.real(endereco))

    def texto_real(self, endereco):
        return self.real(endereco).format_string()


def _limite():
    """gdb's "print elements", as vista bounds it."""
    return vista.limite(gdb.parameter("print elements"))


def _quadros():
    """The frames from the newest."""
    try:
        quadro = gdb.newest_frame()
    except gdb.error:
        return
    while quadro is not None:
        yield quadro
        quadro = quadro.older()


def _quadros_lidos():
    """The frames from the newest, as classes.quem_edita takes them."""
    for q in _quadros():
        yield nome_da_funcao(getattr(q.function(), "print_name", q.name())), \
            lambda q=q: _variaveis(q), q.find_sal().line


class ObjetoGdb(vista.Objeto):
    """A value of gdb's: the object, or a pointer to it (an xmethod's
    this)."""

    def __init__(self, valor):
        self.valor = valor
        tipo = valor.type.strip_typedefs()
        self.tipo = tipo.target() if tipo.code == gdb.TYPE_CODE_PTR else tipo
        self.limite = _limite()

    def numero(self, nome, com_sinal=False):
        try:
            return int(self.valor[nome])
        except gdb.error as erro:
            raise Danificado(textos.LIDO_ILEGIVEL_PORQUE % ("memory", erro)) from None

    def apontado(self, nome):
        try:
            valor = self.valor[nome].dereference()
            valor.fetch_lazy()
        except gdb.error as erro:
            raise Danificado(textos.LIDO_ILEGIVEL_PORQUE % (nome, erro)) from None
        return ObjetoGdb(valor)

    def endereco(self):
        if self.valor.type.strip_typedefs().code == gdb.TYPE_CODE_PTR:
            return int(self.valor)
        return int(self.valor.address) if self.valor.address is not None else None

    def memoria(self):
        return MemoriaGdb()

    def constante(self):
        return str(self.tipo).startswith("const ")

    def deslocamento(self, campo):
        tipo_elo = self.valor["elo_inicial"].type.target().strip_typedefs()
        for candidato in tipo_elo.fields():
            if candidato.name == campo:
                return candidato.bitpos // 8
        raise Danificado(textos.SEM_TIPO_DO_CAMPO % campo)

    def chave_da_classe(self):
        return gdb.current_progspace().filename, str(self.tipo.unqualified())

    def le_capacidade_inicial(self):
        try:
            return int(gdb.parse_and_eval("%s::capacidade_inicial" % self.chave_da_classe()[1]))
        except gdb.error:
            return None

    def cru(self, nome):
        try:
            return self.valor[nome].format_string(raw=True)
        except gdb.error:
            return None

    def quadros(self):
        return _quadros_lidos()


class Texto:
    """An iterator, or a [state] child's words: its text (texto()) alone."""

    def __init__(self, texto):
        self.to_string = texto


class Impressor:
    """A list or a stack (valor) as its vista (VistaDaLista, VistaDaPilha)
    shows it.  gdb's print asks to_string first, then the items of a sound
    one (where the bound cuts, the words that say so, never an item).
    gdb's machine interface never asks to_string: it gets every child of
    vista.Filhos, the raw members and items as memory it can set, the state
    and the count left as values in none.  No exception leaves it, nor the
    printer's lookup: gdb would show the raw class."""

    def __init__(self, valor, vista_):
        self.valor, self.vista, self.impresso = valor, vista_, False

    def to_string(self):
        self.impresso = True
        return self.vista.texto

    def children(self):
        filhos, memoria = self.vista.filhos, MemoriaGdb()
        primeiro = (filhos.primeiro_item if self.vista.sa else len(filhos)) if self.impresso else 0
        for indice in range(primeiro, len(filhos)):
            nome, tipo, dado = filhos.filho(indice)
            try:
                # The state: an array of const char of gdb's own (see Colecao).
                yield nome, (gdb.Value(dado.encode() + b"\0", gdb.lookup_type("char").const().array(
                    len(dado.encode()))) if tipo == "estado" else self.valor[dado]
                             if tipo == "membro" else memoria.real(dado) if tipo == "item"
                             else nome if self.impresso else gdb.Value(dado).cast(gdb.lookup_type("int")))
            except Danificado:
                return

    def display_hint(self):
        return "array"


class Colecao(gdb.printing.RegexpCollectionPrettyPrinter):
    """The printers by class name, and the words of a [state] child (an
    array of const char that vista.e_estado knows), shown as its text
    (never asked its address: gdb would copy it into the program)."""

    def __call__(self, valor):
        tipo = valor.type.strip_typedefs()
        if tipo.code == gdb.TYPE_CODE_ARRAY and tipo.target() == gdb.lookup_type("char").const() \
                and tipo.sizeof < 400 and vista.e_estado(valor.string()):
            return Texto(valor.string)
        return gdb.printing.RegexpCollectionPrettyPrinter.__call__(self, valor)


def impressores():
    """One printer a class, named by it, in the collection lista_e_pilha."""
    colecao = Colecao("lista_e_pilha")
    colecao.add_printer(LISTA, "^%s$" % LISTA, lambda valor: Impressor(
        valor, vista.VistaDaLista(ObjetoGdb(valor), _limite())))
    for classe in ITERADORES:
        colecao.add_printer(classe, "^%s$" % classe, lambda valor, classe=classe: Texto(
            lambda: vista.resumo_do_iterador(ObjetoGdb(valor), classe, _limite())))
    colecao.add_printer(PILHA, "^%s$" % PILHA, lambda valor: Impressor(
        valor, vista.VistaDaPilha(ObjetoGdb(valor), _limite())))
    return colecao


def _tipo_do_iterador(lista):
    """The iterator a member of lista returns: IteradorConstante where the
    list is const."""
    return gdb.lookup_type(ITERADORES[1] if ObjetoGdb(lista).constante() else ITERADORES[0])


def _iterador(lista, elo):
    """A value of the list's iterator on the link at elo, as the member would return it."""
    tipo = _tipo_do_iterador(lista)
    return gdb.Value(consultas.bytes_do_iterador(
        tipo.sizeof, [(campo.name, campo.bitpos // 8) for campo in tipo.fields()],
        gdb.lookup_type("void").pointer().sizeof, ObjetoGdb(lista).endereco(), elo,
        "big" if "big endian" in gdb.execute("show endian", to_string=True) else "little"), tipo)


class Trabalhador(gdb.xmethod.XMethodWorker):
    """One member answered by consultas: corpo, of the result type
    resultado, with arguments of the types argumentos."""

    def __init__(self, corpo, resultado, argumentos):
        gdb.xmethod.XMethodWorker.__init__(self)
        self.corpo, self.resultado, self.argumentos = corpo, resultado, argumentos

    def get_arg_types(self):
        return [gdb.lookup_type(tipo) if tipo == "double" else
                gdb.lookup_type(tipo).const().reference() for tipo in self.argumentos] or None

    def get_result_type(self, objeto, *_argumentos):
        # Where gdb could not have the value, it asks the type alone, of a
        # null this (an IDE's watch): the failure just met is the answer.
        falha = consultas.falhas.pop(self.corpo, None)
        if falha is not None and not ObjetoGdb(objeto).endereco():
            raise gdb.GdbError(falha)
        if self.resultado == "iterador":
            return _tipo_do_iterador(objeto)
        return gdb.lookup_type(self.resultado)

    def _resposta(self, objeto, argumentos):
        try:
            return self.corpo(ObjetoGdb(objeto), *(
                float(valor) if tipo == "double" else ObjetoGdb(valor)
                for valor, tipo in zip(argumentos, self.argumentos)))
        except (consultas.Falha, Danificado) as erro:
            consultas.falhas[self.corpo] = str(erro)
            raise gdb.GdbError(str(erro)) from None

    def __call__(self, objeto, *argumentos):
        resposta = self._resposta(objeto, argumentos)
        if isinstance(resposta, consultas.Item):
            return MemoriaGdb().real(resposta.endereco)
        if isinstance(resposta, consultas.Iterador):
            return _iterador(objeto, resposta.elo)
        return gdb.Value(resposta).cast(gdb.lookup_type(self.resultado))


class Membros(gdb.xmethod.XMethodMatcher):
    """The members of classe that consultas answers, as the matcher
    lista_e_pilha::classe with one xmethod a member."""

    def __init__(self, classe):
        gdb.xmethod.XMethodMatcher.__init__(self, "lista_e_pilha::" + classe)
        self.classe = classe
        self.methods = [gdb.xmethod.XMethod(nome) for nome in consultas.MEMBROS[classe]]

    def match(self, tipo, nome):
        if tipo.strip_typedefs().unqualified().tag != self.classe or \
                not any(metodo.name == nome and metodo.enabled for metodo in self.methods):
            return None
        corpo, resultado, argumentos = consultas.MEMBROS[self.classe][nome]
        if argumentos == ("iteradores",):
            # Either kind of iterator: an Iterador converts to an
            # IteradorConstante in the program.
            return [Trabalhador(corpo, resultado, (outro,)) for outro in ITERADORES]
        return Trabalhador(corpo, resultado, argumentos)


def _texto(valor):
    tipo = valor.type.strip_typedefs()
    return texto_do_valor(valor, lambda v: tipo.range()[1] - tipo.range()[0] + 1 if tipo.code ==
                          gdb.TYPE_CODE_ARRAY else None, lambda v, k: v[tipo.range()[0] + k],
                          lambda v: v.format_string(raw=True), _texto)


def _classe(tipo):
    return tipo.unqualified().tag or sem_const(str(tipo))


def _variaveis(quadro):
    """quadro's variables in scope, innermost block first (see vista.a_desenhar)."""
    variaveis = []
    try:
        bloco = quadro.block()
    except RuntimeError:
        return variaveis
    while bloco is not None:
        for simbolo in (s for s in bloco if s.is_variable or s.is_argument):
            tipo, referencia = simbolo.type.strip_typedefs(), False
            while tipo.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
                tipo, referencia = tipo.target().strip_typedefs(), True
            ponteiro, composto = tipo.code == gdb.TYPE_CODE_PTR, tipo.code == gdb.TYPE_CODE_STRUCT
            try:
                valor = simbolo.value(quadro).referenced_value() if referencia else simbolo.value(quadro)
                elo = int(valor) if ponteiro else int(valor.address) if composto else None
                texto = None if ponteiro or composto else _texto(valor)
            except (gdb.error, TypeError):
                elo = texto = valor = None
            alvo = tipo.target().strip_typedefs() if ponteiro else tipo
            variaveis.append(Variavel(simbolo.name, _classe(alvo), ponteiro, simbolo.line, simbolo.is_argument, elo, texto,
                              sem_const(str(alvo)) != nome_do_tipo(str(alvo)), valor))
        bloco = None if bloco.function is not None else bloco.superblock
    return variaveis


class PassadorGdb(Passador):
    """gdb's selected frame, stepped by gdb's commands."""

    leitura = vista.Leitor(ObjetoGdb, _quadros_lidos)
    pausa_por_nome = True

    def objeto(self, expressao):
        try:
            valor = gdb.parse_and_eval(expressao)
            tipo = valor.type.strip_typedefs()
            while tipo.code in (gdb.TYPE_CODE_PTR, gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
                valor = valor.dereference() if tipo.code == gdb.TYPE_CODE_PTR \
                    else valor.referenced_value()
                tipo = valor.type.strip_typedefs()
        except gdb.error as erro:
            raise ValueError(str(erro)) from None
        return _classe(tipo), valor

    def variaveis(self):
        return _variaveis(gdb.selected_frame())

    def funcao(self):
        self.inicial, self.pid, self.fio = gdb.selected_frame(), gdb.selected_inferior().pid, \
            gdb.selected_thread().global_num
        funcao = self.inicial.function()
        if funcao is None or funcao.symtab is None:
            return None
        self.caminho = funcao.symtab.fullname()
        return nome_da_funcao(funcao.print_name), self.caminho, funcao.line

    def lugar(self):
        sal = gdb.selected_frame().find_sal()
        return (sal.symtab.fullname() if sal.symtab else None), sal.line, \
            sal.pc != gdb.selected_frame().pc()

    def no_filmado(self):
        return gdb.selected_frame() == self.inicial

    def a_correr(self, vivo=False):
        return bool(gdb.selected_inferior().pid) and (vivo or self.inicial.is_valid() and any(
            quadro == self.inicial for quadro in _quadros()))

    def passo(self, entra):
        gdb.execute("step" if entra else "next", to_string=True)

    def sai(self):
        try:
            gdb.execute("finish", to_string=True)
            return True
        except gdb.error:
            return False

    def linhas(self):
        bloco = self.inicial.block()
        while bloco.function is None:
            bloco = bloco.superblock
        return [entrada.line for entrada in self.inicial.function().symtab.linetable()
                if bloco.start <= entrada.pc < bloco.end]

    def pausa(self, linha, ignoradas=0):
        if linha is None:
            return self.inicial.older() and gdb.FinishBreakpoint(self.inicial, internal=True)
        ponto = gdb.Breakpoint(linha if isinstance(linha, str) else "%s:%d" % (self.caminho, linha),
                               internal=True)
        ponto.silent, ponto.ignore_count, ponto.thread = True, ignoradas, self.fio
        return ponto

    def vezes(self, pausa):
        return pausa.hit_count

    def apaga(self, pausa):
        if pausa.is_valid():
            pausa.delete()

    def continua(self):
        gdb.execute("continue", to_string=True)

    def calado(self):
        return ajustado({"print inferior-events": False, "suppress-cli-notifications": True},
                        lambda nome: bool(gdb.parameter(nome)), lambda nome, valor: gdb.execute(
                            "set %s %s" % (nome, "on" if valor else "off"), to_string=True))


    def sinal(self):
        try:
            return self.sem_armadilha(int(gdb.parse_and_eval("$_siginfo.si_signo")))
        except gdb.error:
            return None


class Comando(gdb.Command):
    """desenha or filma, as comandos runs it."""

    def __init__(self, nome, corre, classe):
        self.__doc__ = comandos.DESENHA if nome == "desenha" else comandos.FILMA
        gdb.Command.__init__(self, nome, classe, gdb.COMPLETE_EXPRESSION)
        self.corre = corre

    def invoke(self, argumento, _do_terminal):
        try:
            gdb.write(self.corre(gdb.string_to_argv(argumento), PassadorGdb()) + "\n")
        except comandos.ErroDoComando as erro:
            raise gdb.GdbError(str(erro)) from None


def regista(objfile):
    """Registers the printers and xmethods for objfile (every objfile when
    None), replacing an earlier registration, and desenha and filma."""
    Comando("desenha", comandos.desenha, gdb.COMMAND_DATA)
    Comando("filma", comandos.filma, gdb.COMMAND_RUNNING)
    gdb.printing.register_pretty_printer(objfile, impressores(), replace=True)
    # What the queries learnt of a list holds until the program or its
    # memory may change.
    consultas.liga(lambda esquece: [getattr(gdb.events, evento).connect(esquece) for evento in (
        "stop", "cont", "memory_changed", "inferior_call", "exited", "new_objfile")])
    # Each is put first: info xmethod lists them in the classes' order.
    for classe in reversed(CLASSES):
        gdb.xmethod.register_xmethod_matcher(objfile, Membros(classe), replace=True)
