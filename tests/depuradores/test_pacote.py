"""The debugger-neutral package lista_e_pilha under plain python3, on a
fake memory: the walks, every diagnosis, the texts and the drawings (and,
in test_decisoes.py, what the debuggers show, answer and film).  The
expected words are written here as the debuggers show them, so that a
change of any of them fails a test."""

import json
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "debug"))

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from corredor import grafo  # noqa: E402
from lista_e_pilha import cadeia as modulo_cadeia  # noqa: E402
from lista_e_pilha import contratos, explicacao  # noqa: E402
from lista_e_pilha import desenho, paleta, textos  # noqa: E402
from lista_e_pilha import filme as filme_mod  # noqa: E402
from lista_e_pilha.cadeia import Cadeia, Percurso, erro_da_pilha, posicao  # noqa: E402
from lista_e_pilha.memoria import Danificado, ListaDanificada, Memoria  # noqa: E402

# A link's layout here: item, anterior, seguinte, 8 bytes each.
ITEM, ANTERIOR, SEGUINTE = 0, 8, 16


class MemoriaFalsa(Memoria):
    """Words at addresses; reading anything else is unreadable memory."""

    def __init__(self):
        self.palavras = {}

    def ponteiro(self, endereco):
        if endereco not in self.palavras:
            raise Danificado("unreadable memory at 0x%x" % endereco)
        return self.palavras[endereco]

    def real(self, endereco):
        return self.ponteiro(endereco)

    valor_real = real


class Lista:
    """A healthy list of the given items in a fake memory, with its links'
    addresses: elos[0] is elo_inicial, elos[-1] elo_final."""

    def __init__(self, itens):
        self.memoria = MemoriaFalsa()
        self.elos = [0x1000 + 0x100 * k for k in range(len(itens) + 2)]
        valores = [0.0] + list(itens) + [0.0]
        for k, elo in enumerate(self.elos):
            self.memoria.palavras[elo + ITEM] = valores[k]
            self.memoria.palavras[elo + ANTERIOR] = self.elos[k - 1] if k else 0
            self.memoria.palavras[elo + SEGUINTE] = \
                self.elos[k + 1] if k + 1 < len(self.elos) else 0
        self.numero_de_itens = len(itens)

    def poe(self, elo, item, anterior, seguinte):
        """Writes the three fields of the link at elo."""
        self.memoria.palavras.update({elo + ITEM: item, elo + ANTERIOR: anterior,
                                      elo + SEGUINTE: seguinte})

    def liga(self, k, campo, alvo):
        """Sets link k's field (ANTERIOR or SEGUINTE) to alvo, an address."""
        self.memoria.palavras[self.elos[k] + campo] = alvo

    def cadeia(self):
        return Cadeia(self.memoria, self.numero_de_itens, self.elos[0], self.elos[-1],
                      ANTERIOR, SEGUINTE, ITEM)


class Walk(unittest.TestCase):

    def test_healthy_lists_are_walked_whole(self):
        for itens in ([], [1.5], [1.5, 2.5, 3.5]):
            with self.subTest(itens=itens):
                lista = Lista(itens)
                percurso = Percurso(lista.cadeia()).todo()
                self.assertIsNone(percurso.erro)
                self.assertTrue(percurso.completo)
                self.assertEqual(percurso.elos, lista.elos[1:-1])

    def test_each_damage_is_named(self):
        def conta(n):
            return lambda lista: setattr(lista, "numero_de_itens", n)

        def liga(k, campo, alvo):
            return lambda lista: lista.liga(k, campo, lista.elos[alvo] if alvo is not None else 0)

        casos = [
            ("count too big", conta(7), "elo_final after 3 items, not 7"),
            ("count too small", conta(2), "no elo_final after 2 items (a cycle or a wrong count)"),
            ("negative count", conta(-1), "negative numero_de_itens"),
            ("cycle", lambda l: (conta(1000000)(l), liga(3, SEGUINTE, 1)(l)),
             "a cycle after 3 items"),
            ("null first link", liga(0, SEGUINTE, None), "null link after 0 items"),
            ("null link at the end", liga(3, SEGUINTE, None), "null link after 3 items"),
            ("wrong back pointer", liga(3, ANTERIOR, 1), "broken back pointer at item 3"),
            ("wrong back pointer of elo_final", liga(4, ANTERIOR, 1),
             "broken back pointer at elo_final"),
            ("unreadable link", lambda l: l.liga(1, SEGUINTE, 0xdead0),
             "unreadable memory at 0xdead8"),
        ]
        for nome, estraga, esperado in casos:
            with self.subTest(nome):
                lista = Lista([1.5, 2.5, 3.5])
                estraga(lista)
                self.assertEqual(Percurso(lista.cadeia()).todo().erro, esperado)

    def test_null_sentinel(self):
        lista = Lista([1.5])
        cadeia = lista.cadeia()
        cadeia.elo_final = 0
        self.assertEqual(Percurso(cadeia).todo().erro, "null sentinel")

    def test_a_bounded_walk_sees_only_what_it_walks(self):
        lista = Lista([1.0, 2.0, 3.0, 4.0, 5.0])
        lista.liga(5, ANTERIOR, lista.elos[1])
        percurso = Percurso(lista.cadeia()).ate(2)
        self.assertIsNone(percurso.erro)
        self.assertEqual(len(percurso.elos), 2)
        self.assertEqual(list(percurso.itens())[:4], lista.elos[1:5])
        self.assertEqual(percurso.erro, "broken back pointer at item 5")

    def test_a_chain_past_the_limit_is_not_checked_there_and_not_damaged(self):
        original = modulo_cadeia.LIMITE_DE_ELOS
        modulo_cadeia.LIMITE_DE_ELOS = 3
        try:
            percurso = Percurso(Lista([1.0, 2.0, 3.0, 4.0]).cadeia()).todo()
        finally:
            modulo_cadeia.LIMITE_DE_ELOS = original
        self.assertIsNone(percurso.erro)
        self.assertTrue(percurso.incompleto)
        self.assertFalse(percurso.completo)

    def test_walks_are_counted(self):
        antes = Percurso.feitos
        Percurso(Lista([1.0]).cadeia())
        self.assertEqual(Percurso.feitos, antes + 1)


class Position(unittest.TestCase):

    def test_positions(self):
        lista = Lista([1.5, 2.5, 3.5])
        for k, esperado in [(0, "inicio"), (1, 1), (3, 3), (4, "fim")]:
            with self.subTest(k=k):
                lugar, _ = posicao(lista.cadeia(), lista.elos[k], 10)
                self.assertEqual(lugar, esperado)

    def test_a_link_near_the_end_is_found_from_the_back(self):
        lista = Lista([float(k) for k in range(10)])
        for k, esperado in [(10, 10), (9, 9), (8, "alem"), (3, "alem"), (2, 2)]:
            with self.subTest(k=k):
                self.assertEqual(posicao(lista.cadeia(), lista.elos[k], 2)[0], esperado)

    def test_the_walks_are_bounded(self):
        lista = Lista([float(k) for k in range(1000)])
        lidos = []
        original = lista.memoria.ponteiro
        lista.memoria.ponteiro = lambda endereco: lidos.append(endereco) or original(endereco)
        self.assertEqual(posicao(lista.cadeia(), lista.elos[500], 10)[0], "alem")
        self.assertLess(len(lidos), 60)

    def test_a_link_not_in_its_list(self):
        lista = Lista([1.5])
        with self.assertRaises(Danificado) as erro:
            posicao(lista.cadeia(), 0x9999, 10)
        self.assertNotIsInstance(erro.exception, ListaDanificada)
        self.assertEqual(str(erro.exception), "a link not in its list")
        # In a list longer than both walks, it may be one of the items between.
        longa = Lista([float(k) for k in range(10)])
        self.assertEqual(posicao(longa.cadeia(), 0x9999, 2)[0], "alem")

    def test_a_broken_back_pointer_near_the_end(self):
        lista = Lista([float(k) for k in range(10)])
        lista.liga(11, ANTERIOR, lista.elos[5])
        with self.assertRaises(ListaDanificada) as erro:
            posicao(lista.cadeia(), lista.elos[8], 2)
        self.assertEqual(str(erro.exception), "broken chain at link 1 before elo_final")

    def test_the_damage_of_its_list(self):
        lista = Lista([1.5, 2.5])
        lista.numero_de_itens = 5
        with self.assertRaises(ListaDanificada) as erro:
            posicao(lista.cadeia(), lista.elos[1], 10)
        self.assertEqual(str(erro.exception), "elo_final after 2 items, not 5")


class Stack(unittest.TestCase):

    def test_each_damage_is_named(self):
        casos = [
            ((32, 0, 0x10, 32), None),
            ((64, 40, 0x10, 32), None),
            ((16, 0, 0x10, 32), "capacidade_actual below 32"),
            ((32, 33, 0x10, 32), "numero_de_itens outside 0 to capacidade_actual"),
            ((32, -1, 0x10, 32), "numero_de_itens outside 0 to capacidade_actual"),
            ((32, 0, 0, 32), "null itens"),
        ]
        for argumentos, esperado in casos:
            with self.subTest(argumentos=argumentos):
                self.assertEqual(erro_da_pilha(*argumentos), esperado)


class Texts(unittest.TestCase):

    def test_forms(self):
        self.assertEqual(textos.LISTA % 3, "ListaDeDouble of length 3")
        self.assertEqual(textos.PILHA % (2, 32), "PilhaDeInt of height 2, capacity 32")
        self.assertEqual(textos.ITERADOR_NO_INICIO % "Iterador", "Iterador at inicio()")
        self.assertEqual(textos.ITERADOR_NO_FIM % "IteradorConstante",
                         "IteradorConstante at fim()")
        self.assertEqual(textos.ITERADOR_NUM_ITEM % ("Iterador", 1, 3, "1.5"),
                         "Iterador at item 1 of 3 = 1.5")
        self.assertEqual(textos.DANIFICADO % ("PilhaDeInt", "damaged: null itens", "{}"),
                         "PilhaDeInt (damaged: null itens) {}")

    def test_diagnoses_by_the_member_editing_the_object(self):
        """The words for each answer of classes.quem_edita: the member
        running on the object, named without its parameters, or none."""
        casos = [
            (None, False, "damaged: E"),
            (None, True, "its list is damaged: E"),
            ("ListaDeDouble::poe(Elo*, Elo*, double const&)", False,
             "invariant not holding inside ListaDeDouble::poe, as during an edit: E"),
            ("ListaDeDouble::tira(Elo*)", True,
             "its list's invariant not holding inside ListaDeDouble::tira, as during an edit: E"),
            ("PilhaDeInt::poe(double const&)", False,
             "invariant not holding inside PilhaDeInt::poe, as during an edit: E"),
        ]
        for editor, da_lista, esperado in casos:
            with self.subTest(editor=editor, da_lista=da_lista):
                self.assertEqual(textos.diagnostico("E", editor, da_lista), esperado)

    def test_a_failed_check_and_raw_members(self):
        self.assertEqual(textos.falha("frente()", "not estaVazia()"),
                         'frente(): "not estaVazia()" does not hold')
        self.assertEqual(textos.falha("comprimento()", "cumpreInvariante()", "a cycle"),
                         'comprimento(): "cumpreInvariante()" does not hold (a cycle)')
        self.assertEqual(textos.membros_crus([("a", "1"), ("b", "0x0")]), "{a = 1, b = 0x0}")
        self.assertEqual(textos.real_em_texto(0.1 + 0.2), "0.3")
        self.assertEqual(textos.real_em_texto(1e20), "1e+20")


class Leitura:
    """What a debugger's adapter gives desenho_objeto, from fake objects:
    a list is a Lista, an iterator a (Lista, link index) pair, a stack a
    (capacity, items) pair."""

    edicao_actual = (None, [])

    @staticmethod
    def cadeia(lista):
        return id(lista), lista.cadeia()

    @staticmethod
    def constante(lista):
        return getattr(lista, "constante", False)

    @staticmethod
    def do_iterador(iterador):
        lista, k = iterador
        return lista, id(lista), lista.elos[k] if k < len(lista.elos) else k

    @staticmethod
    def pilha(pilha):
        # [capacity, items, the array's address] for a stack that changes.
        capacidade, itens = pilha[:2]
        campos = {"capacidade_actual": capacidade, "numero_de_itens": len(itens),
                  "itens": pilha[2] if len(pilha) > 2 else 0x10}
        erro = "capacidade_actual below 32" if capacidade < 32 else None
        return id(pilha), campos, lambda k: itens[k], erro

    @classmethod
    def edicao(cls, _endereco):
        return cls.edicao_actual


def desenha(*objetos, edicao=(None, [])):
    Leitura.edicao_actual = edicao
    desenhado = desenho.Desenho()
    for expressao, classe, valor in objetos:
        assert desenho.desenha_objeto(desenhado, expressao, classe, valor, Leitura)
    return desenhado.dot()


def Grafo(texto):
    return grafo.Grafo(shutil.which("dot"), texto)


Grafo.rotulo = grafo.Grafo.rotulo


@unittest.skipUnless(shutil.which("dot"), "Graphviz's dot was not found (Debian: graphviz)")
class Drawings(unittest.TestCase):

    def test_a_list_as_memory_holds_it(self):
        lista = Lista([1.5, 2.5, 3.5])
        g = Grafo(desenha(("lista", "ListaDeDouble", lista)))
        (objeto,) = g.celulas("numero_de_itens", "=", "3")
        self.assertIn("elo_inicial", Grafo.rotulo(objeto))
        self.assertEqual([(a[1], a[2][-3:]) for a in g.de("numero_de_itens")],
                         [("ei", ["elo_inicial", "seguinte"][:0] + Grafo.rotulo(
                             g.celulas("elo_inicial", "anterior")[0])[-3:]),
                          ("ef", Grafo.rotulo(g.celulas("elo_final", "anterior")[0])[-3:])])
        seguintes = [(a[0][1], a[2]) for a in g.arestas if a[1].startswith("s")]
        self.assertEqual(seguintes, [("elo_inicial", ["anterior", "1.5", "seguinte"]),
                                     ("1.5", ["anterior", "2.5", "seguinte"]),
                                     ("2.5", ["anterior", "3.5", "seguinte"]),
                                     ("3.5", ["anterior", "elo_final", "seguinte"]),
                                     ("elo_final", ["nullptr"])])
        anteriores = [(a[0][1], a[2][1]) for a in g.arestas if a[1].startswith("a")]
        self.assertEqual(anteriores, [("1.5", "elo_inicial"), ("2.5", "1.5"), ("3.5", "2.5"),
                                      ("elo_final", "3.5")])
        # elo_inicial's anterior, null, drawn from the left: the arrow's head
        # at the field.
        self.assertEqual([(a[0], a[2][1]) for a in g.arestas if a[0] == ["nullptr"]],
                         [(["nullptr"], "elo_inicial")])
        self.assertFalse([a for a in g.arestas if a[3] == "red3"])

    def test_each_damage_drawn_where_it_is(self):
        def conta(lista):
            lista.numero_de_itens = 7

        def ciclo(lista):
            lista.numero_de_itens = 1000000
            lista.liga(3, SEGUINTE, lista.elos[1])

        casos = [
            ("cycle", ciclo, ("3.5", "s", "1.5")),
            ("wrong back pointer", lambda l: l.liga(3, ANTERIOR, l.elos[1]), ("3.5", "a", "1.5")),
            ("null link", lambda l: l.liga(2, SEGUINTE, 0), ("2.5", "s", "nullptr")),
            ("unreadable link", lambda l: l.liga(2, SEGUINTE, 0xdead0), ("2.5", "s", "0xdead0")),
        ]
        for nome, estraga, (de, porto, para) in casos:
            with self.subTest(nome):
                lista = Lista([1.5, 2.5, 3.5])
                estraga(lista)
                g = Grafo(desenha(("d", "ListaDeDouble", lista)))
                self.assertIn((de, porto, para), g.cor("red3"))
                self.assertTrue(g.celulas("damaged:"), "the words print uses")
        # A list whose elo_inicial cannot be read (a list not yet built):
        # the field's arrow in red to the address, the rest read from the back.
        lista = Lista([1.5, 2.5])
        for campo in (ITEM, ANTERIOR, SEGUINTE):
            del lista.memoria.palavras[lista.elos[0] + campo]
        g = Grafo(desenha(("d", "ListaDeDouble", lista)))
        self.assertEqual([(a[1], a[2]) for a in g.de("numero_de_itens", cor="red3")],
                         [("ei", ["0x1000", "(unreadable)"])])
        self.assertTrue(g.celulas("damaged:", "unreadable", "memory"))
        self.assertTrue(g.celulas("anterior", "2.5", "seguinte"))
        # One node for the address, 1.5's anterior pointing to it too.
        self.assertEqual(len(g.celulas("0x1000", "(unreadable)")), 1)
        self.assertEqual([a[2] for a in g.de("1.5", "a")], [["0x1000", "(unreadable)"]])
        lista = Lista([1.5, 2.5, 3.5])
        conta(lista)
        g = Grafo(desenha(("d", "ListaDeDouble", lista)))
        self.assertTrue(g.celulas("numero_de_itens", "=", "7", "(3", "links", "read)"))
        self.assertTrue(g.celulas("damaged:", "elo_final", "after", "3", "items,", "not", "7"))
        self.assertFalse([a for a in g.arestas if a[3] == "red3"])

    def test_the_wrong_pointer_marked_and_every_fault_named(self):
        def salto(l):
            # 2.5's seguinte skips 3.5, whose pointers still hold: 4.5's
            # anterior, at 3.5, is right.
            l.liga(2, SEGUINTE, l.elos[4])

        def tres(l):
            # The doc's damaged list: its count, a cycle, a back pointer.
            l.numero_de_itens = 1000000
            l.liga(4, SEGUINTE, l.elos[1])
            l.liga(2, ANTERIOR, l.elos[0])

        def ciclo(l):
            l.numero_de_itens = 1000000
            l.liga(4, SEGUINTE, l.elos[1])

        def de_outra(l):
            # 3.5's anterior at a live link no list drawn holds.
            l.poe(0x9000, 9.5, 0, 0)
            l.liga(3, ANTERIOR, 0x9000)

        # (damage, the pointers red, pointers that must be drawn right, the count's
        # words and whether red, the faults the note names)
        casos = [
            ("seguinte skips a link", salto, [("2.5", "s", "4.5")], [("4.5", "a", "3.5")],
             ("numero_de_itens = 4", False), ["wrong seguinte at item 2"]),
            ("three faults", tres, [("4.5", "s", "1.5"), ("2.5", "a", "elo_inicial")], [],
             ("numero_de_itens = 1000000 (4 links read)", True),
             ["broken back pointer at item 2", "numero_de_itens 1000000, 4 items in the chain",
              "wrong seguinte at item 4"]),
            ("a cycle, named once", ciclo, [("4.5", "s", "1.5")], [("1.5", "a", "elo_inicial")],
             ("numero_de_itens = 1000000 (4 links read)", True),
             ["a cycle after 4 items", "numero_de_itens 1000000, 4 items in the chain"]),
            ("anterior at another link", de_outra, [("3.5", "a", "9.5")], [],
             ("numero_de_itens = 4", False), ["broken back pointer at item 3"]),
        ]
        for nome, estraga, vermelhos, certos_esperados, (contagem, contagem_errada), faltas in casos:
            with self.subTest(nome):
                lista = Lista([1.5, 2.5, 3.5, 4.5])
                estraga(lista)
                texto = desenha(("d", "ListaDeDouble", lista))
                g = Grafo(texto)
                self.assertEqual(sorted(g.cor("red3")), sorted(vermelhos))
                certos = [a for c in {a[3] for a in g.arestas} - {"red3"} for a in g.cor(c)]
                for certo in certos_esperados:
                    self.assertIn(certo, certos)
                # A live link is drawn as one, never as an unreadable address.
                self.assertFalse(g.celulas("(unreadable)"))
                self.assertFalse([n for n in g.nos if Grafo.rotulo(n)[:1] and
                                  Grafo.rotulo(n)[0].startswith("0x")])
                self.assertIn('<FONT COLOR="%s">%s</FONT>' % (
                    paleta.cor(paleta.ERRADO if contagem_errada else paleta.CERTO,
                               paleta.TEXTO), contagem), texto)
                (nota,) = g.celulas("damaged:")
                self.assertEqual(" ".join(Grafo.rotulo(nota)), "damaged: " + "; ".join(faltas))

    def test_a_long_list_keeps_its_ends_and_its_fault(self):
        lista = Lista([float(k) for k in range(40)])
        lista.liga(20, SEGUINTE, lista.elos[10])
        lista.numero_de_itens = 1000
        g = Grafo(desenha(("d", "ListaDeDouble", lista)))
        self.assertIn(("19", "s", "9"), [(a[0][1], a[1][0], a[2][1]) for a in g.arestas
                                         if a[3] == "red3" and len(a[2]) > 1])
        self.assertTrue(g.celulas("...", "links", "..."))
        self.assertFalse(g.celulas("30"))

    def test_an_edit_in_progress(self):
        lista = Lista([])
        lista.numero_de_itens = 1
        novo = 0x5000
        lista.memoria.palavras.update({novo + ITEM: 4.5, novo + ANTERIOR: lista.elos[0],
                                       novo + SEGUINTE: lista.elos[1]})
        g = Grafo(desenha(("*this", "ListaDeDouble", lista),
                          edicao=("ListaDeDouble::poe", [("novo_elo", novo)])))
        self.assertTrue(g.celulas("an", "edit", "in", "progress,", "inside", "ListaDeDouble::poe:"))
        self.assertEqual(sorted(g.cor("darkorange2")), [("4.5", "a", "elo_inicial"),
                                                        ("4.5", "s", "elo_final")])
        self.assertFalse([a for a in g.arestas if a[3] == "red3"])

    def test_iterators_names_and_order(self):
        lista = Lista([1.5, 2.5])
        lista.constante = True
        outra = Lista([9.0])
        g = Grafo(desenha(("lista", "ListaDeDouble", lista), ("ref", "ListaDeDouble", lista),
                          ("i", "ListaDeDouble::Iterador", (lista, 1)),
                          ("c", "ListaDeDouble::IteradorConstante", (lista, 3)),
                          ("perdido", "ListaDeDouble::Iterador", (outra, 0x7777)),
                          ("outra", "ListaDeDouble", outra)))
        # From the top of the drawing down.
        titulos = [Grafo.rotulo(n)[:3] for n in sorted(
            g.celulas("numero_de_itens"), key=lambda n: -float(n["pos"].split(",")[1]))]
        self.assertEqual(titulos, [["lista,", "ref", "(const"], ["the", "list", "of"]][:1] +
                         [["outra", "(ListaDeDouble)", "numero_de_itens"]])
        (i,) = g.de("i")
        self.assertEqual((i[2][1], i[3], i[4]), ("1.5", "blue4", ""))
        (c,) = g.de("c")
        self.assertEqual((c[2][1], c[3], c[4]), ("elo_final", "darkgreen", "dashed"))
        (perdido,) = g.de("perdido")
        self.assertEqual((perdido[2][:5], perdido[3]), (["a", "link", "not", "in", "this"], "red3"))

    def test_stacks_slot_by_slot_the_unused_in_one_row(self):
        g = Grafo(desenha(("pilha", "PilhaDeInt", (32, [7.0, 8.0, 9.0, 1.0, 2.0]))))
        self.assertTrue(g.celulas("capacidade_actual", "=", "32", "numero_de_itens", "=", "5"))
        (array,) = g.celulas("[6..31]", "26", "empty", "slots")
        palavras = Grafo.rotulo(array)
        self.assertEqual([p for p in palavras if p.startswith("[")],
                         ["[6..31]", "[5]", "[4]", "[3]", "[2]", "[1]", "[0]"])
        self.assertLess(palavras.index("next"), palavras.index("[4]"))
        self.assertLess(palavras.index("[5]"), palavras.index("next"))
        (so_um,) = Grafo(desenha(("p", "PilhaDeInt", (32, [1.0] * 31)))).celulas(
            "[31]", "next", "poe")
        self.assertNotIn("empty", Grafo.rotulo(so_um))
        self.assertEqual(palavras[palavras.index("[0]") + 1], "7")
        cheia = Grafo(desenha(("p", "PilhaDeInt", (32, [float(k) for k in range(32)]))))
        self.assertTrue(cheia.celulas("full:", "the", "next", "poe", "doubles", "it,", "to", "64"))
        quarto = Grafo(desenha(("p", "PilhaDeInt", (128, [float(k) for k in range(33)]))))
        self.assertTrue(quarto.celulas("at", "a", "quarter:", "the", "next", "tiraItem", "halves"))
        grande = Grafo(desenha(("p", "PilhaDeInt", (2048, [float(k) for k in range(1000)]))))
        (array,) = grande.celulas("empty", "slots")
        self.assertIn("1047", Grafo.rotulo(array))
        estragada = Grafo(desenha(("p", "PilhaDeInt", (16, []))))
        self.assertTrue(estragada.celulas("capacidade_actual", "=", "16", "damaged:"))

    def test_a_sequence_keeps_each_link_in_its_column_and_marks_what_changed(self):
        lista = Lista([1.5, 2.5, 3.5])
        sequencia = desenho.Sequencia()

        def etapa(titulo, iterador, linha_corrida=None):
            desenhado = desenho.Desenho()
            Leitura.edicao_actual = (None, [])
            desenho.desenha_objeto(desenhado, "lista", "ListaDeDouble", lista, Leitura)
            desenho.desenha_objeto(desenhado, "i", "ListaDeDouble::Iterador", (lista, iterador),
                                   Leitura)
            sequencia.etapa(titulo, desenhado, linha_corrida)

        etapa("before", 2)
        # 2.0 linked in before 2.5, at a new address.
        novo = 0x9000
        lista.memoria.palavras.update({novo + ITEM: 2.0, novo + ANTERIOR: lista.elos[1],
                                       novo + SEGUINTE: lista.elos[2]})
        lista.liga(1, SEGUINTE, novo)
        lista.liga(2, ANTERIOR, novo)
        lista.numero_de_itens = 4
        etapa("after insereAntes", 2)
        # 2.5 taken out, i moved on to 3.5.
        lista.memoria.palavras[novo + SEGUINTE] = lista.elos[3]
        lista.liga(3, ANTERIOR, novo)
        lista.numero_de_itens = 3
        etapa("after remove", 3, "    delete elo;")
        texto = sequencia.dot()
        g = Grafo(texto)
        # Each link's column: the same x in every row it is drawn in.
        colunas = {}
        for no in g.nos:
            palavras = Grafo.rotulo(no)
            if palavras[:1] == ["anterior"]:
                colunas.setdefault(palavras[1], set()).add(round(float(no["pos"].split(",")[0])))
        self.assertEqual({k: len(v) for k, v in colunas.items()},
                         {"elo_inicial": 1, "1.5": 1, "2": 1, "2.5": 1, "3.5": 1, "elo_final": 1})
        self.assertTrue(g.celulas("freed"))
        # What changed is marked: after insereAntes, the new link and its
        # two pointers, 1.5's seguinte, 2.5's anterior and the count; after
        # remove, 2.0's seguinte, 3.5's anterior, the count, the freed link
        # and the moved iterator; nothing else.
        self.assertEqual(texto.count('class="mudou"'), 11)
        self.assertEqual(sorted(g.cor("mediumorchid4")),
                         [("(Iterador)", "", "3.5"), ("1.5", "s", "2"), ("2", "a", "1.5"),
                          ("2", "s", "2.5"), ("2", "s", "3.5"), ("2.5", "a", "2"),
                          ("3.5", "a", "2")])

    def test_a_sequence_marks_a_stacks_new_array(self):
        pilha = [32, [1.0, 2.0], 0x10]
        sequencia = desenho.Sequencia()

        def etapa():
            desenhado = desenho.Desenho()
            desenho.desenha_objeto(desenhado, "pilha", "PilhaDeInt", pilha, Leitura)
            sequencia.etapa("", desenhado)

        etapa()
        pilha[1] = [1.0, 2.0, 3.0]            # a push: one slot changed
        etapa()
        etapa()                               # nothing changed
        pilha[0], pilha[2] = 64, 0x20         # the same items in a new array
        etapa()
        pilha[0], pilha[1], pilha[2] = 32, [], 0x30   # emptied, into a new array
        etapa()
        marcados = []
        for k in range(5):
            g = Grafo(sequencia.dot(apenas=k))
            marcados.append(sorted(" ".join(Grafo.rotulo(n)[:3]) for n in g.nos
                                   if "mudou" in (n.get("class") or "").split()))
        self.assertEqual(marcados[1], ["[4..31] 28 empty", "pilha (PilhaDeInt) capacidade_actual"])
        self.assertEqual(marcados[2], [])
        self.assertEqual(marcados[3], ["[4..63] 60 empty", "pilha (PilhaDeInt) capacidade_actual"])
        self.assertEqual(marcados[4], ["[1..31] 31 empty", "pilha (PilhaDeInt) capacidade_actual"])
        self.assertEqual(sequencia.dot(apenas=1).count("#eabff7"), 2,
                         "the pushed item and the count")
        novo = sequencia.dot(apenas=3)
        self.assertEqual(novo.count("#eabff7"), 3 + 2, "the three items and two fields")

    def test_other_classes_are_not_drawn(self):
        self.assertFalse(desenho.desenha_objeto(desenho.Desenho(), "x", "int", 0, Leitura))


class Film(unittest.TestCase):
    """A film's frames, written as a page and as a moving picture, with a
    fake drawer: each frame's place is its own file's, a call stepped into
    included."""

    def test_arguments(self):
        casos = [
            (["-o", "f.html"], ("f.html", 500, 3, False, [])),
            (["-s", "-o", "f.svg", "-n", "40", "-p", "2", "lista", "i"],
             ("f.svg", 40, 2, True, ["lista", "i"])),
            (["-o", "f.html", "-S"], ("f.html", 500, 3, filme_mod.PROPRIAS, [])),
            (["lista"], None),
            (["-o", "f.html", "-n", "many"], None),
            (["-o", "f.html", "-n", "1"], None),
            (["-o", "f.html", "-p", "0"], None),
        ]
        for palavras, esperado in casos:
            with self.subTest(palavras):
                if esperado is None:
                    with self.assertRaisesRegex(ValueError, "^usage: filma -o FILE.html"):
                        filme_mod.argumentos(palavras)
                else:
                    self.assertEqual(filme_mod.argumentos(palavras), esperado)

    def test_notes(self):
        for saltadas, destino, nota in (
                (1, 30, "the loop over lines 11-14 ran 1 more pass, not shown, then came to line 30"),
                (3, 12, "the loop over lines 11-14 ran 3 more passes, not shown, then came to line 12"),
                (0, 15, "the loop over lines 11-14 ended, then came to line 15"),
                (0, None, "the loop over lines 11-14 ended, then the function returned"),
                (1000, None, "the loop over lines 11-14 ran 1000 more passes, not shown, then the "
                             "function returned"),
                (1001, 30, "the loop over lines 11-14 ran over 1000 more passes, not shown, then "
                           "came to line 30")):
            self.assertEqual(filme_mod.nota_do_laco(saltadas, 11, 14, destino), nota)
        self.assertEqual(filme_mod.nota_do_laco(4, 11, 14, None, terminou=True),
                         "the loop over lines 11-14 ran on from here, 4 more passes, not shown, "
                         "until the program ended")
        self.assertEqual(filme_mod.nota_do_limite(40), "the film's bound, 40 frames: it ends here")

    def test_each_frame_says_its_own_file_and_line(self):
        with tempfile.TemporaryDirectory() as pasta:
            chamado = os.path.join(pasta, "chamado.hpp")
            with open(chamado, "w", encoding="utf-8") as texto:
                texto.write("".join("// line %d\n" % n for n in range(1, 301)))
            linhas = ["int main()\n", "{\n", "    f();\n", "}\n"]
            filme = filme_mod.Filme("main", "/src/main.cpp", 1, linhas)
            lista = Lista([1.5])
            for linha, fonte in ((3, None), (265, chamado), (4, "/src/main.cpp"),
                                 (7, os.path.join(pasta, "unreadable.hpp"))):
                desenhado = desenho.Desenho()
                desenho.desenha_objeto(desenhado, "lista", "ListaDeDouble", lista, Leitura)
                filme.fotograma(linha, desenhado, None, fonte)

            def svg_de(_dot, com_plano=False):
                svg = '<?xml version="1.0"?>\n<svg width="40pt" height="30pt"></svg>'
                # A frame drawn with its layout: a canvas of 40 by 30 points
                # from its corner.
                plano = json.dumps({"bb": "0,0,40,30", "objects": [
                    {"_gvid": 0, "name": "canto_inferior", "pos": "0,0", "width": "0.01",
                     "height": "0.01"}]})
                return (plano, svg) if com_plano else svg

            pagina = filme.html(svg_de)
            self.assertEqual(re.findall(r'data-linha="(\d*)"', pagina), ["3", "265", "4", "7"])
            # Each frame shows its own file's source panel, its line in it.
            self.assertEqual(re.findall(r'data-fonte="(\d+)" hidden><div class="sobre"><p', pagina),
                             ["0", "1", "0", "2"])
            self.assertEqual(re.findall(r'<pre class="fonte" data-fonte="(\d+)"', pagina),
                             ["0", "1", "2"])
            self.assertEqual(re.findall(r'id="f1-l(\d+)"', pagina), ["265"])
            self.assertNotIn('id="f2-', pagina, "nothing of a file that cannot be read")
            self.assertEqual(re.findall(r'<p class="onde">([^<]*)</p>', pagina),
                             ["main.cpp:3: f();", "chamado.hpp:265: // line 265",
                              "main.cpp:4: }", "unreadable.hpp:7: "])
            # The source shown is the function's own, up to its last line filmed.
            self.assertEqual(re.findall(r'id="l(\d+)"', pagina), ["1", "2", "3", "4"])
            animado = filme.svg_animado(svg_de)
            self.assertEqual(re.findall(r'font-size="13">([^<]*)</text>', animado),
                             ["main.cpp:3: f();", "chamado.hpp:265: // line 265",
                              "main.cpp:4: }", "unreadable.hpp:7: "])


class Arguments(unittest.TestCase):

    def test_arguments(self):
        casos = [
            (["-o", "f.svg", "a", "b"], ("f.svg", ["a", "b"], None, False, True)),
            (["a"], (None, ["a"], None, False, True)),
            (["--etapa", "before", "lista", "i"], (None, ["lista", "i"], "before", False, True)),
            (["--sequencia", "-o", "s.svg"], ("s.svg", [], None, True, True)),
            # A file written holds its key unless --sem-legenda, anywhere.
            (["-o", "f.png", "--sem-legenda", "a"], ("f.png", ["a"], None, False, False)),
            (["--sequencia", "--sem-legenda", "-o", "s.svg"], ("s.svg", [], None, True, False)),
        ]
        for palavras, esperado in casos:
            with self.subTest(palavras=palavras):
                self.assertEqual(desenho.argumentos_de_desenha(palavras), esperado)
        # No expression: every object in scope, and the frame.
        self.assertEqual(desenho.argumentos_de_desenha([]), (None, [], None, False, True))
        for palavras, erro in ([["a", "-o"], "-o needs a file"],
                               [["--etapa"], "--etapa needs a title"],
                               [["--sequencia", "a"], desenho.USO],
                               [["--sem-legenda", "a"],
                                "--sem-legenda needs -o FILE: only a file written holds a key"]):
            with self.subTest(palavras=palavras):
                with self.assertRaises(ValueError) as excepcao:
                    desenho.argumentos_de_desenha(palavras)
                self.assertEqual(str(excepcao.exception), erro)
        self.assertTrue(desenho.USO.startswith(
            "usage: desenha [-o FILE.dot|FILE.svg|FILE.png [--sem-legenda]] [EXPRESSION...]"))

    def test_writing_without_dot_puts_the_dot_text_beside(self):
        with tempfile.TemporaryDirectory() as pasta:
            pedido = os.path.join(pasta, "f.svg")
            dito = desenho.escreve_desenho("digraph {}\n", pedido, lambda *_: False)
            self.assertEqual(dito, "desenha: Graphviz's dot was not found (Debian: graphviz); "
                             "wrote %s instead" % os.path.join(pasta, "f.dot"))
            with open(os.path.join(pasta, "f.dot"), encoding="utf-8") as lido:
                self.assertEqual(lido.read(), "digraph {}\n")
            dot = os.path.join(pasta, "g.dot")
            self.assertEqual(desenho.escreve_desenho("x", dot, None), "desenha: wrote " + dot)


class Explanation(unittest.TestCase):
    """What lista_e_pilha_explica says, from frames as a debugger reads them."""

    def setUp(self):
        self.pasta = tempfile.TemporaryDirectory()
        self.meu = os.path.join(self.pasta.name, "meu.cpp")
        with open(self.meu, "w", encoding="utf-8") as fonte:
            fonte.write("int main()\n{\n    return lista.frente() > 0;\n}\n")

    def tearDown(self):
        self.pasta.cleanup()

    def quadros(self):
        Q = explicacao.Quadro
        return [Q("__pthread_kill_implementation", "./nptl/pthread_kill.c", 44),
                Q("__GI___assert_fail", "./assert/assert.c", 103, expressao="not estaVazia()"),
                Q("ListaDeDouble::frente()", "/x/lista_de_double_impl.hpp", 149),
                Q("std::__find_if<...>", "/usr/include/c++/12/bits/stl_algo.h", 100),
                Q("main()", self.meu, 3)]

    def test_the_learners_line_comes_first(self):
        linhas = explicacao.relato(self.quadros(), "SIGABRT", [("*this", "ListaDeDouble of length 0")])
        self.assertEqual(linhas, [
            "%s:3: in main(): return lista.frente() > 0;" % self.meu,
            '  it called ListaDeDouble::frente(), whose check failed: "not estaVazia()" '
            "(lista_de_double_impl.hpp:149)",
            "  that is: frente() needs a list that is not empty, and this list is empty.",
            "  as it was, in ListaDeDouble::frente():",
            "    *this = ListaDeDouble of length 0"])

    def test_an_inner_check_is_named_where_it_stands(self):
        Q = explicacao.Quadro
        linhas = explicacao.relato([
            Q("__assert_fail", None, 0, expressao="elo_anterior->seguinte == elo_seguinte"),
            Q("ListaDeDouble::poe(Elo*, Elo*, double const&)", "/x/lista_de_double_impl.hpp", 345),
            Q("ListaDeDouble::poeAtras(double const&)", "/x/lista_de_double_impl.hpp", 235),
            Q("main()", self.meu, 3)], "SIGABRT", [])
        self.assertEqual(linhas[1], '  it called ListaDeDouble::poeAtras(double const&), which '
                         'called ListaDeDouble::poe(Elo*, Elo*, double const&), whose '
                         'check failed: "elo_anterior->seguinte == elo_seguinte" '
                         '(lista_de_double_impl.hpp:345)')

    def test_a_crash_elsewhere_gives_the_backtrace(self):
        Q = explicacao.Quadro
        linhas = explicacao.relato([Q("f(int*)", self.meu, 2), Q("main()", self.meu, 3)],
                                   "SIGSEGV", [])
        self.assertEqual(linhas[1:], ["  the program received SIGSEGV there; its backtrace:",
                                      "    #0 f(int*) at %s:2" % self.meu,
                                      "    #1 main() at %s:3" % self.meu])

    def test_the_learners_own_check(self):
        Q = explicacao.Quadro
        linhas = explicacao.relato([Q("__assert_fail", None, 0, expressao="x > 0"),
                                    Q("main()", self.meu, 3)], "SIGABRT", [])
        self.assertEqual(linhas[1], '  its own check failed: "x > 0"')

    def test_plain_words(self):
        casos = [
            ("ListaDeDouble::tras() const", "not estaVazia()",
             "tras() needs a list that is not empty, and this list is empty"),
            ("PilhaDeInt::topo()", "not estaVazia()",
             "topo() needs a stack that is not empty, and this stack is empty"),
            ("ListaDeDouble::remove(ListaDeDouble::Iterador const&)", "iterador != fim()",
             "remove() cannot take an iterator at fim(), the position after the last item, "
             "where there is no item"),
            ("ListaDeDouble::IteradorConstante::operator*() const",
             "*this != lista_associada->inicio()",
             "the iterator is at inicio(), before the first item: there is no item there to reach"),
            ("ListaDeDouble::Iterador::operator--()", "*this != lista_associada->inicio()",
             "the iterator is already at inicio(), before the first item, and cannot go back "
             "past it"),
            ("PilhaDeInt::poe(double const&)", "cumpreInvariante() and outra_pilha.cumpreInvariante()",
             contratos.PALAVRAS[(None, None, "cumpreInvariante()")]),
            ("ListaDeDouble::transfereDe(ListaDeDouble&)", "lista_fonte.cumpreInvariante()",
             "the invariant of lista_fonte, passed to transfereDe(), does not hold: its memory is "
             "damaged (an object used after it was destroyed, a write out of bounds, or an "
             "iterator on an item that was removed)"),
            ("ListaDeDouble::frente()", "something else", None),
            ("ListaDeDouble::frente()", "a.b.cumpreInvariante()", None),
        ]
        for funcao, expressao, esperado in casos:
            with self.subTest(funcao=funcao, expressao=expressao):
                self.assertEqual(contratos.em_palavras(funcao, expressao), esperado)


if __name__ == "__main__":
    unittest.main()
