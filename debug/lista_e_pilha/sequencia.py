"""A sequence: stages of lists and stacks drawn as one picture, a row a
stage, or one stage alone as a frame of a film.  Each link has its own
column in every row (told apart by its address, which the picture never
shows), so that nothing moves from row to row; what differs from the stage
before is in the state MUDOU (purple, and the SVG class mudou): a new link,
a pointer or an item that changed, a count that changed, an iterator that
moved, a link gone, drawn where it was, and a stack's changed fields and
slots.  Beside them, each stage's frame and the links its pointers hold
that no list holds.

A link is one object for as long as its address is drawn: one that leaves
a list for another list (a transfer) or for a pointer of the frame is not
gone, and is drawn where it is now.  A link is "freed" only where the film
saw the delete: the line run into the stage (the line of the stage before)
holds a delete expression, as stepping into the member that frees it
shows.  Its operand, where it is a variable of the innermost frame, names
the address freed: that link is freed, and stays so (a pointer still
holding it points to a freed box, never to what the freed memory now
holds) until a list holds that address again; where the operand is no
such variable (a member, an expression), the links gone on that line are
the ones freed.  Otherwise all the film knows of a link gone is that
nothing drawn reaches it any more (a call stepped over may have freed it,
or moved it to an object not in scope): it is drawn "no longer
reachable"."""

import re
from dataclasses import replace
from typing import NamedTuple

from . import paleta, textos
from .classes import LISTA
from .dot import ANTERIOR, SEGUINTE, Escritor, texto_dot, titulo_do_objeto
from .leitura import ITERADORES, Leitura
from .lista_desenhada import Omitidos, dobrados, nome_da_sentinela
from .objetos import ListaDaEtapa, Pilha
from .paleta import CERTO, MUDOU
from .pilha_desenhada import desenha_pilha, itens_mostrados
from .quadro import aponta_os_iteradores, desenha_ao_lado

# The node series of a sequence: its lists' and its stacks'.
SERIE_DAS_LISTAS = "s"
SERIE_DAS_PILHAS = "n"
SERIE_AO_LADO = "q"

# The stack of a stage before that did not have it: no fields.
SEM_PILHA = Pilha([], None, {})

LIBERTADO = "freed"
NAO_ALCANCAVEL = "no longer\nreachable"

_DELETE = re.compile(r"\bdelete\b")
# The links a frame of a film draws of a list at most, its sentinels
# among them; a longer list is folded as desenha folds one.
ELOS_NUM_QUADRO = 22

_OPERANDO = re.compile(r"\bdelete\b\s*(?:\[\s*\]\s*)?([A-Za-z_]\w*)\s*(?=[;),])")


def _codigo(linha):
    """The code of a source line: its comment and its strings' text out."""
    return re.sub(r'"(\\.|[^"\\])*"', '""', linha.split("//", 1)[0])


def apaga(linha_corrida):
    """Whether the source line linha_corrida (its text, or None) frees
    memory: a delete expression outside a comment and a string."""
    return bool(linha_corrida) and bool(_DELETE.search(_codigo(linha_corrida)))


def apagados(linha_corrida):
    """The names of the variables linha_corrida deletes (delete NAME; or
    delete[] NAME;)."""
    return _OPERANDO.findall(_codigo(linha_corrida)) if linha_corrida else []


def enderecos_de(nomes, quadros):
    """The addresses the variables nomes of the innermost of quadros (as
    Desenho holds them) point to."""
    linhas = quadros[0][1] if quadros else []
    return {valor for nome, tipo, valor, _ in linhas if nome in nomes and tipo == "seta"}


class Etapa(NamedTuple):
    """A stage, as it was when recorded."""
    titulo: str
    # Each list, an objetos.ListaDaEtapa.
    listas: list
    # Each iterator: (name, class, its list's key, the link it is on).
    iteradores: list
    # Each stack, an objetos.Pilha, its items those a drawing shows.
    pilhas: list
    # The links held by pointers that no list holds.
    elos: list
    # The calls' frames, the innermost first: [(function, rows)].
    quadros: list
    # Whether the line run into the stage holds a delete.
    apagou: bool
    # The addresses freed, and whether by a variable's name.
    libertados: set
    pelo_nome: bool
    # Each iterator's own address, by its name.
    enderecos_dos_iteradores: dict


def presentes(etapa):
    """The addresses of the links a stage draws: in its lists, and held
    by its pointers."""
    enderecos = set()
    for lista in etapa.listas:
        enderecos.update(lista.leitura.elos())
    enderecos.update(dados.chave for dados in etapa.elos
                     if dados.campos is not None or dados.chave in etapa.libertados)
    return enderecos


class Sequencia:
    """The stages recorded, in order (Etapa)."""

    def __init__(self):
        self.etapas = []
        # What the drawings made so far hold beside their objects' own
        # meanings (dot.Escritor's significados).
        self.significados = set()
        # The number of each thing a film's frames draw, in the order first
        # drawn: its nodes' names, the same in every frame.
        self.identidades = {}

    def etapa(self, titulo, desenho, linha_corrida=None):
        """Records desenho's lists, iterators, stacks, links held by
        pointers and frames as they are now; linha_corrida, the text of the
        source line run since the stage before (None where unknown)."""
        listas = []
        for tipo, dados in desenho.objetos:
            if tipo == "lista" and dados.cadeia is not None:
                listas.append(ListaDaEtapa(dados.rotulos, dados.chave, set(dados.constantes),
                                           dados.cadeia.numero_de_itens, Leitura(dados.cadeia)))
        # The stacks' items read now, those a drawing shows.
        pilhas = []
        for tipo, dados in desenho.objetos:
            if tipo == "pilha":
                copia = replace(dados)
                if dados.erro is None:
                    copia.item = itens_mostrados(dados.campos, dados.item).__getitem__
                pilhas.append(copia)
        # The addresses freed: carried from the stage before, those the
        # line run deletes, less those a list holds again.
        antes = self.etapas[-1] if self.etapas else None
        libertados = set(antes.libertados) if antes else set()
        nomes = apagados(linha_corrida)
        if nomes:
            libertados |= enderecos_de(nomes, desenho.quadros) | enderecos_de(
                nomes, antes.quadros if antes else [])
        for lista in listas:
            libertados -= set(lista.leitura.elos())
        _reparte(listas, antes.listas if antes else [])
        self.etapas.append(Etapa(
            titulo, listas, list(desenho.iteradores), pilhas,
            [replace(dados, rotulos=list(dados.rotulos)) for dados in desenho.elos],
            list(desenho.quadros), apaga(linha_corrida), libertados,
            bool(nomes) and bool(libertados - (set(antes.libertados) if antes else set())),
            dict(desenho.enderecos_dos_iteradores)))

    def dot(self, apenas=None):
        """The DOT text of cena(apenas)."""
        return self.cena(apenas).dot()

    def cena(self, apenas=None):
        """The stages as one picture, a scene; with apenas, the stage of
        that index alone, laid out as in the whole (its columns those of
        every stage, the absent ones invisible), what changed from the stage
        before marked: a frame of a film."""
        escritor = Escritor(SERIE_DAS_PILHAS, self.identidades)
        # A frame's nodes named by what they stand for: the film's layout
        # (disposicao) keeps each where it is in every frame.
        escritor.por_identidade = apenas is not None
        colunas = colunas_da_sequencia(self.etapas) if apenas is None else \
            colunas_dobradas(self.etapas, apenas)
        nos_por_coluna = {}
        # Iterators known by their address in a film of calls' frames.
        por_endereco = any(len(etapa.quadros) > 1 for etapa in self.etapas)
        indices = reversed(range(len(self.etapas))) if apenas is None else [apenas]
        for indice in indices:
            titulo, listas, iteradores, pilhas, elos, quadros, apagou, libertados, \
                pelo_nome, enderecos_dos_iteradores = self.etapas[indice]
            antes = self.etapas[indice - 1] if indice else None
            escritor.alvos = {}

            def sumidos(elo, apagou=apagou, libertados=libertados, pelo_nome=pelo_nome):
                """The words of a link gone from every object drawn."""
                if elo in libertados or apagou and not pelo_nome:
                    return LIBERTADO
                return NAO_ALCANCAVEL
            agora = presentes(self.etapas[indice])
            escritor.abre("cluster_%d" % indice, "label=%s; labeljust=l; fontsize=13; color=%s; "
                          'style="rounded";' % (texto_dot(titulo), paleta.MOLDURA_DA_ETAPA))
            with escritor.serie(SERIE_DAS_LISTAS):
                for chave in colunas:
                    lista = next((l for l in listas if l.chave == chave), None)
                    if lista is None:
                        continue
                    da_anterior = None
                    if antes:
                        da_anterior = next((l for l in antes.listas if l.chave == chave),
                                           None)
                    _etapa_da_lista(escritor, lista, da_anterior, colunas[chave], iteradores,
                                    [(identidade_do_iterador(
                                        r, antes.enderecos_dos_iteradores, por_endereco),) +
                                     tuple(resto) for r, *resto in antes.iteradores]
                                    if antes else None,
                                    nos_por_coluna, nova=antes is not None and da_anterior is None,
                                    sumidos=sumidos, agora=agora,
                                    identidades={r: identidade_do_iterador(
                                        r, enderecos_dos_iteradores, por_endereco)
                                        for r in enderecos_dos_iteradores},
                                    listas_da_etapa=listas,
                                    campos_antes=campos_da_etapa(antes) if antes else None)
            # The stacks as desenha draws them, beside the lists.
            for k, dados in enumerate(pilhas):
                da_anterior = next((p for p in antes.pilhas if p.chave == dados.chave),
                                   SEM_PILHA) if antes else None
                serie = escritor.no(("pilha", dados.chave)) + "_" if escritor.por_identidade \
                    else SERIE_DAS_PILHAS
                with escritor.serie(serie):
                    desenha_pilha(escritor, "cluster_p%d_%d" % (indice, k), dados, da_anterior)
            conhecidos = presentes(antes) if antes else None
            aponta_os_iteradores(escritor, enderecos_dos_iteradores)
            with escritor.serie(SERIE_AO_LADO):
                desenha_ao_lado(escritor, elos, quadros, lambda elo: MUDOU if conhecidos
                                is not None and elo not in conhecidos else CERTO, libertados,
                                antes.quadros if antes else None)
            escritor.fecha()
        for nos in nos_por_coluna.values():
            if len(nos) > 1:
                escritor.mesma_linha(nos)
        self.significados |= escritor.significados
        return escritor.cena


def campos_da_etapa(etapa):
    """The fields (anterior, item text, seguinte) of every link a stage
    drew: in its lists' chains, and held by its pointers."""
    campos = {dados.chave: tuple(dados.campos) for dados in etapa.elos
              if dados.campos is not None}
    for lista in etapa.listas:
        leitura = lista.leitura
        campos.update((elo, leitura.campos[elo]) for elo in leitura.elos() if leitura.legivel(elo))
    return campos


def _reparte(listas, listas_antes):
    """Gives each list of a stage the links it draws as its own
    (lista.proprios): a link two lists reach at once (a transfer or an
    exchange half done, one list's pointer already into the other's chain)
    is one link, drawn once, where it was in the stage before while that
    list still reaches it, else in the first list that reaches it; the
    other list's pointers go to it there."""
    donos_antes = {elo: lista.chave for lista in listas_antes
                   for elo in (lista.proprios if lista.proprios is not None
                               else lista.leitura.elos())}
    alcancado = {}
    for lista in listas:
        for elo in lista.leitura.elos():
            alcancado.setdefault(elo, []).append(lista.chave)
    for lista in listas:
        chave = lista.chave
        lista.proprios = {
            elo for elo in lista.leitura.elos()
            if (donos_antes.get(elo) if donos_antes.get(elo) in alcancado[elo]
                else alcancado[elo][0]) == chave}


def colunas_da_sequencia(etapas):
    """For each list, its links' addresses in one order for every stage:
    the first stage's chain, each later link put after the one it follows
    where it first appears."""
    colunas = {}
    for etapa in etapas:
        for lista in etapa.listas:
            ordem = colunas.setdefault(lista.chave, [])
            cadeia = lista.leitura.elos()
            for k, elo in enumerate(cadeia):
                if elo in ordem:
                    continue
                antecessor = next((cadeia[j] for j in range(k - 1, -1, -1)
                                   if cadeia[j] in ordem), None)
                ordem.insert(ordem.index(antecessor) + 1 if antecessor is not None else 0, elo)
    return colunas


def colunas_da_etapa(etapas, indice):
    """For each list, the columns of one stage drawn alone (a frame of a
    film): its chain in order, and each link the stage before had and this
    one lost and no object of this stage draws, after the link it
    followed.  (An address freed and taken again later is another link:
    columns of the whole sequence could not hold both.)"""
    colunas = {}
    antes = {l.chave: l.leitura for l in etapas[indice - 1].listas} if indice else {}
    agora = presentes(etapas[indice])
    for lista in etapas[indice].listas:
        ordem = lista.leitura.elos()
        anterior = antes.get(lista.chave)
        if anterior is not None:
            for k, elo in enumerate(anterior.frente):
                if elo in ordem or elo in agora:
                    continue
                antecessor = next((anterior.frente[j] for j in range(k - 1, -1, -1)
                                   if anterior.frente[j] in ordem), None)
                ordem.insert(ordem.index(antecessor) + 1 if antecessor is not None else 0, elo)
        colunas[lista.chave] = ordem
    return colunas


def importantes_da_etapa(etapas, indice):
    """The links a frame of a film keeps where it folds a long list: those
    its iterators stand on, its pointers hold, and each of the frame
    before that changed since (gone, or a field rewritten); a link new
    beside one rewired is kept as its neighbour, a long run of new links
    folded."""
    etapa = etapas[indice]
    importantes = {elo for _, _, _, elo in etapa.iteradores}
    importantes.update(dados.chave for dados in etapa.elos)
    for _, linhas in etapa.quadros:
        importantes.update(valor for _, tipo, valor, _ in linhas if tipo == "seta")
    if indice:
        antes = campos_da_etapa(etapas[indice - 1])
        agora = campos_da_etapa(etapa)
        importantes.update(elo for elo, campos in antes.items() if agora.get(elo) != campos)
    return importantes


def colunas_dobradas(etapas, indice):
    """The columns of a frame of a film (colunas_da_etapa), each list past
    ELOS_NUM_QUADRO links folded: its ends and the links around each that
    matters (importantes_da_etapa), each run between them one Omitidos."""
    colunas = colunas_da_etapa(etapas, indice)
    if all(len(ordem) <= ELOS_NUM_QUADRO for ordem in colunas.values()):
        return colunas
    importantes = importantes_da_etapa(etapas, indice)
    return {chave: dobrados(ordem, importantes, ELOS_NUM_QUADRO)
            for chave, ordem in colunas.items()}


def identidade_do_iterador(rotulo, enderecos, por_endereco=True):
    """What an iterator named rotulo is across a film: with por_endereco
    (a film whose frames stack callers', where two frames' iterators may
    share a name), its address (of enderecos, {name: address}, where
    known) and the name its frame gives it (the first of its names,
    without the function a caller's is named by), since another variable
    may take the address later; else its name, one iterator a name."""
    if not por_endereco or rotulo not in enderecos:
        return rotulo
    return enderecos[rotulo], rotulo.split(", ")[0].split(" in ")[0]


def iterador_moveu(rotulo, chave, elo, iteradores_antes):
    """Whether the iterator rotulo (its name, or its identity, as
    iteradores_antes give theirs) of the list chave, on elo now, is new
    since the stage before or stood elsewhere then."""
    return any(r == rotulo and e != elo for r, _, c, e in iteradores_antes if c == chave) or \
        not any(r == rotulo and c == chave for r, _, c, _ in iteradores_antes)


def _etapa_da_lista(escritor, lista, da_anterior, colunas, iteradores, iteradores_antes,
                    nos_por_coluna, nova=False, sumidos=lambda _elo: LIBERTADO,
                    agora=(), identidades=None, listas_da_etapa=(), campos_antes=None):
    """One stage of a list; nova, a list the stage before did not have,
    whose every node and edge is new; sumidos(link), the words of a link
    gone from every object drawn; agora, the links the stage draws anywhere;
    identidades, each iterator's identity by its name (its own address,
    where known: another frame's iterator of the same name is another),
    as iteradores_antes name theirs; listas_da_etapa, the stage's lists,
    which draw the links this one reaches and does not own (_reparte);
    campos_antes, every link's fields the stage before drew (campos_da_etapa)."""
    identidades = identidades or {}
    leitura = lista.leitura
    cadeia = leitura.cadeia
    # Compared with an empty chain, a new list: everything differs.
    antes = Leitura.vazia() if nova else da_anterior.leitura if da_anterior else None

    def campos_de_antes(elo):
        """The link's fields the stage before, where it was drawn then: in
        this list, or anywhere else (another list's chain, a pointer's
        link not yet linked, which this one has now taken in); None for a
        link new since, or in the first stage."""
        if antes is None:
            return None
        if antes.legivel(elo):
            return antes.campos[elo]
        return (campos_antes or {}).get(elo)
    contagem_mudou = nova or da_anterior is not None and \
        da_anterior.numero_de_itens != lista.numero_de_itens
    objeto = escritor.no(("objeto", lista.chave))
    escritor.registo_da_lista(objeto, titulo_do_objeto(lista.rotulos, lista.constantes,
                                                       LISTA),
                              "numero_de_itens = %d" % lista.numero_de_itens,
                              MUDOU if contagem_mudou else CERTO, mudou=contagem_mudou)
    nos_por_coluna.setdefault(("objeto", lista.chave), []).append(objeto)
    escritor.alvos[lista.chave] = objeto
    nos = {}
    ordem = [objeto]
    # The links gone before the first link of the chain drawn: the whole
    # chain the list had before, replaced (an assignment, trocaCom).
    substituidos = [objeto]
    # The links another list of the stage draws as its own: this list's
    # pointers go to them there.
    alheios = {}
    for outra in listas_da_etapa:
        if outra.chave == lista.chave:
            continue
        for elo in outra.proprios or ():
            alheio = escritor.no(("elo", outra.chave, elo)) if escritor.por_identidade \
                else escritor.alvos.get(elo)
            if alheio is not None and elo not in (lista.proprios if lista.proprios
                                                          is not None else leitura.elos()):
                alheios[elo] = alheio
    lidos = set(leitura.frente) | set(leitura.tras)
    # The runs of links a long list's frame leaves out: each one node of
    # words, where their pointers go.
    omitidos = {}
    for elo in colunas:
        if isinstance(elo, Omitidos):
            no = escritor.no(("omitidos", lista.chave, len(ordem)))
            escritor.palavras("... %d links ..." % len(elo.elos), paleta.SECUNDARIO, no=no)
            (ordem if nos else substituidos).append(no)
            omitidos.update((omitido, no) for omitido in elo.elos)
            continue
        if elo in alheios:
            continue
        no = escritor.no(("elo", lista.chave, elo))
        (ordem if nos or leitura.legivel(elo) and elo in lidos
         else substituidos).append(no)
        nos_por_coluna.setdefault(elo, []).append(no)
        if leitura.legivel(elo) and elo in lidos:
            nos[elo] = escritor.alvos[elo] = no
            item = leitura.campos[elo][1]
            de_antes = campos_de_antes(elo)
            novo = antes is not None and de_antes is None
            item_mudou = de_antes is not None and de_antes[1] != item
            escritor.registo_do_elo(no, item, nome_da_sentinela(cadeia, elo),
                                    MUDOU if novo else CERTO, item_mudou=item_mudou)
        elif antes is not None and antes.legivel(elo) and elo in antes.frente and \
                elo not in agora:
            escritor.libertado(no, sumidos(elo))
        else:
            escritor.invisivel(no)
    if len(substituidos) > 1 and nos and escritor.por_identidade:
        # A film's frame: in a row of their own where they lay, the chain
        # that replaced them in its own (a picture of every stage keeps
        # one row, its columns those of every stage).
        escritor.fila(substituidos)
    else:
        ordem[1:1] = substituidos[1:]
    escritor.fila(ordem)
    destinos = {**omitidos, **alheios, **nos}
    for porto, alvo in (("ei", cadeia.elo_inicial), ("ef", cadeia.elo_final)):
        if alvo in destinos:
            escritor.ponteiro_do_objeto(objeto, porto, destinos[alvo])
    for elo, no in nos.items():
        anterior, _, seguinte = leitura.campos[elo]
        for campo, alvo, no_registo in ((SEGUINTE, seguinte, 2), (ANTERIOR, anterior, 0)):
            de_antes = campos_de_antes(elo)
            mudou = antes is not None and (de_antes is None or de_antes[no_registo] != alvo)
            estado = MUDOU if mudou else CERTO
            if alvo in destinos:
                escritor.ponteiro(no, campo, destinos[alvo], estado)
            elif alvo == 0:
                escritor.ponteiro_nulo(no, campo, estado, restringe=True)
    for rotulo, classe, chave, elo in iteradores:
        if chave != lista.chave:
            continue
        identidade = identidades.get(rotulo, rotulo)
        moveu = iteradores_antes is not None and iterador_moveu(identidade, chave, elo,
                                                                iteradores_antes)
        estado = MUDOU if moveu else CERTO
        constante = classe == ITERADORES[1]
        no = escritor.iterador("%s (%s)" % (rotulo, classe.split("::")[1]), constante, estado,
                               identidade=("iterador", chave, identidade))
        escritor.alvos[rotulo] = no
        if elo not in destinos:
            # On no link of its list (one removed, or another list's): as desenha draws it.
            fora = escritor.palavras(textos.PENDENTE, paleta.DANO)
            escritor.seta(no, fora, color=paleta.DANO, style="dashed", penwidth=1.4)
            continue
        escritor.seta(no, destinos[elo], color=escritor.cor_do_iterador(constante, estado),
                      penwidth=1.4)
        escritor.mesma_linha([no, destinos[elo]])
