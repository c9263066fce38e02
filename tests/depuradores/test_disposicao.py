"""The films' one layout (lista_e_pilha.disposicao), under plain python3:
the union of the frames' scenes, rows merged, objects packed by when they
are on screen, frames pinned on one canvas; with Graphviz where it is
installed, a film's nodes at one place in every frame of its SVG."""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "debug"))
from lista_e_pilha import disposicao, dot, filme, graphviz  # noqa: E402
from lista_e_pilha import paleta  # noqa: E402
from lista_e_pilha.cena import Aresta, Cadeia, Cena, Fila, Grupo, Mesma, No  # noqa: E402
from lista_e_pilha.dot import html  # noqa: E402
from lista_e_pilha import legenda  # noqa: E402
from lista_e_pilha.quadro import CONSTANTE  # noqa: E402


def no(nome, **atributos):
    return No(nome, {chave: str(valor) for chave, valor in atributos.items()})


def seta(de, para, porta_de=(), porta_para=(), **atributos):
    return Aresta(de, para, {chave: str(valor) for chave, valor in atributos.items()},
                  tuple(porta_de), tuple(porta_para))


def rotulos(cena):
    return [(n.id, n.atributos.get("label")) for n in cena.do_tipo(No)]


def pinos(cena):
    """Each pinned node's place, from its record."""
    return {n.id: tuple(float(t) for t in n.atributos["pos"].strip('"!').split(","))
            for n in cena.do_tipo(No) if "pos" in n.atributos}


class Uniao(unittest.TestCase):

    def test_each_node_once_as_drawn_widest_each_arrow_once(self):
        primeiro = Cena([Grupo("cluster_0", [], [no("a", label='"1"'),
                                                 no("b", label='""', width=0, height=0,
                                                    style="invis")]),
                         Fila(["a", "b"]), seta("a", "b", ("s", "ne"), ("nw",), color="gray20")])
        segundo = Cena([Grupo("cluster_1", [], [no("a", label='"1.25"'), no("b", label='"2"')]),
                        Fila(["a", "b"]), seta("a", "b", ("s", "ne"), ("nw",), color="gray20")])
        uniao = disposicao.uniao([primeiro, segundo])
        self.assertEqual(rotulos(uniao), [("a", '"1.25"'), ("b", '"2"')])
        self.assertEqual(len(uniao.do_tipo(Aresta)), 1)
        self.assertFalse([item for item in uniao.itens if isinstance(item, Grupo)])
        self.assertEqual([f.nos for f in uniao.do_tipo(Fila)], [["a", "b"]])
        self.assertNotIn("cluster", uniao.dot())

    def test_a_node_keeps_the_room_of_its_largest_drawing(self):
        cenas = [Cena([no("a", label='"x"')]), Cena([no("a", label='"a longer title"')])]
        (a,) = disposicao.uniao(cenas, {"a": (144, 36)}).do_tipo(No)
        self.assertEqual((a.atributos["width"], a.atributos["height"]), ("2.000", "0.500"))

    def test_the_calls_frames_stand_in_one_column(self):
        # The frames by their depth: one, then two, then three of them.
        cenas = [Cena([no("q_1", label="main")]),
                 Cena([no("q_2", label="f"), no("q_1", label="main"),
                       Mesma(["q_2", "q_1"], de_quadros=True)]),
                 Cena([no("q_3", label="g"), no("q_2", label="f"), no("q_1", label="main"),
                       Mesma(["q_3", "q_2", "q_1"], de_quadros=True)]),
                 Cena([no("i", label="i"), no("x", label="1"), Mesma(["i", "x"])])]
        self.assertEqual([m.nos for m in disposicao.uniao(cenas).do_tipo(Mesma)],
                         [["i", "x"], ["q_2", "q_1", "q_3"]])

    def test_rows_merged_in_one_order(self):
        casos = [
            ([["o", "a", "b"], ["o", "a", "c", "b"]], [["o", "a", "c", "b"]]),
            # A link put at the front, one taken out: every link keeps its column.
            ([["o", "a", "b"], ["o", "z", "b"], ["o", "b", "y"]], [["o", "z", "a", "b", "y"]]),
            ([["o", "a"], ["p", "b"]], [["o", "a"], ["p", "b"]]),
            # A chain that replaced the whole chain (an assignment): a row of
            # its own from the record, where the old links lay till freed.
            ([["o", "a", "b"], ["o", "a", "b"], ["o", "x", "y"], ["o", "x", "z", "y"]],
             [["o", "a", "b"], ["o", "x", "z", "y"]]),
            # A node already in a row stays there.
            ([["o", "a"], ["o", "x"], ["o", "a", "x"]], [["o", "a"], ["o", "x"]]),
        ]
        for filas, juntas in casos:
            with self.subTest(filas=filas):
                self.assertEqual(disposicao.junta_filas(filas), juntas)

    def test_an_iterator_beside_the_link_it_first_stood_on(self):
        cenas = [Cena([no("i", label="i"), no("x", label="1"), no("y", label="2"),
                       Mesma(["i", elo])]) for elo in ("x", "y")]
        self.assertEqual([m.nos for m in disposicao.uniao(cenas).do_tipo(Mesma)], [["i", "x"]])

    def test_a_film_s_frames_name_a_thing_alike_numbered_as_first_drawn(self):
        identidades = {}
        nomes = []
        for coisas in ([("elo", 0x20), ("elo", 0x10)], [("elo", 0x30), ("elo", 0x10)]):
            escritor = dot.Escritor("s", identidades)
            escritor.por_identidade = True
            nomes.append([escritor.no(coisa) for coisa in coisas] + [escritor.no()])
        self.assertEqual(nomes, [["s_1", "s_2", "s1"], ["s_3", "s_2", "s1"]])


class Partes(unittest.TestCase):

    def test_a_drawing_split_into_the_parts_arrows_rows_and_ranks_join(self):
        cena = Cena([Grupo("", ['label=""; color=gray80;'], [
            no("o", label='"l"'), no("a", label='"1"'), no("b", label='"2"')]),
            no("i", label='"i"'), no("p", label='"pilha"'), no("q", label='"itens"'),
            no("r", label='"main()"'), Fila(["o", "a"]),
            seta("a", "b", ("s", "ne"), ("nw",), color="gray20"), Mesma(["i", "b"]),
            seta("p", "q", ("itens",), ("topo", "w"), color="gray30"),
            # An arrow that places nothing: in no part.
            seta("r", "a", ("v0", "c"), constraint="false")])
        partes = [[item.dot() for item in parte.itens] for parte in disposicao.partes(cena)]
        self.assertEqual(partes, [
            ['o [label="l"];', 'a [label="1"];', 'b [label="2"];', 'i [label="i"];',
             'o -> a [style=invis, weight=10];', 'a:s:ne -> b:nw [color=gray20];',
             '{ rank=same; i; b; }'],
            ['p [label="pilha"];', 'q [label="itens"];', 'p:itens -> q:topo:w [color=gray30];'],
            ['r [label="main()"];']])


class Empacota(unittest.TestCase):
    # Nodes (x, y, width, height) in points, dot's y upwards.
    NOS = {"a": (50, 300, 100, 40), "b": (200, 300, 100, 40),
           "c": (50, 200, 100, 40), "d": (50, 100, 100, 60)}
    ARESTAS = [("a", "b")]

    def test_objects_never_on_screen_together_share_the_room(self):
        vidas = {"a": (0, 3), "b": (0, 3), "c": (4, 9), "d": (2, 5)}
        posicoes, (largura, altura) = disposicao.empacota(self.NOS, self.ARESTAS, vidas)
        topo = {n: altura - (posicoes[n][1] + self.NOS[n][3] / 2) for n in posicoes}
        # a and b first, at the top; d beside them in time, below; c after a
        # and b are gone, in their room.
        self.assertEqual((topo["a"], topo["b"]), (0, 0))
        self.assertEqual(topo["d"], 40 + disposicao.ENTRE)
        self.assertEqual(topo["c"], 0)
        self.assertEqual(posicoes["b"][0] - posicoes["a"][0], 150)
        self.assertEqual((largura, altura), (250, 40 + disposicao.ENTRE + 60))

    def test_objects_all_on_screen_are_stacked(self):
        vidas = {n: (0, 1) for n in self.NOS}
        posicoes, (_, altura) = disposicao.empacota(self.NOS, self.ARESTAS, vidas)
        caixas = sorted((altura - posicoes[n][1] - self.NOS[n][3] / 2,
                         altura - posicoes[n][1] + self.NOS[n][3] / 2) for n in "acd")
        for (_, fim), (inicio, _) in zip(caixas, caixas[1:]):
            self.assertGreaterEqual(inicio - fim, disposicao.ENTRE)

    def test_links_never_on_screen_together_share_a_column(self):
        # A record r, then a row of links in dot's columns, 100 points wide,
        # 20 apart: x and y never together, y and z always together.
        nos = {"r": (50, 100, 100, 40), "x": (170, 100, 100, 40),
               "y": (290, 100, 100, 40), "z": (410, 100, 100, 40),
               "i": (290, 40, 60, 30)}
        casos = [
            # (frames of each node, x's, y's and z's left edge after)
            ({"r": {0, 1, 2}, "x": {0}, "y": {1, 2}, "z": {1, 2}, "i": {2}}, (120, 120, 240)),
            # All on screen at frame 1: every column where dot put it.
            ({"r": {0, 1}, "x": {0, 1}, "y": {1}, "z": {1}, "i": {1}}, (120, 240, 360)),
            # z with x alone: past x, over y's room.
            ({"r": {0, 1}, "x": {0, 1}, "y": {0}, "z": {1}, "i": {0}}, (120, 240, 240)),
        ]
        for presentes, esquerdas in casos:
            with self.subTest(presentes=presentes):
                juntos = disposicao.junta_colunas(nos, presentes)
                self.assertEqual(tuple(juntos[n][0] - juntos[n][2] / 2 for n in "xyz"),
                                 esquerdas)
                # The rows stay, and a node beside a link moves with it.
                self.assertEqual({n: c[1] for n, c in juntos.items()},
                                 {n: c[1] for n, c in nos.items()})
                self.assertEqual(juntos["i"][0], juntos["y"][0])
                self.assertEqual(juntos["r"], nos["r"])
                # Two nodes on screen together never overlap.
                for um in "rxyz":
                    for outro in "rxyz":
                        if um < outro and presentes[um] & presentes[outro]:
                            a, b = sorted((juntos[um], juntos[outro]))
                            self.assertGreaterEqual(b[0] - b[2] / 2, a[0] + a[2] / 2)

    def test_columns_shared_top_down(self):
        # Laid out top down (dot's y upwards): the columns are rows here.
        nos = {"r": (50, 300, 100, 40), "x": (50, 240, 100, 40), "y": (50, 180, 100, 40)}
        juntos = disposicao.junta_colunas(nos, {"r": {0, 1}, "x": {0}, "y": {1}}, ao_alto=True)
        self.assertEqual(juntos["y"], juntos["x"])
        self.assertEqual(juntos["x"], nos["x"])

    def test_groups_by_arrows(self):
        grupos = disposicao.grupos(self.NOS, [("a", "b"), ("c", "x")])
        self.assertEqual(sorted(sorted(g) for g in grupos), [["a", "b"], ["c"], ["d"]])


class Fixa(unittest.TestCase):

    def test_every_node_pinned_on_the_canvas(self):
        cena = Cena([Grupo("cluster_3", ["style=invis;"], [no("a", label='"1"'),
                                                           no("b", label='"2"')]),
                     seta("a", "b", ("s", "ne"), ("nw",), color="gray20")])
        fixo = disposicao.fixa(cena, {"a": (10, 20), "b": (110, 20), "c": (0, 0)}, (200, 50),
                               {"a": ((40, 30), (20, 10))})
        self.assertEqual(fixo.grafo["layout"], "neato")
        # a, smaller than in the union, keeps its top left corner.
        self.assertEqual(pinos(fixo), {"a": (0, 30), "b": (110, 20),
                                       disposicao.CANTO: (0, 0)})
        self.assertNotIn("cluster", fixo.dot())

    def test_a_stack_s_array_keeps_its_slot_0_where_it_is(self):
        # The stack's array is shorter here (fewer slots drawn): its bottom,
        # slot 0, stays; a record's top stays.
        cena = Cena([no("p", label='"pilha"'),
                     no("v", label='"slots"', **{"class": '"%s"' % dot.ARRAY_DA_PILHA}),
                     no("r", label='"r"'), seta("p", "v", ("itens",), ("base", "w"))])
        fixo = disposicao.fixa(cena, {"p": (50, 100), "v": (200, 100), "r": (50, 300)},
                               (300, 400), {"v": ((100, 200), (100, 50)),
                                            "r": ((100, 200), (100, 50))})
        lugares = pinos(fixo)
        self.assertEqual((lugares["v"], lugares["r"], lugares["p"]),
                         ((200, 25), (50, 375), (50, 100)))

    def test_without_graphviz_the_frames_as_they_are(self):
        cenas = [Cena([no("a", label='"1"')])]
        self.assertEqual(disposicao.fixados(cenas, lambda _: None), (cenas, None))

    def test_top_down(self):
        cena = Cena([seta("a", "b", ("s", "ne"), ("nw",), color="gray20"),
                     seta("b", "a", ("a", "sw"), ("se",), style="dashed"),
                     seta("n", "a", (), ("a", "sw"), dir="back"),
                     Mesma(["q_2", "q_1"], de_quadros=True), Cadeia(["q_2", "q_1"])])
        coluna = disposicao.em_coluna(cena)
        self.assertEqual(coluna.grafo["rankdir"], "TB")
        self.assertEqual([item.dot() for item in coluna.itens],
                         ["a:s:e -> b:e [color=gray20];", "b:a:w -> a:w [style=dashed];",
                          "n -> a:a:w [dir=back];", "q_2 -> q_1 [style=invis];"])


def deslocado(svg):
    """Where a frame's SVG puts Graphviz's units on the film's canvas: the
    frame's place on it, plus Graphviz's own translation (at a point a
    unit: the frame's SVG scaled from its points, Graphviz's fit of its
    view box to its whole points undone)."""
    fora = re.search(r"translate\(([-0-9.]+) ([-0-9.]+)\) scale", svg)
    dentro = re.search(r'class="graph" transform="[^"]*translate\(([-0-9.]+) ([-0-9.]+)\)', svg)
    return tuple(float(a) + float(b) for a, b in zip(fora.groups(), dentro.groups()))


def caixas_no_svg(svg):
    """Each node's box in a frame's SVG, on its canvas: {title: (left,
    top, right, bottom)}."""
    dx, dy = deslocado(svg)
    caixas = {}
    for nome, pontos in re.findall(
            r"class=\"node\">\s*<title>(\w+)</title>\s*<polygon[^>]*points=\"([^\"]+)\"", svg):
        xs = [float(p.split(",")[0]) + dx for p in pontos.split()]
        ys = [float(p.split(",")[1]) + dy for p in pontos.split()]
        caixas[nome] = (min(xs), min(ys), max(xs), max(ys))
    return caixas


@unittest.skipIf(shutil.which("dot") is None, "Graphviz's dot is not installed")
class ComGraphviz(unittest.TestCase):

    def svg(self, texto):
        return subprocess.run(["dot", "-Tsvg"], input=texto.encode(), capture_output=True,
                              check=True).stdout.decode()

    def filme(self, cenas):
        """The frames' SVGs on the film's canvas, and its size."""
        fixos, _ = disposicao.fixados(cenas, disposicao.dispoe_por_dot)
        feitos = [graphviz.svg_de_dot(c.dot(), com_plano=True) for c in fixos]
        caixa = disposicao.caixa_do_filme([plano for plano, _ in feitos])
        return [filme.na_tela(svg[svg.index("<svg"):], disposicao.extensao(plano), caixa)
                for plano, svg in feitos], disposicao.tamanho_da_tela(caixa)

    def test_a_film_s_nodes_at_one_place_on_one_canvas(self):
        # A list growing at its front, then a link taken out of its middle,
        # a note coming and going.
        cadeias = [["x", "y"], ["w", "x", "y"], ["v", "w", "x", "y"], ["v", "x", "y"]]
        cenas = []
        for k, cadeia in enumerate(cadeias):
            itens = [no("o", label='"lista (%d)"' % len(cadeia), shape="box")]
            itens += [no(e, label='"%s %s"' % (e, "!" * k), shape="box") for e in cadeia]
            if k % 2:
                itens.append(no("nota", label='"a note of frame %d"' % k))
            itens.append(Fila(["o"] + cadeia))
            itens += [seta(a, b, ("ne",), ("nw",)) for a, b in zip(cadeia, cadeia[1:])]
            cenas.append(Cena(itens))
        svgs, (largura, altura) = self.filme(cenas)
        caixas = {re.search(r'viewBox="[^"]*"', s).group(0) for s in svgs}
        self.assertEqual(len(caixas), 1)
        # The canvas the layout said, within the point Graphviz rounds to.
        vista = [float(t) for t in re.search(r'viewBox="([^"]*)"', svgs[0]).group(1).split()]
        self.assertAlmostEqual(vista[2], largura, delta=1)
        self.assertAlmostEqual(vista[3], altura, delta=1)
        # Every frame's every shape and arrow within the canvas, which is no
        # larger than what the frames draw.
        extremos = [[], []]
        for svg in svgs:
            dx, dy = deslocado(svg)
            for pontos in re.findall(r' (?:points|d)="([^"]+)"', svg):
                for x, y in re.findall(r"([-0-9.]+),([-0-9.]+)", pontos):
                    extremos[0].append(float(x) + dx)
                    extremos[1].append(float(y) + dy)
        # (Sums of SVG's two-decimal numbers: a hundredth's slack.)
        self.assertGreaterEqual(min(extremos[0]), -0.01)
        self.assertGreaterEqual(min(extremos[1]), -0.01)
        self.assertLessEqual(max(extremos[0]), vista[2] + 0.01)
        self.assertLessEqual(max(extremos[1]), vista[3] + 0.01)
        self.assertLess(vista[2] - (max(extremos[0]) - min(extremos[0])), 4 * disposicao.PAD + 1)
        quadros = [caixas_no_svg(svg) for svg in svgs]
        for quadro, cadeia in zip(quadros, cadeias):
            self.assertEqual(set(quadro) - {"nota"}, {"o"} | set(cadeia))
            # In chain order along the row, as near as the union's nearest
            # two: a link gone leaves no gap.
            fila = [quadro[n] for n in ["o"] + cadeia]
            vaos = [b[0] - a[2] for a, b in zip(fila, fila[1:])]
            self.assertGreater(min(vaos), 0, cadeia)
            self.assertLess(max(vaos) - min(vaos), 1, cadeia)
        # Each node on its row in every frame; the record and a front that
        # holds, where they were.
        for nome in "ovwxy":
            self.assertEqual(len({round(q[nome][1]) for q in quadros if nome in q}), 1, nome)
        self.assertEqual(len({tuple(map(round, q["o"])) for q in quadros}), 1)
        self.assertEqual(round(quadros[2]["v"][0]), round(quadros[3]["v"][0]))
        # w taken out: x where w was.
        self.assertEqual(round(quadros[3]["x"][0]), round(quadros[2]["w"][0]))

    def test_every_frame_reads_in_its_chain_s_order_each_row_where_it_was(self):
        # A list reversed, then a link moved to its front, an iterator on
        # one link and then another; the frames' and the list's rows kept.
        cadeias = [["a", "b", "c"], ["c", "b", "a"], ["b", "c", "a"]]
        sobre = ["b", "a", "c"]
        cenas = []
        for cadeia, elo in zip(cadeias, sobre):
            itens = [no("o", label='"lista"', shape="box"), no("q", label='"main()"', shape="box")]
            itens += [no(e, label='"%s"' % (e * 4), shape="box") for e in cadeia]
            itens += [no("i", label='"i"'), seta("i", elo), Mesma(["i", elo])]
            itens.append(Fila(["o"] + cadeia))
            itens += [seta(a, b, ("ne",), ("nw",)) for a, b in zip(cadeia, cadeia[1:])]
            # Named by its link, as the film names it.
            itens += [no("nulo_" + cadeia[-1], label='"nullptr"'),
                      seta(cadeia[-1], "nulo_" + cadeia[-1], ("ne",))]
            cenas.append(Cena(itens))
        fixos, _ = disposicao.fixados(cenas, disposicao.dispoe_por_dot)
        alturas = {}
        for cena, cadeia, elo in zip(fixos, cadeias, sobre):
            lugares = pinos(cena)
            xs = [lugares[n][0] for n in ["o"] + cadeia]
            self.assertEqual(xs, sorted(xs), cadeia)
            self.assertEqual(lugares["i"][0], lugares[elo][0])
            # The last link's nullptr beside it.
            self.assertLess(0, lugares["nulo_" + cadeia[-1]][0] - lugares[cadeia[-1]][0], 100)
            for nome in ["o", "q"] + cadeia:
                self.assertEqual(alturas.setdefault(nome, lugares[nome][1]), lugares[nome][1])

    def test_a_row_in_order_on_its_nodes_room(self):
        # Three links of widths 10, 30, 10 reversed: each starts where the
        # union's slots in the row, from the left, never on another.
        nos = {"o": (0, 0, 10, 10), "a": (20, 0, 10, 10), "b": (50, 0, 30, 10),
               "c": (80, 0, 10, 10)}
        posicoes = {n: caixa[:2] for n, caixa in nos.items()}
        novas = disposicao.em_ordem(Cena([Fila(list("ocba"))]), posicoes, nos)
        self.assertEqual([novas[n][0] for n in "ocba"], [0, 20, 50, 80])
        self.assertEqual({novas[n][1] for n in "ocba"}, {0})
        self.assertEqual(disposicao.em_ordem(Cena([Fila(list("oabc"))]), posicoes, nos),
                         posicoes)

    def test_a_long_row_wraps_and_reads_on_under_its_first_link(self):
        # A record and nine links, each 100 points wide and 20 apart, a row
        # of 1,180 points; an iterator on the last link, above it.
        nomes = ["o"] + ["e%d" % k for k in range(9)]
        nos = {n: (50 + 120 * k, 0, 100, 40) for k, n in enumerate(nomes)}
        nos["i"] = (nos["e8"][0], 50, 60, 20)
        posicoes = {n: caixa[:2] for n, caixa in nos.items()}
        cena = Cena([Fila(nomes), Mesma(["i", "e8"]), seta("i", "e8")])
        novas = disposicao.em_ordem(cena, posicoes, nos, passos={"o": 100})
        linhas = {}
        for nome in nomes:
            linhas.setdefault(novas[nome][1], []).append(nome)
        # Lines of at most LARGURA_DA_FILA from the record's left, each
        # under the one before, reading on from the left, in order.
        self.assertEqual(sorted(linhas, reverse=True), [0, -100])
        primeira, segunda = linhas[0], linhas[-100]
        self.assertEqual(primeira + segunda, nomes)
        self.assertLessEqual(novas[primeira[-1]][0] + 50 - 0, disposicao.LARGURA_DA_FILA)
        self.assertEqual(novas[segunda[0]][0], novas["e0"][0])
        xs = [novas[n][0] for n in segunda]
        self.assertEqual(xs, sorted(xs))
        # The iterator goes with its link.
        self.assertEqual((novas["i"][0], novas["i"][1]), (novas["e8"][0], 50 - 100))
        # A row that fits is not wrapped; a short one keeps its places.
        curta = Cena([Fila(nomes[:4])])
        self.assertEqual({n: novas_ for n, novas_ in disposicao.em_ordem(
            curta, posicoes, nos, passos={"o": 100}).items() if n in nomes[:4]},
            {n: posicoes[n] for n in nomes[:4]})

    def test_a_link_keeps_its_place_as_a_wide_iterator_comes_and_goes(self):
        nomes = ["o", "e0", "e1", "e2"]
        nos = {n: (50 + 120 * k, 0, 100, 40) for k, n in enumerate(nomes)}
        nos["i"] = (nos["e1"][0], 50, 200, 20)
        com = Cena([Fila(nomes), no("i", label='"i"'), Mesma(["i", "e1"]), seta("i", "e1")])
        sem = Cena([Fila(nomes)])
        _, passos, unidades = disposicao.reserva_linhas([sem, com, sem], dict(nos), [], {})
        posicoes = {n: caixa[:2] for n, caixa in nos.items()}
        lugares = [disposicao.em_ordem(c, posicoes, nos, passos=passos, unidades=unidades)
                   for c in (sem, com, sem)]
        for nome in nomes:
            self.assertEqual(len({l[nome] for l in lugares}), 1, nome)
        # The iterator's room kept about its link: the neighbours clear of it.
        self.assertGreaterEqual(lugares[0]["e2"][0] - 50, lugares[1]["i"][0] + 100)

    def test_room_below_a_row_that_wraps(self):
        nomes = ["o"] + ["e%d" % k for k in range(9)]
        nos = {n: (50 + 120 * k, 100, 100, 40) for k, n in enumerate(nomes)}
        # A note of the same drawing below the row, and another object's
        # record beside it, alone.
        nos["nota"], nos["outro"] = (50, 20, 80, 20), (50, -200, 80, 20)
        arestas = [(a, b) for a, b in zip(nomes, nomes[1:])] + [("o", "nota")]
        cenas = [Cena([Fila(nomes[:3])]), Cena([Fila(nomes)])]
        novos, passos, _ = disposicao.reserva_linhas(cenas, nos, arestas, {})
        self.assertEqual(passos["o"], 40 + disposicao.ENTRE)
        self.assertEqual(novos["nota"][1], 20 - passos["o"])
        self.assertEqual(novos["outro"], nos["outro"])
        self.assertEqual({n: novos[n] for n in nomes}, {n: nos[n] for n in nomes})
        # The lines' room held by a box of the row's object: packed, the
        # other object goes below it.
        (reserva,) = set(novos) - set(nos)
        self.assertIn(("o", reserva), arestas)
        self.assertEqual(novos[reserva][1] - novos[reserva][3] / 2, 80 - passos["o"] * 1)
        vidas = {n: (0, 1) for n in novos}
        lugares, _ = disposicao.empacota(novos, arestas, vidas)
        self.assertLess(lugares["outro"][1] + 10, lugares[reserva][1] - novos[reserva][3] / 2)

    def test_graphviz_s_layout_read_as_json(self):
        plano = disposicao.dispoe_por_dot(Cena([
            no("a", label='"a"', shape="box", width=1, height=0.5, fixedsize="true"),
            no("b", label='"b"'), seta("a", "b")]).dot())
        nos, arestas, caixa = disposicao.le_plano(plano)
        self.assertEqual(nos["a"][2:], (72.0, 36.0))
        self.assertEqual(arestas, [("a", "b")])
        self.assertEqual(caixa[:2], (0.0, 0.0))
        self.assertGreater(caixa[2], nos["b"][0])
        self.assertEqual(json.loads(plano)["name"], "lista_e_pilha")
        # Many drawings in one run, each laid out alone, in order.
        cenas = [Cena([no(n, label='"%s"' % (n * k))]) for k, n in enumerate("xyz", 1)]
        planos = disposicao.dispoe_por_dot([c.dot() for c in cenas])
        self.assertEqual([list(disposicao.le_plano(p)[0]) for p in planos], [["x"], ["y"], ["z"]])
        self.assertEqual([disposicao.le_plano(p)[0] for p in planos],
                         [disposicao.le_plano(disposicao.dispoe_por_dot(c.dot()))[0]
                          for c in cenas])

    def test_a_film_s_key_says_each_meaning_in_the_palette_s_colours(self):
        entradas = legenda._entradas()
        tudo = self.svg(legenda.dot_da_chave(set(legenda.SIGNIFICADOS)))
        for significado in legenda.SIGNIFICADOS:
            amostra, cor, sentido = entradas[significado]
            sentido = legenda.NO_FILME.get(significado, sentido)
            self.assertIn(html(sentido).replace("'", "&#39;"), tudo, significado)
            self.assertIn(cor, legenda.dot_da_chave({significado}), significado)
        # A film's words for what changed, in its colour.
        self.assertRegex(legenda.dot_da_chave({legenda.MUDOU}),
                         '<FONT COLOR="%s">[^<]*</FONT></TD><TD WIDTH="[0-9]+"></TD>'
                         '<TD ALIGN="LEFT">changed since the frame before<' % paleta.MUDANCA)
        self.assertIn(CONSTANTE, tudo)
        # Only what is asked: a key of a stack says nothing of lists.
        pilha = self.svg(legenda.dot_da_chave({legenda.SLOT_USADO, legenda.PROXIMO}))
        for significado in set(legenda.SIGNIFICADOS) - {legenda.SLOT_USADO, legenda.PROXIMO}:
            self.assertNotIn(">%s<" % html(entradas[significado][2]).replace("'", "&#39;"),
                             pilha, significado)

if __name__ == "__main__":
    unittest.main()
