"""Drawings: Graphviz DOT of lists, their iterators and stacks, as memory
holds them, for the debuggers' desenha and filma commands.  Desenho holds
what one drawing shows, in the order given; the drawing is made by the
modules beside this one:

    leitura          what is read of memory: the objects (desenha_objeto),
                     a list's chain
    lista_desenhada  a list and its iterators, its damage, an edit in progress
    pilha_desenhada  a stack, and what differs from it a stage before
    sequencia        stages as one picture, or one stage as a film's frame
    dot, paleta      the DOT writer, its shapes and its colours by meaning
    graphviz         dot run on the text: a file, or SVG for a film
    comando_desenha  the command's words

Deterministic: nodes are numbered in the order they are drawn, and no
address of the program appears but a wrong one."""

from . import legenda
from .cadeia import Percurso
from .comando_desenha import USO, argumentos_de_desenha
from .cena import Cena, marcada
from .dot import Escritor
from .graphviz import corre_dot, escreve_desenho, largura_de, svg_de_dot
from .leitura import ITERADORES, LIMITE_DO_DESENHO, Leitura, desenha_objeto
from .lista_desenhada import desenha_lista
from .objetos import Lista, Pilha
from .pilha_desenhada import desenha_pilha
from .quadro import (CONST, POR_INICIAR, EloNomeado, aponta_os_iteradores,
                     desenha_ao_lado)
from .sequencia import Sequencia

# The names the adapters, filme and the tests take from here.
__all__ = ["Desenho", "ITERADORES", "Sequencia", "USO", "argumentos_de_desenha", "corre_dot",
           "desenha_objeto", "escreve_desenho", "legenda", "largura_de", "significados_da_sequencia",
           "svg_de_dot"]


class Desenho:
    """What desenha draws: lists, iterators in them, and stacks, each named
    by the expressions that named it, in the order given."""

    def __init__(self):
        self.objetos = []     # ("lista", objetos.Lista) or ("pilha", objetos.Pilha), in order
        self.iteradores = []  # (label, class, key of its list, link)
        self.enderecos_dos_iteradores = {}  # label -> the iterator's own address, where known
        self.elos = []        # links named by a pointer: quadro.EloNomeado
        self.quadros = []     # the frames beside: (function, rows of quadro.linhas_do_quadro)

    def elo(self, rotulo, endereco, campos):
        """The link at endereco, named by rotulo: its (anterior, item
        text, seguinte), or None where it cannot be read."""
        for dados in self.elos:
            if dados.chave == endereco:
                if rotulo not in dados.rotulos:  # each name said once
                    dados.rotulos.append(rotulo)
                return
        self.elos.append(EloNomeado([rotulo], endereco, None if campos is None else tuple(campos)))

    def lista(self, rotulo, chave, cadeia, erro=None, constante=False, edicao=None):
        """The list at chave, named by rotulo, seen through const where
        constante (its constantes: the names that see it so)."""
        for tipo, dados in self.objetos:
            if tipo == "lista" and chave is not None and dados.chave == chave:
                # A list brought in by an iterator takes its own names.
                if rotulo.startswith("the list of ") or rotulo in dados.rotulos:
                    return
                if dados.rotulos[0].startswith("the list of "):
                    dados.rotulos[0] = rotulo
                else:
                    dados.rotulos.append(rotulo)
                if constante:
                    dados.constantes.add(rotulo)
                return
        self.objetos.append(("lista", Lista([rotulo], chave, cadeia, erro,
                                            {rotulo} if constante else set(), edicao)))

    def iterador(self, rotulo, classe, chave_da_lista, elo, endereco=None):
        """The iterator at endereco (None where unknown), named rotulo: one
        already drawn at that address (a caller's, passed by reference)
        takes the name too."""
        for k, (outro, *resto) in enumerate(self.iteradores):
            if endereco is not None and self.enderecos_dos_iteradores.get(outro) == endereco:
                if rotulo not in outro.split(", "):
                    self.iteradores[k] = (outro + ", " + rotulo, *resto)
                    self.enderecos_dos_iteradores[outro + ", " + rotulo] = \
                        self.enderecos_dos_iteradores.pop(outro)
                return
        if endereco is not None:
            self.enderecos_dos_iteradores[rotulo] = endereco
        self.iteradores.append((rotulo, classe, chave_da_lista, elo))

    def enderecos(self):
        """The addresses of the objects drawn: lists, stacks, links held by
        pointers, iterators (where known)."""
        return {dados.chave for _, dados in self.objetos} | \
            {dados.chave for dados in self.elos} | set(self.enderecos_dos_iteradores.values())

    def rotulos(self):
        """The names the objects drawn go by."""
        return {rotulo for _, dados in self.objetos for rotulo in dados.rotulos} | \
            {rotulo for dados in self.elos for rotulo in dados.rotulos} | \
            {rotulo for rotulo, *_ in self.iteradores}

    def pilha(self, rotulo, chave, campos, item=None, erro=None, editor=None,
              constante=False):
        for tipo, dados in self.objetos:
            if tipo == "pilha" and chave is not None and dados.chave == chave:
                if rotulo not in dados.rotulos:  # each name said once
                    dados.rotulos.append(rotulo)
                if constante:
                    dados.constantes.add(rotulo)
                return
        self.objetos.append(("pilha", Pilha([rotulo], chave, campos, item, erro, editor,
                                            {rotulo} if constante else set())))

    def dot(self):
        return self.cena().dot()

    def cena(self):
        """The drawing, as a scene."""
        escritor = Escritor()
        # dot stacks the clusters of a left-to-right drawing from the bottom
        # up, in the order they come: the last given comes first, so that
        # they read from the top in the order given.
        for indice, (tipo, dados) in reversed(list(enumerate(self.objetos))):
            if tipo == "lista":
                desenha_lista(escritor, indice, dados, self.iteradores)
            else:
                desenha_pilha(escritor, "cluster_%d" % indice, dados)
        aponta_os_iteradores(escritor, self.enderecos_dos_iteradores)
        desenha_ao_lado(escritor, self.elos, self.quadros)
        return escritor.cena

    def significados(self):
        """What this drawing's lines, colours and cells stand for: the
        meanings of legenda its key lists, and no other."""
        presentes = set()
        leituras = {}
        for tipo, dados in self.objetos:
            if tipo == "pilha":
                presentes |= _da_pilha(dados)
                continue
            cadeia = dados.cadeia
            if cadeia is None:
                presentes.add(legenda.DANO)
                continue
            erro = Percurso(cadeia).ate(LIMITE_DO_DESENHO).erro
            # As desenha_lista decides: an edit where one runs on the list
            # and its invariant does not hold, else damage.
            editor = bool(dados.edicao and dados.edicao[0]) and erro is not None
            leitura = Leitura(cadeia, [elo for _, elo in dados.edicao[1]] if editor else [])
            leituras[dados.chave] = leitura
            presentes |= _da_leitura(leitura)
            if erro is not None:
                presentes.add(legenda.EDICAO if editor else legenda.DANO)
        for _, classe, chave, elo in self.iteradores:
            leitura = leituras.get(chave)
            if leitura is None:
                continue
            presentes.add(legenda.ITERADOR_CONSTANTE if classe == ITERADORES[1]
                          else legenda.ITERADOR)
            # One on no link its list's drawing holds dangles, in red.
            if elo not in leitura.campos and leitura.fim_da_frente[0] != "limite":
                presentes.add(legenda.DANO)
        if self.quadros or self.elos:
            presentes.add(legenda.VARIAVEL)
        presentes |= _dos_quadros(self.quadros)
        if any(dados.campos is not None for dados in self.elos):
            presentes |= {legenda.SEGUINTE, legenda.ANTERIOR}
        return presentes


def _da_leitura(leitura):
    """The meanings of a list's links drawn as leitura reads them."""
    presentes = set()
    if any(leitura.legivel(elo) for elo in leitura.campos):
        presentes |= {legenda.SEGUINTE, legenda.ANTERIOR}
    cadeia = leitura.cadeia
    if any(leitura.legivel(elo) for elo in (cadeia.elo_inicial, cadeia.elo_final)
           if elo in leitura.frente or elo in leitura.tras):
        presentes.add(legenda.SENTINELA)
    return presentes


def _dos_quadros(quadros):
    """The meanings of the calls' frames drawn beside the objects."""
    linhas = [linha for quadro in quadros for linha in quadro[1]]
    presentes = {legenda.POR_INICIAR} if any(linha[1] == POR_INICIAR for linha in linhas) \
        else set()
    # A row seen through const says so beside its name.
    if any(linha[1] != POR_INICIAR and (linha[3] or "").startswith(CONST) for linha in linhas):
        presentes.add(legenda.CONSTANTE_)
    return presentes


def _da_pilha(dados):
    """The meanings of a stack's drawing."""
    if dados.erro:
        return {legenda.DANO}
    capacidade = dados.campos["capacidade_actual"]
    altura = dados.campos["numero_de_itens"]
    presentes = {legenda.SLOT_USADO, legenda.TOPO} if altura > 0 else set()
    if capacidade > altura:
        presentes |= {legenda.SLOT_LIVRE, legenda.PROXIMO}
    if dados.constantes:
        presentes.add(legenda.CONSTANTE_)
    return presentes


def significados_da_sequencia(sequencia, cenas):
    """What the stages of sequencia, drawn as cenas (a scene, or one a
    frame), stand for:
    the meanings of its lists, iterators, stacks and frames, and what
    changed from stage to stage."""
    presentes = set()
    for _, listas, iteradores, pilhas, elos, quadros, *_ in sequencia.etapas:
        chaves = set()
        for lista in listas:
            chaves.add(lista.chave)
            presentes |= _da_leitura(lista.leitura)
            if lista.constantes:
                presentes.add(legenda.CONSTANTE_)
        for _, classe, chave, _ in iteradores:
            if chave in chaves:
                presentes.add(legenda.ITERADOR_CONSTANTE if classe == ITERADORES[1]
                              else legenda.ITERADOR)
        for dados in pilhas:
            presentes |= _da_pilha(dados)
        if quadros or elos:
            presentes.add(legenda.VARIAVEL)
        presentes |= _dos_quadros(quadros)
    # Links drawn where they were, freed or no longer reachable.
    presentes |= sequencia.significados
    # What changed is drawn in the class mudou, whatever its colour.
    if any(marcada(cena) for cena in ([cenas] if isinstance(cenas, Cena) else cenas)):
        presentes.add(legenda.MUDOU)
    return presentes
