"""Drawings: Graphviz DOT of lists, their iterators and stacks, as memory
holds them, for the debuggers' desenha command.

A list is the record of its three fields, its count and the two pointers
to its sentinels; each link the record of anterior, item and seguinte,
every arrow leaving from its field, a null pointer drawn as nullptr.  What
is damaged is drawn where it is: the chain as far as it can be read, each
wrong pointer in red to where it really points.  Inside one of the list's
own members (or while one runs, deeper), an edit may be half done: the
links being linked in or out are drawn too, and the pointers not yet
rewired are marked, in orange, as such.  A stack is the record of its
fields and its array, slot by slot.  Deterministic: nodes are numbered in
the order they are drawn, and no address of the program appears but a
wrong one."""

from . import textos
from .cadeia import Percurso
from .memoria import Danificado
from .textos import real_em_texto

# The links a long list shows at each end, and around each link that
# matters (a fault, an iterator's link); the links a drawing reads at most.
ELOS_EM_CADA_PONTA = 4
ELOS_EM_VOLTA = 1
LIMITE_DO_DESENHO = 10000
# An array of up to this many slots is drawn slot by slot; a larger one, its
# used slots at each end.
SLOTS_DESENHADOS = 64
ITENS_EM_CADA_PONTA = 4

VERMELHO = "red3"
LARANJA = "darkorange2"
CINZENTO = "gray85"
AZUL = "blue4"
VERDE = "darkgreen"
ITERADORES = ("ListaDeDouble::Iterador", "ListaDeDouble::IteradorConstante")


def _texto_dot(texto):
    """A quoted DOT string; a line end in texto is one in the label."""
    texto = str(texto).replace("\\", "\\\\").replace('"', '\\"')
    return '"%s"' % texto.replace("\n", "\\n")


def _html(texto):
    return str(texto).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _tabela(linhas, cor="black"):
    return ('<<TABLE BORDER="0" CELLBORDER="1" CELLSPACING="0" CELLPADDING="5" COLOR="%s">%s'
            '</TABLE>>' % (cor, "".join(linhas)))


def _mostrados(capacidade, altura):
    """The indices of the slots a stack's drawing shows."""
    if capacidade <= SLOTS_DESENHADOS:
        return range(capacidade)
    usados = list(range(altura))
    if altura > 2 * ITENS_EM_CADA_PONTA + 1:
        usados = usados[:ITENS_EM_CADA_PONTA] + usados[-ITENS_EM_CADA_PONTA:]
    return usados + [altura]


# The first lines of every drawing: its layout and fonts.
CABECALHO = (
    "digraph lista_e_pilha {",
    '  graph [rankdir=LR, bgcolor=white, fontname="Helvetica", nodesep=0.25, '
    'ranksep=0.35, newrank=true];',
    '  node [fontname="Helvetica", fontsize=13, shape=plaintext];',
    '  edge [fontname="Helvetica", fontsize=10, arrowsize=0.7];',
)


class Omitidos:
    """A run of links left out of a long list's drawing."""

    def __init__(self, elos):
        self.elos = elos


class Leitura:
    """A list's chain as a drawing reads it: from elo_inicial by seguinte,
    every link's three fields, until elo_final, a null or unreadable
    pointer, a link seen before, or LIMITE_DO_DESENHO links; then, if it
    stopped short, from elo_final back by anterior, as far.  Links being
    edited (extras) are read too."""

    def __init__(self, cadeia, extras=()):
        self.cadeia = cadeia
        self.campos = {}          # link -> (anterior, item text, seguinte)
        self.frente = []          # the links read from the front, in order
        self.tras = []            # those read from the back, nearest last
        self.fim_da_frente = None  # why the front walk stopped
        elo = cadeia.elo_inicial
        vistos = set()
        # An unreadable elo_inicial (a list not yet built, or overwritten):
        # nothing is read from the front.
        self.fim_da_frente = None if self._le(elo) else ("ilegivel", elo)
        while self.fim_da_frente is None:
            if elo in vistos:
                self.fim_da_frente = ("ciclo", elo)
                break
            vistos.add(elo)
            self.frente.append(elo)
            if elo == cadeia.elo_final:
                self.fim_da_frente = ("final", elo)
                break
            if len(self.frente) > LIMITE_DO_DESENHO:
                self.fim_da_frente = ("limite", elo)
                break
            seguinte = self.campos[elo][2]
            if seguinte is None or seguinte == 0:
                self.fim_da_frente = ("nulo" if seguinte == 0 else "ilegivel", elo)
                break
            if not self._le(seguinte):
                self.fim_da_frente = ("ilegivel", seguinte)
                break
            elo = seguinte
        if self.fim_da_frente[0] != "final" and cadeia.elo_final not in vistos:
            elo = cadeia.elo_final
            if self._le(elo):
                atras = [elo]
                while len(atras) <= min(LIMITE_DO_DESENHO, ELOS_EM_CADA_PONTA + 1):
                    anterior = self.campos[atras[-1]][0]
                    if not anterior or anterior in vistos or anterior in atras or \
                            not self._le(anterior) or self.campos[anterior][2] != atras[-1]:
                        break
                    atras.append(anterior)
                self.tras = list(reversed(atras))
        for elo in extras:
            self._le(elo)

    def _le(self, elo):
        if elo in self.campos:
            return self.campos[elo] is not None
        cadeia = self.cadeia
        try:
            anterior = cadeia.anterior(elo)
            seguinte = cadeia.seguinte(elo)
        except Danificado:
            self.campos[elo] = None
            return False
        try:
            item = real_em_texto(cadeia.memoria.valor_real(elo + cadeia.deslocamento_item))
        except Danificado:
            item = "?"
        self.campos[elo] = (anterior, item, seguinte)
        return True

    def legivel(self, elo):
        return self.campos.get(elo) is not None


class Desenho:
    """What desenha draws: lists, iterators in them, and stacks, each named
    by the expressions that named it, in the order given."""

    def __init__(self):
        self.objetos = []   # ("lista", dict) or ("pilha", dict), in order
        self.iteradores = []  # (label, class, key of its list, link)

    def lista(self, rotulo, chave, cadeia, erro=None, constante=False, edicao=None):
        for tipo, dados in self.objetos:
            if tipo == "lista" and chave is not None and dados["chave"] == chave:
                # A list brought in by an iterator takes its own names.
                if rotulo.startswith("the list of ") or rotulo in dados["rotulos"]:
                    return
                if dados["rotulos"][0].startswith("the list of "):
                    dados["rotulos"][0] = rotulo
                else:
                    dados["rotulos"].append(rotulo)
                return
        self.objetos.append(("lista", {"rotulos": [rotulo], "chave": chave, "cadeia": cadeia,
                                       "erro": erro, "constante": constante,
                                       "edicao": edicao}))

    def iterador(self, rotulo, classe, chave_da_lista, elo):
        self.iteradores.append((rotulo, classe, chave_da_lista, elo))

    def pilha(self, rotulo, chave, campos, item=None, erro=None):
        for tipo, dados in self.objetos:
            if tipo == "pilha" and chave is not None and dados["chave"] == chave:
                dados["rotulos"].append(rotulo)
                return
        self.objetos.append(("pilha", {"rotulos": [rotulo], "chave": chave, "campos": campos,
                                       "item": item, "erro": erro}))

    def dot(self):
        self._numero = 0
        self._linhas = list(CABECALHO)
        # dot stacks the clusters of a left-to-right drawing from the bottom
        # up, in the order they come: the last given comes first, so that
        # they read from the top in the order given.
        for indice, (tipo, dados) in reversed(list(enumerate(self.objetos))):
            if tipo == "lista":
                self._lista(indice, dados)
            else:
                self._pilha(indice, dados)
        self._linhas.append("}")
        return "\n".join(self._linhas) + "\n"

    def _no(self):
        self._numero += 1
        return "n%d" % self._numero

    def _escreve(self, linha):
        self._linhas.append("    " + linha)

    def _nulo(self, cor="gray40"):
        no = self._no()
        self._escreve('%s [label="nullptr", fontcolor=%s, fontsize=10];' % (no, cor))
        return no

    # Lists.

    def _lista(self, indice, dados):
        self._linhas.append("  subgraph cluster_%d {" % indice)
        self._escreve('style=invis;')
        titulo = ", ".join(dados["rotulos"]) + " (%sListaDeDouble)" % (
            "const " if dados["constante"] else "")
        cadeia = dados["cadeia"]
        objeto = self._no()
        if cadeia is None:
            self._escreve('%s [label=%s];' % (objeto, _tabela([
                '<TR><TD BGCOLOR="%s"><B>%s</B></TD></TR>' % ("white", _html(titulo)),
                '<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (VERMELHO, _html(dados["erro"]))],
                VERMELHO)))
            self._linhas.append("  }")
            return
        edicao = dados["edicao"]
        extras = [elo for _, elo in edicao[1]] if edicao else []
        leitura = Leitura(cadeia, extras)
        em_edicao = bool(edicao and edicao[0])
        lidos_da_frente = len(leitura.frente) - 2 if leitura.fim_da_frente[0] == "final" else None
        contagem_errada = lidos_da_frente is not None and lidos_da_frente != cadeia.numero_de_itens
        cor_da_contagem = (LARANJA if em_edicao else VERMELHO) if contagem_errada else "black"
        contagem = "numero_de_itens = %d" % cadeia.numero_de_itens
        if contagem_errada:
            contagem += " (%d links read)" % lidos_da_frente
        self._escreve('%s [group=g%s, label=%s];' % (objeto, objeto, _tabela([
            '<TR><TD><B>%s</B></TD></TR>' % _html(titulo),
            '<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (cor_da_contagem, _html(contagem)),
            '<TR><TD PORT="ei" ALIGN="LEFT">elo_inicial</TD></TR>',
            '<TR><TD PORT="ef" ALIGN="LEFT">elo_final</TD></TR>'])))
        # The words print uses, from the same walk and checks.
        erro = Percurso(cadeia).ate(LIMITE_DO_DESENHO).erro
        if erro is not None:
            nota = self._no()
            self._escreve('%s [label=%s, fontcolor=%s, fontsize=11];' % (
                nota, _texto_dot(textos.diagnostico(erro, edicao[0] if edicao else None,
                                                    "ListaDeDouble")),
                LARANJA if em_edicao else VERMELHO))
            self._escreve('{ rank=same; %s; %s; }' % (nota, objeto))
        if em_edicao:
            aviso = self._no()
            self._escreve('%s [label=%s, fontcolor=%s, fontsize=11];' % (
                aviso, _texto_dot("an edit in progress, inside %s:\npointers in orange not "
                                  "yet rewired" % edicao[0]), LARANJA))
            self._escreve('{ rank=same; %s; %s; }' % (aviso, objeto))
        nos = self._links(leitura, dados, em_edicao, "g" + objeto)
        if leitura.frente and leitura.frente[0] in nos:
            self._escreve("%s -> %s [style=invis, weight=10];" % (objeto, nos[leitura.frente[0]]))
        # The list's two pointers, from their fields.
        for porto, alvo in (("ei", cadeia.elo_inicial), ("ef", cadeia.elo_final)):
            destino, cor = nos.get(alvo), "gray30"
            if destino is None and (alvo == 0 or not leitura.legivel(alvo)):
                # A null or unreadable sentinel pointer, in red where it points.
                cor = VERMELHO
                destino = self._nulo(VERMELHO) if alvo == 0 else self._ilegivel(alvo)
            if destino:
                self._escreve("%s:%s -> %s [color=%s, constraint=false];" % (
                    objeto, porto, destino, cor))
        self._iteradores_da(dados["chave"], leitura, nos)
        self._linhas.append("  }")

    def _mostrados(self, leitura, importantes):
        """The links of the front walk to draw, and the runs left out between
        them (Omitidos)."""
        frente = leitura.frente
        if len(frente) <= 2 * ELOS_EM_CADA_PONTA + 3:
            return list(frente)
        guardar = set(range(ELOS_EM_CADA_PONTA + 1))
        guardar |= set(range(len(frente) - ELOS_EM_CADA_PONTA - 1, len(frente)))
        for k, elo in enumerate(frente):
            if elo in importantes:
                guardar |= set(range(k - ELOS_EM_VOLTA, k + ELOS_EM_VOLTA + 1))
        mostrados, fora = [], []
        for k, elo in enumerate(frente):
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

    def _links(self, leitura, dados, em_edicao, grupo):
        """Draws the links read: their records in a row, then their pointers.
        Returns {link: node}."""
        cadeia = leitura.cadeia
        erro_de = LARANJA if em_edicao else VERMELHO
        importantes = {elo for _, _, chave, elo in self.iteradores if chave == dados["chave"]}
        if leitura.fim_da_frente[0] != "final":
            importantes.add(leitura.fim_da_frente[1])
        for elo in leitura.frente:
            anterior = leitura.campos[elo][0] if leitura.legivel(elo) else None
            if anterior and anterior in leitura.campos and elo != cadeia.elo_inicial:
                k = leitura.frente.index(elo)
                if leitura.frente[k - 1] != anterior:
                    importantes.add(elo)
        sequencia = self._mostrados(leitura, importantes)
        if leitura.tras:
            # What was not read between the walks, if the back walk did not
            # come to a link the front walk read.
            primeiro_de_tras = leitura.campos[leitura.tras[0]]
            if primeiro_de_tras is None or primeiro_de_tras[0] not in leitura.frente:
                sequencia.append(Omitidos([]))
            sequencia += [e for e in leitura.tras if e not in leitura.frente]
        extras = [elo for elo in leitura.campos if elo not in leitura.frente
                  and elo not in leitura.tras and leitura.legivel(elo)]
        sequencia += extras
        nos = {}
        self._omitidos = {}
        self._ilegiveis = {}
        ordem = []
        for entrada in sequencia:
            no = self._no()
            ordem.append(no)
            if isinstance(entrada, Omitidos):
                texto = "... %d links ..." % len(entrada.elos) if entrada.elos else \
                    "... links not read ..."
                self._escreve('%s [label=%s, fontcolor=gray40];' % (no, _texto_dot(texto)))
                for elo in entrada.elos:
                    self._omitidos[elo] = no
                continue
            elo = entrada
            nos[elo] = no
            sentinela = elo in (cadeia.elo_inicial, cadeia.elo_final)
            novo = elo in extras
            if not leitura.legivel(elo):
                self._escreve('%s [label=%s, fontcolor=%s];' % (
                    no, _texto_dot("0x%x\n(unreadable)" % elo), VERMELHO))
                continue
            _, item, _ = leitura.campos[elo]
            nome = "elo_inicial" if elo == cadeia.elo_inicial else \
                "elo_final" if elo == cadeia.elo_final else ""
            celula_item = '<TD PORT="t" BGCOLOR="%s"><FONT COLOR="gray40">%s</FONT></TD>' % (
                CINZENTO, nome) if sentinela else '<TD PORT="t">%s</TD>' % _html(item)
            self._escreve('%s [%slabel=%s];' % (no, "" if novo else "group=%s, " % grupo, _tabela([
                '<TR><TD PORT="a"><FONT POINT-SIZE="9">anterior</FONT></TD>%s'
                '<TD PORT="s"><FONT POINT-SIZE="9">seguinte</FONT></TD></TR>' % celula_item],
                LARANJA if novo else "black")))
        if len(ordem) > 1:
            # In a row, in the order read, whatever the pointers say.
            self._escreve("%s [style=invis, weight=10];" % " -> ".join(ordem))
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
            cor = "gray20" if seguinte == esperado_seguinte else erro_de
            if elo in extras:
                cor = LARANJA
            self._ponteiro(no, "s", seguinte, nos, leitura, cor, "e")
            if elo == cadeia.elo_inicial:
                esperado_anterior = 0
            elif k is not None:
                esperado_anterior = frente[k - 1]
            elif elo in leitura.tras:
                j = leitura.tras.index(elo)
                esperado_anterior = leitura.tras[j - 1] if j else anterior
            else:
                esperado_anterior = None
            cor = "gray55" if anterior == esperado_anterior else erro_de
            if elo in extras:
                cor = LARANJA
            self._ponteiro(no, "a", anterior, nos, leitura, cor, "w", tracejado=True)
        return nos

    def _ilegivel(self, alvo):
        """The node of an unreadable address, one for every pointer to it."""
        if alvo not in self._ilegiveis:
            self._ilegiveis[alvo] = self._no()
            self._escreve('%s [label=%s, fontcolor=%s];' % (
                self._ilegiveis[alvo], _texto_dot("0x%x\n(unreadable)" % alvo), VERMELHO))
        return self._ilegiveis[alvo]

    def _ponteiro(self, no, porto, alvo, nos, leitura, cor, lado, tracejado=False):
        estilo = ", style=dashed" if tracejado else ""
        restricao = ", constraint=false" if tracejado or cor != "gray20" else ""
        if alvo == 0:
            destino = self._nulo(cor if cor not in ("gray20", "gray55") else "gray40")
            if porto == "a":
                # Drawn from the left, where it stands before the link.
                self._escreve("%s -> %s:%s:%s [color=%s, dir=back%s];" % (
                    destino, no, porto, lado, cor, estilo))
                return
        elif alvo in nos:
            destino = nos[alvo]
        elif alvo in self._omitidos:
            destino = self._omitidos[alvo]
        elif alvo is not None and not leitura.legivel(alvo) and alvo in leitura.campos:
            destino = self._ilegivel(alvo)
        elif alvo is not None and cor not in ("gray20", "gray55"):
            destino = self._no()
            self._escreve('%s [label=%s, fontcolor=%s];' % (
                destino, _texto_dot("0x%x" % alvo), cor))
        else:
            return
        self._escreve("%s:%s:%s -> %s [color=%s%s%s];" % (no, porto, lado, destino, cor, estilo,
                                                          restricao))

    def _iteradores_da(self, chave, leitura, nos):
        for rotulo, classe, chave_da_lista, elo in self.iteradores:
            if chave_da_lista != chave:
                continue
            constante = classe == ITERADORES[1]
            cor = VERDE if constante else AZUL
            no = self._no()
            self._escreve('%s [label=%s, shape=box, style="rounded%s", color=%s, fontcolor=%s];' % (
                no, _texto_dot("%s (%s)" % (rotulo, classe.split("::")[1])),
                ",dashed" if constante else "", cor, cor))
            if elo in nos:
                self._escreve("%s -> %s [color=%s, penwidth=1.4%s];" % (
                    no, nos[elo], cor, ", style=dashed" if constante else ""))
                self._escreve("{ rank=same; %s; %s; }" % (no, nos[elo]))
            elif leitura.fim_da_frente[0] == "limite":
                fora = self._no()
                self._escreve('%s [label=%s, fontcolor=gray40];' % (
                    fora, _texto_dot("a link past the %d links read" % LIMITE_DO_DESENHO)))
                self._escreve("%s -> %s [color=%s, style=dotted];" % (no, fora, cor))
            else:
                fora = self._no()
                self._escreve('%s [label=%s, fontcolor=%s];' % (
                    fora, _texto_dot("a link not in this list\n(dangling)"), VERMELHO))
                self._escreve("%s -> %s [color=%s, style=dashed, penwidth=1.4];" % (
                    no, fora, VERMELHO))

    # Stacks.

    def _pilha(self, indice, dados, antes=None):
        """A stack; with antes, the same stack a stage before, what differs
        from it marked."""
        self._linhas.append("  subgraph cluster_%s {" % indice)
        self._escreve('style=invis;')
        campos = dados["campos"]
        capacidade, altura = campos["capacidade_actual"], campos["numero_de_itens"]
        titulo = ", ".join(dados["rotulos"]) + " (PilhaDeInt)"
        erro = dados["erro"]
        cor = VERMELHO if erro else "black"
        objeto = self._no()

        def campo(nome, porto=""):
            mudou = antes is not None and antes["campos"].get(nome) != campos.get(nome)
            texto = nome if nome == "itens" else "%s = %d" % (nome, campos[nome])
            return '<TR><TD%s ALIGN="LEFT"%s>%s</TD></TR>' % (
                porto, ' BGCOLOR="#fde2c4"' if mudou else "", _html(texto)), mudou

        feitos = [campo("capacidade_actual"), campo("numero_de_itens"),
                  campo("itens", ' PORT="itens"')]
        linhas = ['<TR><TD><B>%s</B></TD></TR>' % _html(titulo)] + [l for l, _ in feitos]
        mudou = any(m for _, m in feitos)
        if erro:
            linhas.append('<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (
                VERMELHO, _html("damaged: " + erro)))
        self._escreve('%s [label=%s%s];' % (objeto, _tabela(linhas, cor),
                                            ', class="mudou"' if mudou else ""))
        if erro:
            self._linhas.append("  }")
            return
        notas = []
        if altura == capacidade:
            notas.append("full: the next poe doubles it, to %d" % (2 * capacidade))
        if altura > 0 and capacidade > campos.get("piso", 32) and \
                altura - 1 <= capacidade // 4:
            notas.append("at a quarter: the next tiraItem halves it, to %d" % (capacidade // 2))
        anteriores = None
        # A stack new in this stage, or its array a new one (reallocated):
        # the array is new, and every item in it.
        novo = antes is not None and (not antes["campos"] or
                                      antes["campos"].get("itens") != campos.get("itens"))
        if novo:
            anteriores = {}
        elif antes is not None:
            anteriores = {k: antes["item"](k) for k in _mostrados(
                antes["campos"]["capacidade_actual"], antes["campos"]["numero_de_itens"])
                if k < antes["campos"]["numero_de_itens"]}
        slots, mudaram = self._slots(capacidade, altura, dados["item"], anteriores)
        array = self._no()
        self._escreve('%s [label=%s%s];' % (array, _tabela(slots),
                                            ', class="mudou"' if mudaram or novo else ""))
        self._escreve("%s:itens -> %s:%s:w [color=gray30];" % (
            objeto, array, "base" if altura > 1 else "topo" if altura else "proximo"))
        if altura > 0:
            topo = self._no()
            self._escreve('%s [label="topo()", fontcolor=%s];' % (topo, AZUL))
            self._escreve("%s -> %s:topo:w [color=%s, penwidth=1.4];" % (topo, array, AZUL))
        for nota in notas:
            no = self._no()
            self._escreve('%s [label=%s, fontcolor=%s, fontsize=11];' % (no, _texto_dot(nota),
                                                                          LARANJA))
            self._escreve("%s -> %s [style=invis];" % (array, no))
        self._linhas.append("  }")

    @staticmethod
    def _slots(capacidade, altura, item, anteriores=None):
        """The array's rows, top of the drawing to bottom: capacity - 1 down
        to 0, the unused greyed, the slot of the next poe marked; with
        anteriores (the items a stage before, by index), those that changed
        coloured.  Returns the rows, and whether any slot changed."""
        mudaram = []

        def slot(k):
            if k >= altura:
                proximo = k == altura
                return ('<TR><TD WIDTH="40"><FONT COLOR="gray40" POINT-SIZE="9">[%d]</FONT></TD>'
                        '<TD WIDTH="90" BGCOLOR="gray95"%s>%s</TD></TR>' % (
                            k, ' PORT="proximo"' if proximo else "",
                            '<FONT COLOR="%s" POINT-SIZE="9">next poe</FONT>' % LARANJA
                            if proximo else ""))
            try:
                valor = item(k)
                texto = real_em_texto(valor)
            except Danificado:
                valor, texto = None, "?"
            mudou = anteriores is not None and anteriores.get(k) != valor
            mudaram.append(mudou)
            portos = (' PORT="topo"' if k == altura - 1 else "") + \
                (' PORT="base"' if k == 0 and altura > 1 else "")
            return ('<TR><TD WIDTH="40"><FONT COLOR="gray40" POINT-SIZE="9">[%d]</FONT></TD>'
                    '<TD WIDTH="90" BGCOLOR="%s"%s>%s</TD></TR>' % (
                        k, "#fde2c4" if mudou else "lightyellow", portos, _html(texto)))

        if capacidade <= SLOTS_DESENHADOS:
            linhas = [slot(k) for k in range(capacidade - 1, -1, -1)]
            return linhas, any(mudaram)
        linhas = []
        vazios = capacidade - altura
        if vazios > 1:
            linhas.append('<TR><TD WIDTH="40"><FONT COLOR="gray40" POINT-SIZE="9">[%d..%d]</FONT>'
                          '</TD><TD WIDTH="90" BGCOLOR="gray95"><FONT COLOR="gray40">%d empty '
                          'slots</FONT></TD></TR>' % (altura + 1, capacidade - 1, vazios - 1))
        if vazios:
            linhas.append(slot(altura))
        usados = list(range(altura - 1, -1, -1))
        if altura > 2 * ITENS_EM_CADA_PONTA + 1:
            usados = usados[:ITENS_EM_CADA_PONTA] + [None] + usados[-ITENS_EM_CADA_PONTA:]
        for k in usados:
            if k is None:
                linhas.append('<TR><TD WIDTH="40">...</TD><TD WIDTH="90">%d items</TD></TR>'
                              % (altura - 2 * ITENS_EM_CADA_PONTA))
            else:
                linhas.append(slot(k))
        return linhas, any(mudaram)


class Sequencia:
    """Stages of one or more lists, drawn as one picture, a row a stage,
    each link in its own column in every row (told apart by its address,
    which the picture never shows), so that nothing moves from row to row;
    what differs from the row before is marked, in orange and with the SVG
    class mudou: a new link, a pointer or an item that changed, a count that
    changed, an iterator that moved, and a link freed, drawn where it was."""

    def __init__(self):
        self.etapas = []

    def etapa(self, titulo, desenho):
        """Records desenho's lists and iterators as they are now."""
        listas = []
        for tipo, dados in desenho.objetos:
            if tipo == "lista" and dados["cadeia"] is not None:
                listas.append({"rotulos": dados["rotulos"], "chave": dados["chave"],
                               "numero_de_itens": dados["cadeia"].numero_de_itens,
                               "leitura": Leitura(dados["cadeia"])})
        # The stacks' items read now, those a drawing shows.
        pilhas = []
        for tipo, dados in desenho.objetos:
            if tipo == "pilha":
                copia = dict(dados)
                if dados["erro"] is None:
                    lidos = {k: dados["item"](k) for k in _mostrados(
                        dados["campos"]["capacidade_actual"], dados["campos"]["numero_de_itens"])
                        if k < dados["campos"]["numero_de_itens"]}
                    copia["item"] = lidos.__getitem__
                pilhas.append(copia)
        self.etapas.append((titulo, listas, list(desenho.iteradores), pilhas))

    def dot(self, apenas=None):
        """The stages as one picture; with apenas, the stage of that index
        alone, laid out as in the whole (its columns those of every stage,
        the absent ones invisible), what changed from the stage before
        marked: a frame of a film."""
        self._numero = 0
        self._linhas = list(CABECALHO)
        colunas = self._colunas() if apenas is None else self._colunas_de(apenas)
        nos_por_coluna = {}
        self._nos_de_pilhas = 0
        indices = reversed(range(len(self.etapas))) if apenas is None else [apenas]
        for indice in indices:
            titulo, listas, iteradores, pilhas = self.etapas[indice]
            antes = self.etapas[indice - 1] if indice else None
            self._linhas.append("  subgraph cluster_%d {" % indice)
            self._linhas.append("    label=%s; labeljust=l; fontsize=13; color=gray80; "
                                'style="rounded";' % _texto_dot(titulo))
            for chave in colunas:
                lista = next((l for l in listas if l["chave"] == chave), None)
                if lista is None:
                    continue
                da_anterior = None
                if antes:
                    da_anterior = next((l for l in antes[1] if l["chave"] == chave), None)
                self._etapa_da_lista(lista, da_anterior, colunas[chave], iteradores,
                                     antes[2] if antes else None, nos_por_coluna,
                                     nova=antes is not None and da_anterior is None)
            if pilhas:
                # The stacks as desenha draws them, beside the lists.
                desenho = Desenho()
                desenho._numero = self._nos_de_pilhas
                desenho._linhas = []
                for k, dados in enumerate(pilhas):
                    da_anterior = next((p for p in antes[3] if p["chave"] == dados["chave"]),
                                       {"campos": {}}) if antes else None
                    desenho._pilha("%d_%d" % (indice, k), dados, da_anterior)
                self._nos_de_pilhas = desenho._numero
                self._linhas += ["  " + linha.replace("cluster_", "cluster_p")
                                 for linha in desenho._linhas]
            self._linhas.append("  }")
        for coluna, nos in nos_por_coluna.items():
            if len(nos) > 1:
                self._linhas.append("  { rank=same; %s; }" % "; ".join(nos))
        self._linhas.append("}")
        return "\n".join(self._linhas) + "\n"

    def _colunas(self):
        """For each list, its links' addresses in one order for every stage:
        the first stage's chain, each later link put after the one it
        follows where it first appears."""
        colunas = {}
        for _, listas, _, _ in self.etapas:
            for lista in listas:
                ordem = colunas.setdefault(lista["chave"], [])
                leitura = lista["leitura"]
                cadeia = leitura.frente + [e for e in leitura.tras if e not in leitura.frente]
                for k, elo in enumerate(cadeia):
                    if elo in ordem:
                        continue
                    antes = next((cadeia[j] for j in range(k - 1, -1, -1) if cadeia[j] in ordem),
                                 None)
                    ordem.insert(ordem.index(antes) + 1 if antes is not None else 0, elo)
        return colunas

    def _colunas_de(self, indice):
        """For each list, the columns of one stage drawn alone (a frame of a
        film): its chain in order, and each link the stage before had and
        this one freed, after the link it followed.  (An address freed and
        taken again later is another link: columns of the whole sequence
        could not hold both.)"""
        colunas = {}
        antes = {l["chave"]: l["leitura"] for l in self.etapas[indice - 1][1]} if indice else {}
        for lista in self.etapas[indice][1]:
            leitura = lista["leitura"]
            ordem = leitura.frente + [e for e in leitura.tras if e not in leitura.frente]
            anterior = antes.get(lista["chave"])
            if anterior is not None:
                for k, elo in enumerate(anterior.frente):
                    if elo in ordem:
                        continue
                    antecessor = next((anterior.frente[j] for j in range(k - 1, -1, -1)
                                       if anterior.frente[j] in ordem), None)
                    ordem.insert(ordem.index(antecessor) + 1 if antecessor is not None else 0,
                                 elo)
            colunas[lista["chave"]] = ordem
        return colunas

    def _no(self):
        self._numero += 1
        return "s%d" % self._numero

    def _escreve(self, linha):
        self._linhas.append("    " + linha)

    def _etapa_da_lista(self, lista, da_anterior, colunas, iteradores, iteradores_antes,
                        nos_por_coluna, nova=False):
        """One stage of a list; nova, a list the stage before did not have,
        whose every node and edge is new."""
        leitura = lista["leitura"]
        cadeia = leitura.cadeia
        antes = da_anterior["leitura"] if da_anterior else None
        if nova:
            # Compared with an empty chain: everything differs.
            antes = Leitura.__new__(Leitura)
            antes.campos, antes.frente, antes.tras = {}, [], []
        contagem_mudou = nova or da_anterior is not None and \
            da_anterior["numero_de_itens"] != lista["numero_de_itens"]
        objeto = self._no()
        self._escreve('%s [label=%s%s];' % (objeto, _tabela([
            '<TR><TD><B>%s</B></TD></TR>' % _html(", ".join(lista["rotulos"]) + " (ListaDeDouble)"),
            '<TR><TD><FONT COLOR="%s">numero_de_itens = %d</FONT></TD></TR>' % (
                LARANJA if contagem_mudou else "black", lista["numero_de_itens"]),
            '<TR><TD PORT="ei" ALIGN="LEFT">elo_inicial</TD></TR>',
            '<TR><TD PORT="ef" ALIGN="LEFT">elo_final</TD></TR>']),
            ', class="mudou"' if contagem_mudou else ""))
        nos_por_coluna.setdefault(("objeto", lista["chave"]), []).append(objeto)
        nos = {}
        ordem = [objeto]
        for elo in colunas:
            no = self._no()
            ordem.append(no)
            nos_por_coluna.setdefault(elo, []).append(no)
            if leitura.legivel(elo) and (elo in leitura.frente or elo in leitura.tras):
                nos[elo] = no
                _, item, _ = leitura.campos[elo]
                novo = antes is not None and not antes.legivel(elo)
                item_mudou = antes is not None and antes.legivel(elo) and \
                    antes.campos[elo][1] != item
                sentinela = elo in (cadeia.elo_inicial, cadeia.elo_final)
                nome = "elo_inicial" if elo == cadeia.elo_inicial else "elo_final"
                celula = '<TD PORT="t" BGCOLOR="%s"><FONT COLOR="gray40">%s</FONT></TD>' % (
                    CINZENTO, nome) if sentinela else '<TD PORT="t"%s>%s</TD>' % (
                    ' BGCOLOR="#fde2c4"' if item_mudou else "", _html(item))
                self._escreve('%s [label=%s%s];' % (no, _tabela([
                    '<TR><TD PORT="a"><FONT POINT-SIZE="9">anterior</FONT></TD>%s'
                    '<TD PORT="s"><FONT POINT-SIZE="9">seguinte</FONT></TD></TR>' % celula],
                    LARANJA if novo else "black"),
                    ', class="mudou"' if novo or item_mudou else ""))
            elif antes is not None and antes.legivel(elo) and elo in antes.frente:
                self._escreve('%s [label=%s, class="mudou"];' % (no, _tabela(
                    ['<TR><TD BORDER="1" STYLE="dashed" COLOR="gray50"><FONT COLOR="gray50">'
                     'freed</FONT></TD></TR>'])))
            else:
                self._escreve('%s [label="", width=0, height=0, style=invis];' % no)
        self._escreve("%s [style=invis, weight=10];" % " -> ".join(ordem))
        for porto, alvo in (("ei", cadeia.elo_inicial), ("ef", cadeia.elo_final)):
            if alvo in nos:
                self._escreve("%s:%s -> %s [color=gray30, constraint=false];" % (
                    objeto, porto, nos[alvo]))
        for elo, no in nos.items():
            anterior, _, seguinte = leitura.campos[elo]
            for porto, alvo, campo, lado in (("s", seguinte, 2, "e"), ("a", anterior, 0, "w")):
                mudou = antes is not None and (not antes.legivel(elo) or
                                               antes.campos[elo][campo] != alvo)
                cor = LARANJA if mudou else ("gray20" if porto == "s" else "gray55")
                atributos = 'color=%s%s%s' % (cor, ", style=dashed" if porto == "a" else "",
                                             ', class="mudou", penwidth=1.6' if mudou else "")
                if alvo in nos:
                    self._escreve("%s:%s:%s -> %s [%s, constraint=false];" % (
                        no, porto, lado, nos[alvo], atributos))
                elif alvo == 0:
                    nulo = self._no()
                    self._escreve('%s [label="nullptr", fontcolor=gray40, fontsize=10];' % nulo)
                    if porto == "a":
                        self._escreve("%s -> %s:a:w [%s, dir=back];" % (nulo, no, atributos))
                    else:
                        self._escreve("%s:s:e -> %s [%s];" % (no, nulo, atributos))
        for rotulo, classe, chave, elo in iteradores:
            if chave != lista["chave"] or elo not in nos:
                continue
            moveu = iteradores_antes is not None and (
                any(r == rotulo and e != elo for r, _, c, e in iteradores_antes if c == chave)
                or not any(r == rotulo and c == chave for r, _, c, _ in iteradores_antes))
            constante = classe == ITERADORES[1]
            cor = LARANJA if moveu else (VERDE if constante else AZUL)
            no = self._no()
            self._escreve('%s [label=%s, shape=box, style="rounded%s", color=%s, fontcolor=%s%s];'
                          % (no, _texto_dot("%s (%s)" % (rotulo, classe.split("::")[1])),
                             ",dashed" if constante else "", cor, cor,
                             ', class="mudou"' if moveu else ""))
            self._escreve("%s -> %s [color=%s, penwidth=1.4];" % (no, nos[elo], cor))
            self._escreve("{ rank=same; %s; %s; }" % (no, nos[elo]))


def desenha_objeto(desenho, expressao, classe, valor, depurador):
    """Adds to desenho the object valor of classe, named by expressao;
    False when classe is none of the classes drawn.  depurador reads it:
    cadeia(list) gives (the list's address, its Cadeia); constante(value)
    whether it is const; do_iterador(it) gives (its list, the list's
    address, its link's address); pilha(stack) gives (its address, its
    (capacity, height, items' address), a function of k giving item k, and
    what is wrong with it or None; the fields a dict of capacidade_actual,
    numero_de_itens, itens and piso, its floor); edicao() gives the list's member that is
    running (None if none) and the links its frame holds, [(name, link)].
    Each raises Danificado for what cannot be read."""
    constante = getattr(depurador, "constante", lambda _valor: False)
    edicao = getattr(depurador, "edicao", lambda: (None, []))

    def lista(rotulo, objeto, e_constante):
        chave = None
        try:
            chave, cadeia = depurador.cadeia(objeto)
            desenho.lista(rotulo, chave, cadeia, None, e_constante, edicao())
        except Danificado as erro:
            desenho.lista(rotulo, chave, None, "damaged: %s" % erro, e_constante)

    if classe == "ListaDeDouble":
        lista(expressao, valor, constante(valor))
    elif classe in ITERADORES:
        try:
            sua_lista, chave, elo = depurador.do_iterador(valor)
        except Danificado as erro:
            desenho.lista(expressao, None, None, "iterator: %s" % erro)
            return True
        lista("the list of " + expressao, sua_lista, False)
        desenho.iterador(expressao, classe, chave, elo)
    elif classe == "PilhaDeInt":
        try:
            chave, campos, item, erro = depurador.pilha(valor)
            desenho.pilha(expressao, chave, campos, item, erro)
        except Danificado as erro:
            desenho.pilha(expressao, None, {"capacidade_actual": 0, "numero_de_itens": 0,
                                            "itens": 0}, None, str(erro))
    else:
        return False
    return True


def escreve_desenho(texto, ficheiro, correr_dot):
    """Writes the drawing to ficheiro: DOT for .dot, otherwise the format
    of its extension (svg, png, ...) through Graphviz's dot, run by
    correr_dot(format, dot text, path), which returns False when dot is
    missing: the DOT then goes beside it, FILE.dot.  Returns what to say,
    in one line."""
    base, extensao = ficheiro.rsplit(".", 1) if "." in ficheiro else (ficheiro, "dot")
    if extensao == "dot":
        with open(ficheiro, "w", encoding="utf-8") as saida:
            saida.write(texto)
        return "desenha: wrote %s" % ficheiro
    if correr_dot(extensao, texto, ficheiro):
        return "desenha: wrote %s" % ficheiro
    alternativo = base + ".dot"
    with open(alternativo, "w", encoding="utf-8") as saida:
        saida.write(texto)
    return ("desenha: Graphviz's dot was not found (Debian: graphviz); "
            "wrote %s instead" % alternativo)


def _dot(texto, opcoes):
    """Graphviz's dot run on texto with opcoes: its standard output, or None
    when dot is missing.  Raises RuntimeError with dot's message when dot
    fails."""
    import shutil
    import subprocess
    programa = shutil.which("dot")
    if programa is None:
        return None
    feito = subprocess.run([programa] + opcoes, input=texto.encode("utf-8"), capture_output=True)
    if feito.returncode != 0:
        raise RuntimeError("dot failed: %s" % feito.stderr.decode("utf-8", "replace").strip())
    return feito.stdout.decode("utf-8")


def corre_dot(formato, texto, ficheiro):
    """Graphviz's dot, writing ficheiro in formato (PNG at twice the screen's
    resolution); False when it is missing.  Raises RuntimeError with dot's
    message when dot fails."""
    opcoes = ["-Gdpi=192"] if formato == "png" else []
    return _dot(texto, ["-T" + formato] + opcoes + ["-o", ficheiro]) is not None


def svg_de_dot(texto):
    """The drawing as SVG text, by Graphviz's dot; RuntimeError when dot is
    missing or fails."""
    svg = _dot(texto, ["-Tsvg"])
    if svg is None:
        raise RuntimeError("Graphviz's dot was not found (Debian: graphviz)")
    return svg


USO = ("usage: desenha [-o FILE.dot|FILE.svg|FILE.png] EXPRESSION...\n"
       "       desenha --etapa TITLE EXPRESSION...   (a stage of a sequence)\n"
       "       desenha --sequencia [-o FILE]         (the stages, as one picture)")


def argumentos_de_desenha(palavras):
    """(file or None, expressions, the stage's title or None, whether the
    sequence is asked for) from desenha's words; raises ValueError."""
    ficheiro, etapa, sequencia = None, None, False
    expressoes = []
    k = 0
    while k < len(palavras):
        if palavras[k] in ("-o", "--etapa"):
            if k + 1 == len(palavras):
                raise ValueError("%s needs %s" % (palavras[k], "a file" if palavras[k] == "-o"
                                                  else "a title"))
            if palavras[k] == "-o":
                ficheiro = palavras[k + 1]
            else:
                etapa = palavras[k + 1]
            k += 2
            continue
        if palavras[k] == "--sequencia":
            sequencia = True
            k += 1
            continue
        expressoes.append(palavras[k])
        k += 1
    if sequencia == bool(expressoes) or (etapa is not None and sequencia):
        raise ValueError(USO)
    return ficheiro, expressoes, etapa, sequencia
