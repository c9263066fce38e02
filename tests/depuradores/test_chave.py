"""The key desenha writes below a picture, under plain python3 on a fake
memory: it lists exactly the meanings the picture uses (no red where
nothing is damaged, no links on a stack's picture), sits below the drawing
without widening it, and is left out on request."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "debug"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lista_e_pilha import comandos, desenho, legenda, paleta  # noqa: E402
from lista_e_pilha.legenda import (ANTERIOR, DANO, EDICAO, ITERADOR,  # noqa: E402
                                   ITERADOR_CONSTANTE, MUDOU, SEGUINTE, SENTINELA,
                                   PROXIMO, SIGNIFICADOS, SLOT_LIVRE, SLOT_USADO, TOPO,
                                   VARIAVEL)
from lista_e_pilha.sequencia import Sequencia  # noqa: E402
from lista_e_pilha.cena import Cena  # noqa: E402
from test_desenho import Leitor, desenho_de  # noqa: E402
from test_pacote import ANTERIOR as CAMPO_ANTERIOR, SEGUINTE as CAMPO_SEGUINTE, Lista  # noqa: E402

LISTA = {SEGUINTE, ANTERIOR, SENTINELA}
ITERADOR_CLASSE = "ListaDeDouble::Iterador"
CONSTANTE_CLASSE = "ListaDeDouble::IteradorConstante"


def estragada():
    """A list whose second link's anterior points back to elo_inicial."""
    lista = Lista([1.5, 2.5, 3.5])
    lista.memoria.palavras[lista.elos[2] + CAMPO_ANTERIOR] = lista.elos[0]
    return lista


def em_edicao():
    """A list inside poe, half done: a new link linked from the front only,
    the count not yet raised."""
    lista = Lista([1.5])
    lista.poe(0x5000, 4.5, lista.elos[1], lista.elos[2])
    lista.liga(1, CAMPO_SEGUINTE, 0x5000)

    class Editor(Leitor):
        @staticmethod
        def edicao(endereco):
            return ("ListaDeDouble::poe", [("novo_elo", 0x5000)]) if endereco == id(lista) \
                else (None, [])

    quadro = desenho.Desenho()
    desenho.desenha_objeto(quadro, "*this", "ListaDeDouble", lista, Editor)
    return quadro


def texto_da_chave(texto):
    """The key's words in a DOT drawing's root label, or None."""
    achado = re.search(r"graph \[label=<(.*)>, labelloc=b", texto)
    return achado and achado.group(1)


def sentidos():
    return {s: entrada[2] for s, entrada in legenda._entradas().items()}


class Meanings(unittest.TestCase):
    """A picture's key lists what it uses, and nothing else."""

    def test_each_picture_lists_exactly_its_meanings(self):
        lista = Lista([1.5, 2.5, 3.5])
        casos = [
            ("a plain list", desenho_de(("l", "ListaDeDouble", lista)), LISTA),
            ("an empty list: its sentinels", desenho_de(("l", "ListaDeDouble", Lista([]))),
             LISTA),
            ("a list with an Iterador", desenho_de(
                ("l", "ListaDeDouble", lista), ("i", ITERADOR_CLASSE, (lista, lista.elos[2]))),
             LISTA | {ITERADOR}),
            ("an IteradorConstante alone", desenho_de(
                ("c", CONSTANTE_CLASSE, (lista, lista.elos[1]))), LISTA | {ITERADOR_CONSTANTE}),
            ("a damaged list", desenho_de(("d", "ListaDeDouble", estragada())), LISTA | {DANO}),
            ("a dangling iterator", desenho_de(
                ("l", "ListaDeDouble", lista), ("i", ITERADOR_CLASSE, (lista, 0x9900))),
             LISTA | {ITERADOR, DANO}),
            ("a list mid-edit", em_edicao(), LISTA | {EDICAO}),
            ("a stack", desenho_de(("p", "PilhaDeInt", [32, [1.0, 2.0], 0x10])),
             {SLOT_USADO, SLOT_LIVRE, PROXIMO, TOPO}),
            ("a full stack", desenho_de(("p", "PilhaDeInt", [32, [1.0] * 32, 0x10])),
             {SLOT_USADO, TOPO}),
            ("an empty stack", desenho_de(("p", "PilhaDeInt", [32, [], 0x10])), {SLOT_LIVRE, PROXIMO}),
        ]
        for nome, quadro, esperados in casos:
            with self.subTest(nome):
                self.assertEqual(quadro.significados(), esperados)
                # Red is in the drawing where the key says it, and so is an edit.
                texto = quadro.dot()
                self.assertEqual(paleta.DANO in texto, DANO in esperados)
                self.assertEqual("an edit in progress" in texto, EDICAO in esperados)
                # And the key written says those and no others.
                chave = texto_da_chave(legenda.com_chave(quadro.cena(), esperados, 2000).dot())
                for significado, sentido in sentidos().items():
                    self.assertEqual(sentido in chave, significado in esperados,
                                     "%s: %s" % (nome, sentido))

    def test_a_healthy_list_beside_a_half_done_edit_brings_no_red(self):
        quadro = em_edicao()
        desenho.desenha_objeto(quadro, "outra", "ListaDeDouble", Lista([2.0]), Leitor)
        self.assertEqual(quadro.significados(), LISTA | {EDICAO})

    def test_a_sequence_says_what_changed_only_where_something_did(self):
        lista = Lista([1.5, 2.5])
        sequencia = Sequencia()
        sequencia.etapa("a", desenho_de(("lista", "ListaDeDouble", lista),
                                        ("i", ITERADOR_CLASSE, (lista, lista.elos[1]))))
        uma = desenho.significados_da_sequencia(sequencia, sequencia.cena())
        self.assertEqual(uma, LISTA | {ITERADOR})
        lista.memoria.palavras[lista.elos[1]] = 9.0  # an item changed
        sequencia.etapa("b", desenho_de(("lista", "ListaDeDouble", lista),
                                        ("p", "PilhaDeInt", [32, [1.0], 0x10])))
        self.assertEqual(desenho.significados_da_sequencia(sequencia, sequencia.cena()),
                         LISTA | {ITERADOR, MUDOU, SLOT_USADO, SLOT_LIVRE, PROXIMO, TOPO})

    def test_a_pointer_named_alone_is_its_link_and_an_arrow(self):
        quadro = desenho.Desenho()
        quadro.elo("novo_elo", 0x5000, (0, "4.5", 0))
        self.assertEqual(quadro.significados(), {SEGUINTE, ANTERIOR, VARIAVEL})

    def test_the_key_lists_in_one_order_whatever_it_is_given(self):
        chave = texto_da_chave(legenda.com_chave(Cena(), [DANO, SEGUINTE, TOPO], 2000).dot())
        lugares = [chave.index(sentidos()[s]) for s in (SEGUINTE, TOPO, DANO)]
        self.assertEqual(lugares, sorted(lugares))
        self.assertEqual(len(SIGNIFICADOS), len(set(SIGNIFICADOS)))
        self.assertEqual(set(SIGNIFICADOS), set(legenda._entradas()))

    def test_nothing_to_explain_no_key(self):
        self.assertEqual(legenda.com_chave(Cena(), set(), 100).dot(), Cena().dot())


class Layout(unittest.TestCase):
    """In as many columns as the drawing's width holds."""

    def test_columns(self):
        todos = set(SIGNIFICADOS)
        casos = [(None, 2), (10, 1), (100000, len(SIGNIFICADOS))]
        for largura, colunas in casos:
            with self.subTest(largura=largura):
                self.assertEqual(legenda.colunas_da_chave(todos, largura), colunas)
        # Each width gives the most columns whose estimated width fits.
        for largura in (300, 600, 900, 1200):
            colunas = legenda.colunas_da_chave(todos, largura)
            presentes = list(SIGNIFICADOS)

            def larga(c):
                return sum(max(legenda.largura_da_entrada(s) for s in presentes[k::c])
                           for k in range(c))
            with self.subTest(largura=largura):
                self.assertTrue(colunas == 1 or larga(colunas) <= largura)
                self.assertGreater(larga(colunas + 1), largura)

    @unittest.skipUnless(shutil.which("dot"), "Graphviz's dot")
    def test_below_the_drawing_and_no_wider(self):
        lista = Lista([1.5, 2.5, 3.5])
        casos = [
            ("a wide list", desenho_de(("l", "ListaDeDouble", lista),
                                       ("i", ITERADOR_CLASSE, (lista, lista.elos[2])))),
            ("a narrow stack", desenho_de(("p", "PilhaDeInt", [32, [1.0, 2.0], 0x10]))),
        ]
        for nome, quadro in casos:
            with self.subTest(nome):
                largura = desenho.largura_de(quadro.dot())
                com = desenho.svg_de_dot(legenda.com_chave(quadro.cena(), quadro.significados(),
                                                           largura).dot())
                self.assertEqual(desenho.largura_de(legenda.com_chave(
                    quadro.cena(), quadro.significados(), largura).dot()), largura)
                # The key's words below every node of the drawing.
                ys = [float(y) for y in re.findall(r'<text [^>]*y="(-?[0-9.]+)"', com)]
                chave = float(re.search(r'<text [^>]*y="(-?[0-9.]+)"[^>]*>Key</text>',
                                        com).group(1))
                no_desenho = [float(y) for y in re.findall(
                    r'<g id="node\d+" class="node">.*?<text [^>]*y="(-?[0-9.]+)"', com,
                    flags=re.S)]
                self.assertTrue(no_desenho)
                self.assertGreater(chave, max(no_desenho))
                self.assertEqual(max(ys), max(y for y in ys if y > max(no_desenho)))


class Command(unittest.TestCase):
    """desenha -o writes the key; --sem-legenda leaves it out."""

    class Passador:
        leitura = Leitor

        def __init__(self, objetos):
            self.objetos = objetos

        def objeto(self, expressao):
            return self.objetos[expressao]

    def test_written_with_the_key_unless_left_out(self):
        lista = Lista([1.5, 2.5])
        passador = self.Passador({"l": ("ListaDeDouble", lista),
                                  "p": ("PilhaDeInt", [32, [1.0], 0x10])})
        with tempfile.TemporaryDirectory() as pasta:
            casos = [(["l"], LISTA), (["p"], {SLOT_USADO, SLOT_LIVRE, PROXIMO, TOPO}),
                     (["l", "p"], LISTA | {SLOT_USADO, SLOT_LIVRE, PROXIMO, TOPO}),
                     (["--sem-legenda", "l"], None)]
            for k, (palavras, esperados) in enumerate(casos):
                ficheiro = os.path.join(pasta, "d%d.dot" % k)
                with self.subTest(palavras=palavras):
                    self.assertEqual(comandos.desenha(["-o", ficheiro] + palavras, passador),
                                     "desenha: wrote %s" % ficheiro)
                    with open(ficheiro, encoding="utf-8") as lido:
                        chave = texto_da_chave(lido.read())
                    if esperados is None:
                        self.assertIsNone(chave)
                        continue
                    for significado, sentido in sentidos().items():
                        self.assertEqual(sentido in chave, significado in esperados, sentido)
            # Printed, the drawing is the DOT alone.
            self.assertIsNone(texto_da_chave(comandos.desenha(["l"], passador)))

    def test_a_sequence_written_has_its_key(self):
        lista = Lista([1.5, 2.5])
        passador = self.Passador({"l": ("ListaDeDouble", lista)})
        with tempfile.TemporaryDirectory() as pasta:
            ficheiro = os.path.join(pasta, "s.dot")
            comandos.desenha(["--etapa", "before", "l"], passador)
            lista.memoria.palavras[lista.elos[1]] = 9.0
            comandos.desenha(["--etapa", "after", "l"], passador)
            comandos.desenha(["--sequencia", "-o", ficheiro], passador)
            with open(ficheiro, encoding="utf-8") as lido:
                chave = texto_da_chave(lido.read())
        self.assertIn(sentidos()[MUDOU], chave)
        self.assertNotIn(sentidos()[DANO], chave)

    @unittest.skipUnless(shutil.which("dot"), "Graphviz's dot")
    def test_dot_reads_the_key_in_every_format(self):
        lista = Lista([1.5, 2.5])
        passador = self.Passador({"l": ("ListaDeDouble", lista),
                                  "d": ("ListaDeDouble", estragada())})
        with tempfile.TemporaryDirectory() as pasta:
            for nome in ("d.svg", "d.png", "d.dot"):
                ficheiro = os.path.join(pasta, nome)
                with self.subTest(nome):
                    comandos.desenha(["-o", ficheiro, "l", "d"], passador)
                    self.assertGreater(os.path.getsize(ficheiro), 0)
            with open(os.path.join(pasta, "d.svg"), encoding="utf-8") as lido:
                svg = lido.read()
            self.assertIn(">damaged: a wrong pointer or count<", svg)
            subprocess.run(["dot", "-Tsvg", os.path.join(pasta, "d.dot")], check=True,
                           capture_output=True)


if __name__ == "__main__":
    unittest.main()
