"""The drawings' pieces under plain python3, on a fake memory: the DOT
writer and its shapes, the palette (colours only written, never read
back), an edit drawn only where one is half done, a long list drawn to its
bound, a stack's difference from a stage before, and a sequence's node
names and columns."""

import math
import os
import shutil
import subprocess
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "debug"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lista_e_pilha import desenho, dot, paleta  # noqa: E402
from lista_e_pilha.leitura import LIMITE_DO_DESENHO  # noqa: E402
from lista_e_pilha.paleta import CERTO, EM_EDICAO, ERRADO, MUDOU  # noqa: E402
from lista_e_pilha.objetos import Pilha  # noqa: E402
from lista_e_pilha.pilha_desenhada import Diferenca, itens_mostrados  # noqa: E402
from lista_e_pilha.lista_desenhada import Omitidos  # noqa: E402
from lista_e_pilha.sequencia import (Sequencia, colunas_da_etapa, colunas_da_sequencia,  # noqa: E402
                                     colunas_dobradas)
from test_pacote import ANTERIOR, SEGUINTE, Lista  # noqa: E402


class Leitor:
    """What an adapter gives desenha_objeto: a list is a Lista, an iterator
    a (Lista, link) pair, a stack a [capacity, items, array] list."""

    @staticmethod
    def cadeia(lista):
        return id(lista), lista.cadeia()

    @staticmethod
    def do_iterador(iterador):
        lista, elo = iterador
        return lista, id(lista), elo

    @staticmethod
    def pilha(pilha):
        capacidade, itens, array = pilha
        campos = {"capacidade_actual": capacidade, "numero_de_itens": len(itens), "itens": array,
                  "piso": 32}
        return id(pilha), campos, lambda k: itens[k], None


def desenho_de(*objetos):
    quadro = desenho.Desenho()
    for expressao, classe, valor in objetos:
        assert desenho.desenha_objeto(quadro, expressao, classe, valor, Leitor)
    return quadro


def lista_em(itens, base, memoria=None):
    """A Lista of itens whose links are at base, base + 0x100, ...: lists
    in one program never share an address (memoria, the memory of another
    to be in)."""
    lista = Lista(itens)
    lista.memoria = memoria or lista.memoria
    lista.elos = [base + 0x100 * k for k in range(len(itens) + 2)]
    valores = [0.0] + list(itens) + [0.0]
    for k, elo in enumerate(lista.elos):
        lista.poe(elo, valores[k], lista.elos[k - 1] if k else 0,
                  lista.elos[k + 1] if k + 1 < len(lista.elos) else 0)
    return lista


def linhas_com(texto, parte):
    return [linha.strip() for linha in texto.splitlines() if parte in linha]


class Writer(unittest.TestCase):

    def test_quoting(self):
        casos = [("plain", '"plain"'), ('say "hi"', '"say \\"hi\\""'), ("a\\b", '"a\\\\b"'),
                 ("two\nlines", '"two\\nlines"'), (2.5, '"2.5"')]
        for texto, esperado in casos:
            with self.subTest(texto=texto):
                self.assertEqual(dot.texto_dot(texto), esperado)
        self.assertEqual(dot.html("a<b> & c"), "a&lt;b&gt; &amp; c")

    def test_nodes_are_numbered_in_order_each_series_on_its_own(self):
        escritor = dot.Escritor()
        nomes = [escritor.no(), escritor.no()]
        with escritor.serie("s"):
            nomes += [escritor.no(), escritor.no()]
            with escritor.serie("n"):
                nomes.append(escritor.no())
            nomes.append(escritor.no())
        nomes.append(escritor.no())
        self.assertEqual(nomes, ["n1", "n2", "s1", "s2", "n3", "s3", "n4"])

    def test_clusters_nest_and_the_drawing_ends(self):
        escritor = dot.Escritor()
        escritor.abre("cluster_0", "style=invis;")
        escritor.abre("cluster_p0_0")
        escritor.fila(["a", "b", "c"])
        escritor.fecha()
        escritor.fecha()
        escritor.mesma_linha(["a", "d"])
        self.assertEqual(escritor.texto().splitlines()[len(dot.CABECALHO):], [
            "  subgraph cluster_0 {",
            "    style=invis;",
            "    subgraph cluster_p0_0 {",
            "      a -> b -> c [style=invis, weight=10];",
            "    }",
            "  }",
            "  { rank=same; a; d; }",
            "}"])
        self.assertEqual(escritor.texto().splitlines()[0], "digraph lista_e_pilha {")

    def test_a_pointer_says_its_state_and_only_a_placing_one_constrains(self):
        casos = [
            (dot.SEGUINTE, CERTO, True, "n1:s:ne -> n2:nw [color=gray20];"),
            (dot.SEGUINTE, CERTO, False, "n1:s:ne -> n2:nw [color=gray20, constraint=false];"),
            (dot.ANTERIOR, CERTO, False,
             "n1:a:sw -> n2:se [color=gray55, style=dashed, constraint=false];"),
            (dot.SEGUINTE, ERRADO, False, "n1:s:ne -> n2:nw [color=red3, constraint=false];"),
            (dot.ANTERIOR, EM_EDICAO, False,
             "n1:a:sw -> n2:se [color=darkorange2, style=dashed, constraint=false];"),
            (dot.SEGUINTE, MUDOU, False, 'n1:s:ne -> n2:nw [color=mediumorchid4, class="mudou", '
             'penwidth=1.6, constraint=false];'),
        ]
        for campo, estado, restringe, esperado in casos:
            with self.subTest(campo=campo, estado=estado, restringe=restringe):
                escritor = dot.Escritor()
                escritor.ponteiro("n1", campo, "n2", estado, restringe)
                self.assertEqual(escritor.linhas[-1].strip(), esperado)

    def test_a_null_pointer(self):
        casos = [
            # A null anterior is drawn from the left, its head at the field.
            (dot.ANTERIOR, CERTO, ['n1 [label="nullptr", fontcolor=gray40, fontsize=10];',
                                   "n1 -> elo:a:sw [color=gray55, dir=back, style=dashed];"]),
            (dot.SEGUINTE, ERRADO, ['n1 [label="nullptr", fontcolor=red3, fontsize=10];',
                                    "elo:s:ne -> n1:nw [color=red3, constraint=false];"]),
            (dot.SEGUINTE, EM_EDICAO, ['n1 [label="nullptr", fontcolor=darkorange2, fontsize=10];',
                                       "elo:s:ne -> n1:nw [color=darkorange2, constraint=false];"]),
            # A changed null: its arrow is marked, the word stays grey.
            (dot.ANTERIOR, MUDOU, ['n1 [label="nullptr", fontcolor=gray40, fontsize=10];',
                                   'n1 -> elo:a:sw [color=mediumorchid4, dir=back, style=dashed, '
                                   'class="mudou", penwidth=1.6];']),
        ]
        for campo, estado, esperado in casos:
            with self.subTest(campo=campo, estado=estado):
                escritor = dot.Escritor()
                escritor.ponteiro_nulo("elo", campo, estado)
                self.assertEqual([l.strip() for l in escritor.linhas[len(dot.CABECALHO):]],
                                 esperado)

    def test_records(self):
        escritor = dot.Escritor()
        escritor.registo_do_elo("n1", "2.5", grupo="g0")
        escritor.registo_do_elo("n2", "0", sentinela="elo_final")
        escritor.registo_do_elo("n3", "<3>", estado=MUDOU, item_mudou=True)
        escritor.registo_da_lista("n4", "lista (ListaDeDouble)", "numero_de_itens = 2", ERRADO)
        n1, n2, n3, n4 = escritor.linhas[len(dot.CABECALHO):]
        self.assertTrue(n1.strip().startswith("n1 [group=g0, label=<<TABLE"))
        self.assertIn('<TD PORT="t">2.5</TD>', n1)
        self.assertNotIn("class=", n1)
        self.assertIn('<TD PORT="t" BGCOLOR="gray85"><FONT COLOR="gray40">elo_final</FONT></TD>',
                      n2)
        self.assertNotIn(">0<", n2)
        self.assertIn('COLOR="mediumorchid4"><TR>', n3)
        self.assertIn('<TD PORT="t" BGCOLOR="#eabff7">&lt;3&gt;</TD>', n3)
        self.assertTrue(n3.endswith(', class="mudou"];'))
        self.assertIn('<FONT COLOR="red3">numero_de_itens = 2</FONT>', n4)
        for porto in ("ei", "ef"):
            self.assertIn('PORT="%s"' % porto, n4)

    @unittest.skipUnless(shutil.which("dot"), "Graphviz's dot was not found (Debian: graphviz)")
    def test_every_shape_is_dot_that_dot_reads(self):
        escritor = dot.Escritor()
        escritor.abre("cluster_0", "style=invis;")
        escritor.registo_da_lista("n0", 'a "list" <b>', "numero_de_itens = 1", CERTO, grupo="g")
        for k, estado in enumerate(paleta.ESTADOS):
            no = "e%d" % k
            escritor.registo_do_elo(no, "1.5", estado=estado)
            escritor.ponteiro(no, dot.SEGUINTE, escritor.endereco(0xdead0 + k, ERRADO), estado)
            escritor.ponteiro_nulo(no, dot.ANTERIOR, estado)
        escritor.ponteiro_do_objeto("n0", "ei", "e0")
        escritor.libertado("f")
        escritor.invisivel("v")
        caixa = escritor.iterador("i (Iterador)", True, MUDOU)
        escritor.seta(caixa, "e0", color=escritor.cor_do_iterador(True, MUDOU), penwidth=1.4)
        escritor.nota("two\nlines", paleta.PROXIMA_OPERACAO)
        escritor.fecha()
        feito = subprocess.run([shutil.which("dot"), "-Tplain"], input=escritor.texto().encode(),
                               capture_output=True)
        self.assertEqual((feito.returncode, feito.stderr.decode()), (0, ""))


class Palette(unittest.TestCase):

    def test_each_state_has_its_colour(self):
        casos = [(CERTO, "gray20"), (ERRADO, "red3"), (EM_EDICAO, "darkorange2"),
                 (MUDOU, "mediumorchid4")]
        for estado, esperada in casos:
            with self.subTest(estado=estado):
                self.assertEqual(paleta.cor(estado, "gray20"), esperada)
        self.assertEqual(sorted(paleta.ESTADOS), sorted(e for e, _ in casos))
        self.assertNotEqual(paleta.DANO, paleta.EDICAO, "damage and an edit told apart")
        with self.assertRaises(KeyError):
            paleta.cor("something else", "gray20")

    # The sRGB values of the X11 colours the palette names (Graphviz's),
    # where a test needs them as numbers.
    X11 = {"red3": "#cd0000", "darkorange2": "#ee7600", "mediumorchid4": "#7a378b",
           "gray20": "#333333", "gray55": "#8c8c8c", "gray30": "#4d4d4d", "blue4": "#00008b",
           "darkgreen": "#006400", "gray85": "#d9d9d9", "gray92": "#ebebeb",
           "gray95": "#f2f2f2", "lightyellow": "#ffffe0", "white": "#ffffff", "black": "#000000"}
    # Dichromat vision simulated in linear RGB (Machado, Oliveira and
    # Fernandes 2009, severity 1): protanopia, deuteranopia, tritanopia.
    VISOES = {"typical": None,
              "protan": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                         (-0.003882, -0.048116, 1.051998)),
              "deutan": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                         (-0.011820, 0.042940, 0.968881)),
              "tritan": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                         (0.004733, 0.691367, 0.303900))}

    @classmethod
    def linear(cls, cor, visao=None):
        texto = cls.X11.get(cor, cor)
        assert re.fullmatch(r"#[0-9a-f]{6}", texto), "%s: add its sRGB value to X11" % cor
        canais = [int(texto[k:k + 2], 16) / 255 for k in (1, 3, 5)]
        rgb = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in canais]
        matriz = cls.VISOES[visao] if visao else None
        if matriz:
            rgb = [min(1.0, max(0.0, sum(m * c for m, c in zip(linha, rgb)))) for linha in matriz]
        return rgb

    @classmethod
    def lab(cls, cor, visao=None):
        r, g, b = cls.linear(cor, visao)
        xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
               0.0193 * r + 0.1192 * g + 0.9505 * b)
        f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
             for t in (xyz[0] / 0.95047, xyz[1], xyz[2] / 1.08883)]
        return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])

    @classmethod
    def contraste(cls, cor, fundo="white"):
        """WCAG's contrast ratio of cor on fundo."""
        luz = [0.2126 * r + 0.7152 * g + 0.0722 * b
               for r, g, b in (cls.linear(cor), cls.linear(fundo))]
        return (max(luz) + 0.05) / (min(luz) + 0.05)

    def test_each_meaning_has_a_colour_of_its_own_in_every_colour_vision(self):
        """Damage, an edit, a change, and the pointers as they should be:
        each pair at least 20 apart (CIELAB's delta E) as a reader with
        typical vision, or with any of the three dichromacies, sees them;
        so are a changed cell's ground and the other cells'."""
        tracos = {"damage": paleta.DANO, "edit": paleta.EDICAO, "change": paleta.MUDANCA,
                  "seguinte": paleta.SETA_SEGUINTE, "anterior": paleta.SETA_ANTERIOR}
        fundos = {"changed": paleta.FUNDO_DA_MUDANCA, "sentinel": paleta.SENTINELA,
                  "slot in use": paleta.SLOT_USADO, "free slot": paleta.SLOT_LIVRE,
                  "frame title": paleta.FUNDO_DO_QUADRO, "plain": "white"}
        casos = [(tracos, a, b, 20) for a in ("damage", "edit", "change") for b in tracos
                 if a < b or b not in ("damage", "edit", "change")] + \
            [(fundos, "changed", b, 15) for b in fundos if b != "changed"]
        for cores, a, b, distancia in casos:
            for visao in self.VISOES:
                with self.subTest(a=a, b=b, visao=visao):
                    self.assertGreaterEqual(math.dist(self.lab(cores[a], visao),
                                                      self.lab(cores[b], visao)), distancia)

    def test_the_marks_read_on_white_and_a_changed_cell_s_text_on_its_ground(self):
        # A changed count is written in the changed colour: text, 4.5:1.
        self.assertGreaterEqual(self.contraste(paleta.MUDANCA), 4.5)
        self.assertGreaterEqual(self.contraste(paleta.DANO), 4.5)
        # The edit's orange marks arrows and a note beside its own words.
        self.assertGreaterEqual(self.contraste(paleta.EDICAO), 2.8)
        self.assertGreaterEqual(self.contraste(paleta.TEXTO, paleta.FUNDO_DA_MUDANCA), 7)
        self.assertGreaterEqual(self.contraste(paleta.PROXIMA_OPERACAO), 4.5)

    def test_a_forecast_is_neither_a_change_nor_an_edit(self):
        self.assertNotIn(paleta.PROXIMA_OPERACAO, (paleta.EDICAO, paleta.MUDANCA, paleta.DANO))
        self.assertNotEqual(paleta.EDICAO, paleta.MUDANCA)
        # The words that name them name their colours.
        self.assertEqual((paleta.EDICAO_EM_PALAVRAS, paleta.MUDANCA_EM_PALAVRAS),
                         ("orange", "purple"))

    def test_nullptr_takes_the_colour_of_a_wrong_or_unfinished_pointer(self):
        self.assertEqual([paleta.do_nulo(e) for e in (CERTO, ERRADO, EM_EDICAO, MUDOU)],
                         [paleta.SECUNDARIO, paleta.DANO, paleta.EDICAO, paleta.SECUNDARIO])

    def test_colours_are_written_never_read_back(self):
        """Every colour of the palette renamed to a token of its own: the
        drawings are the same but for the names written."""
        nomes = [n for n in dir(paleta) if n.isupper() and isinstance(getattr(paleta, n), str)
                 and n not in ("CERTO", "ERRADO", "EM_EDICAO", "MUDOU")]

        def desenhos():
            # A damaged list, an edit in progress, iterators, a stack, and a
            # sequence of two stages.
            estragada = Lista([1.5, 2.5, 3.5])
            estragada.memoria.palavras[estragada.elos[2] + ANTERIOR] = estragada.elos[0]
            estragada.memoria.palavras[estragada.elos[3] + SEGUINTE] = 0xbad0
            editada = Lista([])
            editada.numero_de_itens = 1
            editada.poe(0x5000, 4.5, editada.elos[0], editada.elos[1])

            class Editor(Leitor):
                @staticmethod
                def edicao(_endereco):
                    return "ListaDeDouble::poe", [("novo_elo", 0x5000)]

            em_edicao = desenho.Desenho()
            desenho.desenha_objeto(em_edicao, "*this", "ListaDeDouble", editada, Editor)
            pilha = [32, [1.0, 2.0], 0x10]
            lista = Lista([1.5, 2.5])
            sequencia = Sequencia()
            sequencia.etapa("a", desenho_de(("lista", "ListaDeDouble", lista),
                                            ("pilha", "PilhaDeInt", pilha)))
            lista.poe(lista.elos[1], 9.0, lista.elos[0], lista.elos[3])
            lista.memoria.palavras[lista.elos[3] + ANTERIOR] = lista.elos[1]
            lista.numero_de_itens = 1
            pilha[1] = [1.0, 2.0, 3.0]
            sequencia.etapa("b", desenho_de(("lista", "ListaDeDouble", lista),
                                            ("i", "ListaDeDouble::IteradorConstante",
                                             (lista, lista.elos[1])),
                                            ("pilha", "PilhaDeInt", pilha)))
            return [desenho_de(("d", "ListaDeDouble", estragada),
                               ("i", "ListaDeDouble::Iterador", (estragada, estragada.elos[2])),
                               ("p", "PilhaDeInt", [32, [float(k) for k in range(32)], 0x10]))
                    .dot(), em_edicao.dot(), sequencia.dot(), sequencia.dot(apenas=1)]

        def anonimo(texto):
            ordem = {}
            return re.sub(r"\b[sn]_[0-9]+(?:_[0-9]+)?\b",
                          lambda m: "no%d" % ordem.setdefault(m.group(0), len(ordem)), texto)

        reais = desenhos()
        originais = {n: getattr(paleta, n) for n in nomes}
        try:
            for n in nomes:
                setattr(paleta, n, "cor_" + n.lower())
            renomeados = desenhos()
        finally:
            for n, valor in originais.items():
                setattr(paleta, n, valor)
        for real, renomeado in zip(reais, renomeados):
            # A frame's nodes are named by the fake memory's addresses,
            # another each time.
            real, renomeado = (anonimo(t) for t in (real, renomeado))
            for n in sorted(nomes, key=len, reverse=True):
                renomeado = renomeado.replace("cor_" + n.lower(), originais[n])
            self.assertEqual(renomeado, real)
        # And each meaning is where it belongs.
        estragada, em_edicao, _, quadro = renomeados
        self.assertTrue(linhas_com(estragada, "color=cor_dano, style=dashed, constraint=false"))
        self.assertTrue(linhas_com(estragada, 'label="0xbad0\\n(unreadable)", fontcolor=cor_dano'))
        self.assertFalse(linhas_com(estragada, "cor_edicao"))
        self.assertTrue(linhas_com(em_edicao, "color=cor_edicao"))
        self.assertFalse(linhas_com(em_edicao, "cor_dano"))
        self.assertTrue(linhas_com(quadro, "color=cor_mudanca"))
        self.assertTrue(linhas_com(quadro, "cor_fundo_da_mudanca"))
        self.assertFalse(linhas_com(quadro, "cor_dano") + linhas_com(quadro, "cor_edicao"))


class EditsAndBounds(unittest.TestCase):
    """Orange only for an edit half done on the list drawn, red only for
    what is wrong, and a bound said in words."""

    @staticmethod
    def desenhada(lista, editor=None, *mais):
        class Editor(Leitor):
            @staticmethod
            def edicao(endereco):
                # The reader names the member running on this list alone.
                if editor is None or endereco != id(lista):
                    return None, []
                return editor, [("novo_elo", 0x5000)]
        quadro = desenho.Desenho()
        desenho.desenha_objeto(quadro, "l", "ListaDeDouble", lista, Editor)
        for expressao, classe, valor in mais:
            desenho.desenha_objeto(quadro, expressao, classe, valor, Editor)
        return quadro.dot()

    def test_an_edit_is_drawn_only_where_the_invariant_does_not_hold(self):
        saudavel = Lista([1.5, 2.5])
        # The new link allocated, not yet linked: the list still holds.
        saudavel.poe(0x5000, 4.5, 0, 0)
        texto = self.desenhada(saudavel, "ListaDeDouble::poe")
        self.assertNotIn("edit", texto)
        self.assertNotIn("4.5", texto)
        self.assertNotIn(paleta.EDICAO, texto)
        self.assertNotIn(paleta.DANO, texto)
        # Linked from the front only, the count not yet raised: half done.
        saudavel.poe(0x5000, 4.5, saudavel.elos[2], saudavel.elos[3])
        saudavel.memoria.palavras[saudavel.elos[2] + SEGUINTE] = 0x5000
        texto = self.desenhada(saudavel, "ListaDeDouble::poe")
        self.assertTrue(linhas_com(texto, "an edit in progress, inside ListaDeDouble::poe"))
        self.assertTrue(linhas_com(texto, "as during an edit"))
        self.assertIn(paleta.EDICAO, texto)
        self.assertNotIn(paleta.DANO, texto)

    def test_damage_is_damage_beside_another_lists_edit(self):
        estragada = Lista([1.5, 2.5])
        estragada.numero_de_itens = 5
        outra = Lista([7.0])
        texto = self.desenhada(outra, "ListaDeDouble::poe", ("e", "ListaDeDouble", estragada))
        self.assertTrue(linhas_com(texto, "damaged: elo_final after 2 items, not 5"))
        self.assertNotIn("edit", texto)
        self.assertNotIn(paleta.EDICAO, texto)
        self.assertIn(paleta.DANO, texto)

    def test_a_long_list_is_drawn_to_its_bound_in_words_and_nothing_red(self):
        casos = [
            (LIMITE_DO_DESENHO, None),
            # The walk from the back meets the front's: all of it drawn.
            (LIMITE_DO_DESENHO + 1, None),
            (LIMITE_DO_DESENHO + 7, "a long list: drawn to its first %d items and its last 5"
             % LIMITE_DO_DESENHO),
            (2 * LIMITE_DO_DESENHO, "a long list: drawn to its first %d items and its last 5"
             % LIMITE_DO_DESENHO),
        ]
        for quantos, nota in casos:
            with self.subTest(quantos=quantos):
                lista = Lista([float(k) for k in range(quantos)])
                texto = self.desenhada(lista, None, (
                    "i", "ListaDeDouble::Iterador", (lista, lista.elos[quantos - 3])))
                self.assertNotIn(paleta.DANO, texto)
                self.assertNotIn("0x", texto)
                self.assertEqual(bool(linhas_com(texto, "a long list")), nota is not None)
                if nota:
                    self.assertTrue(linhas_com(texto, nota), nota)
                    self.assertTrue(linhas_com(texto, "the links between are not read here, nor "
                                               "checked"))
                    self.assertTrue(linhas_com(texto, "links not read"))
                else:
                    self.assertTrue(linhas_com(texto, "numero_de_itens = %d<" % quantos))
        # An iterator on a link between the walks: said so, not red.
        lista = Lista([float(k) for k in range(2 * LIMITE_DO_DESENHO)])
        texto = self.desenhada(lista, None, ("i", "ListaDeDouble::Iterador",
                                             (lista, lista.elos[LIMITE_DO_DESENHO + 100])))
        self.assertTrue(linhas_com(texto, "a link past the %d items read" % LIMITE_DO_DESENHO))
        self.assertNotIn(paleta.DANO, texto)
        # Damage within the bound is still red; past it, nothing is judged.
        lista = Lista([float(k) for k in range(2 * LIMITE_DO_DESENHO)])
        lista.memoria.palavras[lista.elos[50] + ANTERIOR] = lista.elos[10]
        self.assertIn(paleta.DANO, self.desenhada(lista))
        lista = Lista([float(k) for k in range(2 * LIMITE_DO_DESENHO)])
        lista.memoria.palavras[lista.elos[15000] + ANTERIOR] = lista.elos[10]
        texto = self.desenhada(lista)
        self.assertNotIn(paleta.DANO, texto)
        self.assertTrue(linhas_com(texto, "nor checked"))


class StackDifference(unittest.TestCase):

    @staticmethod
    def pilha(capacidade, itens, array=0x10):
        campos = {"capacidade_actual": capacidade, "numero_de_itens": len(itens),
                  "itens": array}
        return Pilha(["p"], 0x100, campos, itens.__getitem__)

    def test_what_differs(self):
        antes = self.pilha(32, [1.0, 2.0])
        casos = [
            ("nothing", self.pilha(32, [1.0, 2.0]), set(), False, {}),
            ("a push", self.pilha(32, [1.0, 2.0, 3.0]), {"numero_de_itens"}, False, {2: 3.0}),
            ("a pop", self.pilha(32, [1.0]), {"numero_de_itens"}, False, {}),
            ("an item overwritten", self.pilha(32, [1.0, 5.0]), set(), False, {1: 5.0}),
            ("a new array, the same items", self.pilha(64, [1.0, 2.0], 0x20),
             {"capacidade_actual", "itens"}, True, {0: 1.0, 1: 2.0}),
        ]
        for nome, agora, campos, novo, mudados in casos:
            with self.subTest(nome):
                diferenca = Diferenca(antes, agora.campos)
                self.assertEqual(diferenca.campos, campos)
                self.assertEqual(diferenca.novo, novo)
                itens = itens_mostrados(agora.campos, agora.item)
                self.assertEqual({k: v for k, v in itens.items() if diferenca.slot_mudou(k, v)},
                                 mudados)

    def test_a_stack_new_in_its_stage(self):
        diferenca = Diferenca(Pilha(["p"], 0x100, {}), self.pilha(32, [1.0]).campos)
        self.assertEqual(diferenca.campos, {"capacidade_actual", "numero_de_itens", "itens"})
        self.assertTrue(diferenca.novo)
        self.assertTrue(diferenca.slot_mudou(0, 1.0))

    def test_a_large_stack_is_compared_where_it_is_drawn(self):
        itens = [float(k) for k in range(100)]
        antes = self.pilha(2048, itens)
        self.assertEqual(sorted(itens_mostrados(antes.campos, antes.item)),
                         [0, 1, 2, 3, 96, 97, 98, 99])
        # After a pop, the item at 95 comes into view: it was in use, not
        # drawn, not read before, and is not called changed; those drawn
        # before are compared.
        diferenca = Diferenca(antes, self.pilha(2048, itens[:99]).campos)
        self.assertEqual(diferenca.campos, {"numero_de_itens"})
        self.assertFalse(diferenca.slot_mudou(95, 95.0))
        self.assertFalse(diferenca.slot_mudou(98, 98.0))
        self.assertTrue(diferenca.slot_mudou(98, 7.5))
        self.assertFalse(diferenca.slot_mudou(0, 0.0))
        # After a push, the new top was not in use: changed.
        diferenca = Diferenca(antes, self.pilha(2048, itens + [100.0]).campos)
        self.assertTrue(diferenca.slot_mudou(100, 100.0))
        self.assertFalse(diferenca.slot_mudou(99, 99.0))

    def test_a_drawn_stage_marks_the_changed_cells(self):
        pilha = [32, [1.0, 2.0], 0x10]
        sequencia = Sequencia()
        for itens in ([1.0, 2.0], [1.0, 7.0, 3.0]):
            pilha[1] = itens
            sequencia.etapa("", desenho_de(("pilha", "PilhaDeInt", pilha)))
        quadro = sequencia.dot(apenas=1)
        mudados = [l for l in quadro.split("<TR>") if paleta.FUNDO_DA_MUDANCA in l]
        self.assertEqual(len(mudados), 3, "the count and the items at 1 and 2")
        self.assertIn("numero_de_itens = 3", mudados[0])
        self.assertEqual(sequencia.dot(apenas=0).count(paleta.FUNDO_DA_MUDANCA), 0)


class SequenceNumbering(unittest.TestCase):

    @staticmethod
    def nomes(texto, prefixo):
        """The nodes defined in texto, of the series prefixo, in order."""
        nomes = []
        for linha in texto.splitlines():
            palavra = linha.strip().split(" ", 1)[0]
            if palavra[:1] == prefixo and palavra[1:].isdigit() and " [" in linha \
                    and "->" not in linha:
                nomes.append(palavra)
        return nomes

    def test_lists_and_stacks_are_numbered_apart_across_the_stages(self):
        lista, outra = Lista([1.5]), lista_em([2.5, 3.5], 0x5000)
        pilha = [32, [1.0], 0x10]
        sequencia, so_pilhas = Sequencia(), Sequencia()
        for listas in ([lista], [lista, outra], [outra]):
            objetos = [("l%d" % k, "ListaDeDouble", l) for k, l in enumerate(listas)]
            sequencia.etapa("", desenho_de(*objetos + [("pilha", "PilhaDeInt", pilha)]))
            so_pilhas.etapa("", desenho_de(("pilha", "PilhaDeInt", pilha)))
        texto = sequencia.dot()
        for prefixo in "sn":
            nomes = self.nomes(texto, prefixo)
            self.assertEqual(nomes, ["%s%d" % (prefixo, k) for k in range(1, len(nomes) + 1)])
        # A stack's nodes are named as they would be with no list.
        self.assertEqual(self.nomes(texto, "n"), self.nomes(so_pilhas.dot(), "n"))
        self.assertEqual(self.nomes(so_pilhas.dot(), "s"), [])
        # The stages from the last down, each a cluster; its stacks inside.
        self.assertEqual([l.strip() for l in texto.splitlines() if "subgraph" in l],
                         ["subgraph cluster_2 {", "subgraph cluster_p2_0 {",
                          "subgraph cluster_1 {", "subgraph cluster_p1_0 {",
                          "subgraph cluster_0 {", "subgraph cluster_p0_0 {"])
        # A frame names its nodes by what they stand for: outra's record,
        # links and the stack keep their names from frame to frame.
        def por_identidade(texto):
            return re.findall(r"^\s*([sn]_[0-9]+(?:_[0-9]+)?) \[", texto, re.M)
        quadros = [por_identidade(sequencia.dot(apenas=k)) for k in range(3)]
        for nomes in quadros:
            self.assertEqual(len(nomes), len(set(nomes)))
        self.assertTrue(set(quadros[2]) < set(quadros[1]))
        self.assertTrue(set(quadros[0]) < set(quadros[1]))
        self.assertEqual(set(quadros[1]), set(quadros[0]) | set(quadros[2]))

    def test_an_iterator_on_no_link_of_its_list_is_dangling_in_a_film(self):
        lista = Lista([1.5, 2.5])
        sequencia = Sequencia()
        sequencia.etapa("", desenho_de(("lista", "ListaDeDouble", lista),
                                       ("i", "ListaDeDouble::Iterador", (lista, lista.elos[1])),
                                       ("j", "ListaDeDouble::Iterador", (lista, 0x7777))))
        quadro = sequencia.dot(apenas=0)
        # j to words in the damage colour, as desenha draws it; i to its link.
        (fora,) = linhas_com(quadro, "(dangling)")
        self.assertIn('fontcolor=%s' % paleta.DANO, fora)
        no_j = re.search(r"^\s*(\S+) \[.*j \(Iterador\)", quadro, re.M).group(1)
        self.assertTrue(linhas_com(quadro, "%s -> %s" % (no_j, fora.split(" [")[0])))
        self.assertEqual(len(linhas_com(quadro, "(dangling)")), 1)

    def test_a_name_given_twice_is_said_once(self):
        pilha, lista = [32, [1.0], 0x10], Lista([1.5])
        quadro = desenho_de(("achados", "PilhaDeInt", pilha), ("achados", "PilhaDeInt", pilha),
                            ("l", "ListaDeDouble", lista), ("l", "ListaDeDouble", lista)).dot()
        self.assertNotIn("achados, achados", quadro)
        self.assertNotIn("l, l", quadro)
        self.assertTrue(linhas_com(quadro, "achados (PilhaDeInt)"))

    def test_each_link_keeps_its_column(self):
        lista = Lista([1.5, 2.5])
        sequencia = Sequencia()
        sequencia.etapa("before", desenho_de(("lista", "ListaDeDouble", lista)))
        # 2.0 linked in between 1.5 and 2.5, then 1.5 taken out.
        lista.poe(0x9000, 2.0, lista.elos[1], lista.elos[2])
        lista.memoria.palavras[lista.elos[1] + SEGUINTE] = 0x9000
        lista.memoria.palavras[lista.elos[2] + ANTERIOR] = 0x9000
        lista.numero_de_itens = 3
        sequencia.etapa("inserted", desenho_de(("lista", "ListaDeDouble", lista)))
        lista.memoria.palavras[lista.elos[0] + SEGUINTE] = 0x9000
        lista.memoria.palavras[0x9000 + ANTERIOR] = lista.elos[0]
        lista.numero_de_itens = 2
        sequencia.etapa("removed", desenho_de(("lista", "ListaDeDouble", lista)),
                        "delete elo_removido;")
        (colunas,) = colunas_da_sequencia(sequencia.etapas).values()
        e = lista.elos
        self.assertEqual(colunas, [e[0], e[1], 0x9000, e[2], e[3]])
        # A frame alone: its chain, and the link freed where it was.
        (quadro,) = colunas_da_etapa(sequencia.etapas, 2).values()
        self.assertEqual(quadro, [e[0], e[1], 0x9000, e[2], e[3]])
        (primeiro,) = colunas_da_etapa(sequencia.etapas, 0).values()
        self.assertEqual(primeiro, [e[0], e[1], e[2], e[3]])
        # In the whole picture, one rank a column: the 5 links and the record.
        texto = sequencia.dot()
        fileiras = linhas_com(texto, "rank=same")
        self.assertEqual(len(fileiras), 6)
        self.assertTrue(all(l.count(";") == 4 for l in fileiras), fileiras)
        self.assertEqual(texto.count("freed"), 1)

    def test_a_frame_folds_a_long_list_around_what_matters(self):
        # 200 items, an iterator on item 99, then item 149 rewritten: the
        # frame draws the ends, the links around both, and a run between.
        lista = Lista([float(k) for k in range(200)])
        e = lista.elos
        iterador = ("i", "ListaDeDouble::Iterador", (lista, e[100]))
        sequencia = Sequencia()
        sequencia.etapa("before", desenho_de(("lista", "ListaDeDouble", lista), iterador))
        lista.poe(e[150], -1.0, e[149], e[151])
        sequencia.etapa("after", desenho_de(("lista", "ListaDeDouble", lista), iterador))
        (dobrada,) = colunas_dobradas(sequencia.etapas, 1).values()
        mostrados = [c for c in dobrada if not isinstance(c, Omitidos)]
        self.assertEqual(mostrados, e[0:5] + e[99:102] + e[149:152] + e[197:202])
        self.assertEqual([len(c.elos) for c in dobrada if isinstance(c, Omitidos)], [94, 47, 45])
        texto = sequencia.dot(apenas=1)
        self.assertEqual(texto.count('PORT="a"'), len(mostrados))
        for k in (94, 47, 45):
            self.assertIn('"... %d links ..."' % k, texto)
        # The first frame: nothing changed before it, the iterator's alone.
        (primeira,) = colunas_dobradas(sequencia.etapas, 0).values()
        self.assertEqual([len(c.elos) for c in primeira if isinstance(c, Omitidos)], [94, 95])
        # A list of 20 items is drawn whole.
        curta = Lista([float(k) for k in range(20)])
        sequencia = Sequencia()
        sequencia.etapa("short", desenho_de(("lista", "ListaDeDouble", curta)))
        self.assertEqual(colunas_dobradas(sequencia.etapas, 0),
                         colunas_da_etapa(sequencia.etapas, 0))
        self.assertNotIn("links ...", sequencia.dot(apenas=0))

    def test_a_chain_replaced_whole_lies_in_a_row_of_its_own(self):
        # An assignment: the list's every link, its sentinels too, replaced.
        lista = Lista([1.5, 2.5])
        sequencia = Sequencia()
        sequencia.etapa("before", desenho_de(("lista", "ListaDeDouble", lista)))
        antigos = list(lista.elos)
        lista.elos = [0x8000 + 0x100 * k for k in range(3)]
        for k, (elo, item) in enumerate(zip(lista.elos, (0.0, 7.5, 0.0))):
            lista.poe(elo, item, lista.elos[k - 1] if k else 0,
                      lista.elos[k + 1] if k < 2 else 0)
        lista.numero_de_itens = 1
        sequencia.etapa("assigned", desenho_de(("lista", "ListaDeDouble", lista)))
        quadro = sequencia.dot(apenas=1)
        filas = [l.split(" [")[0].split(" -> ") for l in linhas_com(quadro, "style=invis, weight=10")]
        self.assertEqual([len(f) for f in filas], [1 + len(antigos), 1 + len(lista.elos)])
        # Both rows from the list's record; the old links where they lay, in
        # words, the new chain in its own row.
        self.assertEqual(filas[0][0], filas[1][0])
        self.assertEqual(quadro.count("no longer"), len(antigos))
        # The whole picture of the two stages keeps one row.
        self.assertEqual(len(linhas_com(sequencia.dot(), "style=invis, weight=10")), 2)

    def test_a_link_two_lists_reach_is_drawn_once(self):
        # b.transfereDe(a) half done: b's last item already points into a's
        # chain, whose links a still reaches too.
        a = Lista([1.5, 2.5])
        b = lista_em([9.5], 0x5000, a.memoria)
        sequencia = Sequencia()
        sequencia.etapa("before", desenho_de(("a", "ListaDeDouble", a), ("b", "ListaDeDouble", b)))
        b.poe(b.elos[1], 9.5, b.elos[0], a.elos[1])
        a.liga(1, ANTERIOR, b.elos[1])
        sequencia.etapa("half", desenho_de(("a", "ListaDeDouble", a), ("b", "ListaDeDouble", b)))
        quadro = sequencia.dot(apenas=1)
        nos = re.findall(r"^\s*(s_[0-9]+) \[label=<", quadro, re.M)
        itens = re.findall(r'<TD PORT="t">([0-9.]+)</TD>', quadro)
        # Each link once: a's two items where they were, b's one.
        self.assertEqual(sorted(itens), ["1.5", "2.5", "9.5"])
        self.assertEqual(len(nos), len(set(nos)))
        # b's 9.5 points at a's 1.5 in a's row, and 1.5 back at it.
        no = {item: re.search(r'^\s*(s_[0-9]+) \[label=<.*<TD PORT="t">%s</TD>' % item,
                              quadro, re.M).group(1) for item in itens}
        self.assertTrue(linhas_com(quadro, "%s:s:ne -> %s:nw" % (no["9.5"], no["1.5"])))
        self.assertTrue(linhas_com(quadro, "%s:a:sw -> %s:se" % (no["1.5"], no["9.5"])))
        # No link is drawn as a sentinel of the wrong list, holding 0.
        self.assertNotIn('<TD PORT="t">0</TD>', quadro)

    def test_a_link_taken_into_the_chain_keeps_its_fields_unmarked(self):
        # poe's new link, held by novo_elo, its pointers set; then 1.5's
        # seguinte set to it: that pointer alone changed.
        lista = Lista([1.5, 2.5])
        novo = 0x9000
        lista.poe(novo, 2.0, lista.elos[1], lista.elos[2])
        sequencia = Sequencia()
        antes = desenho_de(("lista", "ListaDeDouble", lista))
        antes.elo("novo_elo", novo, (lista.elos[1], "2", lista.elos[2]))
        sequencia.etapa("made", antes)
        lista.liga(1, SEGUINTE, novo)
        depois = desenho_de(("lista", "ListaDeDouble", lista))
        depois.elo("novo_elo", novo, (lista.elos[1], "2", lista.elos[2]))
        sequencia.etapa("linked", depois)
        quadro = sequencia.dot(apenas=1)
        cor = paleta.MUDANCA
        (registo,) = [l for l in quadro.splitlines() if '<TD PORT="t">2</TD>' in l]
        no = registo.strip().split(" ", 1)[0]
        self.assertNotIn("mudou", registo)
        marcadas = [l.strip().split(" [")[0] for l in quadro.splitlines()
                    if " -> " in l and cor in l]
        self.assertEqual(len(marcadas), 1, marcadas)
        self.assertTrue(marcadas[0].endswith("-> %s:nw" % no), marcadas)


if __name__ == "__main__":
    unittest.main()
