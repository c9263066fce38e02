"""A film's layout, made once: Graphviz's dot lays out the union of all its
frames (every node any frame has, every arrow), and each frame is then
drawn with its nodes pinned where the union put them, on the same canvas,
so that an object or a link never moves and the scale never changes from
frame to frame.  A frame's nodes are those its DOT names by what they stand
for (dot.Escritor's por_identidade): the same name in two frames is the
same thing."""

import re

from .dot import ARRAY_DA_PILHA
from .sequencia import SERIE_AO_LADO

# A node's statement, one line of the DOT writer: its name and attributes.
_NO = re.compile(r"^\s*([A-Za-z_][A-Za-z_0-9]*) \[(.*)\];$")
# A cluster: a stage's (a frame's frame) or a stack's, which holds its
# records together.  Graphviz's dot fails on the union's clusters (the
# same cluster opened again in each frame's part), and neato draws a
# pinned node where it is told: both are plain subgraphs here.
_CLUSTER = re.compile(r"subgraph cluster_[A-Za-z_0-9]* \{")
# The canvas's corner, pinned in every frame at the union's origin: where
# enquadra finds each frame's drawing.
CANTO = "canto_inferior"


def _corpo(texto):
    """The lines of a drawing after its header (its digraph line and its
    graph, node and edge defaults) and before its closing brace: the
    header, the body."""
    linhas = texto.rstrip("\n").split("\n")
    k = 0
    while k < len(linhas) and re.match(r"^\s*(digraph |graph \[|node \[|edge \[)", linhas[k]):
        k += 1
    return linhas[:k], linhas[k:-1]


def _sem_moldura(linha):
    """A line with a cluster turned into a plain subgraph (a film's frame
    is not framed)."""
    return _CLUSTER.sub("subgraph {", linha)


def _visivel(atributos):
    return "style=invis" not in atributos


# A row of nodes in order (dot.Escritor.fila) and nodes side by side
# (mesma_linha).
_FILA = re.compile(r"^\s*([A-Za-z_0-9]+(?: -> [A-Za-z_0-9]+)+) \[style=invis, weight=10\];$")
_MESMA = re.compile(r"^\s*\{ rank=same; (.*); \}$")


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


# A node of the frames' series (a frame's record, a link a pointer holds),
# named by number or by what it stands for.
_QUADRO = re.compile(r"^%s(?:[0-9]+|_[0-9a-f]+)$" % SERIE_AO_LADO)


def _peso(atributos):
    return atributos.count("PORT="), len(atributos)


def uniao(textos, maiores=None):
    """The DOT of the union of the drawings textos: each node once, as the
    frame that draws it with the most ports and widest (its longest
    visible statement), at its first place, at least as large as maiores
    gives ({node: (width, height)} in points, the largest any frame draws
    it: a record whose title grows keeps its room); each arrow once; every
    placement (rows, same ranks)."""
    escolhido = {}
    for texto in textos:
        for linha in _corpo(texto)[1]:
            achado = _NO.match(linha)
            if achado and " -> " not in linha:
                nome, atributos = achado.groups()
                antes = escolhido.get(nome)
                if antes is None or (_visivel(atributos) and (not _visivel(antes) or _peso(
                        atributos) > _peso(antes))):
                    escolhido[nome] = atributos
    cabecalho, vistos, corpo, filas, lado_a_lado = None, set(), [], [], set()
    # The frames of the calls, every frame's in one column.
    coluna_de_quadros = []
    for texto in textos:
        cabeca, linhas = _corpo(texto)
        cabecalho = cabecalho or cabeca
        for linha in linhas:
            linha = _sem_moldura(linha)
            fila, mesma = _FILA.match(linha), _MESMA.match(linha)
            if fila:
                filas.append(fila.group(1).split(" -> "))
                continue
            if mesma:
                nos = mesma.group(1).split("; ")
                if all(_QUADRO.match(no) for no in nos):
                    coluna_de_quadros += [no for no in nos if no not in coluna_de_quadros]
                    continue
                # Side by side as first drawn: an iterator beside the link
                # it first stood on, not beside every link it visits.
                if lado_a_lado.isdisjoint(nos):
                    lado_a_lado.update(nos)
                    corpo.append(linha)
                continue
            achado = _NO.match(linha)
            if achado and " -> " not in linha:
                nome = achado.group(1)
                if nome in vistos:
                    continue
                vistos.add(nome)
                atributos = escolhido[nome]
                if maiores and nome in maiores and _visivel(atributos):
                    atributos += ", width=%.3f, height=%.3f" % tuple(t / 72 for t in maiores[nome])
                linha = "%s%s [%s];" % (re.match(r"^\s*", linha).group(0), nome, atributos)
            elif " -> " in linha:
                chave = linha.strip().split(" [", 1)[0]
                if chave in vistos:
                    continue
                vistos.add(chave)
            corpo.append(linha)
    corpo += ["  %s [style=invis, weight=10];" % " -> ".join(fila) for fila in junta_filas(filas)]
    if coluna_de_quadros:
        corpo.append("  { rank=same; %s; }" % "; ".join(coluna_de_quadros))
    return "\n".join((cabecalho or ["digraph {"]) + corpo + ["}"]) + "\n"


def le_plano(plano):
    """dot's -Tplain output, in points: ({node: (x, y, width, height)},
    [(tail, head)], (canvas width, height))."""
    nos, arestas, tamanho = {}, [], (0.0, 0.0)
    for linha in plano.splitlines():
        partes = linha.split()
        if partes[:1] == ["graph"]:
            tamanho = (float(partes[2]) * 72, float(partes[3]) * 72)
        elif partes[:1] == ["node"]:
            nos[partes[1].strip('"')] = tuple(float(p) * 72 for p in partes[2:6])
        elif partes[:1] == ["edge"]:
            arestas.append((partes[1].strip('"'), partes[2].strip('"')))
    return nos, arestas, tamanho


def posicoes(plano):
    """The nodes' centres and the canvas's size, in points, from dot's
    -Tplain output: ({node: (x, y)}, (width, height))."""
    nos, _, tamanho = le_plano(plano)
    return {nome: (x, y) for nome, (x, y, _, _) in nos.items()}, tamanho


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


def presencas(textos):
    """The frames each node is drawn in, among the drawings textos:
    {node: set of frame numbers}."""
    presentes = {}
    for k, texto in enumerate(textos):
        for linha in _corpo(texto)[1]:
            achado = _NO.match(linha)
            if achado and " -> " not in linha:
                presentes.setdefault(achado.group(1), set()).add(k)
    return presentes


def vidas_dos_nos(textos):
    """Each node's first and last frame among the drawings textos."""
    return {no: (min(quadros), max(quadros)) for no, quadros in presencas(textos).items()}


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


def fixa(texto, nos, tamanho, tamanhos=None):
    """The drawing texto with every node it has pinned at its place in
    nos, on the canvas of size tamanho (its origin pinned), laid out by
    neato, which keeps pinned nodes where they are and
    routes the arrows around them.  With tamanhos, each node's (width,
    height) in the union and in this drawing, a node smaller here keeps its
    top left corner where the union's has it (neato pins centres); a
    stack's array, its bottom left corner."""
    cabeca, linhas = _corpo(texto)
    corpo = [_sem_moldura(linha) for linha in linhas]
    proprios, de_base = [], set()
    for linha in corpo:
        achado = _NO.match(linha)
        if achado and " -> " not in linha and achado.group(1) not in proprios:
            proprios.append(achado.group(1))
            if ARRAY_DA_PILHA in achado.group(2):
                de_base.add(achado.group(1))
    largura, altura = tamanho
    pinos = []
    for nome in proprios:
        if nome in nos:
            x, y = nos[nome]
            (largura_u, altura_u), (largura_k, altura_k) = (tamanhos or {}).get(
                nome, ((0, 0), (0, 0)))
            # A stack's array keeps its bottom, slot 0, where it is, and
            # grows and shrinks upwards.
            sentido = -1 if nome in de_base else 1
            pinos.append('  %s [pos="%.2f,%.2f!"];' % (
                nome, x - (largura_u - largura_k) / 2, y + sentido * (altura_u - altura_k) / 2))
    # Drawn, transparent: enquadra finds it in the SVG.
    cantos = ['  %s [label="", shape=point, width=0.01, color=transparent, pos="0.00,0.00!"];'
              % CANTO]
    return "\n".join(cabeca + [
        "  graph [layout=neato, inputscale=72, notranslate=true, splines=true, overlap=true];"]
        + corpo + pinos + cantos + ["}"]) + "\n"



_NOME = re.compile(r"\b[A-Za-z_][A-Za-z_0-9]*\b")


def partes(texto):
    """The drawing texto split into its parts, each a drawing of its own:
    the nodes joined by an arrow that places them, a row or a rank, with
    their lines."""
    cabeca, linhas = _corpo(texto)
    nomes = []
    for linha in linhas:
        achado = _NO.match(linha)
        if achado and " -> " not in linha:
            nomes.append(achado.group(1))
    conhecidos = set(nomes)
    juntos = _Juntos(nomes)
    raiz = juntos.raiz
    citados = []
    for linha in linhas:
        if " -> " in linha and "constraint=false" in linha:
            # An arrow that places nothing (a frame's to what its variable
            # points at): the two ends are laid out apart, each in its own
            # part, and the arrow is routed once they are pinned.
            citados.append([])
            continue
        cabecas = linha.split(" [", 1)[0] if (" -> " in linha or _NO.match(linha)) else linha
        proprios = [n for n in _NOME.findall(cabecas) if n in conhecidos]
        citados.append(proprios)
        for outro in proprios[1:]:
            juntos.junta(outro, proprios[0])
    por_raiz = {}
    for nome in nomes:
        por_raiz.setdefault(raiz(nome), [])
    for linha, proprios in zip(linhas, citados):
        if proprios:
            por_raiz[raiz(proprios[0])].append(linha.strip())
    return ["\n".join(cabeca + ["  " + l for l in grupo] + ["}"]) + "\n"
            for grupo in por_raiz.values()]


# An arrow's two ends, without their ports.
_SETA = re.compile(r"^\s*([A-Za-z_0-9]+)(?::[a-z_0-9]+)* -> ([A-Za-z_0-9]+)")


def em_ordem(texto, posicoes, nos, ao_alto=False):
    """The places of one frame's nodes (posicoes, the union's centres; nos,
    the union's boxes) with each of its rows (a list's record and its
    links, in its chain's order as the frame draws them) where the union
    has it when its order is the union's (where the order holds, nothing
    moves), else on the room its nodes take in the union, in the frame's
    order, each no nearer the one before than the union's nearest two: a
    list reads in its chain's order in every frame, and keeps its row.  A
    node ranked beside a link (its iterator) stands at the link's place; a
    node tied to a row's node alone (a null pointer's nullptr) moves with
    it."""
    eixo, sentido = (1, -1) if ao_alto else (0, 1)
    novas, na_fila = dict(posicoes), set()
    _, linhas = _corpo(texto)
    for linha in linhas:
        fila = _FILA.match(linha)
        if not fila:
            continue
        nomes = [n for n in fila.group(1).split(" -> ") if n in posicoes and n in nos]
        na_fila.update(nomes)
        ordenados = sorted(nomes, key=lambda n: sentido * posicoes[n][eixo])
        if ordenados == nomes:
            continue
        inicios = [sentido * posicoes[n][eixo] - nos[n][2 + eixo] / 2 for n in ordenados]
        fins = [sentido * posicoes[n][eixo] + nos[n][2 + eixo] / 2 for n in ordenados]
        folga = min([i - f for i, f in zip(inicios[1:], fins) if i > f] or [18.0])
        cursor = inicios[0]
        for k, nome in enumerate(nomes):
            comeco = max(inicios[k], cursor)
            lugar = list(posicoes[nome])
            lugar[eixo] = sentido * (comeco + nos[nome][2 + eixo] / 2)
            novas[nome] = tuple(lugar)
            cursor = comeco + nos[nome][2 + eixo] + folga
    vizinhos = {}
    for linha in linhas:
        seta = _SETA.match(linha)
        if seta and not _FILA.match(linha):
            de, para = seta.groups()
            vizinhos.setdefault(de, set()).add(para)
            vizinhos.setdefault(para, set()).add(de)
    for nome, juntos in vizinhos.items():
        (so,) = juntos if len(juntos) == 1 else (None,)
        if so in na_fila and nome not in na_fila and nome in novas:
            lugar = list(novas[nome])
            lugar[eixo] += novas[so][eixo] - posicoes[so][eixo]
            novas[nome] = tuple(lugar)
    for linha in linhas:
        mesma = _MESMA.match(linha)
        if not mesma:
            continue
        grupo = mesma.group(1).split("; ")
        elos = [n for n in grupo if n in na_fila]
        for nome in grupo:
            if elos and nome not in na_fila and nome in novas:
                lugar = list(novas[nome])
                lugar[eixo] = novas[elos[0]][eixo]
                novas[nome] = tuple(lugar)
    return novas


def recortado(lugares, nos, tamanho):
    """The canvas of size tamanho cut to what the frames draw: lugares,
    each frame's node centres; nos, their boxes.  (width, height), the
    origin kept."""
    direita = max([x + nos[n][2] / 2 for frame in lugares for n, (x, _) in frame.items()
                   if n in nos] + [0.0])
    return min(tamanho[0], direita), tamanho[1]


def fixados(textos, dispor):
    """The drawings textos, the frames of one film, each pinned where the
    union of them all places its nodes, and the canvas's size; dispor(dot)
    gives dot's -Tplain layout of a drawing.  The frames as they are, and
    no size, where dispor gives nothing (Graphviz missing)."""
    textos = renomeados(textos)
    presentes = presencas(textos)
    # Each node's size in each frame, and the largest.
    planos = []
    for texto in textos:
        plano = dispor(_sem_molduras(texto))
        if not plano:
            return list(textos), None
        planos.append(le_plano(plano)[0])
    maiores = {}
    for proprios in planos:
        for nome, (_, _, largura, altura) in proprios.items():
            antes = maiores.get(nome, (0.0, 0.0))
            maiores[nome] = (max(antes[0], largura), max(antes[1], altura))
    nos, arestas = {}, []
    # Each object's drawing laid out alone: Graphviz 2.43's dot moves the
    # parts of a drawing of many apart from run to run, by fractions of a
    # point; one part alone it lays out the same every time.
    for parte in partes(uniao(textos, maiores)):
        plano = dispor(parte)
        if not plano:
            return list(textos), None
        proprios, ligacoes, _ = le_plano(plano)
        nos.update(junta_colunas(proprios, presentes, ao_alto="rankdir=TB" in parte))
        arestas += ligacoes
    posicoes, tamanho = empacota(nos, arestas, vidas_dos_nos(textos))
    lugares = [em_ordem(texto, posicoes, nos, "rankdir=TB" in texto) for texto in textos]
    tamanho = recortado(lugares, nos, tamanho)
    fixos = []
    for texto, proprios, proprias in zip(textos, planos, lugares):
        # Each node's size in this frame, beside its size in the union.
        tamanhos = {nome: (nos[nome][2:4], proprios[nome][2:4])
                    for nome in proprios if nome in nos}
        fixos.append(fixa(texto, proprias, tamanho, tamanhos))
    return fixos, tamanho


def em_coluna(texto):
    """The drawing texto laid out top down (a list's links one below the
    other), for a picture that must be narrow: each link's seguinte along
    the links' right side, its anterior along their left."""
    texto = texto.replace("rankdir=LR", "rankdir=TB", 1)
    # A call's frames, one rank in a drawing from left to right so that they
    # stand in a column, stand in a column here by their invisible arrows.
    texto = re.sub(r"^\s*\{ rank=same; %s(?:; %s)*; \}\n" % ((_QUADRO.pattern[1:-1],) * 2),
                   "", texto, flags=re.M)
    texto = re.sub(r":s:ne -> ([A-Za-z_0-9]+):nw ", r":s:e -> \1:e ", texto)
    texto = re.sub(r":a:sw -> ([A-Za-z_0-9]+):se ", r":a:w -> \1:w ", texto)
    return re.sub(r" -> ([A-Za-z_0-9]+):a:sw ", r" -> \1:a:w ", texto)


# A name dot.Escritor gives a node by what it stands for: its series, a
# digest of what it is, and its number in a series of its own.
_IDENTIDADE = re.compile(r"\b([a-z]+)_([0-9a-f]{10})((?:_[0-9]+)?)\b")


def renomeados(textos):
    """The drawings textos with each name given by what a node stands for
    (a digest of addresses, which differ from run to run) numbered in the
    order the film first draws it: the same film, the same text."""
    numeros = {}

    def numero(achado):
        prefixo, digesto, resto = achado.groups()
        return "%s_%d%s" % (prefixo, numeros.setdefault(digesto, len(numeros) + 1), resto)
    return [_IDENTIDADE.sub(numero, texto) for texto in textos]


def _sem_molduras(texto):
    return "\n".join(_sem_moldura(linha) for linha in texto.split("\n"))


# Graphviz's margin around a drawing, in points.
PAD = 4


def extensao(svg):
    """What a frame's SVG (neato's) draws, arrows too, from its pinned
    corner: (left, top, right, bottom), in points, y downwards; None where
    the corner is not there."""
    canto = re.search(r'<title>%s</title>\s*<ellipse[^>]*cx="([-0-9.]+)" cy="([-0-9.]+)"'
                      % CANTO, svg)
    tamanho = re.search(r'<svg width="([0-9.]+)pt" height="([0-9.]+)pt"', svg)
    deslocado = re.search(r'<g id="graph0" class="graph" transform="[^"]*translate\(([-0-9.]+) '
                          r'([-0-9.]+)\)"', svg)
    if not (canto and tamanho and deslocado):
        return None
    (cx, cy), (largura, altura), (tx, ty) = (tuple(map(float, a.groups()))
                                             for a in (canto, tamanho, deslocado))
    return -tx - cx, -ty - cy, largura - tx - cx, altura - ty - cy


def caixa_do_filme(svgs):
    """The film's one canvas: what all its frames draw, from the corner
    (extensao's), with Graphviz's margin: every arrow of every frame within
    it, and nothing more; None where a frame has no corner."""
    extensoes = [extensao(svg) for svg in svgs]
    if not extensoes or None in extensoes:
        return None
    # A point more each side: dot writes a drawing's size in whole points.
    return (min(e[0] for e in extensoes) - 1, min(e[1] for e in extensoes) - 1,
            max(e[2] for e in extensoes) + 1, max(e[3] for e in extensoes) + 1)


def enquadra(svg, caixa):
    """A frame's SVG on the film's canvas caixa (caixa_do_filme's): the
    same size, view box and origin in every frame (neato moves its whole
    drawing by whatever room an arrow routed in this frame alone takes; the
    pinned corner puts it back)."""
    esquerda, topo, direita, fundo = caixa
    largura, altura = direita - esquerda, fundo - topo
    canto = re.search(r'<title>%s</title>\s*<ellipse[^>]*cx="([-0-9.]+)" cy="([-0-9.]+)"'
                      % CANTO, svg)
    if canto is None:
        return svg
    x, y = float(canto.group(1)), float(canto.group(2))
    svg = re.sub(r'<svg width="[0-9.]+pt" height="[0-9.]+pt"\s+viewBox="[^"]*"',
                 '<svg width="%.0fpt" height="%.0fpt" viewBox="0.00 0.00 %.2f %.2f"'
                 % (largura, altura, largura, altura), svg, count=1)
    return re.sub(r'(<g id="graph0" class="graph" transform=")[^"]*"',
                  r'\1scale(1 1) rotate(0) translate(%.2f %.2f)"'
                  % (-esquerda - x, -topo - y), svg, count=1)


def dispoe_por_dot(texto):
    """dot's -Tplain layout of texto; None when dot is missing."""
    import shutil
    import subprocess
    programa = shutil.which("dot")
    if programa is None:
        return None
    feito = subprocess.run([programa, "-Tplain"], input=texto.encode("utf-8"),
                           capture_output=True)
    if feito.returncode != 0:
        raise RuntimeError("dot failed: %s" % feito.stderr.decode("utf-8", "replace").strip())
    return feito.stdout.decode("utf-8")
