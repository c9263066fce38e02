"""A list drawn as memory holds it: the record of its three fields, its
count and the two pointers to its sentinels; each link the record of
anterior, item and seguinte, every arrow leaving from its field, a null
pointer drawn as nullptr.  What is damaged is drawn where it is: the chain
as far as it can be read, each wrong pointer in the state ERRADO to where it
really points.  Inside a non-const member of the list running on it (its
frame's this), where the invariant does not hold, an edit is half done: the
links its frame holds are drawn too, and the pointers not yet rewired are in
the state EM_EDICAO.  A list longer than the drawing reads is drawn to its
bound, which a note names, with nothing past it judged.  Iterators point
into their list's links."""

from . import paleta, textos
from .cadeia import Percurso
from .classes import LISTA, simples
from .dot import ANTERIOR, SEGUINTE, titulo_do_objeto
from .leitura import ELOS_EM_CADA_PONTA, ITERADORES, LIMITE_DO_DESENHO, Leitura
from .paleta import CERTO, EM_EDICAO, ERRADO

# The links a long list shows around each link that matters (a fault, an
# iterator's link).
ELOS_EM_VOLTA = 1


class Omitidos:
    """A run of links left out of a long list's drawing."""

    def __init__(self, elos):
        self.elos = elos


def elos_mostrados(leitura, importantes):
    """The links of the front walk to draw, and the runs left out between
    them (Omitidos): a short list whole, a long one its ends and the links
    around each of importantes."""
    return dobrados(leitura.frente, importantes, 2 * ELOS_EM_CADA_PONTA + 3)


def dobrados(elos, importantes, maximo):
    """elos (links in their chain's order) to draw, with the runs left out
    between them (Omitidos): all of them where they are at most maximo,
    else the ELOS_EM_CADA_PONTA + 1 of each end and the ELOS_EM_VOLTA
    around each of importantes."""
    if len(elos) <= maximo:
        return list(elos)
    guardar = set(range(ELOS_EM_CADA_PONTA + 1))
    guardar |= set(range(len(elos) - ELOS_EM_CADA_PONTA - 1, len(elos)))
    for k, elo in enumerate(elos):
        if elo in importantes:
            guardar |= set(range(k - ELOS_EM_VOLTA, k + ELOS_EM_VOLTA + 1))
    mostrados, fora = [], []
    for k, elo in enumerate(elos):
        if k in guardar:
            if fora:
                mostrados.append(Omitidos(fora))
                fora = []
            mostrados.append(elo)
        else:
            fora.append(elo)
    if fora:
        mostrados.append(Omitidos(fora))
    return mostrados


def _salta(leitura, elo, seguinte):
    """Whether elo's seguinte is the wrong one of the pair it makes with
    seguinte's anterior: that points back to a link read beside the chain
    that lies between the two (its anterior elo, its seguinte seguinte),
    which elo's seguinte skips."""
    if seguinte not in leitura.campos or not leitura.legivel(seguinte):
        return False
    entre = leitura.campos[seguinte][0]
    return entre in leitura.ao_lado and leitura.legivel(entre) and \
        leitura.campos[entre][0] == elo and leitura.campos[entre][2] == seguinte


def nome_da_sentinela(cadeia, elo):
    """The field of the list that points to elo, if elo is a sentinel."""
    if elo == cadeia.elo_inicial:
        return "elo_inicial"
    if elo == cadeia.elo_final:
        return "elo_final"
    return None


def desenha_lista(escritor, indice, dados, iteradores):
    """Writes the list dados (as Desenho holds it) as the cluster of the
    given index, with those of iteradores that stand in it."""
    _Lista(escritor, dados, iteradores).desenha(indice)


class _Lista:
    """One list being drawn, with what its drawing keeps from node to node:
    the runs left out and the unreadable addresses, each one node."""

    def __init__(self, escritor, dados, iteradores):
        self.escritor = escritor
        self.dados = dados
        self.iteradores = [i for i in iteradores if i[2] == dados.chave]
        self.omitidos = {}   # link left out -> the node of its run
        self.ilegiveis = {}  # unreadable address -> its node
        self.nao_lidos = None  # the node of the links between the walks

    def desenha(self, indice):
        escritor, dados = self.escritor, self.dados
        escritor.abre("cluster_%d" % indice, "style=invis;")
        titulo = titulo_do_objeto(dados.rotulos, dados.constantes, LISTA)
        cadeia = dados.cadeia
        objeto = escritor.no()
        escritor.alvos[self.dados.chave] = objeto
        if cadeia is None:
            escritor.registo_danificado(objeto, titulo, dados.erro)
            escritor.fecha()
            return
        # The words print uses, from the same walk and checks.
        erro = Percurso(cadeia).ate(LIMITE_DO_DESENHO).erro
        # An edit in progress only where one runs on this list and its
        # invariant does not hold.
        editor = dados.edicao[0] if dados.edicao and erro is not None else None
        leitura = Leitura(cadeia, [elo for _, elo in dados.edicao[1]] if editor else [])
        # Damage, or what an edit has not yet put right.
        self.erro_de = EM_EDICAO if editor else ERRADO
        # The count judged where the chain was read whole: to elo_final from
        # the front, or both walks closing on themselves (a cycle within).
        # A link a wrong seguinte skips is one of the list's all the same.
        saltados = sum(_salta(leitura, antes, elo) for antes, elo in zip(leitura.frente,
                                                                          leitura.frente[1:]))
        lidos_da_frente = len(leitura.frente) - 2 + saltados if leitura.fim_da_frente[0] == \
            "final" else len(set(leitura.frente) | set(leitura.tras)) - 2 if leitura.fechada() \
            else None
        contagem_errada = lidos_da_frente is not None and lidos_da_frente != cadeia.numero_de_itens
        contagem = "numero_de_itens = %d" % cadeia.numero_de_itens
        if contagem_errada:
            contagem += " (%d links read)" % lidos_da_frente
        escritor.registo_da_lista(objeto, titulo, contagem,
                                  self.erro_de if contagem_errada else CERTO, grupo="g" + objeto)
        # Every fault found, the walk's first: the count, then each pointer
        # drawn wrong (_elos).
        self.faltas = [erro] if erro is not None else []
        # The walk's words for a pointer judged right, and the pointer
        # faults its words already name (a cycle's, a null's seguinte).
        self.desculpadas = {textos.SEGUINTE_ERRADO % k for k in range(len(leitura.frente))
                            if erro in (textos.CICLO % k, textos.ELO_NULO % k,
                                        textos.SEM_ELO_FINAL % k)}
        if contagem_errada and erro != textos.ELO_FINAL_CEDO % (lidos_da_frente,
                                                              cadeia.numero_de_itens):
            self.faltas.append(textos.CONTAGEM_ERRADA % (cadeia.numero_de_itens, lidos_da_frente))
        nota = escritor.no() if erro is not None else None
        if nota is not None:
            escritor.mesma_linha([nota, objeto])
        if editor:
            aviso = escritor.nota("an edit in progress, inside %s:\npointers in %s not yet "
                                  "rewired" % (simples(editor), paleta.EDICAO_EM_PALAVRAS),
                                  paleta.EDICAO)
            escritor.mesma_linha([aviso, objeto])
        nos = self._elos(leitura, "g" + objeto)
        if nota is not None:
            faltas = [f for k, f in enumerate(self.faltas) if f not in self.faltas[:k]
                      and f not in self.desculpadas] or self.faltas
            escritor.palavras(textos.diagnostico("; ".join(faltas), editor),
                              paleta.cor(self.erro_de, paleta.TEXTO), tamanho=11, no=nota)
        if leitura.fim_da_frente[0] == "limite" and self.nao_lidos is not None:
            nota = escritor.nota(textos.LIMITE_DO_DESENHO % (
                LIMITE_DO_DESENHO, len(leitura.tras) - 1 if leitura.tras else 0),
                paleta.SECUNDARIO)
            escritor.mesma_linha([nota, objeto])
        if leitura.frente and leitura.frente[0] in nos:
            escritor.fila([objeto, nos[leitura.frente[0]]])
        # The list's two pointers, from their fields.
        for porto, alvo in (("ei", cadeia.elo_inicial), ("ef", cadeia.elo_final)):
            destino, estado = nos.get(alvo), CERTO
            if destino is None and (alvo == 0 or not leitura.legivel(alvo)):
                # A null or unreadable sentinel pointer, wrong where it points.
                estado = ERRADO
                destino = escritor.palavras("nullptr", paleta.do_nulo(ERRADO), tamanho=10) \
                    if alvo == 0 else self._ilegivel(alvo)
            if destino:
                escritor.ponteiro_do_objeto(objeto, porto, destino, estado)
        self._iteradores(leitura, nos)
        escritor.fecha()

    def _elos(self, leitura, grupo):
        """Draws the links read: their records in a row, then their pointers.
        Returns {link: node}."""
        escritor = self.escritor
        cadeia = leitura.cadeia
        importantes = {elo for _, _, _, elo in self.iteradores}
        if leitura.fim_da_frente[0] != "final":
            importantes.add(leitura.fim_da_frente[1])
        for elo in leitura.frente:
            anterior = leitura.campos[elo][0] if leitura.legivel(elo) else None
            if anterior and anterior in leitura.campos and elo != cadeia.elo_inicial:
                k = leitura.frente.index(elo)
                if leitura.frente[k - 1] != anterior:
                    importantes.add(elo)
        entradas = elos_mostrados(leitura, importantes)
        if leitura.tras:
            # What was not read between the walks, if the back walk did not
            # come to a link the front walk read.
            primeiro_de_tras = leitura.campos[leitura.tras[0]]
            if primeiro_de_tras is None or primeiro_de_tras[0] not in leitura.frente:
                entradas.append(Omitidos([]))
            entradas += [e for e in leitura.tras if e not in leitura.frente]
        extras = [elo for elo in leitura.campos if elo not in leitura.frente
                  and elo not in leitura.tras and elo not in leitura.ao_lado and leitura.legivel(elo)]
        entradas += leitura.ao_lado + extras
        nos = {}
        ordem = []
        for entrada in entradas:
            no = escritor.no()
            ordem.append(no)
            if isinstance(entrada, Omitidos):
                texto = "... %d links ..." % len(entrada.elos) if entrada.elos else \
                    "... links not read ..."
                escritor.palavras(texto, paleta.SECUNDARIO, no=no)
                if not entrada.elos:
                    self.nao_lidos = no
                for elo in entrada.elos:
                    self.omitidos[elo] = no
                continue
            elo = entrada
            nos[elo] = escritor.alvos[elo] = no
            if not leitura.legivel(elo):
                escritor.palavras("0x%x\n(unreadable)" % elo, paleta.DANO, no=no)
                continue
            sentinela = nome_da_sentinela(cadeia, elo)
            novo = elo in extras
            escritor.registo_do_elo(no, leitura.campos[elo][1], sentinela,
                                    EM_EDICAO if novo else CERTO, grupo=None if novo else grupo)
        if len(ordem) > 1:
            # In a row, in the order read, whatever the pointers say.
            escritor.fila(ordem)
        # The pointers, each from its field to where it points.
        frente = leitura.frente
        for elo, no in nos.items():
            if not leitura.legivel(elo):
                continue
            anterior, _, seguinte = leitura.campos[elo]
            k = frente.index(elo) if elo in frente else None
            esperado_seguinte = frente[k + 1] if k is not None and k + 1 < len(frente) else None
            if elo in leitura.tras[:-1]:
                esperado_seguinte = leitura.tras[leitura.tras.index(elo) + 1]
            if elo == cadeia.elo_final:
                esperado_seguinte = 0
            elif leitura.fim_da_frente == ("limite", elo) and (
                    seguinte not in nos or seguinte == (leitura.tras or [None])[0]):
                # Past the bound, into the links not read or the first the
                # back walk read: nothing to judge.
                esperado_seguinte = seguinte
            if elo in leitura.ao_lado:
                # Beside the chain: the links it points to judge it.
                esperado_seguinte = seguinte
            elif _salta(leitura, elo, seguinte):
                esperado_seguinte = None
            estado = CERTO if seguinte == esperado_seguinte else self.erro_de
            if estado == ERRADO:
                self.faltas.append(textos.SEGUINTE_ERRADO % self._onde(leitura, elo))
            self._ponteiro(no, SEGUINTE, seguinte, nos, leitura,
                           EM_EDICAO if elo in extras else estado)
            if elo == cadeia.elo_inicial:
                esperado_anterior = 0
            elif k is not None:
                esperado_anterior = frente[k - 1]
            elif elo in leitura.tras:
                j = leitura.tras.index(elo)
                esperado_anterior = leitura.tras[j - 1] if j else anterior
            else:
                esperado_anterior = anterior if elo in leitura.ao_lado else None
            if k and _salta(leitura, frente[k - 1], elo):
                # The link before skips the one this points back to.
                esperado_anterior = anterior
                self.desculpadas.add(textos.ANTERIOR_ERRADO % k)
            estado = CERTO if anterior == esperado_anterior else self.erro_de
            if estado == ERRADO:
                self.faltas.append(textos.ANTERIOR_DO_FINAL_ERRADO if elo == cadeia.elo_final
                                   else textos.ANTERIOR_ERRADO % self._onde(leitura, elo))
            self._ponteiro(no, ANTERIOR, anterior, nos, leitura,
                           EM_EDICAO if elo in extras else estado)
        return nos

    @staticmethod
    def _onde(leitura, elo):
        """The link elo's place among the items, as the walk's words say
        it: its index from the front (elo_inicial 0)."""
        return leitura.frente.index(elo) if elo in leitura.frente else "?"

    def _ilegivel(self, alvo):
        """The node of an unreadable address, one for every pointer to it."""
        if alvo not in self.ilegiveis:
            self.ilegiveis[alvo] = self.escritor.endereco(alvo, ERRADO, ilegivel=True)
        return self.ilegiveis[alvo]

    def _ponteiro(self, no, campo, alvo, nos, leitura, estado):
        """The pointer campo of the link no, to alvo, in estado: only a
        seguinte as it should be places the links."""
        escritor = self.escritor
        restringe = campo == SEGUINTE and estado == CERTO
        if alvo == 0:
            escritor.ponteiro_nulo(no, campo, estado, restringe)
            return
        if alvo in nos:
            destino = nos[alvo]
        elif alvo in self.omitidos:
            destino = self.omitidos[alvo]
        elif alvo is not None and not leitura.legivel(alvo) and alvo in leitura.campos:
            destino = self._ilegivel(alvo)
        elif alvo is not None and estado != CERTO:
            # Where a wrong pointer points, outside what was read.
            destino = escritor.endereco(alvo, estado)
        elif alvo is not None and self.nao_lidos is not None:
            # Into the links between the walks, not read.
            destino = self.nao_lidos
        else:
            return
        escritor.ponteiro(no, campo, destino, estado, restringe)

    def _iteradores(self, leitura, nos):
        escritor = self.escritor
        for rotulo, classe, _, elo in self.iteradores:
            constante = classe == ITERADORES[1]
            no = escritor.iterador("%s (%s)" % (rotulo, classe.split("::")[1]), constante)
            escritor.alvos[rotulo] = no
            cor = escritor.cor_do_iterador(constante)
            if elo in nos:
                escritor.seta(no, nos[elo], color=cor, penwidth=1.4,
                              style="dashed" if constante else None)
                escritor.mesma_linha([no, nos[elo]])
            elif leitura.fim_da_frente[0] == "limite":
                fora = escritor.palavras("a link past the %d items read" % LIMITE_DO_DESENHO,
                                         paleta.SECUNDARIO)
                escritor.seta(no, fora, color=cor, style="dotted")
            else:
                fora = escritor.palavras(textos.PENDENTE, paleta.DANO)
                escritor.seta(no, fora, color=paleta.DANO, style="dashed", penwidth=1.4)
