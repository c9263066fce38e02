"""What the debuggers show of each object, decided once for both: the
summaries, the diagnoses of damage, how many children and which, the bound
of a display, and where the program stands for a diagnosis.  Each adapter
reads the object through an Objeto of its own; the package's tests give a
fake one."""

from . import textos
from .cadeia import LIMITE_DE_ELOS, Cadeia, Percurso, erro_da_pilha, posicao
from .classes import (CLASSES, ELO, LISTA, MEMBROS_DA_LISTA, MEMBROS_DA_PILHA, MEMBROS_DO_ITERADOR,
                      PILHA, quem_edita)
from .memoria import Danificado, ListaDanificada
from .textos import diagnostico, membros_crus, real_em_texto


class Objeto:
    """One object of the program as a debugger's adapter reads it: the
    adapter gives the first methods (its members, the link's layout, the
    memory), the rest are read from them.  Each raises Danificado where the
    memory cannot be read."""

    limite = LIMITE_DE_ELOS
    """The debugger's bound of a display (see limite())."""

    def numero(self, nome, com_sinal=False):
        """The member nome (a count, or a pointer's address), as an int."""
        raise NotImplementedError

    def apontado(self, nome):
        """The object the pointer member nome points to, an Objeto."""
        raise NotImplementedError

    def endereco(self):
        """The object's address (of a pointer, as an argument's this, or of
        a reference, as a reference parameter, the address it holds), or
        None where it has none."""
        raise NotImplementedError

    def memoria(self):
        """The Memoria of the object's program."""
        raise NotImplementedError

    def constante(self):
        """Whether the object is const."""
        raise NotImplementedError

    def deslocamento(self, campo):
        """The offset of campo in the list's link, ListaDeDouble::Elo."""
        raise NotImplementedError

    def chave_da_classe(self):
        """What tells the object's class and program from others'."""
        raise NotImplementedError

    def le_capacidade_inicial(self):
        """PilhaDeInt::capacidade_inicial as the program holds it, or None."""
        raise NotImplementedError

    _capacidades_iniciais = {}

    def capacidade_inicial(self):
        """PilhaDeInt::capacidade_inicial, read once a class and program."""
        chave = self.chave_da_classe()
        if chave not in Objeto._capacidades_iniciais:
            Objeto._capacidades_iniciais[chave] = self.le_capacidade_inicial()
        return Objeto._capacidades_iniciais[chave]

    def cru(self, nome):
        """The debugger's text of the raw member nome, or None where it
        cannot be read."""
        raise NotImplementedError

    def quadros(self):
        """The frames of the object's thread from the innermost, as
        classes.quem_edita takes them, an iterable read as asked."""
        raise NotImplementedError

    def crus(self, nomes):
        """[(name, its raw member's text)] for nomes."""
        return [(nome, self.cru(nome) or textos.MEMBRO_ILEGIVEL) for nome in nomes]

    def cadeia(self):
        """The chain of a list."""
        return Cadeia(self.memoria(), self.numero("numero_de_itens", com_sinal=True),
                      self.numero("elo_inicial"), self.numero("elo_final"),
                      self.deslocamento("anterior"), self.deslocamento("seguinte"),
                      self.deslocamento("item"))

    def iterador_cru(self):
        """(lista_associada, elo_do_item_referenciado) of an iterator."""
        return self.numero("lista_associada"), self.numero("elo_do_item_referenciado")

    def lista(self):
        """(an iterator's list, an Objeto; its address; its link's)."""
        lista_associada, elo = self.iterador_cru()
        if lista_associada == 0:
            raise Danificado(textos.LISTA_ASSOCIADA_NULA)
        return self.apontado("lista_associada"), lista_associada, elo

    def iterador(self):
        """(the chain of an iterator's list, the address of its link)."""
        lista, _, elo = self.lista()
        return lista.cadeia(), elo

    def pilha(self):
        """(capacidade_actual, numero_de_itens, itens, capacidade_inicial or
        None) of a stack."""
        return (self.numero("capacidade_actual", com_sinal=True),
                self.numero("numero_de_itens", com_sinal=True), self.numero("itens"),
                self.capacidade_inicial())

    def endereco_na_pilha(self, indice):
        """The address of the stack's item indice."""
        return self.numero("itens") + indice * self.memoria().tamanho_real

    def item_da_pilha(self, indice):
        """The stack's item indice, as a Python float."""
        try:
            return self.memoria().valor_real(self.endereco_na_pilha(indice))
        except Danificado:
            raise Danificado(textos.ITEM_ILEGIVEL % indice) from None


class Leitor:
    """What desenho_objeto reads of the objects, from an adapter's
    Objeto of each value (objeto_de) and its frames (quadros(): from the
    innermost, each frame's function name, a function giving its
    variables, as a_desenhar takes them, and the line it stands on, as
    classes.quem_edita takes them too)."""

    def __init__(self, objeto_de, quadros):
        self.objeto_de, self.quadros = objeto_de, quadros

    def _objeto(self, valor):
        return valor if isinstance(valor, Objeto) else self.objeto_de(valor)

    def cadeia(self, lista):
        objeto = self._objeto(lista)
        return objeto.endereco(), objeto.cadeia()

    def constante(self, valor):
        return self._objeto(valor).constante()

    def do_iterador(self, iterador):
        return self._objeto(iterador).lista()

    def endereco(self, valor):
        """The object's own address, or None where it cannot be read."""
        return _ou_nada(self._objeto(valor).endereco)

    def pilha(self, pilha):
        objeto = self._objeto(pilha)
        capacidade, altura, itens, piso = objeto.pilha()
        campos = {"capacidade_actual": capacidade, "numero_de_itens": altura, "itens": itens}
        if piso is not None:
            campos["piso"] = piso
        return objeto.endereco(), campos, objeto.item_da_pilha, estado_da_pilha(objeto)[2]

    def elo(self, valor):
        """(a link's address, its (anterior, item text, seguinte), None
        where they cannot be read)."""
        objeto = self._objeto(valor)
        try:
            anterior, seguinte = objeto.numero("anterior"), objeto.numero("seguinte")
        except Danificado:
            return objeto.endereco(), None
        item = objeto.cru("item")
        try:
            item = real_em_texto(float(item))
        except (TypeError, ValueError):
            item = "?" if item is None else item
        return objeto.endereco(), (anterior, item, seguinte)

    def funcao(self):
        """The innermost frame's function, or None."""
        return next((nome for nome, *_ in self.quadros()), None)

    def editor(self, endereco, classe):
        """The name of the non-const member of classe editing the object
        at endereco (classes.quem_edita), or None."""
        quadro = quem_edita(self.quadros(), endereco, classe)
        return quadro[0] if quadro else None

    def edicao(self, endereco):
        """(the non-const member editing the list at endereco (its this, or
        a non-const reference argument: classes.edita), the links its frame
        holds: its arguments, and its locals whose declaration the frame
        has passed), or (None, [])."""
        quadro = quem_edita(self.quadros(), endereco, LISTA)
        if quadro is None:
            return None, []
        nome, variaveis, linha = quadro[:3]
        return nome, [(variavel, elo) for variavel, classe, ponteiro, declarada, argumento, elo, *_
                      in variaveis() if ponteiro and classe == ELO and elo and (
                          argumento or None not in (declarada, linha) and declarada < linha)]


def limite(pedido):
    """The bound of a display from the debugger's own (gdb's print
    elements, lldb's target.max-children-count; None, 0 or less for
    unlimited): at most LIMITE_DE_ELOS."""
    return LIMITE_DE_ELOS if not pedido or pedido <= 0 else min(pedido, LIMITE_DE_ELOS)


def _diagnostico(erro, objeto, classe, endereco, da_lista=False):
    """(the diagnosis of the object of classe at endereco by where the
    program stands, whether a member of classe is running on it, where an
    edit may be half done)."""
    editor = quem_edita(objeto.quadros(), endereco, classe)
    editor = editor[0] if editor else None
    return diagnostico(erro, editor, da_lista), editor is not None


def _danificado(nome, motivo, objeto, membros):
    """nome (diagnosis) {raw members}."""
    return textos.DANIFICADO % (nome, motivo, membros_crus(objeto.crus(membros)))


def _ou_nada(le):
    """What le() reads, or None where memory cannot be read."""
    try:
        return le()
    except Danificado:
        return None


class Restos:
    """What a damaged list or stack still shows as children, for a debugger
    that must see the same kind of children in every state of an object:
    gdb's machine interface keeps the children it listed, matched by their
    place, and reads them as the raw class's should the printer's children
    go away between two updates (gdb 13 then dies of an assertion).  conta,
    the count as memory holds it (None where unreadable); enderecos, the
    items' addresses as far as the walk went; motivo, the diagnosis, the
    name of one child more, but inside the class's own members (None),
    where an edit may be half done and stepping through it must leave every
    child's name true."""

    def __init__(self, conta, enderecos, motivo):
        self.conta, self.enderecos, self.motivo = conta, enderecos, motivo


class Filhos:
    """The children of a container of quantos items shown within a bound:
    [0] to [mostrados - 1], then, where more follow, one child that says
    how many, its number as its value."""

    def __init__(self, quantos, limite, da_lista=True):
        self.quantos = quantos
        self.mostrados = max(0, min(quantos, limite))
        self.faltam = max(0, quantos - self.mostrados)
        self.da_lista = da_lista

    def __len__(self):
        return self.mostrados + (1 if self.faltam else 0)

    def do_mais(self, indice):
        """Whether child indice is the one that says how many follow."""
        return indice == self.mostrados and self.faltam > 0

    def nome(self, indice):
        if self.do_mais(indice):
            # A list's items past the bound are not walked, so not checked.
            return "[%s]" % (textos.MAIS_ITENS % (self.faltam, self.mostrados) if self.da_lista
                             else textos.MAIS_NA_PILHA % self.faltam)
        return "[%d]" % indice

    def filho(self, indice, endereco_do_item):
        """Child indice as (name, the item's address, None), or, the one
        that says how many follow, (name, None, how many)."""
        if self.do_mais(indice):
            return self.nome(indice), None, self.faltam
        return self.nome(indice), endereco_do_item(indice), None

    def indice(self, nome):
        """The index of the child named nome, or -1."""
        try:
            numero = int(nome.lstrip("[").rstrip("]"))
        except ValueError:
            return self.mostrados if self.faltam and nome == self.nome(self.mostrados) else -1
        return numero if 0 <= numero < self.mostrados else -1


class VistaDaLista:
    """A list as shown, walked to the bound: texto, its summary or its
    diagnosis; percurso and filhos, None where it is damaged, and restos,
    None where it is not."""

    def __init__(self, objeto, ate):
        self.percurso = self.filhos = self.restos = None
        percurso = None
        try:
            percurso = Percurso(objeto.cadeia()).ate(ate)
            erro = percurso.erro
        except Danificado as excepcao:
            erro = str(excepcao)
        if erro is not None:
            motivo, editada = _diagnostico(erro, objeto, LISTA, _ou_nada(objeto.endereco))
            self.texto = _danificado(LISTA, motivo, objeto, MEMBROS_DA_LISTA)
            enderecos = [] if percurso is None else [
                elo + percurso.cadeia.deslocamento_item for elo in percurso.elos[:ate]]
            self.restos = Restos(_ou_nada(lambda: objeto.numero("numero_de_itens", com_sinal=True)),
                                 enderecos, None if editada else motivo)
            return
        self.percurso = percurso
        self.texto = textos.LISTA % percurso.cadeia.numero_de_itens
        self.filhos = Filhos(percurso.cadeia.numero_de_itens, ate)

    def endereco_do_item(self, indice):
        cadeia = self.percurso.cadeia
        return self.percurso.elos[indice] + cadeia.deslocamento_item


class Expansao:
    """The children of a list or a stack of objeto_de(), asked one by one
    (by lldb's synthetic children): vista_de(objeto, bound) made again when
    the debugger's bound (limite()) changes; with no vista_de (an
    iterator's), none.  Every list and stack has children before any is
    asked, since a debugger asks that first and an IDE shows it expandable
    or not by it; a damaged one then has none."""

    def __init__(self, vista_de, objeto_de, limite):
        self.vista_de, self.objeto_de, self.limite = vista_de, objeto_de, limite
        self.vista = self.ate = None

    # lldb's names for a synthetic children provider's members.
    def update(self):
        self.actualiza()
        return False

    def has_children(self):
        return self.tem_filhos()

    def num_children(self, _maximo=None):
        return self.quantos()

    def get_child_index(self, nome):
        return self.indice(nome)

    def tem_filhos(self):
        return self.vista_de is not None

    def actualiza(self):
        if self.vista_de is not None:
            self.ate = self.limite()
            self.vista = self.vista_de(self.objeto_de(), self.ate)

    def _filhos(self, ve_o_limite=False):
        """The children, made again where none are made yet or, as asked,
        where the bound changed (a debugger asks how many first)."""
        if self.vista_de is not None and (
                self.vista is None or ve_o_limite and self.limite() != self.ate):
            self.actualiza()
        return self.vista.filhos if self.vista is not None else None

    def quantos(self):
        filhos = self._filhos(ve_o_limite=True)
        return len(filhos) if filhos is not None else 0

    def indice(self, nome):
        filhos = self._filhos()
        return filhos.indice(nome) if filhos is not None else -1

    def filho(self, indice):
        """As Filhos.filho, or None where there is no child indice."""
        filhos = self._filhos()
        if filhos is None or not 0 <= indice < len(filhos):
            return None
        return filhos.filho(indice, self.vista.endereco_do_item)


def resumo_do_iterador(objeto, classe, ate):
    """An iterator as shown: at inicio(), at fim(), at item K of N, between
    the items the bounded walks reached, or its diagnosis."""
    nome = classe.rsplit("::", 1)[-1]
    try:
        cadeia, elo = objeto.iterador()
        lugar, _ = posicao(cadeia, elo, ate)
        if lugar == "inicio":
            return textos.ITERADOR_NO_INICIO % nome
        if lugar == "fim":
            return textos.ITERADOR_NO_FIM % nome
        item = cadeia.memoria.texto_real(elo + cadeia.deslocamento_item)
        if lugar == "alem":
            return textos.ITERADOR_ALEM % (nome, ate + 1, cadeia.numero_de_itens - ate,
                                           cadeia.numero_de_itens, item)
        return textos.ITERADOR_NUM_ITEM % (nome, lugar, cadeia.numero_de_itens, item)
    except Danificado as erro:
        sua = _ou_nada(lambda: objeto.iterador_cru()[0])
        motivo, _ = _diagnostico(str(erro), objeto, LISTA, sua, isinstance(erro, ListaDanificada))
        return _danificado(nome, motivo, objeto, MEMBROS_DO_ITERADOR)


def estado_da_pilha(objeto):
    """(height, capacity, None) of a stack, or (0, 0, what is wrong): its
    members checked, and its array readable to its top item."""
    try:
        capacidade, altura, itens, piso = objeto.pilha()
        erro = erro_da_pilha(capacidade, altura, itens, capacidade if piso is None else piso)
        if erro is None and altura > 0:
            objeto.item_da_pilha(altura - 1)
    except Danificado as excepcao:
        erro = str(excepcao)
    return (0, 0, erro) if erro is not None else (altura, capacidade, None)


def _itens_no_array(pilha, ate):
    """The addresses of a damaged stack's items that lie in its array, as
    its count and capacity give it, at most ate of them."""
    try:
        capacidade, altura, itens, _ = pilha.pilha()
    except Danificado:
        return []
    if itens == 0:
        return []
    return [pilha.endereco_na_pilha(k) for k in range(max(0, min(altura, capacidade, ate)))]


class VistaDaPilha:
    """A stack as shown: texto, its summary or its diagnosis; filhos, its
    items from the bottom within the bound, None where it is damaged, and
    restos, None where it is not."""

    def __init__(self, objeto, ate):
        altura, capacidade, erro = estado_da_pilha(objeto)
        self.altura = altura
        self.endereco_do_item = objeto.endereco_na_pilha
        self.restos = None
        if erro is not None:
            motivo, editada = _diagnostico(erro, objeto, PILHA, _ou_nada(objeto.endereco))
            self.texto = _danificado(PILHA, motivo, objeto, MEMBROS_DA_PILHA)
            self.filhos = None
            self.restos = Restos(_ou_nada(lambda: objeto.numero("numero_de_itens", com_sinal=True)),
                                 _itens_no_array(objeto, ate), None if editada else motivo)
            return
        self.texto = textos.PILHA % (altura, capacidade)
        self.filhos = Filhos(altura, ate, da_lista=False)


def a_desenhar(variaveis, linha, vivas=()):
    """The names to draw of a frame's variables, given as (name, the class
    of the object or of what it points to, whether a pointer, the line
    declared or None, whether an argument, the address a pointer holds or
    the object's own (None for others, or where unreadable), the
    debugger's text of any other value or None, whether the object or what
    it points to is const, and, where the adapter gives it, the value
    itself, read in the variable's own frame, as Leitor reads objects): the
    lists, iterators and stacks declared before linha (or on it, those of
    vivas: a for loop's, on its head run again), the arguments, the object
    a non-null pointer to one of them declared before linha points to (as
    *name: a member's *this, a list made by new), and the links such a
    pointer holds (a link allocated and not yet linked is drawn so), in
    the order declared."""
    nomes = []
    for nome, classe, ponteiro, declarada, argumento, endereco, *_ in variaveis:
        if not (classe in CLASSES + (ELO,) and (not ponteiro or endereco or nome == "this")):
            continue
        if nome == "this" or argumento or declarada is None or declarada < linha or nome in vivas:
            nomes.append((declarada or 0, "*" + nome if ponteiro and classe != ELO else nome))
    vistos = set()
    return [n for _, n in sorted(nomes, key=lambda par: par[0])
            if not (n in vistos or vistos.add(n))]
