"""What the debuggers show of each object, decided once for both: the
summaries, the diagnoses of damage, how many children and which, the bound
of a display, and where the program stands for a diagnosis.  Each adapter
reads the object through an Objeto of its own; the package's tests give a
fake one."""

from . import textos
from .cadeia import LIMITE_DE_ELOS, Cadeia, Percurso, erro_da_pilha, posicao
from .classes import (CLASSES, ELO, ITERADORES, LISTA, MEMBROS_DA_LISTA, MEMBROS_DA_PILHA, MEMBROS_DO_ITERADOR,
                      PILHA, editado, quem_edita, simples)
from .memoria import Danificado, ListaDanificada
from .textos import ESTADO, diagnostico, membros_crus, real_em_texto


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

    def por_construir(self, valor):
        """Whether the object is a local the stop has not constructed yet
        (por_construir)."""
        return por_construir(self.quadros(), self.endereco(valor), CLASSES)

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
    program stands (textos.diagnostico, or textos.POR_CONSTRUIR), and the
    words of its [state] child: damaged, an edit in progress (which
    member, on which object) or not yet constructed)."""
    quadro = quem_edita(objeto.quadros(), endereco, classe)
    if quadro is not None:
        return diagnostico(erro, quadro[0], da_lista), textos.EM_EDICAO % (
            simples(quadro[0]), editado(quadro, endereco, classe), erro)
    if por_construir(objeto.quadros(), endereco, CLASSES):
        return textos.POR_CONSTRUIR, textos.POR_CONSTRUIR
    dano = diagnostico(erro, None, da_lista)
    return dano, dano


def por_construir(quadros, endereco, classes):
    """Whether the object at endereco is a local (of one of classes) that
    the stop has not constructed yet: the first frame holding it in scope
    (its block or an enclosing one, as the adapters list a frame's
    variables) stands before its declaration's line, or, the innermost
    frame, on it.  Its memory then holds whatever was there before."""
    if endereco is None:
        return False
    for k, (_, variaveis, linha, *_) in enumerate(quadros):
        for nome, classe, ponteiro, declarada, argumento, onde, *_ in variaveis():
            if onde == endereco and classe in classes and not ponteiro and not argumento:
                return None not in (declarada, linha) and nome != "this" and (
                    declarada > linha or declarada == linha and k == 0)
    return False


def e_estado(texto):
    """Whether texto is the words of a [state] child."""
    return texto in (textos.SA, textos.POR_CONSTRUIR) or texto.startswith(
        (textos.SA + " (", diagnostico("", None), textos.EM_EDICAO.split("%")[0]))


def _danificado(nome, motivo, objeto, membros):
    """nome (diagnosis) {raw members}; one not yet constructed, its
    members left out: they are not its own yet."""
    if motivo == textos.POR_CONSTRUIR:
        return "%s (%s)" % (nome, motivo)
    return textos.DANIFICADO % (nome, motivo, membros_crus(objeto.crus(membros)))


def _ou_nada(le):
    """What le() reads, or None where memory cannot be read."""
    try:
        return le()
    except Danificado:
        return None


class Filhos:
    """The children of a list or a stack, of the same kinds in every state
    and each name at the same place, so that a debugger that keeps the
    children it listed, matched by their place (gdb's machine interface),
    never shows one under another's name: first ESTADO, the object's state
    in words (estado); then its raw members (membros), memory to open and
    set; then quantos items [0], [1], ..., within the bound limite (their
    addresses by endereco_do_item(k)); then, where more follow, one child
    that says how many, its number as its value.  Each child is (name,
    kind, what): ("estado", the words), ("membro", the member's name),
    ("item", its address) or ("mais", how many follow)."""

    def __init__(self, estado, membros, quantos, limite, endereco_do_item, da_lista=True):
        self.estado, self.membros, self.endereco_do_item = estado, membros, endereco_do_item
        self.quantos = quantos
        self.mostrados = max(0, min(quantos, limite))
        self.faltam = max(0, quantos - self.mostrados)
        self.da_lista = da_lista
        self.primeiro_item = 1 + len(membros)

    def __len__(self):
        return self.primeiro_item + self.mostrados + (1 if self.faltam else 0)

    def do_mais(self, indice):
        """Whether child indice is the one that says how many follow."""
        return indice == self.primeiro_item + self.mostrados and self.faltam > 0

    def nome(self, indice):
        if indice == 0:
            return ESTADO
        if indice < self.primeiro_item:
            return self.membros[indice - 1]
        if self.do_mais(indice):
            # A list's items past the bound are not walked, so not checked.
            return "[%s]" % (textos.MAIS_ITENS % (self.faltam, self.mostrados) if self.da_lista
                             else textos.MAIS_NA_PILHA % self.faltam)
        return "[%d]" % (indice - self.primeiro_item)

    def filho(self, indice):
        """Child indice, as (name, kind, what)."""
        nome = self.nome(indice)
        if indice == 0:
            return nome, "estado", self.estado
        if indice < self.primeiro_item:
            return nome, "membro", nome
        if self.do_mais(indice):
            return nome, "mais", self.faltam
        return nome, "item", self.endereco_do_item(indice - self.primeiro_item)

    def itens(self):
        """The items' children, (name, address), then, where more follow,
        (its name, None)."""
        for indice in range(self.primeiro_item, len(self)):
            nome, tipo, dado = self.filho(indice)
            yield nome, dado if tipo == "item" else None

    def indice(self, nome):
        """The index of the child named nome, or -1."""
        ultimo = len(self) - 1
        for k in list(range(self.primeiro_item)) + ([ultimo] if self.faltam else []):
            if self.nome(k) == nome:
                return k
        try:
            numero = int(nome.lstrip("[").rstrip("]"))
        except ValueError:
            return -1
        return self.primeiro_item + numero if 0 <= numero < self.mostrados and \
            nome == "[%d]" % numero else -1


class VistaDaLista:
    """A list as shown, walked to the bound: texto, its summary or its
    diagnosis; sa, whether its invariant holds as far as walked; filhos,
    its children (Filhos) in every state: the items within the bound
    where it holds, else those the walk checked (none where the list is
    not yet constructed); percurso, the walk, where it holds."""

    def __init__(self, objeto, ate):
        self.percurso = percurso = None
        try:
            percurso = Percurso(objeto.cadeia()).ate(ate)
            erro = percurso.erro
        except Danificado as excepcao:
            erro = str(excepcao)
        self.sa = erro is None
        if erro is None:
            self.percurso = percurso
            self.texto = textos.LISTA % percurso.cadeia.numero_de_itens
            self.filhos = Filhos(textos.SA, MEMBROS_DA_LISTA, percurso.cadeia.numero_de_itens, ate,
                                 self.endereco_do_item)
            return
        motivo, estado = _diagnostico(erro, objeto, LISTA, _ou_nada(objeto.endereco))
        self.texto = _danificado(LISTA, motivo, objeto, MEMBROS_DA_LISTA)
        enderecos = [] if percurso is None or motivo == textos.POR_CONSTRUIR else [
            elo + percurso.cadeia.deslocamento_item for elo in percurso.elos[:ate]]
        self.filhos = Filhos(estado, MEMBROS_DA_LISTA, len(enderecos), len(enderecos),
                             enderecos.__getitem__)

    def endereco_do_item(self, indice):
        cadeia = self.percurso.cadeia
        return self.percurso.elos[indice] + cadeia.deslocamento_item


class Expansao:
    """The children of a list or a stack of objeto_de(), asked one by one
    (by lldb's synthetic children): vista_de(objeto, bound) made again when
    the debugger's bound (limite()) changes; with no vista_de (an
    iterator's), none.  Every list and stack has children before any is
    asked, since a debugger asks that first and an IDE shows it expandable
    or not by it."""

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
        return filhos.filho(indice)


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
        if motivo != textos.POR_CONSTRUIR and por_construir(
                objeto.quadros(), _ou_nada(objeto.endereco), ITERADORES):
            motivo = textos.POR_CONSTRUIR
        return _danificado(nome, motivo, objeto, MEMBROS_DO_ITERADOR)


def invariante_da_pilha(objeto):
    """(height, capacity, None) of a stack, or (0, 0, what is wrong): the
    program's own check (cumpreInvariante()), its members alone."""
    try:
        capacidade, altura, itens, piso = objeto.pilha()
        erro = erro_da_pilha(capacidade, altura, itens, capacidade if piso is None else piso)
    except Danificado as excepcao:
        erro = str(excepcao)
    return (0, 0, erro) if erro is not None else (altura, capacidade, None)


def estado_da_pilha(objeto):
    """As invariante_da_pilha, and its array readable to its top item."""
    altura, capacidade, erro = invariante_da_pilha(objeto)
    if erro is None and altura > 0:
        try:
            objeto.item_da_pilha(altura - 1)
        except Danificado as excepcao:
            return 0, 0, str(excepcao)
    return altura, capacidade, erro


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


def _primeiro_ilegivel(pilha, altura, ate):
    """The first of a stack's items, within the bound, whose memory cannot
    be read, or None: the two ends read first, an array being one block."""
    ultimo = min(altura, ate) - 1
    if ultimo < 0 or _ou_nada(lambda: pilha.item_da_pilha(0)) is not None and \
            _ou_nada(lambda: pilha.item_da_pilha(ultimo)) is not None:
        return None
    for indice in range(ultimo + 1):
        try:
            pilha.item_da_pilha(indice)
        except Danificado:
            return indice
    return None


class VistaDaPilha:
    """A stack as shown: texto, its summary or its diagnosis; sa, whether
    its invariant (the program's own check, which reads no item) holds;
    filhos, its children (Filhos) in every state: its items from the bottom
    within the bound, where it holds, else those that lie in its array.
    An item that cannot be read is no damage the program would see: the
    summary and the state note it, and the items stop before it."""

    def __init__(self, objeto, ate):
        altura, capacidade, erro = invariante_da_pilha(objeto)
        self.altura = altura
        self.endereco_do_item = objeto.endereco_na_pilha
        self.sa = erro is None
        if erro is None:
            ilegivel = _primeiro_ilegivel(objeto, altura, ate)
            nota = "" if ilegivel is None else " (%s)" % (textos.NOTA_ITEM_ILEGIVEL % ilegivel)
            self.texto = textos.PILHA % (altura, capacidade) + nota
            quantos = altura if ilegivel is None else ilegivel
            self.filhos = Filhos(textos.SA + nota, MEMBROS_DA_PILHA, quantos, ate,
                                 objeto.endereco_na_pilha, da_lista=False)
            return
        motivo, estado = _diagnostico(erro, objeto, PILHA, _ou_nada(objeto.endereco))
        self.texto = _danificado(PILHA, motivo, objeto, MEMBROS_DA_PILHA)
        enderecos = [] if motivo == textos.POR_CONSTRUIR else _itens_no_array(objeto, ate)
        self.filhos = Filhos(estado, MEMBROS_DA_PILHA, len(enderecos), len(enderecos),
                             enderecos.__getitem__, da_lista=False)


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
