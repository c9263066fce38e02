"""A film's layout, made once: Graphviz's dot lays out the union of all its
frames (every node any frame has, every arrow), and each frame is then
drawn with its nodes pinned where the union put them, on the same canvas,
so that an object or a link never moves and the scale never changes from
frame to frame.  A frame's nodes are those its DOT names by what they stand
for (dot.Escritor's por_identidade): the same name in two frames is the
same thing."""

import json

from .cena import Aresta, Cadeia, Cena, Fila, Mesma, No, com_atributos
from .dot import ARRAY_DA_PILHA
from .graphviz import MARGEM

# The canvas's corner, pinned in every frame at the union's origin: where
# each frame's drawing is measured from.
CANTO = "canto_inferior"


def junta_filas(filas):
    """The rows of the frames in one order for every frame: a row joins the
    row that starts at the same node (a list's record) and shares another
    node with it, the first frame's order, each later node put after the
    one it follows where it first appears; a row that shares nothing but
    its start (a chain that replaced the list's whole chain, its sentinels
    too) is a row of its own, from the same start.  A node stands in one
    row only."""
    juntas, colocados = [], set()
    for fila in filas:
        ordem = next((o for o in juntas if o[0] == fila[0] and not set(o[1:]).isdisjoint(fila[1:])),
                     None)
        if ordem is None:
            ordem = [fila[0]]
            juntas.append(ordem)
        for k, no in enumerate(fila):
            if no in ordem or no in colocados:
                continue
            antecessor = next((fila[j] for j in range(k - 1, -1, -1) if fila[j] in ordem), None)
            ordem.insert(ordem.index(antecessor) + 1 if antecessor is not None else 0, no)
            colocados.add(no)
    return [o for o in juntas if len(o) > 1]


def _peso(no):
    """A node's statement's weight: its label's ports, then its length."""
    return no.atributos.get("label", "").count("PORT="), len(no.dot())


def uniao(cenas, maiores=None):
    """The scene of the union of the scenes cenas, flat: each node once,
    as the frame that draws it with the most ports and widest (its longest
    visible statement), at its first place, at least as large as maiores
    gives ({node: (width, height)} in points, the largest any frame draws
    it: a record whose title grows keeps its room); each arrow once; every
    placement (rows, same ranks)."""
    escolhido = {}
    for cena in cenas:
        for no in cena.do_tipo(No):
            antes = escolhido.get(no.id)
            if antes is None or (no.visivel and (not antes.visivel or _peso(no) > _peso(antes))):
                escolhido[no.id] = no
    vistos, corpo, filas, lado_a_lado = set(), [], [], set()
    # The frames of the calls, every frame's in one column.
    coluna_de_quadros = []
    for cena in cenas:
        for item in cena.todos():
            if isinstance(item, Fila):
                filas.append(item.nos)
            elif isinstance(item, Mesma):
                if item.de_quadros:
                    coluna_de_quadros += [no for no in item.nos if no not in coluna_de_quadros]
                elif lado_a_lado.isdisjoint(item.nos):
                    # Side by side as first drawn: an iterator beside the
                    # link it first stood on, not beside every link it visits.
                    lado_a_lado.update(item.nos)
                    corpo.append(item)
            elif isinstance(item, No):
                if item.id in vistos:
                    continue
                vistos.add(item.id)
                no = escolhido[item.id]
                if maiores and no.id in maiores and no.visivel:
                    largura, altura = maiores[no.id]
                    no = com_atributos(no, width="%.3f" % (largura / 72),
                                       height="%.3f" % (altura / 72))
                corpo.append(no)
            else:
                chave = item.chave if isinstance(item, Aresta) else tuple(item.nos)
                if chave not in vistos:
                    vistos.add(chave)
                    corpo.append(item)
    corpo += [Fila(fila) for fila in junta_filas(filas)]
    if coluna_de_quadros:
        corpo.append(Mesma(coluna_de_quadros, de_quadros=True))
    return (cenas[0] if cenas else Cena()).plana(corpo)


def le_plano(plano):
    """Graphviz's -Tjson output, in points: ({node: (x, y, width,
    height)}, [(tail, head)], its bounding box (left, bottom, right, top),
    y upwards)."""
    dados = json.loads(plano)
    nomes, nos = {}, {}
    for objeto in dados.get("objects", []):
        nomes[objeto["_gvid"]] = objeto["name"]
        if "pos" in objeto and "nodes" not in objeto:
            x, y = (float(t) for t in objeto["pos"].split(","))
            nos[objeto["name"]] = (x, y, float(objeto["width"]) * 72, float(objeto["height"]) * 72)
    arestas = [(nomes[aresta["tail"]], nomes[aresta["head"]]) for aresta in dados.get("edges", [])]
    caixa = tuple(float(t) for t in dados.get("bb", "0,0,0,0").split(","))
    return nos, arestas, caixa


def posicoes(plano):
    """The nodes' centres and the canvas's size, in points, from Graphviz's
    -Tjson output: ({node: (x, y)}, (width, height))."""
    nos, _, caixa = le_plano(plano)
    return {nome: (x, y) for nome, (x, y, _, _) in nos.items()}, (caixa[2] - caixa[0],
                                                                 caixa[3] - caixa[1])


# The room between two objects' drawings packed one above the other, in points.
ENTRE = 24


class _Juntos:
    """Names joined into sets (union-find): raiz(name) names its set."""

    def __init__(self, nomes):
        self.dono = {nome: nome for nome in nomes}

    def __contains__(self, nome):
        return nome in self.dono

    def raiz(self, nome):
        dono = self.dono
        while dono[nome] != nome:
            dono[nome] = dono[dono[nome]]
            nome = dono[nome]
        return nome

    def junta(self, um, outro):
        self.dono[self.raiz(um)] = self.raiz(outro)


def grupos(nos, arestas):
    """The nodes joined by arrows (an object's drawing: a list's record,
    its links, its iterators), each group a list of nodes."""
    conjuntos = _Juntos(nos)
    raiz = conjuntos.raiz
    for de, para in arestas:
        if de in conjuntos and para in conjuntos:
            conjuntos.junta(de, para)
    juntos = {}
    for nome in nos:
        juntos.setdefault(raiz(nome), []).append(nome)
    return list(juntos.values())


def empacota(nos, arestas, vidas):
    """The union's nodes placed again, group by group (grupos), the first
    seen at the top: each group keeps its own layout, and goes as high as
    it can without lying on a group it is on screen with at some frame
    (vidas: each node's first and last frame), so that the drawings of
    objects that never coexist share the room.  ({node: (x, y)}, (width,
    height)), in points, y upwards as dot's."""
    caixas = []
    for grupo in grupos(nos, arestas):
        esquerda = min(nos[n][0] - nos[n][2] / 2 for n in grupo)
        direita = max(nos[n][0] + nos[n][2] / 2 for n in grupo)
        baixo = min(nos[n][1] - nos[n][3] / 2 for n in grupo)
        cima = max(nos[n][1] + nos[n][3] / 2 for n in grupo)
        vivas = [vidas[n] for n in grupo if n in vidas] or [(0, 0)]
        caixas.append({"nos": grupo, "x": esquerda, "y": cima, "largura": direita - esquerda,
                       "altura": cima - baixo, "de": min(v[0] for v in vivas),
                       "ate": max(v[1] for v in vivas)})
    # By first frame, then from the top of the union's layout.
    caixas.sort(key=lambda c: (c["de"], -c["y"], c["x"]))
    postas = []
    for caixa in caixas:
        ocupadas = sorted((p["topo"], p["topo"] + p["altura"]) for p in postas
                          if p["de"] <= caixa["ate"] and caixa["de"] <= p["ate"])
        topo = 0.0
        for inicio, fim in ocupadas:
            if topo + caixa["altura"] + ENTRE <= inicio:
                break
            topo = max(topo, fim + ENTRE)
        caixa["topo"] = topo
        postas.append(caixa)
    altura = max([c["topo"] + c["altura"] for c in postas] + [0.0])
    largura = max([c["largura"] for c in postas] + [0.0])
    posicoes = {}
    for caixa in postas:
        for n in caixa["nos"]:
            posicoes[n] = (nos[n][0] - caixa["x"], altura - caixa["topo"] - (caixa["y"] - nos[n][1]))
    return posicoes, (largura, altura)


def presencas(cenas):
    """The frames each node is drawn in, among the scenes cenas: {node:
    set of frame numbers}."""
    presentes = {}
    for k, cena in enumerate(cenas):
        for no in cena.do_tipo(No):
            presentes.setdefault(no.id, set()).add(k)
    return presentes


def vidas_dos_nos(cenas):
    """Each node's first and last frame among the scenes cenas."""
    return {no: (min(quadros), max(quadros)) for no, quadros in presencas(cenas).items()}


def junta_colunas(nos, presentes, ao_alto=False):
    """A part's layout (nos: {node: (x, y, width, height)}, from dot) with
    its ranks moved back along the rank direction (x, or downwards with
    ao_alto) over the room of ranks never on screen with them: a rank goes
    just past the last earlier rank that shares a frame with it, keeping
    the room dot left before it.  Two ranks drawn in the same frame keep
    their order and never overlap, so every frame reads as dot laid it
    out; a link that lived and went and one that came after it share a
    column, and a film that makes and frees many links stays as wide as
    the most it shows at once.  presentes gives each node's frames."""
    eixo, sentido = (1, -1) if ao_alto else (0, 1)
    colunas = {}
    for nome, caixa in nos.items():
        colunas.setdefault(round(sentido * caixa[eixo], 1), []).append(nome)
    ordem = []
    for centro in sorted(colunas):
        membros = colunas[centro]
        inicio = min(sentido * nos[n][eixo] - nos[n][2 + eixo] / 2 for n in membros)
        fim = max(sentido * nos[n][eixo] + nos[n][2 + eixo] / 2 for n in membros)
        quadros = set().union(*(presentes.get(n, set()) for n in membros))
        ordem.append({"membros": membros, "inicio": inicio, "fim": fim, "quadros": quadros})
    for k, coluna in enumerate(ordem):
        if k == 0:
            coluna["novo"] = coluna["inicio"]
            continue
        antes = ordem[k - 1]
        folga = max(coluna["inicio"] - antes["fim"], 0.0)
        coluna["novo"] = max([ordem[0]["inicio"]] + [
            outra["novo"] + outra["fim"] - outra["inicio"] + folga
            for outra in ordem[:k] if outra["quadros"] & coluna["quadros"]])
    juntos = {}
    for coluna in ordem:
        passo = coluna["novo"] - coluna["inicio"]
        for nome in coluna["membros"]:
            caixa = list(nos[nome])
            caixa[eixo] += sentido * passo
            juntos[nome] = tuple(caixa)
    return juntos


def fixa(cena, nos, tamanho, tamanhos=None):
    """The scene cena, flat, with every node it has pinned at its place in
    nos, on the canvas of size tamanho (its origin pinned), laid out by
    neato, which keeps pinned nodes where they are and routes the arrows
    around them.  With tamanhos, each node's (width, height) in the union
    and in this drawing, a node smaller here keeps its top left corner
    where the union's has it (neato pins centres); a stack's array, its
    bottom left corner."""
    itens, pinados = [], set()
    for item in cena.todos():
        if isinstance(item, No) and item.id in nos and item.id not in pinados:
            pinados.add(item.id)
            x, y = nos[item.id]
            (largura_u, altura_u), (largura_k, altura_k) = (tamanhos or {}).get(
                item.id, ((0, 0), (0, 0)))
            # A stack's array keeps its bottom, slot 0, where it is, and
            # grows and shrinks upwards.
            sentido = -1 if item.tem_classe(ARRAY_DA_PILHA) else 1
            item = com_atributos(item, pos='"%.2f,%.2f!"' % (
                x - (largura_u - largura_k) / 2, y + sentido * (altura_u - altura_k) / 2))
        itens.append(item)
    # Drawn, transparent: where the frame's drawing is measured from
    # (extensao), wherever neato moves it.
    itens.append(No(CANTO, {"label": '""', "shape": "point", "width": "0.01",
                            "color": "transparent", "pos": '"0.00,0.00!"'}))
    return cena.plana(itens, layout="neato", inputscale="72", notranslate="true",
                      splines="true", overlap="true")


def partes(cena):
    """The scene cena split into its parts, each a flat scene of its own:
    the nodes joined by an arrow that places them, a row or a rank, with
    their items."""
    itens = cena.todos()
    nomes = list(cena.nos_da_cena())
    juntos = _Juntos(nomes)
    raiz = juntos.raiz
    citados = []
    for item in itens:
        if isinstance(item, Aresta):
            # An arrow that places nothing (a frame's to what its variable
            # points at): the two ends are laid out apart, each in its own
            # part, and the arrow is routed once they are pinned.
            proprios = [item.de, item.para] if item.restringe else []
        else:
            proprios = [item.id] if isinstance(item, No) else list(item.nos)
        proprios = [n for n in proprios if n in juntos]
        citados.append(proprios)
        for outro in proprios[1:]:
            juntos.junta(outro, proprios[0])
    por_raiz = {}
    for nome in nomes:
        por_raiz.setdefault(raiz(nome), [])
    for item, proprios in zip(itens, citados):
        if proprios:
            por_raiz[raiz(proprios[0])].append(item)
    return [cena.plana(grupo) for grupo in por_raiz.values()]


def _ao_alto(cena):
    return cena.grafo.get("rankdir") == "TB"


# A row longer than this, in points, wraps and reads on below, under its
# first link: at full size (4/3 of a pixel a point, the page's largest
# zoom) a row this long fits a 1920-pixel window beside the source panel
# (at most a third of the window).
LARGURA_DA_FILA = 840.0
# What names the room kept below a row that wraps (reserva_linhas).
RESERVA = "reserva"
# The room between two nodes of a row, where the union leaves none to
# measure, in points.
ENTRE_ELOS = 18.0


def _presos(itens, na_fila):
    """The nodes that move with a node of a row: {row node: [(node,
    beside)]}, beside for one ranked beside it (its iterator: at its
    place along the row), else one tied to it alone (a null pointer's
    nullptr: as far from it as in the union)."""
    vizinhos = {}
    for item in itens:
        pares = [(item.de, item.para)] if isinstance(item, Aresta) else \
            list(zip(item.nos, item.nos[1:])) if isinstance(item, Cadeia) else []
        for de, para in pares:
            vizinhos.setdefault(de, set()).add(para)
            vizinhos.setdefault(para, set()).add(de)
    presos = {}
    for nome, juntos in vizinhos.items():
        (so,) = juntos if len(juntos) == 1 else (None,)
        if so in na_fila and nome not in na_fila:
            presos.setdefault(so, []).append((nome, False))
    for mesma in (item for item in itens if isinstance(item, Mesma)):
        elos = [n for n in mesma.nos if n in na_fila]
        for nome in mesma.nos:
            if elos and nome not in na_fila:
                presos.setdefault(elos[0], []).append((nome, True))
    return presos


def _filas(cena, posicoes, nos, ao_alto, passos=None, parte_de=None, unidades=None):
    """One frame's rows laid out (see em_ordem): ({node: new centre},
    {a row's first node: its lines}, {a row's first node: its nodes'
    extent across the row, (low, high)}, {a row's node: the room it takes
    along the row with what moves with it, (low, high) from its centre});
    unidades, that room at least, as the whole film takes it."""
    eixo, sentido = (1, -1) if ao_alto else (0, 1)
    cruz = 1 - eixo
    itens = cena.todos()
    # The nodes this frame draws (a node it names but never states is drawn).
    invisiveis = {no.id for no in itens if isinstance(no, No) and not no.visivel}
    filas = [[n for n in fila.nos if n in posicoes and n in nos]
             for fila in itens if isinstance(fila, Fila)]
    na_fila = {n for fila in filas for n in fila}
    presos = _presos(itens, na_fila)
    parte_de = parte_de or {}

    def junto(nome, outro):
        return nome in parte_de and parte_de.get(nome) == parte_de.get(outro)
    novas, linhas, faixas, medidas = dict(posicoes), {}, {}, {}
    for nomes in filas:
        if not nomes:
            continue
        lados = []
        faixa = []
        for nome in nomes:
            largura = nos[nome][2 + eixo] if nome not in invisiveis else 0.0
            baixo, alto = -largura / 2, largura / 2
            if nome not in invisiveis:
                faixa.append((posicoes[nome][cruz], nos[nome][2 + cruz]))
            for preso, ao_lado in presos.get(nome, ()):
                if preso in invisiveis or not (ao_lado or junto(preso, nome)):
                    continue
                desvio = 0.0 if ao_lado else sentido * (posicoes[preso][eixo] -
                                                         posicoes[nome][eixo])
                baixo = min(baixo, desvio - nos[preso][2 + eixo] / 2)
                alto = max(alto, desvio + nos[preso][2 + eixo] / 2)
                faixa.append((posicoes[preso][cruz], nos[preso][2 + cruz]))
            medidas[nome] = (baixo, alto)
            if nome not in invisiveis and nome in (unidades or {}):
                # As much room as the film ever gives it: a link keeps its
                # place as an iterator comes to it and goes.
                baixo, alto = min(baixo, unidades[nome][0]), max(alto, unidades[nome][1])
            lados.append((baixo, alto))
        faixas[nomes[0]] = (min(c - t / 2 for c, t in faixa), max(c + t / 2 for c, t in faixa)) \
            if faixa else (0.0, 0.0)
        # The room between two nodes: the union's least between the row's.
        ordenados = sorted(nomes, key=lambda n: sentido * posicoes[n][eixo])
        inicios = [sentido * posicoes[n][eixo] - nos[n][2 + eixo] / 2 for n in ordenados]
        fins = [sentido * posicoes[n][eixo] + nos[n][2 + eixo] / 2 for n in ordenados]
        folga = min([i - f for i, f in zip(inicios[1:], fins) if i > f] or [ENTRE_ELOS])
        inicio = sentido * posicoes[nomes[0]][eixo] + lados[0][0]
        limite = float("inf") if ao_alto else inicio + LARGURA_DA_FILA
        passo = (passos or {}).get(nomes[0], 0.0)
        cursor, linha, recomeco = inicio, 0, inicio
        for k, (nome, (baixo, alto)) in enumerate(zip(nomes, lados)):
            if k == 1:
                # A wrapped line starts under the row's first link.
                recomeco = cursor - baixo - nos[nome][2 + eixo] / 2 if alto > baixo else cursor
            elif k > 1 and alto > baixo and cursor + alto - baixo > limite and cursor > recomeco:
                linha, cursor = linha + 1, recomeco
            lugar = list(posicoes[nome])
            lugar[eixo] = sentido * (cursor - baixo)
            lugar[cruz] -= linha * passo
            novas[nome] = tuple(lugar)
            if alto > baixo:
                cursor += alto - baixo + folga
        linhas[nomes[0]] = max(linhas.get(nomes[0], 1), linha + 1)
    for nome, seus in presos.items():
        for preso, ao_lado in seus:
            if preso in na_fila or preso not in novas:
                continue
            lugar = list(novas[preso])
            lugar[eixo] = novas[nome][eixo] if ao_lado else \
                lugar[eixo] + novas[nome][eixo] - posicoes[nome][eixo]
            if ao_lado or junto(preso, nome):
                lugar[cruz] += novas[nome][cruz] - posicoes[nome][cruz]
            novas[preso] = tuple(lugar)
    return novas, linhas, faixas, medidas


def em_ordem(cena, posicoes, nos, ao_alto=False, passos=None, parte_de=None, unidades=None):
    """The places of one frame's nodes (posicoes, the union's centres; nos,
    the union's boxes) with each of its rows (a list's record and its
    links, in its chain's order as the frame draws them) from where the
    union starts it, its nodes one after the other in the frame's order,
    as far apart as the union's nearest two of the row (or ENTRE_ELOS),
    those the frame does not draw taking no room: a list
    reads in its chain's order in every frame, keeps its row, and a link
    gone leaves no gap; where the order holds, nothing moves.  A row
    longer than LARGURA_DA_FILA (left to right) reads on below its start,
    under its first link, each line passos[first node] below the one
    before.  A node ranked beside a link (its iterator) stands at the
    link's place; a node tied to a row's node alone (a null pointer's
    nullptr) moves with it, across the row too where it is of its part
    (parte_de: each node's part).  unidades: each row node's room along
    the row with what moves with it, the most any frame gives it."""
    return _filas(cena, posicoes, nos, ao_alto, passos, parte_de, unidades)[0]


def reserva_linhas(cenas, nos, arestas, parte_de):
    """The union's layout (nos, {node: (x, y, width, height)}, y upwards)
    with room for the rows that wrap in some frame of cenas: below such a
    row, what its object's drawing has under it moved down by as many
    lines as the row takes at most, and that room held by a box of its own
    (added to arestas, tied to the row).  (The new layout, {a row's first node:
    the step from one of its lines to the next}, {a row's node: the most room
    along the row any frame gives it, with what moves with it}.)"""
    posicoes = {n: caixa[:2] for n, caixa in nos.items()}
    linhas, faixas, unidades = {}, {}, {}
    for cena in cenas:
        for nome, (baixo, alto) in _filas(cena, posicoes, nos, _ao_alto(cena),
                                          parte_de=parte_de)[3].items():
            antes = unidades.get(nome, (baixo, alto))
            unidades[nome] = (min(antes[0], baixo), max(antes[1], alto))
    for cena in cenas:
        if _ao_alto(cena):
            continue
        _, proprias, suas, _ = _filas(cena, posicoes, nos, False, parte_de=parte_de,
                                      unidades=unidades)
        for inicio, quantas in proprias.items():
            linhas[inicio] = max(linhas.get(inicio, 1), quantas)
            baixo, alto = suas[inicio]
            antes = faixas.get(inicio, (baixo, alto))
            faixas[inicio] = (min(antes[0], baixo), max(antes[1], alto))
    passos = {inicio: faixa[1] - faixa[0] + ENTRE for inicio, faixa in faixas.items()}
    novos = dict(nos)
    grupo_de = {n: k for k, grupo in enumerate(grupos(nos, arestas)) for n in grupo}
    for inicio, quantas in linhas.items():
        if quantas < 2:
            continue
        descida = (quantas - 1) * passos[inicio]
        for nome, (x, y, largura, altura) in nos.items():
            if grupo_de.get(nome) == grupo_de.get(inicio) and y + altura / 2 <= faixas[inicio][0]:
                novos[nome] = (x, novos[nome][1] - descida, largura, altura)
        # The lines' room, the object's own wherever it is packed: a box
        # no frame draws, below the row, tied to it.
        reserva = "%s_%s" % (RESERVA, inicio)
        novos[reserva] = (nos[inicio][0], faixas[inicio][0] - descida / 2, 0.0, descida)
        arestas.append((inicio, reserva))
    return novos, passos, unidades


def recortado(lugares, nos, tamanho):
    """The canvas of size tamanho cut to what the frames draw: lugares,
    each frame's node centres; nos, their boxes.  (width, height), the
    origin kept."""
    direita = max([x + nos[n][2] / 2 for frame in lugares for n, (x, _) in frame.items()
                   if n in nos] + [0.0])
    return min(tamanho[0], direita), tamanho[1]


def fixados(cenas, dispor):
    """The scenes cenas, the frames of one film, each pinned where the
    union of them all places its nodes, and the canvas's size;
    dispor(dots) gives Graphviz's -Tjson layout of each drawing's DOT.  The frames as they
    are, and no size, where dispor gives nothing (Graphviz missing)."""
    presentes = presencas(cenas)
    # Each node's size in each frame, and the largest.
    planos = dispor([cena.dot(molduras=False) for cena in cenas])
    if not planos:
        return list(cenas), None
    planos = [le_plano(plano)[0] for plano in planos]
    maiores = {}
    for proprios in planos:
        for nome, (_, _, largura, altura) in proprios.items():
            antes = maiores.get(nome, (0.0, 0.0))
            maiores[nome] = (max(antes[0], largura), max(antes[1], altura))
    nos, arestas, parte_de = {}, [], {}
    # Each object's drawing laid out alone: Graphviz 2.43's dot moves the
    # parts of a drawing of many apart from run to run, by fractions of a
    # point; one part alone it lays out the same every time.
    pedacos = partes(uniao(cenas, maiores))
    for k, (parte, plano) in enumerate(zip(pedacos, dispor([p.dot() for p in pedacos]) or [])):
        proprios, ligacoes, _ = le_plano(plano)
        nos.update(junta_colunas(proprios, presentes, ao_alto=_ao_alto(parte)))
        parte_de.update((nome, k) for nome in proprios)
        arestas += ligacoes
    nos, passos, unidades = reserva_linhas(cenas, nos, arestas, parte_de)
    posicoes, tamanho = empacota(nos, arestas, vidas_dos_nos(cenas))
    lugares = [em_ordem(cena, posicoes, nos, _ao_alto(cena), passos, parte_de, unidades)
               for cena in cenas]
    tamanho = recortado(lugares, nos, tamanho)
    fixos = []
    for cena, proprios, proprias in zip(cenas, planos, lugares):
        # Each node's size in this frame, beside its size in the union.
        tamanhos = {nome: (nos[nome][2:4], proprios[nome][2:4])
                    for nome in proprios if nome in nos}
        fixos.append(fixa(cena, proprias, tamanho, tamanhos))
    return fixos, tamanho


def em_coluna(cena):
    """The scene cena laid out top down (a list's links one below the
    other), for a picture that must be narrow: each link's seguinte along
    the links' right side, its anterior along their left."""
    itens = []
    for item in cena.todos():
        if isinstance(item, Mesma) and item.de_quadros:
            # A call's frames, one rank in a drawing from left to right so
            # that they stand in a column, stand in a column here by their
            # invisible arrows.
            continue
        if isinstance(item, Aresta):
            portas = (item.porta_de[1:], item.porta_para)
            if portas == (("ne",), ("nw",)):
                item = Aresta(item.de, item.para, item.atributos, (item.porta_de[0], "e"), ("e",))
            elif portas == (("sw",), ("se",)):
                item = Aresta(item.de, item.para, item.atributos, (item.porta_de[0], "w"), ("w",))
            elif item.porta_para[1:] == ("sw",):
                item = Aresta(item.de, item.para, item.atributos, item.porta_de,
                              (item.porta_para[0], "w"))
        itens.append(item)
    return cena.plana(itens, rankdir="TB")


# Graphviz's margin around a drawing, in points.
PAD = MARGEM


def extensao(plano):
    """What a pinned frame draws (plano, its -Tjson layout), arrows too,
    from its corner at the origin (neato moves the whole drawing as it
    likes; the corner says by how much): (left, bottom, right, top), in
    points, y upwards."""
    nos, _, (esquerda, baixo, direita, cima) = le_plano(plano)
    x, y = nos[CANTO][:2]
    return esquerda - x, baixo - y, direita - x, cima - y


def caixa_do_filme(planos):
    """The film's one canvas: what all its frames draw (planos, each
    pinned frame's -Tjson layout: extensao), a point more each side (left,
    bottom, right, top), in points; None where there is no frame."""
    caixas = [extensao(plano) for plano in planos]
    if not caixas:
        return None
    return (min(c[0] for c in caixas) - 1, min(c[1] for c in caixas) - 1,
            max(c[2] for c in caixas) + 1, max(c[3] for c in caixas) + 1)


def tamanho_da_tela(caixa):
    """The canvas's size in points as Graphviz draws the box caixa, with
    its margin: (width, height)."""
    return caixa[2] - caixa[0] + 2 * PAD, caixa[3] - caixa[1] + 2 * PAD


def dispoe_por_dot(textos):
    """Graphviz's -Tjson layout of each DOT text of textos (dot's, or the
    engine its graph names), all in one run of dot, which lays out each
    graph of its input alone; a text alone, its layout.  None when dot is
    missing."""
    import shutil
    import subprocess
    um = isinstance(textos, str)
    textos = [textos] if um else list(textos)
    programa = shutil.which("dot")
    if programa is None:
        return None
    if not textos:
        return []
    feito = subprocess.run([programa, "-Tjson"], input="".join(textos).encode("utf-8"),
                           capture_output=True)
    if feito.returncode != 0:
        raise RuntimeError("dot failed: %s" % feito.stderr.decode("utf-8", "replace").strip())
    saida, planos, k = feito.stdout.decode("utf-8"), [], 0
    leitor = json.JSONDecoder()
    # One JSON document a graph, one after the other.
    while len(planos) < len(textos):
        while saida[k].isspace():
            k += 1
        dados, k = leitor.raw_decode(saida, k)
        planos.append(json.dumps(dados))
    return planos[0] if um else planos
