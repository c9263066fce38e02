"""The frame beside the heap and objects by identity, under plain python3
on a fake memory: which rows a frame shows and how (a value, an arrow, not
yet initialised), a link held by a pointer and no list, a link that moves
from one list to another, and when a link gone is called freed; and, on a
fake stepper with frames, filma -s's calls: their loops folded in their own
frame, never past their return, and their callers' frames drawn with the
objects they hold, read in their own frame."""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from test_decisoes import Pausas  # noqa: E402
from test_desenho import Leitor  # noqa: E402
from test_pacote import ANTERIOR, ITEM, SEGUINTE, Lista  # noqa: E402
from lista_e_pilha import desenho, legenda, paleta, passos, quadro, vista  # noqa: E402
from lista_e_pilha.dot import Escritor  # noqa: E402
from lista_e_pilha.filme import Filme  # noqa: E402
from lista_e_pilha.sequencia import Sequencia, apaga, colunas_da_etapa  # noqa: E402


class LeitorComElos(Leitor):
    """The fake reader, with links held by pointers: (Lista, address)."""

    @staticmethod
    def elo(valor):
        lista, endereco = valor
        palavras = lista.memoria.palavras
        if endereco + ANTERIOR not in palavras:
            return endereco, None
        return endereco, (palavras[endereco + ANTERIOR], "%g" % palavras[endereco + ITEM],
                          palavras[endereco + SEGUINTE])


def desenhado(objetos, quadros=()):
    d = desenho.Desenho()
    for expressao, classe, valor in objetos:
        assert desenho.desenha_objeto(d, expressao, classe, valor, LeitorComElos)
    d.quadros.extend(quadros)
    return d


def svg(texto):
    if shutil.which("dot") is None:
        return None
    return subprocess.run(["dot", "-Tsvg"], input=texto, capture_output=True, text=True,
                          check=True).stdout


class Rows(unittest.TestCase):

    def test_each_kind_of_variable_as_a_learner_sees_it(self):
        # (name, class, pointer, declared, argument, address, text), as the
        # adapters give them, innermost block first.
        variaveis = [
            quadro.Variavel("novo_elo", "ListaDeDouble::Elo", True, 12, False, 0x9000, None),
            quadro.Variavel("depois", "ListaDeDouble::Elo", True, 14, False, 0xdead, None),
            quadro.Variavel("contador", "int", False, 9, False, None, "3"),
            quadro.Variavel("contador", "int", False, 5, False, None, "7"),
            quadro.Variavel("media", "double", False, 10, False, None, "2.5"),
            quadro.Variavel("achou", "bool", False, 11, False, None, "false"),
            quadro.Variavel("vazio", "ListaDeDouble::Elo", True, 11, False, 0, None),
            quadro.Variavel("ilegivel", "int", False, 11, False, None, None),
            quadro.Variavel("this", "ListaDeDouble", True, 3, True, 0x500, None),
            quadro.Variavel("item", "double", False, 3, True, None, "2"),
            quadro.Variavel("lista", "ListaDeDouble", False, 4, False, 0x600, None),
            quadro.Variavel("__PRETTY_FUNCTION__", None, False, 3, False, None, '"void f()"'),
        ]
        self.assertEqual(quadro.linhas_do_quadro(variaveis, 13), [
            ("this", quadro.SETA, 0x500, "ListaDeDouble"),
            ("item", quadro.VALOR, "2", "double"),
            ("lista", quadro.SETA, 0x600, "ListaDeDouble"),
            ("contador", quadro.VALOR, "3", "int"),
            ("media", quadro.VALOR, "2.5", "double"),
            ("achou", quadro.VALOR, "false", "bool"),
            ("vazio", quadro.NULO, "nullptr", "ListaDeDouble::Elo"),
            ("ilegivel", quadro.VALOR, "?", "int"),
            ("novo_elo", quadro.SETA, 0x9000, "ListaDeDouble::Elo*"),
            # Declared on a line still to run: its memory is not shown.
            ("depois", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO, "ListaDeDouble::Elo"),
        ])
        # On its own declaration line, before it runs, novo_elo is not
        # drawn as a link, nor named to be drawn.
        self.assertEqual(quadro.linhas_do_quadro(variaveis, 12)[-2][1], quadro.POR_INICIAR)
        self.assertNotIn("novo_elo", vista.a_desenhar(variaveis, 12))
        self.assertEqual(vista.a_desenhar(variaveis, 13), ["*this", "lista", "novo_elo"])
        self.assertNotIn("vazio", vista.a_desenhar(variaveis, 20))

    def test_the_calls_frames_up_to_the_function_filmed(self):
        interna = [quadro.Variavel("novo_elo", "ListaDeDouble::Elo", True, 12, False, 0x9000)]
        chamador = [quadro.Variavel("i", "ListaDeDouble::Iterador", False, 31, False, 0x700),
                    quadro.Variavel("lista", "ListaDeDouble", False, 27, False, 0x600)]
        quadros = [("ListaDeDouble::poe", lambda: interna, 13),
                   ("ListaDeDouble::insereAntes", lambda: [], 269),
                   ("editaUmaLista", lambda: chamador, 31),
                   ("main", lambda: self.fail("read past the function filmed"), 52)]
        self.assertEqual(quadro.quadros_de_fora(quadros, "editaUmaLista()"), [
            ("ListaDeDouble::insereAntes", []),
            # The caller stands on its call: i, declared there, is not yet.
            ("editaUmaLista", [("lista", quadro.SETA, 0x600, "ListaDeDouble"),
                               ("i", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO,
                                "ListaDeDouble::Iterador")])])
        self.assertEqual(quadro.quadros_de_fora(quadros[:2], "editaUmaLista()"), [])
        self.assertTrue(quadro.mesma_funcao("ListaDeDouble::poe(Elo*, Elo*, double const&)",
                                            "ListaDeDouble::poe"))
        self.assertFalse(quadro.mesma_funcao("ListaDeDouble::poeAtras", "ListaDeDouble::poe"))

    def test_delete_is_seen_on_the_line_run(self):
        for linha, esperado in [("    delete elo;", True), ("delete[] itens;", True),
                                ("lista.tiraDaFrente();", False), (None, False),
                                ('std::cout << "delete";', False), ("x = 1; // delete it", False),
                                ("apagado = delete_count;", False)]:
            with self.subTest(linha=linha):
                self.assertEqual(apaga(linha), esperado)


class Drawing(unittest.TestCase):

    def test_a_link_held_by_a_pointer_and_no_list_is_drawn_and_pointed_at(self):
        lista = Lista([1.5, 2.5])
        novo = 0x9000
        lista.poe(novo, 2.0, lista.elos[1], lista.elos[2])
        objetos = [("*this", "ListaDeDouble", lista),
                   ("novo_elo", "ListaDeDouble::Elo", (lista, novo)),
                   ("lixo", "ListaDeDouble::Elo", (lista, 0x7777))]
        linhas = [("this", quadro.SETA, id(lista), "ListaDeDouble"),
                  ("novo_elo", quadro.SETA, novo, "ListaDeDouble::Elo"),
                  ("lixo", quadro.SETA, 0x7777, "ListaDeDouble::Elo"),
                  ("contador", quadro.VALOR, "3", "int"),
                  ("depois", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO, "int"),
                  ("outro", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO, "int")]
        for texto in (desenhado(objetos, [("ListaDeDouble::poe", linhas)]).dot(),
                      self._etapa(objetos, linhas)):
            with self.subTest(texto=texto[:30]):
                # The new link, its item, and its two pointers into the list.
                (no_novo,) = [l.split()[0] for l in texto.splitlines() if ">2</TD>" in l]
                self.assertEqual(len([l for l in texto.splitlines()
                                      if l.strip().startswith(no_novo + ":")]), 2)
                # The frame: its arrows to the list's record and the link,
                # the unreadable pointer said in words, the counter's value.
                (frame,) = [l for l in texto.splitlines() if "ListaDeDouble::poe" in l]
                no_frame = frame.split()[0].strip()
                setas = [l.split("->")[1].split()[0] for l in texto.splitlines()
                         if l.strip().startswith(no_frame + ":")]
                self.assertEqual(len(setas), 2)
                self.assertIn(no_novo, setas)
                self.assertIn(quadro.SEM_ELO, frame)
                self.assertIn(">3<", frame)
                # The locals still to be declared: one row of their names.
                self.assertIn('>not yet initialised:<BR ALIGN="LEFT"/>depois, outro<BR ALIGN="LEFT"/><',
                              frame)
                if svg(texto) is not None:
                    self.assertIn("<svg", svg(texto))

    def test_a_pointer_to_no_readable_link_named_alone_is_said_in_words(self):
        lista = Lista([1.5])
        texto = desenhado([("novo_elo", "ListaDeDouble::Elo", (lista, 0xffffe0f0))]).dot()
        self.assertIn("novo_elo: no readable link at 0xffffe0f0", texto)
        self.assertNotIn("anterior", texto)

    def test_a_link_named_alone_is_pointed_at_by_its_name(self):
        lista = Lista([1.5, 2.5])
        for objetos in ([("novo_elo", "ListaDeDouble::Elo", (lista, lista.elos[1]))],
                        [("lista", "ListaDeDouble", lista),
                         ("novo_elo", "ListaDeDouble::Elo", (lista, lista.elos[1]))]):
            with self.subTest(objetos=len(objetos)):
                texto = desenhado(objetos).dot()
                (elo,) = [l.split()[0] for l in texto.splitlines() if ">1.5</TD>" in l]
                (nome,) = [l.split()[0] for l in texto.splitlines() if '"novo_elo"' in l]
                self.assertIn("%s -> %s [" % (nome, elo), texto)
                self.assertEqual(texto.count(">1.5</TD>"), 1)
                # Alone, its two pointers go to what the drawing does not
                # hold, and say so.
                self.assertEqual(texto.count(quadro.NAO_DESENHADO_ELO), 2 if len(objetos) == 1
                                 else 0)

    @staticmethod
    def _etapa(objetos, linhas):
        sequencia = Sequencia()
        sequencia.etapa("", desenhado(objetos, [("ListaDeDouble::poe", linhas)]))
        return sequencia.dot(apenas=0)

    def test_a_transferred_link_moves_and_nothing_is_freed(self):
        a, b = Lista([1.5, 2.5]), Lista([])
        # b's links elsewhere, so that the two lists share no address.
        b.elos = [0x5000, 0x5100]
        b.poe(0x5000, 0.0, 0, 0x5100)
        b.poe(0x5100, 0.0, 0x5000, 0)
        b.memoria = a.memoria
        b.memoria.palavras.update({0x5000 + ITEM: 0.0, 0x5000 + ANTERIOR: 0,
                                   0x5000 + SEGUINTE: 0x5100, 0x5100 + ITEM: 0.0,
                                   0x5100 + ANTERIOR: 0x5000, 0x5100 + SEGUINTE: 0})
        sequencia = Sequencia()
        etapa = lambda linha=None: sequencia.etapa("", desenhado(  # noqa: E731
            [("a", "ListaDeDouble", a), ("b", "ListaDeDouble", b)]), linha)
        etapa()
        movidos = a.elos[1:3]
        # b.transfereDe(a): a's two links relinked into b.
        p = a.memoria.palavras
        p[a.elos[0] + SEGUINTE], p[a.elos[3] + ANTERIOR] = a.elos[3], a.elos[0]
        p[0x5000 + SEGUINTE], p[movidos[0] + ANTERIOR] = movidos[0], 0x5000
        p[movidos[1] + SEGUINTE], p[0x5100 + ANTERIOR] = 0x5100, movidos[1]
        a.numero_de_itens, b.numero_de_itens = 0, 2
        etapa("    b.transfereDe(a);")
        colunas = colunas_da_etapa(sequencia.etapas, 1)
        self.assertEqual(colunas[id(a)], [a.elos[0], a.elos[3]])
        self.assertEqual(colunas[id(b)], [0x5000] + movidos + [0x5100])
        texto = sequencia.dot(apenas=1)
        self.assertNotIn("freed", texto)
        self.assertNotIn("reachable", texto)
        self.assertEqual(texto.count(">1.5<"), 1)

    def test_a_link_gone_is_freed_only_where_the_delete_was_seen(self):
        for linha, palavras, significado in [
                ("        delete elo;", "freed", legenda.LIBERTADO),
                ("    lista.tiraDaFrente();", "no longer<BR/>reachable", legenda.INALCANCAVEL)]:
            with self.subTest(linha=linha):
                lista = Lista([1.5, 2.5])
                sequencia = Sequencia()
                sequencia.etapa("", desenhado([("lista", "ListaDeDouble", lista)]))
                p = lista.memoria.palavras
                p[lista.elos[0] + SEGUINTE], p[lista.elos[2] + ANTERIOR] = \
                    lista.elos[2], lista.elos[0]
                lista.numero_de_itens = 1
                sequencia.etapa("", desenhado([("lista", "ListaDeDouble", lista)]), linha)
                antes = desenho.significados_da_sequencia(sequencia, sequencia.cena(apenas=0))
                self.assertFalse({legenda.LIBERTADO, legenda.INALCANCAVEL} & antes)
                texto = sequencia.dot(apenas=1)
                self.assertEqual(texto.count(palavras), 1)
                # The key says it, and only what is drawn.
                self.assertEqual({legenda.LIBERTADO, legenda.INALCANCAVEL} &
                                 desenho.significados_da_sequencia(
                                     sequencia, sequencia.cena(apenas=1)),
                                 {significado})
                self.assertEqual(texto.count("freed") + texto.count("reachable"), 1)
                # The link gone is still held by a pointer: drawn, not gone.
                sequencia.etapa("", desenhado([("lista", "ListaDeDouble", lista)]))
                sequencia.etapas[1] = sequencia.etapas[1]._replace(elos=[quadro.EloNomeado(
                    ["elo"], lista.elos[1], (lista.elos[0], "1.5", lista.elos[2]))])
                texto = sequencia.dot(apenas=1)
                self.assertEqual(texto.count("freed") + texto.count("reachable"), 0)
                self.assertEqual(texto.count(">1.5<"), 1)

    def test_the_link_a_delete_names_is_freed_and_stays_so(self):
        lista = Lista([1.5, 2.5])
        tirado = lista.elos[1]
        sequencia = Sequencia()

        def etapa(linha):
            linhas = [("elo_a_tirar", quadro.SETA, tirado, "ListaDeDouble::Elo"),
                      ("outro", quadro.SETA, lista.elos[2], "ListaDeDouble::Elo")]
            sequencia.etapa("", desenhado([("*this", "ListaDeDouble", lista),
                                           ("elo_a_tirar", "ListaDeDouble::Elo", (lista, tirado))],
                                          [("ListaDeDouble::tira", linhas)]), linha)
            return sequencia.dot(apenas=len(sequencia.etapas) - 1)

        self.assertEqual(etapa(None).count(">1.5<"), 1)
        # Unlinked, still held by elo_a_tirar: one box, not gone.
        p = lista.memoria.palavras
        p[lista.elos[0] + SEGUINTE], p[lista.elos[2] + ANTERIOR] = lista.elos[2], lista.elos[0]
        lista.numero_de_itens = 1
        texto = etapa("    elo_a_tirar->seguinte->anterior = elo_a_tirar->anterior;")
        self.assertEqual((texto.count(">1.5<"), texto.count("freed"), texto.count("reachable")),
                         (1, 0, 0))
        # delete elo_a_tirar: that link is freed, whatever its memory holds
        # now, and elo_a_tirar points to the freed box; so on after.
        p[tirado + ITEM] = 4.63557e-310
        for linha in ("    delete elo_a_tirar;", "}"):
            with self.subTest(linha=linha):
                texto = etapa(linha)
                self.assertEqual((texto.count(">1.5<"), texto.count("4.63557e-310"),
                                  texto.count("freed"), texto.count("reachable")), (0, 0, 1, 0))
                (freed,) = [l.split()[0] for l in texto.splitlines() if "freed" in l]
                self.assertEqual(len([l for l in texto.splitlines() if "-> %s " % freed in l]), 1)
        # The address taken again by a list: a live link there again.
        p[lista.elos[0] + SEGUINTE], p[lista.elos[2] + ANTERIOR] = tirado, tirado
        p[tirado + ANTERIOR], p[tirado + SEGUINTE], p[tirado + ITEM] = \
            lista.elos[0], lista.elos[2], 7.0
        lista.numero_de_itens = 2
        texto = etapa("    lista.poeNaFrente(7.0);")
        self.assertEqual((texto.count(">7<"), texto.count("freed")), (1, 0))
        self.assertEqual(sequencia.etapas[-1].libertados, set())



class Const(unittest.TestCase):

    def test_a_row_seen_through_const_says_so_in_its_class(self):
        # (name, class, pointer, declared, argument, address, text, const),
        # as the adapters give them.
        casos = [
            (("this", "ListaDeDouble", True, 3, True, 0x500, None, True),
             ("this", quadro.SETA, 0x500, "const ListaDeDouble")),
            (("this", "ListaDeDouble", True, 3, True, 0x500, None, False),
             ("this", quadro.SETA, 0x500, "ListaDeDouble")),
            (("original", "ListaDeDouble", False, 3, True, 0x600, None, True),
             ("original", quadro.SETA, 0x600, "const ListaDeDouble")),
            (("copia", "ListaDeDouble", False, 4, False, 0x700, None, True),
             ("copia", quadro.SETA, 0x700, "const ListaDeDouble")),
            (("elo", "ListaDeDouble::Elo", True, 4, False, 0x900, None, True),
             ("elo", quadro.SETA, 0x900, "const ListaDeDouble::Elo*")),
            (("nenhum", "ListaDeDouble::Elo", True, 4, False, 0, None, True),
             ("nenhum", quadro.NULO, "nullptr", "const ListaDeDouble::Elo")),
            # A const number is its value: nothing is seen through it.
            (("limite", "double", False, 4, False, None, "2.5", True),
             ("limite", quadro.VALOR, "2.5", "double")),
            # An adapter that gives no constness.
            (("lista", "ListaDeDouble", False, 4, False, 0x600, None),
             ("lista", quadro.SETA, 0x600, "ListaDeDouble")),
        ]
        for variavel, linha in casos:
            with self.subTest(variavel=variavel):
                self.assertEqual(quadro.linhas_do_quadro([variavel], 9), [linha])

    def test_the_frame_marks_a_const_row_beside_its_name(self):
        escritor = Escritor()
        linhas = [("this", quadro.SETA, 0x500, "const ListaDeDouble"),
                  ("lista", quadro.SETA, 0x600, "ListaDeDouble")]
        escritor.alvos = {0x500: "o1", 0x600: "o2"}
        quadro.desenha_quadros(escritor, [("ListaDeDouble::frente() const", linhas)],
                               lambda _nome, endereco: escritor.alvos.get(endereco))
        (registo,) = [l for l in escritor.linhas if "frente" in l]
        self.assertIn('>this<FONT COLOR="gray40" POINT-SIZE="10"> (const)</FONT></TD>', registo)
        self.assertIn(">lista</TD>", registo)

    def test_an_object_seen_through_const_is_titled_so_in_a_drawing_and_a_film(self):
        lista, pilha = Lista([1.5]), [32, [1.0], 0x10]

        class LeitorConst(LeitorComElos):
            constantes = set()

            @classmethod
            def constante(cls, valor):
                return id(valor) in cls.constantes

        casos = [
            # (the names and which see it through const, the title)
            ([("l", True)], "l (const ListaDeDouble)"),
            ([("l", False)], "l (ListaDeDouble)"),
            ([("*this", True), ("l", True)], "*this, l (const ListaDeDouble)"),
            ([("numeros", False), ("lista", True)],
             "numeros (ListaDeDouble), lista (const ListaDeDouble)"),
        ]
        for nomes, titulo in casos:
            with self.subTest(nomes=nomes):
                d = desenho.Desenho()
                for nome, constante in nomes:
                    LeitorConst.constantes = {id(lista), id(pilha)} if constante else set()
                    desenho.desenha_objeto(d, nome, "ListaDeDouble", lista, LeitorConst)
                    desenho.desenha_objeto(d, nome, "PilhaDeInt", pilha, LeitorConst)
                sequencia = Sequencia()
                sequencia.etapa("", d)
                for texto in (d.dot(), sequencia.dot(apenas=0)):
                    self.assertIn("<B>%s</B>" % titulo, texto)
                    self.assertIn(">%s<" % titulo.replace("ListaDeDouble", "PilhaDeInt"), texto)


class Changes(unittest.TestCase):

    ANTES = [("contador", quadro.VALOR, "3", "int"),
             ("soma", quadro.VALOR, "4.5", "double"),
             ("cheia", quadro.VALOR, "false", "bool"),
             ("elo", quadro.SETA, 0x900, "ListaDeDouble::Elo*"),
             ("outro", quadro.SETA, 0x900, "ListaDeDouble::Elo*"),
             ("nenhum", quadro.NULO, "nullptr", "ListaDeDouble::Elo"),
             ("this", quadro.SETA, 0x500, "ListaDeDouble"),
             ("depois", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO, "int"),
             ("i", quadro.VALOR, "7", "int"),
             ("lido", quadro.VALOR, quadro.ILEGIVEL_TEXTO, "int")]

    def test_which_values_changed_since_the_frame_before(self):
        casos = [
            (("contador", quadro.VALOR, "3", "int"), False),        # unchanged
            (("contador", quadro.VALOR, "4", "int"), True),         # a counter counted
            (("soma", quadro.VALOR, "6", "double"), True),
            (("cheia", quadro.VALOR, "true", "bool"), True),
            (("elo", quadro.SETA, 0x900, "ListaDeDouble::Elo*"), False),
            (("elo", quadro.SETA, 0xa00, "ListaDeDouble::Elo*"), True),    # retargeted
            (("outro", quadro.NULO, "nullptr", "ListaDeDouble::Elo"), True),  # now null
            (("nenhum", quadro.SETA, 0x900, "ListaDeDouble::Elo*"), True),    # null no more
            (("this", quadro.SETA, 0x500, "ListaDeDouble"), False),
            # Newly in scope: its declaration just ran, or a row not there
            # before.
            (("depois", quadro.VALOR, "0", "int"), False),
            (("novo", quadro.VALOR, "1", "int"), False),
            # Another variable of the name, of an inner block.
            (("i", quadro.VALOR, "0.5", "double"), False),
            # Unreadable then: nothing known changed.
            (("lido", quadro.VALOR, "2", "int"), False),
        ]
        for linha, mudou in casos:
            with self.subTest(linha=linha):
                self.assertEqual(quadro.mudadas([linha], self.ANTES), {linha[0]} if mudou else set())
        self.assertEqual(quadro.mudadas([casos[1][0]], None), set(), "a frame new in its stage")

    def test_a_for_loop_s_counter_is_alive_on_its_head_run_again(self):
        # i declared on line 36, the frame standing there; x on line 37.
        variaveis = [("i", "int", False, 36, False, None, "1"),
                     ("x", "double", False, 37, False, None, "0")]
        antes = [("i", quadro.VALOR, "0", "int"),
                 ("x", quadro.VALOR, "2.5", "double")]
        por_iniciar = [("i", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO, "int"),
                       ("x", quadro.POR_INICIAR, quadro.POR_INICIAR_TEXTO, "double")]
        vivo = [("i", quadro.VALOR, "1", "int"), por_iniciar[1]]
        casos = [
            ("    for (int i = 0; i != n; ++i) {", antes, vivo),
            ("for (std::size_t i = 0; i < 3; ++i)", antes, vivo),
            # The first pass: the counter not yet initialised before.
            ("    for (int i = 0; i != n; ++i) {", por_iniciar, por_iniciar),
            ("    for (int i = 0; i != n; ++i) {", [], por_iniciar),
            ("    for (int i = 0; i != n; ++i) {", None, por_iniciar),
            # A range-for's variable is another each pass.
            ("    for (double const i : {1.5, 2.5}) f(i);", antes, por_iniciar),
            # Not a for's head.
            ("    int i = 1;", antes, por_iniciar),
            ("    int i = 1; // for (;;)", antes, por_iniciar),
            (None, antes, por_iniciar),
        ]
        for texto, anteriores, esperado in casos:
            with self.subTest(texto=texto, antes=anteriores):
                self.assertEqual(quadro.linhas_do_quadro(variaveis, 36, quadro.vivas_na_cabeca(
                    variaveis, 36, texto, anteriores)), esperado)
        # An iterator declared there, alive the frame before: drawn, its row
        # an arrow, on the loop's head run again; not on its first pass, nor
        # where the line is no for's head.
        variaveis = [("j", "ListaDeDouble::Iterador", False, 36, False, 0x700, None)]
        seta = ("j", quadro.SETA, 0x700, "ListaDeDouble::Iterador")
        cabeca = "    for (auto j = lista.primeiro(); j != lista.fim(); ++j) {"
        vivas = quadro.vivas_na_cabeca(variaveis, 36, cabeca, [seta])
        self.assertEqual(vivas, {"j"})
        self.assertEqual(quadro.linhas_do_quadro(variaveis, 36, vivas), [seta])
        self.assertEqual(vista.a_desenhar(variaveis, 36, vivas), ["j"])
        self.assertEqual(vista.a_desenhar(variaveis, 36), [])
        ainda = quadro.linhas_do_quadro(variaveis, 36)
        for texto, anteriores in ((cabeca, None), (cabeca, ainda), (cabeca, []),
                                  ("    ListaDeDouble::Iterador j = lista.primeiro();", [seta]),
                                  ("    for (auto j : lista) {", [seta]), (None, [seta])):
            with self.subTest(texto=texto, antes=anteriores):
                self.assertEqual(quadro.vivas_na_cabeca(variaveis, 36, texto, anteriores), set())

    def test_a_for_loop_s_counter_counted_is_marked_changed(self):
        sequencia, anteriores = Sequencia(), None
        for contador, linha, texto in (("0", 37, "        total += i;"),
                                       ("1", 36, "    for (int i = 0; i != 3; ++i)")):
            variaveis = [("i", "int", False, 36, False, None, contador)]
            linhas = quadro.linhas_do_quadro(variaveis, linha, quadro.vivas_na_cabeca(
                variaveis, linha, texto, anteriores))
            sequencia.etapa("", desenhado([], [("f()", linhas)]))
            anteriores = linhas
        texto = sequencia.dot(apenas=1)
        self.assertIn(">1</FONT>", texto)
        self.assertNotIn(quadro.POR_INICIAR_TEXTO, texto)
        self.assertIn('BGCOLOR="%s"' % paleta.FUNDO_DA_MUDANCA, texto)

    def test_frames_are_matched_from_the_function_filmed(self):
        main, insere, poe = (("editaUmaLista()", ["e"]), ("ListaDeDouble::insereAntes", ["i"]),
                             ("ListaDeDouble::poe", ["p"]))
        casos = [
            ([main], [main], [["e"]]),
            # A call stepped into: the callee new, its caller the same.
            ([insere, main], [main], [None, ["e"]]),
            ([poe, insere, main], [insere, main], [None, ["i"], ["e"]]),
            # Returned: the caller the same.
            ([main], [poe, insere, main], [["e"]]),
            # Another call at the same depth: a frame of its own.
            ([poe, main], [insere, main], [None, ["e"]]),
            ([main], None, [None]),
        ]
        for agora, antes, esperado in casos:
            with self.subTest(agora=[f for f, _ in agora], antes=antes and [f for f, _ in antes]):
                self.assertEqual(quadro.os_mesmos(agora, antes), esperado)

    def test_a_changed_value_s_cell_is_marked_not_its_frame(self):
        lista = Lista([1.5, 2.5])
        sequencia = Sequencia()

        def etapa(contador, elo):
            linhas = [("contador", quadro.VALOR, contador, "int"),
                      ("elo", quadro.SETA, elo, "ListaDeDouble::Elo*")]
            sequencia.etapa("", desenhado([("lista", "ListaDeDouble", lista),
                                           ("elo", "ListaDeDouble::Elo", (lista, elo))],
                                          [("f()", linhas)]))
            return sequencia.dot(apenas=len(sequencia.etapas) - 1)

        def registo(texto):
            (linha,) = [l for l in texto.splitlines() if "<B>f()</B>" in l]
            return linha

        def seta(texto):
            no = registo(texto).split()[0]
            (linha,) = [l for l in texto.splitlines() if l.strip().startswith(no + ":v1")]
            return linha

        fundo = 'BGCOLOR="%s"' % paleta.FUNDO_DA_MUDANCA
        primeiro = etapa("0", lista.elos[1])
        self.assertNotIn("mudou", registo(primeiro))
        self.assertNotIn(fundo, registo(primeiro))
        # The same again: nothing marked.
        self.assertNotIn("mudou", etapa("0", lista.elos[1]))
        # The counter counted: its cell alone.
        texto = etapa("1", lista.elos[1])
        self.assertEqual(registo(texto).count(fundo), 1)
        self.assertIn('<TD PORT="v0" ALIGN="LEFT" %s>' % fundo, registo(texto))
        self.assertTrue(registo(texto).endswith('class="mudou"];'))
        self.assertNotIn("mudou", seta(texto))
        self.assertIn("color=%s" % paleta.SETA_DO_QUADRO, seta(texto))
        # The pointer retargeted: its cell and its arrow.
        texto = etapa("1", lista.elos[2])
        self.assertIn('<TD PORT="v1" ALIGN="LEFT" %s>' % fundo, registo(texto))
        self.assertNotIn('<TD PORT="v0" ALIGN="LEFT" %s>' % fundo, registo(texto))
        self.assertIn('color=%s' % paleta.MUDANCA, seta(texto))
        self.assertIn('class="mudou", penwidth=1.6', seta(texto))
        if svg(texto) is not None:
            self.assertIn('fill="%s"' % paleta.FUNDO_DA_MUDANCA, svg(texto))
class ComQuadros(Pausas, passos.Passador):
    """A scripted run with frames: passos_, each (file, line, frames) or
    (file, line, frames, True) inside the line, frames the ids of the frames
    from the innermost ("conta#2", "main"), a frame's function its id up
    to "#"; funcoes, each function's (file, lines with code).  The frame
    filmed is the innermost when funcao() is asked; a breakpoint on a line
    of its function's file is hit at every arrival there, in any frame, the
    one where it returns at the first arrival it is gone from."""

    leitura = None

    def __init__(self, passos_, funcoes):
        self.passos, self.k, self.funcoes, self.pausas = passos_, 0, funcoes, []
        self.funcao()

    def _quadros(self):
        return self.passos[self.k][2]

    def funcao(self):
        self.alvo = self._quadros()[0]
        nome = self.alvo.split("#")[0]
        return nome, self.funcoes[nome][0], 1

    def pilha(self):
        return [quadro.split("#")[0] for quadro in self._quadros()]

    def objeto(self, expressao):
        raise ValueError(expressao)

    def no_filmado(self):
        return self._quadros()[0] == self.alvo

    def a_correr(self, vivo=False):
        return self.k < len(self.passos) and (vivo or self.alvo in self._quadros())

    def _avanca(self):
        self.k += 1
        if self.k == len(self.passos):
            return False
        ficheiro, linha, quadros = self.passos[self.k][:3]
        parou = False
        for pausa in self.pausas:
            if (pausa["quadro"] not in quadros and pausa["hits"] == 0) if pausa["linha"] is None \
                    else (ficheiro, linha) == (pausa["ficheiro"], pausa["linha"]):
                pausa["hits"] += 1
                parou = parou or pausa["hits"] > pausa["ignoradas"]
        return parou

    def passo(self, entra):
        fundo = len(self._quadros())
        self._avanca()
        while not entra and self.k < len(self.passos) and len(self._quadros()) > fundo:
            self._avanca()

    def sai(self):
        quadro_ = self._quadros()[0]
        while self.k < len(self.passos) and quadro_ in self._quadros():
            self._avanca()
        return True

    def linhas(self):
        return self.funcoes[self.alvo.split("#")[0]][1]

    def pausa(self, linha, ignoradas=0):
        if linha is None and self._quadros()[-1] == self.alvo:
            return None
        feita = {"linha": linha, "ficheiro": self.funcoes[self.alvo.split("#")[0]][0],
                 "quadro": self.alvo, "ignoradas": ignoradas, "hits": 0}
        self.pausas.append(feita)
        return feita

    def continua(self):
        while self.k < len(self.passos) and not self._avanca():
            pass

    def calado(self):
        return contextlib.nullcontext()


class CallsStepped(unittest.TestCase):
    """filma -s on the fake stepper: main (main.cpp, lines 1-9) calls
    conta (conta.cpp, in main's folder: the program's own)."""

    def setUp(self):
        pasta = tempfile.TemporaryDirectory()
        self.addCleanup(pasta.cleanup)
        self.main, self.conta = (os.path.join(pasta.name, nome) for nome in ("main.cpp", "conta.cpp"))
        for caminho in (self.main, self.conta):
            with open(caminho, "w", encoding="utf-8") as texto:
                texto.write("// line\n" * 40)
        self.funcoes = {"main": (self.main, list(range(1, 10))),
                        "conta": (self.conta, list(range(10, 16)))}

    def filmado(self, passos_):
        execucao = ComQuadros(passos_, self.funcoes)
        filme = Filme("main", self.main, 1, ["// line\n"] * 40)
        passos.grava(execucao, filme, 500, 3, True, [], True)
        return [(linha, nota) for _, linha, nota in filme.fotogramas], \
            [ficheiro for ficheiro, _, _ in filme.fotogramas], execucao

    def main_(self, *linhas, dentro=False, fora=()):
        return [(self.main, linha, ("main",) + fora) + ((True,) if dentro else ())
                for linha in linhas]

    def conta_(self, chamada, *linhas, fora=()):
        return [(self.conta, linha, ("conta#%d" % chamada, "main") + fora) for linha in linhas]

    def test_a_calls_loop_is_folded_and_the_film_goes_on_in_its_caller(self):
        # Line 2 calls conta, whose loop over 12-13 runs twice; line 3
        # calls it again, its loop six times, then its return at 14.
        passos_ = self.main_(1, 2) + self.conta_(1, 11, *([12, 13] * 2), 14) + \
            self.main_(2, dentro=True) + self.main_(3) + \
            self.conta_(2, 11, *([12, 13] * 6), 14) + self.main_(3, dentro=True) + self.main_(4, 5)
        fotogramas, ficheiros, execucao = self.filmado(passos_)
        self.assertEqual(fotogramas, [
            (1, None), (2, None), (11, None), (12, None), (13, None), (12, None), (13, None),
            (14, None), (3, None),
            # The second call's passes are its own: three shown, then the
            # loop runs on to its exit, in conta.
            (11, None), (12, None), (13, None), (12, None), (13, None), (12, None), (13, None),
            (14, "the loop over lines 12-13 ran 3 more passes, not shown, then came to line 14"),
            (4, None), (5, None)])
        self.assertEqual(ficheiros, [self.main] * 2 + [self.conta] * 6 + [self.main] +
                         [self.conta] * 8 + [self.main] * 2)
        self.assertEqual(execucao.pausas, [], "the fold's breakpoints deleted")
        self.assertEqual(execucao.alvo, "main", "the frame filmed is main's again")

    def test_a_return_inside_a_calls_loop_stops_the_fold_there(self):
        # for (...) if (...) return k; over lines 12-13 of conta, the return
        # on line 13, a line of the loop, taken on the sixth pass; main's
        # line 2 runs on to line 3.
        passos_ = self.main_(1, 2) + self.conta_(1, 11, *([12, 13] * 6)) + \
            self.main_(2, dentro=True) + self.main_(3, 4)
        fotogramas, ficheiros, execucao = self.filmado(passos_)
        self.assertEqual(fotogramas, [
            (1, None), (2, None), (11, None), (12, None), (13, None), (12, None), (13, None),
            (12, None), (13, None),
            (3, "the loop over lines 12-13 ran 3 more passes, not shown, then the function "
                "returned"),
            (4, None)])
        self.assertEqual(ficheiros[-2:], [self.main] * 2)
        self.assertEqual(execucao.pausas, [], "the return's breakpoint deleted")
        # Returned into main's last line: main returns too, and the film
        # ends in main's caller, the note on its last frame.
        fora = ("_start",)
        passos_ = self.main_(1, 2, fora=fora) + self.conta_(1, 11, *([12, 13] * 6), fora=fora) + \
            self.main_(2, dentro=True, fora=fora) + [(self.main, 30, fora)]
        fotogramas, ficheiros, execucao = self.filmado(passos_)
        self.assertEqual(fotogramas[-1], (30, "the loop over lines 12-13 ran 3 more passes, not "
                                              "shown, then the function returned"))
        self.assertEqual(execucao.k, len(passos_) - 1, "stopped in main's caller")
        self.assertEqual(execucao.pausas, [])

    def test_passes_counted_on_a_line_every_pass_runs(self):
        # for (...) if (...) ++vezes; over lines 12-13, built so that line
        # 12 stands again after the branch's line 13 (the if's join, as
        # clang builds it), the loop's step at no line of its own: folded
        # at that join, the passes are counted on line 12, not on the
        # branch, which the passes after it do not take.
        passos_ = self.main_(1, 2) + self.conta_(1, 11, 12, 12, 12, 13, 12, 12, 12, 12, 12, 14) + \
            self.main_(2, dentro=True) + self.main_(3)
        fotogramas, _, _ = self.filmado(passos_)
        self.assertEqual(fotogramas[-3:], [
            (13, None),
            (14, "the loop over lines 12-13 ran 4 more passes, not shown, then came to line 14"),
            (3, None)])

    def test_a_program_that_ends_inside_a_calls_loop(self):
        passos_ = self.main_(1, 2) + self.conta_(1, 11, *([12, 13] * 6))
        fotogramas, _, execucao = self.filmado(passos_)
        self.assertEqual(fotogramas[-1], (12, "the loop over lines 12-13 ran on from here, 3 more "
                                              "passes, not shown, until the program ended"))
        self.assertEqual(execucao.pausas, [])


def lista_em(base, itens):
    """A Lista of itens whose links are at base on."""
    lista = Lista(itens)
    palavras = lista.memoria.palavras
    movidos = {elo: base + elo - lista.elos[0] for elo in lista.elos}
    lista.memoria.palavras = {movidos[e] + campo: (movidos.get(v, v) if campo else v)
                              for e in lista.elos for campo in (ITEM, ANTERIOR, SEGUINTE)
                              for v in [palavras[e + campo]]}
    lista.elos = [movidos[e] for e in lista.elos]
    return lista


class LeitorDeQuadros(LeitorComElos):
    """The fake reader with frames: quadros, as vista.Leitor reads them;
    an iterator is a (Lista, link, its own address) triple."""

    def __init__(self, quadros_):
        self.lidos = quadros_

    def quadros(self):
        return iter(self.lidos)

    def funcao(self):
        return self.lidos[0][0]

    @staticmethod
    def do_iterador(iterador):
        lista, elo, _ = iterador
        return lista, id(lista), elo

    @staticmethod
    def endereco(valor):
        return valor[2] if isinstance(valor, tuple) else id(valor)


class CallersFrames(unittest.TestCase):

    def test_a_callers_objects_are_read_in_its_frame_one_box_for_what_two_share(self):
        lista, poucos = lista_em(0x1000, [0.5, 1.5, 2.5]), lista_em(0x5000, [9.5])
        # conta's i on 0.5, main's own i (another iterator) on 2.5.
        i_de_conta, i_de_main = (lista, lista.elos[1], 0x7100), (lista, lista.elos[3], 0x7200)
        # (name, class, pointer, declared, argument, address, text, const,
        # value)
        conta = [("i", "ListaDeDouble::IteradorConstante", False, 22, False, 0x7100, None,
                  False, i_de_conta),
                 ("vezes", "int", False, 21, False, None, "0", False, None),
                 ("lista", "ListaDeDouble", False, 19, True, id(lista), None, True, lista)]
        main = [("poucos", "ListaDeDouble", False, 45, False, id(poucos), None, False, poucos),
                ("lista", "ListaDeDouble", False, 47, False, id(lista), None, False, lista),
                ("i", "ListaDeDouble::IteradorConstante", False, 50, False, 0x7200, None,
                 False, i_de_main),
                ("vezes", "int", False, 51, False, None, "32767", False, None)]
        leitor = LeitorDeQuadros([("conta(ListaDeDouble const&, double)", lambda: conta, 23),
                                  ("main()", lambda: main, 51), ("_start", lambda: [], None)])

        class Chamada(passos.Passador):
            leitura = leitor

            @staticmethod
            def variaveis():
                return conta

            @staticmethod
            def objeto(expressao):
                # The selected frame's (conta's) names only.
                valores = {"lista": ("ListaDeDouble", lista),
                           "i": ("ListaDeDouble::IteradorConstante", i_de_conta)}
                if expressao not in valores:
                    raise ValueError(expressao)
                return valores[expressao]

            @staticmethod
            def no_filmado():
                return False

        feito = passos.desenho_do_quadro(Chamada(), 23, [], None, "main")
        self.assertEqual([(d.rotulos, d.chave) for _, d in feito.objetos],
                         [(["lista"], id(lista)), (["poucos"], id(poucos))])
        self.assertEqual([(r, e) for r, _, _, e in feito.iteradores],
                         [("i", lista.elos[1]), ("i in main", lista.elos[3])])
        self.assertEqual([nome for nome, _ in feito.quadros],
                         ["conta(ListaDeDouble const&, double)", "main()"])
        # main stands on line 51, where vezes is declared: not yet.
        self.assertEqual(feito.quadros[1][1][-1][1], quadro.POR_INICIAR)
        sequencia = Sequencia()
        sequencia.etapa("", feito)
        for texto in (sequencia.dot(apenas=0), feito.dot()):
            with self.subTest(texto=texto[:20]):
                linhas = texto.splitlines()
                self.assertEqual(texto.count(">lista (ListaDeDouble)<"), 1)
                self.assertEqual(texto.count(">poucos (ListaDeDouble)<"), 1)

                def no(parte):
                    (achado,) = [l.split()[0] for l in linhas if parte in l]
                    return achado

                def setas(funcao):
                    # Each row's arrow, by its port (v + the row's index).
                    origem = no(">%s<" % funcao)
                    return {l.split(":")[1]: l.split("->")[1].split()[0]
                            for l in linhas if l.strip().startswith(origem + ":")}
                de_conta, de_main = setas("conta(...)"), setas("main()")
                registo_de_lista, registo_de_poucos = no(">lista (ListaDeDouble)<"), \
                    no(">poucos (ListaDeDouble)<")
                # conta's rows: lista, x... in their order (arguments first).
                self.assertEqual(de_conta, {"v0": registo_de_lista,
                                            "v2": no('label="i (IteradorConstante)"')})
                self.assertEqual(de_main, {"v0": registo_de_poucos,
                                           # The same box as conta's lista.
                                           "v1": registo_de_lista,
                                           # main's own iterator, not conta's.
                                           "v2": no('label="i in main (IteradorConstante)"')})
                if svg(texto) is not None:
                    self.assertIn("<svg", svg(texto))
        # main's i unread: its row says it is not drawn, and never points
        # to conta's i, of the same name.
        main[2] = main[2][:8] + (None,)
        texto = passos.desenho_do_quadro(Chamada(), 23, [], None, "main").dot()
        (registo,) = [l for l in texto.splitlines() if ">main()<" in l]
        self.assertIn(quadro.NAO_DESENHADO % "ListaDeDouble::IteradorConstante", registo)
        self.assertEqual(len([l for l in texto.splitlines()
                              if l.strip().startswith(registo.split()[0] + ":")]), 2)


class Titulos(unittest.TestCase):

    def test_a_frame_is_titled_by_its_function_its_parameters_its_rows(self):
        for funcao, titulo in (
                ("ListaDeDouble::insereAntes(ListaDeDouble::Iterador const&, double const&)",
                 "ListaDeDouble::insereAntes(...)"),
                ("contaETransfere()", "contaETransfere()"),
                ("ListaDeDouble::frente() const", "ListaDeDouble::frente() const"),
                ("ListaDeDouble::primeiraOcorrenciaDe(double const&) const",
                 "ListaDeDouble::primeiraOcorrenciaDe(...) const"),
                ("main", "main")):
            with self.subTest(funcao=funcao):
                self.assertEqual(quadro.titulo_do_quadro(funcao), titulo)


if __name__ == "__main__":
    unittest.main()
