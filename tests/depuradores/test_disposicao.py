"""The films' one layout (lista_e_pilha.disposicao), under plain python3:
the union of the frames, rows merged, objects packed by when they are on
screen, frames pinned on one canvas; with Graphviz where it is installed,
a film's nodes read back from the SVG at one place in every frame."""

import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "debug"))
from lista_e_pilha import disposicao, dot  # noqa: E402
from lista_e_pilha.dot import CABECALHO  # noqa: E402
from lista_e_pilha import paleta  # noqa: E402
from lista_e_pilha.dot import html  # noqa: E402
from lista_e_pilha import legenda  # noqa: E402
from lista_e_pilha.quadro import CONSTANTE  # noqa: E402


def desenho(*linhas):
    return "\n".join(list(CABECALHO) + ["  " + l for l in linhas] + ["}"]) + "\n"


class Uniao(unittest.TestCase):

    def test_each_node_once_as_drawn_widest_each_arrow_once(self):
        primeiro = desenho('subgraph cluster_0 {', 'a [label="1"];',
                           'b [label="", width=0, height=0, style=invis];', '}',
                           'a -> b [style=invis, weight=10];', 'a:s:ne -> b:nw [color=gray20];')
        segundo = desenho('subgraph cluster_1 {', 'a [label="1.25"];', 'b [label="2"];', '}',
                          'a -> b [style=invis, weight=10];', 'a:s:ne -> b:nw [color=gray20];')
        uniao = disposicao.uniao([primeiro, segundo])
        self.assertEqual(re.findall(r"^\s*(\w+) \[label=\"([^\"]*)\"", uniao, re.M),
                         [("a", "1.25"), ("b", "2")])
        self.assertEqual(uniao.count("a:s:ne -> b:nw"), 1)
        self.assertNotIn("cluster", uniao)
        self.assertEqual(uniao.count("[style=invis, weight=10]"), 1)

    def test_a_node_keeps_the_room_of_its_largest_drawing(self):
        textos = [desenho('a [label="x"];'), desenho('a [label="a longer title"];')]
        uniao = disposicao.uniao(textos, {"a": (144, 36)})
        self.assertIn("width=2.000, height=0.500", uniao)

    def test_the_calls_frames_stand_in_one_column(self):
        # The frames by their depth: one, then two, then three of them.
        textos = [desenho('q_1 [label="main"];'),
                  desenho('q_2 [label="f"];', 'q_1 [label="main"];', '{ rank=same; q_2; q_1; }'),
                  desenho('q_3 [label="g"];', 'q_2 [label="f"];', 'q_1 [label="main"];',
                          '{ rank=same; q_3; q_2; q_1; }'),
                  desenho('i [label="i"];', 'x [label="1"];', '{ rank=same; i; x; }')]
        self.assertEqual(re.findall(r"rank=same; (.*); \}", disposicao.uniao(textos)),
                         ["i; x", "q_2; q_1; q_3"])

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
        textos = [desenho('i [label="i"];', 'x [label="1"];', 'y [label="2"];',
                          '{ rank=same; i; %s; }' % elo) for elo in ("x", "y")]
        self.assertEqual(re.findall(r"rank=same; (.*); \}", disposicao.uniao(textos)), ["i; x"])

    def test_names_numbered_by_the_films_first_drawing(self):
        textos = ['s_0123456789 -> s_abcdefabcd; n_ffffffffff_2 [label="x"];',
                  's_abcdefabcd [label="y"]; s7 [label="z"];']
        self.assertEqual(disposicao.renomeados(textos),
                         ['s_1 -> s_2; n_3_2 [label="x"];', 's_2 [label="y"]; s7 [label="z"];'])


class Partes(unittest.TestCase):

    def test_a_drawing_split_into_the_parts_arrows_rows_and_ranks_join(self):
        texto = desenho('subgraph {', 'label=""; color=gray80;', 'o [label="l"];',
                        'a [label="1"];', 'b [label="2"];', '}', 'i [label="i"];',
                        'p [label="pilha"];', 'q [label="itens"];', 'o -> a [style=invis, weight=10];',
                        'a:s:ne -> b:nw [color=gray20];', '{ rank=same; i; b; }',
                        'p:itens -> q:topo:w [color=gray30];')
        partes = [[l.strip() for l in p.splitlines()[len(CABECALHO):-1]]
                  for p in disposicao.partes(texto)]
        self.assertEqual(partes, [
            ['o [label="l"];', 'a [label="1"];', 'b [label="2"];', 'i [label="i"];',
             'o -> a [style=invis, weight=10];', 'a:s:ne -> b:nw [color=gray20];',
             '{ rank=same; i; b; }'],
            ['p [label="pilha"];', 'q [label="itens"];', 'p:itens -> q:topo:w [color=gray30];']])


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
        texto = desenho('subgraph cluster_3 {', 'a [label="1"];', 'b [label="2"];', '}',
                        'a:s:ne -> b:nw [color=gray20];')
        fixo = disposicao.fixa(texto, {"a": (10, 20), "b": (110, 20), "c": (0, 0)}, (200, 50),
                               {"a": ((40, 30), (20, 10))})
        self.assertIn("layout=neato", fixo)
        # a, smaller than in the union, keeps its top left corner.
        self.assertIn('a [pos="0.00,30.00!"];', fixo)
        self.assertIn('b [pos="110.00,20.00!"];', fixo)
        self.assertNotIn("c [pos", fixo)
        self.assertEqual(re.findall(r'(canto_\w+) \[.*pos="([-0-9.,]+)!"', fixo),
                         [("canto_inferior", "0.00,0.00")])
        self.assertNotIn("cluster", fixo)

    def test_a_stack_s_array_keeps_its_slot_0_where_it_is(self):
        # The stack's array is shorter here (fewer slots drawn): its bottom,
        # slot 0, stays; a record's top stays.
        texto = desenho('p [label="pilha"];', 'v [label="slots", class="%s"];'
                        % dot.ARRAY_DA_PILHA, 'r [label="r"];',
                        'p:itens -> v:base:w [color=gray30];')
        fixo = disposicao.fixa(texto, {"p": (50, 100), "v": (200, 100), "r": (50, 300)},
                               (300, 400), {"v": ((100, 200), (100, 50)),
                                            "r": ((100, 200), (100, 50))})
        self.assertIn('v [pos="200.00,25.00!"];', fixo)
        self.assertIn('r [pos="50.00,375.00!"];', fixo)
        self.assertIn('p [pos="50.00,100.00!"];', fixo)

    def test_without_graphviz_the_frames_as_they_are(self):
        textos = [desenho('a [label="1"];')]
        self.assertEqual(disposicao.fixados(textos, lambda _: None), (textos, None))

    def test_top_down(self):
        texto = desenho('a:s:ne -> b:nw [color=gray20];', 'b:a:sw -> a:se [style=dashed];',
                        'n -> a:a:sw [dir=back];')
        coluna = disposicao.em_coluna(texto)
        self.assertIn("rankdir=TB", coluna)
        self.assertEqual([l.strip() for l in coluna.splitlines()[len(CABECALHO):-1]],
                         ["a:s:e -> b:e [color=gray20];", "b:a:w -> a:w [style=dashed];",
                          "n -> a:a:w [dir=back];"])


@unittest.skipIf(shutil.which("dot") is None, "Graphviz's dot is not installed")
class ComGraphviz(unittest.TestCase):

    def svg(self, texto):
        return subprocess.run(["dot", "-Tsvg"], input=texto.encode(), capture_output=True,
                              check=True).stdout.decode()

    def test_a_film_s_nodes_at_one_place_on_one_canvas(self):
        # A list growing at its front, then a link taken out of its middle,
        # a note coming and going: each link's box where it was.
        cadeias = [["x", "y"], ["w", "x", "y"], ["v", "w", "x", "y"], ["v", "x", "y"]]
        textos = []
        for k, cadeia in enumerate(cadeias):
            linhas = ['o [label="lista (%d)", shape=box];' % len(cadeia)]
            linhas += ['%s [label="%s %s", shape=box];' % (e, e, "!" * k) for e in cadeia]
            if k % 2:
                linhas.append('nota [label="a note of frame %d"];' % k)
            linhas.append("%s [style=invis, weight=10];" % " -> ".join(["o"] + cadeia))
            linhas += ["%s:ne -> %s:nw;" % par for par in zip(cadeia, cadeia[1:])]
            textos.append(desenho(*linhas))
        fixos, tamanho = disposicao.fixados(textos, disposicao.dispoe_por_dot)
        svgs = [self.svg(t) for t in fixos]
        caixa = disposicao.caixa_do_filme(svgs)
        svgs = [disposicao.enquadra(s, caixa) for s in svgs]
        self.assertEqual(len({re.search(r'viewBox="[^"]*"', s).group(0) for s in svgs}), 1)
        # Every frame's every shape and arrow within the canvas, which is no
        # larger than what the frames draw.
        largura, altura = map(float, re.search(r'viewBox="0.00 0.00 ([0-9.]+) ([0-9.]+)"',
                                               svgs[0]).groups())
        extremos = [[], []]
        for svg in svgs:
            dx, dy = map(float, re.search(r"translate\(([-0-9.]+) ([-0-9.]+)\)", svg).groups())
            for pontos in re.findall(r' (?:points|d)="([^"]+)"', svg):
                for x, y in re.findall(r"([-0-9.]+),([-0-9.]+)", pontos):
                    extremos[0].append(float(x) + dx)
                    extremos[1].append(float(y) + dy)
        self.assertGreaterEqual(min(extremos[0]), 0)
        self.assertGreaterEqual(min(extremos[1]), 0)
        self.assertLessEqual(max(extremos[0]), largura)
        self.assertLessEqual(max(extremos[1]), altura)
        self.assertLess(largura - (max(extremos[0]) - min(extremos[0])), 4 * disposicao.PAD + 1)
        vistos = {}
        for svg in svgs:
            dx, dy = map(float, re.search(r"translate\(([-0-9.]+) ([-0-9.]+)\)", svg).groups())
            for nome, pontos in re.findall(
                    r"class=\"node\">\s*<title>(\w+)</title>\s*<polygon[^>]*points=\"([^\"]+)\"",
                    svg):
                xs = [float(p.split(",")[0]) + dx for p in pontos.split()]
                ys = [float(p.split(",")[1]) + dy for p in pontos.split()]
                # The top left corner: where a box that grows is pinned.
                canto = (round(min(xs)), round(min(ys)))
                self.assertEqual(vistos.setdefault(nome, canto), canto, nome)
        self.assertEqual(set(vistos), {"o", "v", "w", "x", "y"})
        # In chain order along the row.
        self.assertLess(vistos["v"][0], vistos["w"][0])
        self.assertLess(vistos["w"][0], vistos["x"][0])

    def test_every_frame_reads_in_its_chain_s_order_each_row_where_it_was(self):
        # A list reversed, then a link moved to its front, an iterator on
        # one link and then another; the frames' and the list's rows kept.
        cadeias = [["a", "b", "c"], ["c", "b", "a"], ["b", "c", "a"]]
        sobre = ["b", "a", "c"]
        textos = []
        for cadeia, elo in zip(cadeias, sobre):
            linhas = ['o [label="lista", shape=box];', 'q [label="main()", shape=box];']
            linhas += ['%s [label="%s", shape=box];' % (e, e * 4) for e in cadeia]
            linhas += ['i [label="i"];', 'i -> %s;' % elo, '{ rank=same; i; %s; }' % elo]
            linhas.append("%s [style=invis, weight=10];" % " -> ".join(["o"] + cadeia))
            linhas += ["%s:ne -> %s:nw;" % par for par in zip(cadeia, cadeia[1:])]
            # Named by its link, as the film names it.
            linhas += ['nulo_%s [label="nullptr"];' % cadeia[-1],
                       "%s:ne -> nulo_%s;" % (cadeia[-1], cadeia[-1])]
            textos.append(desenho(*linhas))
        fixos, _ = disposicao.fixados(textos, disposicao.dispoe_por_dot)
        alturas = {}
        for texto, cadeia, elo in zip(fixos, cadeias, sobre):
            lugares = {nome: tuple(map(float, (x, y))) for nome, x, y in re.findall(
                r'^\s*(\w+) \[pos="([-0-9.]+),([-0-9.]+)!"\];$', texto, re.M)}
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
        texto = desenho("o -> c -> b -> a [style=invis, weight=10];")
        novas = disposicao.em_ordem(texto, posicoes, nos)
        self.assertEqual([novas[n][0] for n in "ocba"], [0, 20, 50, 80])
        self.assertEqual({novas[n][1] for n in "ocba"}, {0})
        self.assertEqual(disposicao.em_ordem(desenho("o -> a -> b -> c [style=invis, weight=10];"),
                                             posicoes, nos), posicoes)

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
