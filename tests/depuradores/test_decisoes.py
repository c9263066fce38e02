"""What both debuggers show, answer and film, decided once by the package
and checked here on a fake debugger: the objects read through a fake
Objeto over a fake memory, the program stepped by a fake Passador over a
scripted run.  gdb's and lldb's adapters only read and step, so a scenario
that passes here gives the same answer under both."""

import contextlib
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "debug"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lista_e_pilha import comandos, consultas, paleta, passos, vista  # noqa: E402
from lista_e_pilha.desenho import Desenho, desenha_objeto  # noqa: E402
from lista_e_pilha.cadeia import LIMITE_DE_ELOS, Percurso  # noqa: E402
from lista_e_pilha.filme import CONTADAS, Filme  # noqa: E402
from lista_e_pilha.memoria import Danificado  # noqa: E402
from test_pacote import ANTERIOR, ITEM, SEGUINTE, Lista, MemoriaFalsa  # noqa: E402

OFFSETS = {"item": ITEM, "anterior": ANTERIOR, "seguinte": SEGUINTE}


class ObjetoFalso(vista.Objeto):
    """A list, an iterator or a stack as members (a dict) over a fake
    memory; funcoes the frames' functions, innermost first, each a name
    (a frame whose this is the object) or (name, the address its this
    holds[, its other arguments]), an argument (name, class[, the address
    it holds or refers to, else the object's own])."""

    def __init__(self, membros, memoria, funcoes=(), limite=200,
                 apontados=None, constante=False):
        self.membros, self._memoria = membros, memoria
        self._funcoes = list(funcoes)
        self.limite, self.apontados, self._constante = limite, apontados or {}, constante

    def numero(self, nome, com_sinal=False):
        if nome not in self.membros:
            raise Danificado("unreadable %s" % nome)
        return self.membros[nome]

    def apontado(self, nome):
        if nome not in self.apontados:
            raise Danificado("unreadable %s" % nome)
        return self.apontados[nome]

    def endereco(self):
        return id(self)

    def memoria(self):
        return self._memoria

    def constante(self):
        return self._constante

    def deslocamento(self, campo):
        return OFFSETS[campo]

    def chave_da_classe(self):
        return "falso"

    def le_capacidade_inicial(self):
        return 32

    def cru(self, nome):
        return hex(self.membros[nome]) if nome in self.membros else None

    def quadros(self):
        for funcao in self._funcoes:
            nome, este, *argumentos = (funcao, self.endereco()) if isinstance(funcao, str) else funcao
            variaveis = [("this", "ListaDeDouble", True, None, True, este)] + [
                (a[0], a[1], False, None, True, a[2] if len(a) > 2 else self.endereco(), None)
                for a in (argumentos[0] if argumentos else ())]
            yield nome, lambda variaveis=variaveis: variaveis, None


def lista(itens, **opcoes):
    """An ObjetoFalso of a healthy list of itens, and its Lista."""
    feita = Lista(itens)
    return ObjetoFalso({"numero_de_itens": feita.numero_de_itens, "elo_inicial": feita.elos[0],
                        "elo_final": feita.elos[-1]}, feita.memoria, **opcoes), feita


def iterador(da_lista, elo, **opcoes):
    return ObjetoFalso({"lista_associada": 0xA000, "elo_do_item_referenciado": elo},
                       da_lista.memoria(), apontados={"lista_associada": da_lista}, **opcoes)


def pilha(itens, capacidade=32, **opcoes):
    memoria = MemoriaFalsa()
    for k, item in enumerate(itens):
        memoria.palavras[0x8000 + 8 * k] = item
    return ObjetoFalso({"capacidade_actual": capacidade, "numero_de_itens": len(itens),
                        "itens": 0x8000}, memoria, **opcoes)


class Views(unittest.TestCase):

    def test_the_bound_of_a_display(self):
        for pedido, esperado in ((None, LIMITE_DE_ELOS), (0, LIMITE_DE_ELOS),
                                 (-1, LIMITE_DE_ELOS), (50, 50),
                                 (10 * LIMITE_DE_ELOS, LIMITE_DE_ELOS)):
            with self.subTest(pedido=pedido):
                self.assertEqual(vista.limite(pedido), esperado)

    def test_children_within_the_bound_and_one_that_says_how_many_follow(self):
        """Lists and stacks alike: the state, the raw members, at most the
        bound of items, then one more."""
        primeiros = ["[state]", "numero_de_itens", "elo_inicial", "elo_final"]
        for quantos, ate, nomes in (
                (3, 200, ["[0]", "[1]", "[2]"]),
                (0, 200, []),
                (5, 2, ["[0]", "[1]", "[3 more items, not checked past 2 links]"])):
            with self.subTest(quantos=quantos, ate=ate):
                objeto, feita = lista([float(k) for k in range(quantos)])
                mostrada = vista.VistaDaLista(objeto, ate)
                self.assertEqual(mostrada.texto, "ListaDeDouble of length %d" % quantos)
                filhos = [mostrada.filhos.filho(k) for k in range(len(mostrada.filhos))]
                self.assertEqual([f[0] for f in filhos], primeiros + nomes)
                self.assertEqual([f[1:] for f in filhos[:4]], [("estado", "sound")] + [
                    ("membro", nome) for nome in primeiros[1:]])
                for k, (_, tipo, dado) in enumerate(filhos[4:]):
                    if k < ate:
                        self.assertEqual((tipo, dado), ("item", feita.elos[k + 1] + ITEM))
                    else:
                        self.assertEqual((tipo, dado), ("mais", quantos - ate))
        mostrada = vista.VistaDaPilha(pilha([float(k) for k in range(300)], 512), 200)
        self.assertEqual(mostrada.texto, "PilhaDeInt of height 300, capacity 512")
        self.assertEqual(len(mostrada.filhos), 205)
        self.assertEqual(mostrada.filhos.filho(204), ("[100 more items]", "mais", 100))
        self.assertEqual(mostrada.filhos.filho(203), ("[199]", "item", 0x8000 + 8 * 199))
        self.assertEqual([mostrada.filhos.nome(k) for k in range(4)],
                         ["[state]", "capacidade_actual", "itens", "numero_de_itens"])
        for nome, indice in (("[100 more items]", 204), ("[200]", -1), ("[7]", 11),
                             ("[state]", 0), ("itens", 2), ("[07]", -1), ("x", -1)):
            self.assertEqual(mostrada.filhos.indice(nome), indice, nome)

    def test_a_list_walked_only_to_the_bound(self):
        objeto, feita = lista([float(k) for k in range(1000)])
        feita.liga(900, SEGUINTE, 0)
        self.assertEqual(vista.VistaDaLista(objeto, 200).texto, "ListaDeDouble of length 1000")
        self.assertTrue(vista.VistaDaLista(objeto, 1000).texto.startswith(
            "ListaDeDouble (damaged: null link after 900 items) {numero_de_itens = 0x3e8, "))

    def test_damage_by_where_the_program_stands(self):
        """The rule: an edit only inside a non-const member of the object's
        class running on it (its this), not past a failed assert's report;
        damage everywhere else."""
        dano = "damaged: elo_final after 1 items, not 4"
        edicao = "invariant not holding inside %s, as during an edit: elo_final after 1 items, not 4"
        casos = [
            ([], dano),
            (["ListaDeDouble::poe(double const&)", "main()"], edicao % "ListaDeDouble::poe"),
            # Another list's member, a const member, an iterator's, a stack's.
            ([("ListaDeDouble::poe(double const&)", 0x5000), "main()"], dano),
            (["ListaDeDouble::frente() const", "main()"], dano),
            (["ListaDeDouble::Iterador::operator++()", "main()"], dano),
            (["PilhaDeInt::poe(double const&)", "main()"], dano),
            # A const query inside an edit; an edit of another list inside
            # one of this list's.
            (["ListaDeDouble::cumpreInvariante() const", "ListaDeDouble::poeAtras(double const&)"],
             edicao % "ListaDeDouble::poeAtras"),
            ([("ListaDeDouble::poe(double const&)", 0x5000),
              "ListaDeDouble::transfereDe(ListaDeDouble&)"], edicao % "ListaDeDouble::transfereDe"),
            # The program ending in a failed check: what is left is damage.
            (["abort", "__GI___assert_fail", "ListaDeDouble::poe(double const&)", "main()"], dano),
            (["_wassert", "ListaDeDouble::poe(double const&)"], dano),
        ]
        for funcoes, esperado in casos:
            with self.subTest(funcoes=funcoes):
                objeto, _ = lista([1.5], funcoes=funcoes)
                objeto.membros["numero_de_itens"] = 4
                mostrada = vista.VistaDaLista(objeto, 200)
                self.assertFalse(mostrada.sa)
                estado = mostrada.filhos.filho(0)[2]
                self.assertTrue(estado == esperado or estado.startswith(
                    "edit in progress: %s on *this: " % esperado.split()[4].rstrip(",")), estado)
                self.assertTrue(mostrada.texto.startswith("ListaDeDouble (%s) {numero_de_itens = 0x4, "
                                                          % esperado), mostrada.texto)
        damaged = vista.VistaDaPilha(pilha([], 16, funcoes=["PilhaDeInt::tira()"]), 200)
        self.assertEqual(damaged.texto, "PilhaDeInt (invariant not holding inside PilhaDeInt::tira, "
                         "as during an edit: capacidade_actual below 32) "
                         "{capacidade_actual = 0x10, itens = 0x8000, numero_de_itens = 0x0}")

    def test_an_edit_through_a_reference_argument(self):
        """A non-const member of the object's class edits its *this and
        what its non-const reference parameters of that class refer to
        (transfereDe's lista_fonte, trocaCom's other), as the debugger names
        the function; not what a const reference, a value or a reference of
        another class refers to, nor in a const member or an iterator's, nor
        past a failed assert's report."""
        lista_ = "ListaDeDouble"
        dano = "damaged: elo_final after 1 items, not 4"
        edicao = "invariant not holding inside %s, as during an edit: elo_final after 1 items, not 4"
        transfere = "ListaDeDouble::transfereDe(ListaDeDouble&)"
        casos = [
            # Its *this, another list's transfer from it, an exchange with it
            # (each debugger's spelling), the argument's own frame below.
            ([(transfere, 0x5000, [("lista_fonte", lista_, 0x6000)])], dano),
            ([(transfere, 0x5000, [("lista_fonte", lista_)]), "main()"],
             edicao % "ListaDeDouble::transfereDe"),
            ([("ListaDeDouble::trocaCom(ListaDeDouble &)", 0x5000, [("outra_lista", lista_)])],
             edicao % "ListaDeDouble::trocaCom"),
            ([("std::swap<ListaDeDouble::Elo*>(ListaDeDouble::Elo*&, ListaDeDouble::Elo*&)", 0),
              ("ListaDeDouble::trocaCom(ListaDeDouble&)", 0x5000, [("outra_lista", lista_)]),
              ("ListaDeDouble::operator=(ListaDeDouble)", 0x5000, [("copia_de_modelo", lista_)])],
             edicao % "ListaDeDouble::trocaCom"),
            ([(transfere, 0x5000, [("lista_fonte", lista_)]),
              ("ListaDeDouble::operator+=(ListaDeDouble)", 0x5000, [("lista_fonte", lista_)])],
             edicao % "ListaDeDouble::transfereDe"),
            # A value, a const reference in either spelling, a reference
            # elsewhere in the list of parameters, of another class.
            ([("ListaDeDouble::operator+=(ListaDeDouble)", 0x5000, [("lista_fonte", lista_)])],
             dano),
            ([("ListaDeDouble::ListaDeDouble(ListaDeDouble const&)", 0x5000, [("original", lista_)])],
             dano),
            ([("ListaDeDouble::ListaDeDouble(const ListaDeDouble &)", 0x5000, [("original", lista_)])],
             dano),
            ([("ListaDeDouble::junta(ListaDeDouble const&, ListaDeDouble&)", 0x5000,
               [("modelo", lista_), ("destino", lista_, 0x6000)])], dano),
            ([("ListaDeDouble::junta(ListaDeDouble const&, ListaDeDouble&)", 0x5000,
               [("modelo", lista_, 0x6000), ("destino", lista_)])], edicao % "ListaDeDouble::junta"),
            ([("ListaDeDouble::mede(PilhaDeInt&)", 0x5000, [("pilha", "PilhaDeInt")])], dano),
            ([("ListaDeDouble::trocaCom(ListaDeDouble*&)", 0x5000, [("outra", lista_)])], dano),
            # A const member, an iterator's, another class's, past an assert.
            ([("ListaDeDouble::copiaPara(ListaDeDouble&) const", 0x5000, [("destino", lista_)])],
             dano),
            ([("ListaDeDouble::Iterador::Iterador(ListaDeDouble&)", 0x5000,
               [("lista_a_associar", lista_)])], dano),
            ([("PilhaDeInt::trocaCom(PilhaDeInt&)", 0x5000, [("outra_pilha", lista_)])], dano),
            ([("abort", 0), ("__GI___assert_fail", 0),
              (transfere, 0x5000, [("lista_fonte", lista_)]), "main()"], dano),
        ]
        for funcoes, esperado in casos:
            with self.subTest(funcoes=funcoes):
                objeto, _ = lista([1.5], funcoes=funcoes)
                objeto.membros["numero_de_itens"] = 4
                self.assertTrue(vista.VistaDaLista(objeto, 200).texto.startswith(
                    "ListaDeDouble (%s) {numero_de_itens = 0x4, " % esperado))
        # The stack: the other of its exchange; a const reference is not.
        capacidade = "capacidade_actual below 32"
        for funcoes, esperado in (
                ([("PilhaDeInt::trocaCom(PilhaDeInt&)", 0x5000, [("outra_pilha", "PilhaDeInt")])],
                 "invariant not holding inside PilhaDeInt::trocaCom, as during an edit: "),
                ([("PilhaDeInt::PilhaDeInt(PilhaDeInt const&)", 0x5000,
                   [("original", "PilhaDeInt")])], "damaged: "),
                ([("ListaDeDouble::trocaCom(ListaDeDouble&)", 0x5000,
                   [("outra_lista", "ListaDeDouble")])], "damaged: ")):
            with self.subTest(funcoes=funcoes):
                objeto = pilha([], 16, funcoes=funcoes)
                self.assertEqual(vista.VistaDaPilha(objeto, 200).texto, "PilhaDeInt (%s%s) {"
                                 "capacidade_actual = 0x10, itens = 0x8000, numero_de_itens = 0x0}"
                                 % (esperado, capacidade))
                # And its drawing says the same, in the edit's colour or
                # the damage's.
                desenhado = Desenho()
                leitor = vista.Leitor(lambda valor: valor, objeto.quadros)
                desenha_objeto(desenhado, "outra_pilha", "PilhaDeInt", objeto, leitor)
                texto = desenhado.dot()
                self.assertIn(esperado + capacidade, texto)
                editada = "edit" in esperado
                self.assertEqual((paleta.EDICAO in texto, paleta.DANO in texto),
                                 (editada, not editada))

    def test_a_damaged_object_keeps_the_children_a_debugger_listed(self):
        """A debugger that keeps the children it listed, matched by their
        place, finds the same names at the same places in every state: the
        state first, its words naming the damage or the edit (the member,
        the object), the raw members, then the items the walk checked."""
        fora = "damaged: elo_final after 3 items, not 7"
        for funcoes, estado in (
                ([], fora),
                (["ListaDeDouble::poe(double const&)", "main()"],
                 "edit in progress: ListaDeDouble::poe on *this: elo_final after 3 items, not 7"),
                ([("ListaDeDouble::transfereDe(ListaDeDouble&)", 0x5000, [("lista_fonte",
                                                                            "ListaDeDouble")])],
                 "edit in progress: ListaDeDouble::transfereDe on lista_fonte: "
                 "elo_final after 3 items, not 7"),
                (["PilhaDeInt::poe(double const&)", "main()"], fora)):
            with self.subTest(funcoes=funcoes):
                objeto, feita = lista([1.5, 2.5, 3.5], funcoes=funcoes)
                objeto.membros["numero_de_itens"] = 7
                filhos = vista.VistaDaLista(objeto, 200).filhos
                self.assertEqual([filhos.filho(k) for k in range(len(filhos))], [
                    ("[state]", "estado", estado), ("numero_de_itens", "membro", "numero_de_itens"),
                    ("elo_inicial", "membro", "elo_inicial"), ("elo_final", "membro", "elo_final")] + [
                        ("[%d]" % k, "item", elo + ITEM) for k, elo in enumerate(feita.elos[1:4])])
        sem_conta = lista([1.5])[0]
        del sem_conta.membros["numero_de_itens"]
        self.assertEqual(len(vista.VistaDaLista(sem_conta, 200).filhos), 4)
        for membros, enderecos, estado in (
                ({"capacidade_actual": 16, "numero_de_itens": 3}, [0x8000, 0x8008, 0x8010],
                 "damaged: capacidade_actual below 32"),
                ({"numero_de_itens": 40}, [0x8000 + 8 * k for k in range(32)],
                 "damaged: numero_de_itens outside 0 to capacidade_actual"),
                ({"itens": 0, "numero_de_itens": 2}, [], "damaged: null itens")):
            with self.subTest(membros=membros):
                objeto = pilha([1.0, 2.0, 3.0])
                objeto.membros.update(membros)
                filhos = vista.VistaDaPilha(objeto, 200).filhos
                self.assertEqual(filhos.filho(0), ("[state]", "estado", estado))
                self.assertEqual([filhos.filho(k)[2] for k in range(4, len(filhos))], enderecos)
        dentro = vista.VistaDaPilha(pilha([1.0], 16, funcoes=["PilhaDeInt::tira()"]), 200)
        self.assertEqual(dentro.filhos.filho(0)[2], "edit in progress: PilhaDeInt::tira on *this: "
                         "capacidade_actual below 32")

    def test_not_yet_constructed(self):
        """A local whose declaration the stop has not reached (a later line
        of its block, or its own line in the innermost frame) is not yet
        constructed, not damaged; one declared before, or in an outer frame
        standing on its line (a constructor's caller), is judged as any."""
        for linha_da_paragem, interior, esperado in (
                (10, True, "not yet constructed"), (20, True, "not yet constructed"),
                (20, False, "damaged: null sentinel"), (30, True, "damaged: null sentinel")):
            with self.subTest(linha=linha_da_paragem, interior=interior):
                objeto, _ = lista([])
                objeto.membros.update(elo_inicial=0, elo_final=0)
                local = [("lista", "ListaDeDouble", False, 20, False, objeto.endereco())]
                quadros = [("main()", lambda: local, linha_da_paragem)]
                if not interior:
                    quadros.insert(0, ("outra()", lambda: [], 5))
                objeto.quadros = lambda quadros=quadros: iter(quadros)
                mostrada = vista.VistaDaLista(objeto, 200)
                self.assertEqual(mostrada.filhos.filho(0)[2], esperado)
                self.assertEqual(len(mostrada.filhos), 4)
                if esperado == "not yet constructed":
                    self.assertEqual(mostrada.texto, "ListaDeDouble (not yet constructed)")
        objeto = pilha([])
        objeto.membros["capacidade_actual"] = 0
        objeto.quadros = lambda: iter([("main()", lambda: [
            ("p", "PilhaDeInt", False, 12, False, objeto.endereco())], 11)])
        self.assertEqual(vista.VistaDaPilha(objeto, 200).texto, "PilhaDeInt (not yet constructed)")
        da_lista, _ = lista([1.5])
        garbage = iterador(da_lista, 0x1100)
        garbage.membros["lista_associada"] = 0
        garbage.quadros = lambda: iter([("main()", lambda: [
            ("i", "ListaDeDouble::Iterador", False, 12, False, garbage.endereco())], 11)])
        self.assertEqual(vista.resumo_do_iterador(garbage, "ListaDeDouble::Iterador", 200),
                         "Iterador (not yet constructed)")
        for texto, estado in (("sound", True), ("sound check", False), ("not yet constructed", True),
                              ("damaged: a cycle after 2 items", True), ("edit in progress: x", True),
                              ("sound (note: item 1 cannot be read)", True), ("damaged", False)):
            self.assertEqual(vista.e_estado(texto), estado, texto)

    def test_not_yet_constructed_in_a_drawing(self):
        """desenha says it too, of a list and of a stack, never damaged; a
        damaged one declared before the stop stays damaged."""
        for linha, esperado in ((10, "not yet constructed"), (30, "damaged: null sentinel")):
            with self.subTest(linha=linha):
                objeto, _ = lista([])
                objeto.membros.update(elo_inicial=0, elo_final=0)
                quadros = [("main()", lambda: [("notas", "ListaDeDouble", False, 20, False,
                                                 objeto.endereco())], linha)]
                desenho = Desenho()
                desenha_objeto(desenho, "notas", "ListaDeDouble", objeto,
                               vista.Leitor(lambda valor: valor, lambda: iter(quadros)))
                self.assertEqual(desenho.objetos[0][1].erro,
                                 "not yet constructed" if linha == 10 else None)
                texto = desenho.dot()
                self.assertIn(esperado, texto)
                self.assertNotIn("damaged" if linha == 10 else "not yet", texto)
        pilha_ = pilha([])
        pilha_.membros["capacidade_actual"] = 0
        quadros = [("main()", lambda: [("p", "PilhaDeInt", False, 20, False, pilha_.endereco())], 10)]
        desenho = Desenho()
        desenha_objeto(desenho, "p", "PilhaDeInt", pilha_,
                       vista.Leitor(lambda valor: valor, lambda: iter(quadros)))
        self.assertIn("not yet constructed", desenho.dot())
        self.assertNotIn("damaged", desenho.dot())

    def test_an_item_the_stacks_check_does_not_read(self):
        """An array whose items cannot be read is sound by the program's own
        check: said as a note, and no item shown that was not read."""
        objeto = pilha([1.0, 2.0, 3.0])
        del objeto.memoria().palavras[0x8010]
        del objeto.memoria().palavras[0x8008]
        mostrada = vista.VistaDaPilha(objeto, 200)
        self.assertTrue(mostrada.sa)
        self.assertEqual(mostrada.texto, "PilhaDeInt of height 3, capacity 32 "
                         "(note: item 1 cannot be read)")
        self.assertEqual(mostrada.filhos.filho(0)[2], "sound (note: item 1 cannot be read)")
        self.assertEqual([mostrada.filhos.nome(k) for k in range(len(mostrada.filhos))],
                         ["[state]", "capacidade_actual", "itens", "numero_de_itens", "[0]"])

    def test_a_member_that_cannot_be_read(self):
        sem_itens = pilha([])
        del sem_itens.membros["itens"]
        self.assertEqual(vista.VistaDaPilha(sem_itens, 200).texto,
                         "PilhaDeInt (damaged: unreadable itens) {capacidade_actual = 0x20, "
                         "itens = <unreadable>, numero_de_itens = 0x0}")

    def test_a_stack_must_be_readable_to_its_top(self):
        objeto = pilha([1.0, 2.0])
        del objeto.memoria().palavras[0x8008]
        self.assertEqual(vista.estado_da_pilha(objeto), (0, 0, "unreadable item 1"))
        self.assertEqual(vista.estado_da_pilha(pilha([1.0, 2.0])), (2, 32, None))

    def test_iterators(self):
        da_lista, feita = lista([float(k) for k in range(10)])
        casos = [
            (feita.elos[0], "ListaDeDouble::Iterador", "Iterador at inicio()"),
            (feita.elos[-1], "ListaDeDouble::IteradorConstante", "IteradorConstante at fim()"),
            (feita.elos[1], "ListaDeDouble::Iterador", "Iterador at item 1 of 10 = 0"),
            (feita.elos[10], "ListaDeDouble::Iterador", "Iterador at item 10 of 10 = 9"),
            (feita.elos[5], "ListaDeDouble::Iterador",
             "Iterador between item 3 and item 8 of 10, not checked = 4"),
        ]
        for elo, classe, esperado in casos:
            with self.subTest(esperado=esperado):
                self.assertEqual(vista.resumo_do_iterador(iterador(da_lista, elo), classe, 2),
                                 esperado)
        nulo = iterador(da_lista, feita.elos[1])
        nulo.membros["lista_associada"] = 0
        self.assertEqual(vista.resumo_do_iterador(nulo, "ListaDeDouble::Iterador", 2),
                         "Iterador (damaged: null lista_associada) "
                         "{lista_associada = 0x0, elo_do_item_referenciado = 0x1100}")
        da_lista.membros["numero_de_itens"] = 20
        self.assertTrue(vista.resumo_do_iterador(
            iterador(da_lista, feita.elos[1], funcoes=[("ListaDeDouble::remove(int)", 0xA000)]),
            "ListaDeDouble::Iterador", 200).startswith(
                "Iterador (its list's invariant not holding inside ListaDeDouble::remove, "
                "as during an edit: elo_final after 10 items, not 20)"))
        # Another list's edit running: this one's list is damaged.
        self.assertTrue(vista.resumo_do_iterador(
            iterador(da_lista, feita.elos[1], funcoes=[("ListaDeDouble::remove(int)", 0xB000)]),
            "ListaDeDouble::Iterador", 200).startswith(
                "Iterador (its list is damaged: elo_final after 10 items, not 20)"))

    def test_children_asked_one_by_one_answer_at_once_and_follow_the_bound(self):
        objeto, _ = lista([float(k) for k in range(100)])
        limite = [256]
        feitas = []

        def vista_de(objeto_, ate):
            feitas.append(ate)
            return vista.VistaDaLista(objeto_, ate)

        expansao = vista.Expansao(vista_de, lambda: objeto, lambda: limite[0])
        self.assertTrue(expansao.tem_filhos())
        self.assertEqual(feitas, [], "nothing walked to say it has children")
        self.assertEqual(expansao.quantos(), 104)
        self.assertEqual(expansao.filho(104), None)
        limite[0] = 50
        self.assertEqual(expansao.quantos(), 55)
        self.assertEqual(expansao.filho(54), ("[50 more items, not checked past 50 links]", "mais", 50))
        self.assertEqual(expansao.indice("[50 more items, not checked past 50 links]"), 54)
        self.assertEqual(feitas, [256, 50])
        objeto.membros["numero_de_itens"] = 7
        expansao.actualiza()
        self.assertEqual((expansao.quantos(), expansao.filho(0), expansao.indice("[0]")),
                         (11, ("[state]", "estado", "damaged: no elo_final after 7 items "
                                                    "(a cycle or a wrong count)"), 4))
        do_iterador = vista.Expansao(None, lambda: objeto, lambda: 256)
        do_iterador.actualiza()
        self.assertEqual((do_iterador.tem_filhos(), do_iterador.quantos(), do_iterador.filho(0),
                          do_iterador.indice("[0]")), (False, 0, None, -1))

    def test_what_a_frame_draws(self):
        variaveis = [
            ("i", "ListaDeDouble::Iterador", False, 12, False, None),
            ("lista", "ListaDeDouble", False, 10, False, None),
            ("n", "int", False, 5, False, None),
            ("depois", "PilhaDeInt", False, 30, False, None),
            ("p", "ListaDeDouble", True, 11, False, 0x10),
            ("this", "ListaDeDouble", True, None, True, 0x20),
            ("outra", "ListaDeDouble", False, 2, True, None),
            ("lista", "ListaDeDouble", False, 3, False, None),
            ("sem_linha", "PilhaDeInt", False, None, False, None),
            ("nula", "PilhaDeInt", True, 4, False, 0),
            ("novo_elo", "ListaDeDouble::Elo", True, 13, False, 0x30),
            ("por_ligar", "ListaDeDouble::Elo", True, 25, False, 0x40),
        ]
        # What a non-null pointer declared before the line points to is
        # drawn, named *p (a link by the pointer's name); a null one not.
        self.assertEqual(vista.a_desenhar(variaveis, 20),
                         ["*this", "sem_linha", "outra", "lista", "*p", "i", "novo_elo"])


class Members(unittest.TestCase):
    """The members gdb's xmethods answer from memory."""

    def setUp(self):
        # The fake objects' addresses are their ids, which Python reuses.
        consultas.esquece()

    def chama(self, classe, membro, objeto, *argumentos):
        return consultas.MEMBROS[classe][membro][0](objeto, *argumentos)

    def test_a_walk_a_stop(self):
        """Two queries of one list between two stops walk it once; one more
        after esquece() (the program ran, or its memory changed)."""
        objeto, _ = lista([float(k) for k in range(50)])
        antes = Percurso.feitos
        self.assertEqual((self.chama("ListaDeDouble", "comprimento", objeto),
                          self.chama("ListaDeDouble", "estaVazia", objeto)), (50, False))
        self.assertEqual(Percurso.feitos - antes, 1)
        objeto.membros["numero_de_itens"] = 7
        self.assertEqual(self.chama("ListaDeDouble", "comprimento", objeto), 50, "kept")
        consultas.esquece()
        with self.assertRaises(consultas.Falha):
            self.chama("ListaDeDouble", "comprimento", objeto)
        self.assertEqual(Percurso.feitos - antes, 2)

    def test_a_stack_answers_where_its_own_check_holds(self):
        """The stack's invariant reads no item: an array that cannot be read
        is no failed check (the program would return), a null one is."""
        ilegivel = pilha([1.0, 2.0])
        ilegivel.membros["itens"] = 0x4141414141414141
        self.assertEqual(self.chama("PilhaDeInt", "altura", ilegivel), 2)
        self.assertEqual(self.chama("PilhaDeInt", "topo", ilegivel),
                         consultas.Item(0x4141414141414141 + 8))
        nula = pilha([1.0])
        nula.membros["itens"] = 0
        with self.assertRaises(consultas.Falha) as erro:
            self.chama("PilhaDeInt", "altura", nula)
        self.assertEqual(str(erro.exception),
                         'altura(): "cumpreInvariante()" does not hold (null itens)')

    def test_answers(self):
        objeto, feita = lista([1.5, 2.5, 1.5])
        casos = [
            ("comprimento", (), 3),
            ("estaVazia", (), False),
            ("frente", (), consultas.Item(feita.elos[1] + ITEM)),
            ("tras", (), consultas.Item(feita.elos[3] + ITEM)),
            ("primeiro", (), consultas.Iterador(feita.elos[1])),
            ("ultimo", (), consultas.Iterador(feita.elos[3])),
            ("inicio", (), consultas.Iterador(feita.elos[0])),
            ("fim", (), consultas.Iterador(feita.elos[4])),
            ("primeiraOcorrenciaDe", (1.5,), consultas.Iterador(feita.elos[1])),
            ("ultimaOcorrenciaDe", (1.5,), consultas.Iterador(feita.elos[3])),
            ("primeiraOcorrenciaDe", (9.0,), consultas.Iterador(feita.elos[4])),
            ("ultimaOcorrenciaDe", (float("nan"),), consultas.Iterador(feita.elos[0])),
        ]
        for membro, argumentos, esperado in casos:
            with self.subTest(membro=membro, argumentos=argumentos):
                self.assertEqual(self.chama("ListaDeDouble", membro, objeto, *argumentos), esperado)
        self.assertTrue(self.chama("ListaDeDouble", "estaVazia", lista([])[0]))
        self.assertEqual(self.chama("PilhaDeInt", "altura", pilha([7.0, 8.0])), 2)
        self.assertEqual(self.chama("PilhaDeInt", "topo", pilha([7.0, 8.0])),
                         consultas.Item(0x8008))
        for classe in ("ListaDeDouble::Iterador", "ListaDeDouble::IteradorConstante"):
            self.assertEqual(self.chama(classe, "operator*", iterador(objeto, feita.elos[2])),
                             consultas.Item(feita.elos[2] + ITEM))
            um, outro = iterador(objeto, feita.elos[2]), iterador(objeto, feita.elos[3])
            self.assertEqual((self.chama(classe, "operator==", um, outro),
                              self.chama(classe, "operator!=", um, outro),
                              self.chama(classe, "operator==", um, um)), (False, True, True))

    def test_each_failed_check(self):
        vazia, feita_vazia = lista([])
        danificada, _ = lista([1.5])
        danificada.membros["numero_de_itens"] = 3
        cheia, feita = lista([1.5])
        de_outra = iterador(cheia, feita.elos[1])
        de_outra.membros["lista_associada"] = 0xB000
        casos = [
            ("ListaDeDouble", "frente", vazia, (), 'frente(): "not estaVazia()" does not hold'),
            ("ListaDeDouble", "tras", vazia, (), 'tras(): "not estaVazia()" does not hold'),
            ("ListaDeDouble", "fim", danificada, (),
             'fim(): "cumpreInvariante()" does not hold (elo_final after 1 items, not 3)'),
            ("PilhaDeInt", "topo", pilha([]), (), 'topo(): "not estaVazia()" does not hold'),
            ("PilhaDeInt", "estaVazia", pilha([], 8), (),
             'estaVazia(): "cumpreInvariante()" does not hold (capacidade_actual below 32)'),
            ("ListaDeDouble::Iterador", "operator*", iterador(vazia, feita_vazia.elos[0]), (),
             'operator*(): "*this != lista_associada->inicio()" does not hold'),
            ("ListaDeDouble::Iterador", "operator*", iterador(vazia, feita_vazia.elos[1]), (),
             'operator*(): "*this != lista_associada->fim()" does not hold'),
            ("ListaDeDouble::Iterador", "operator*", iterador(danificada, 0x1100), (),
             'operator*(): "cumpreInvariante()" does not hold (elo_final after 1 items, not 3)'),
            ("ListaDeDouble::IteradorConstante", "operator==", iterador(cheia, feita.elos[1]),
             (de_outra,),
             'operator==(): "lista_associada == outro_iterador.lista_associada" does not hold'),
        ]
        for classe, membro, objeto, argumentos, esperado in casos:
            with self.subTest(classe=classe, membro=membro):
                with self.assertRaises(consultas.Falha) as erro:
                    self.chama(classe, membro, objeto, *argumentos)
                self.assertEqual(str(erro.exception), esperado)

    def test_one_table_a_class(self):
        self.assertEqual(sorted(consultas.MEMBROS), sorted(vista.CLASSES))
        self.assertEqual(sorted(consultas.MEMBROS["PilhaDeInt"]), ["altura", "estaVazia", "topo"])


class Pausas:
    """What the fake steppers share: where they stand, passos[k] (file,
    line, and more of their own, True last where the line is a call's
    return), no variables, and the breakpoints, each a dict the stepper
    counts the hits of, in pausas."""

    def variaveis(self):
        return []

    def lugar(self):
        ficheiro, linha = self.passos[self.k][:2]
        return ficheiro, linha, self.passos[self.k][3:] == (True,)

    def vezes(self, pausa):
        return pausa["hits"]

    def apaga(self, pausa):
        if pausa in self.pausas:
            self.pausas.remove(pausa)


class Execucao(Pausas, passos.Passador):
    """A scripted run of the function filmed: passos, each (file, line,
    depth), or (file, line, depth, True) inside the line, depth 0 the function's own frame, 1 a call, -1 its caller once
    it returned; every arrival at a line of its file with a breakpoint, in
    any frame, is one of its hits, every arrival in the caller one of the return's breakpoint."""

    leitura = None

    def __init__(self, passos_, fonte="/src/f.cpp", depois=None, objetos=None):
        self.passos, self.k, self.fonte = passos_, 0, fonte
        self.depois, self.objetos = depois or [], objetos or {}
        self.pausas = []
        self.dito = []

    def funcao(self):
        return ("f()", self.fonte, 1) if self.fonte else None

    def objeto(self, expressao):
        if expressao not in self.objetos:
            raise ValueError('No symbol "%s" in current context.' % expressao)
        return self.objetos[expressao]

    def no_filmado(self):
        return self.passos[self.k][2] == 0

    def a_correr(self, vivo=False):
        return self.k < len(self.passos) and (vivo or self.passos[self.k][2] >= 0)

    def _avanca(self):
        self.k += 1
        if self.k < len(self.passos):
            ficheiro, linha, fundo = self.passos[self.k][:3]
            for pausa in self.pausas:
                if (pausa["linha"] == linha and fundo >= 0 and ficheiro == self.fonte) or \
                        (pausa["linha"] is None and fundo < 0):
                    pausa["hits"] += 1
                    if pausa["hits"] > pausa["ignoradas"]:
                        return True
        return False

    def passo(self, entra):
        self._avanca()
        while not entra and self.a_correr() and self.passos[self.k][2] > 0:
            self._avanca()

    def sai(self):
        self.dito.append("sai")
        fundo = self.passos[self.k][2]
        while self.a_correr() and self.passos[self.k][2] >= fundo:
            self._avanca()
        return True

    def linhas(self):
        return self.depois

    def pausa(self, linha, ignoradas=0):
        feita = {"linha": linha, "ignoradas": ignoradas, "hits": 0}
        self.pausas.append(feita)
        return feita

    def continua(self):
        self.continuado = getattr(self, "continuado", 0) + 1
        while self.a_correr() and not self._avanca():
            pass

    @contextlib.contextmanager
    def calado(self):
        self.dito.append("calado")
        yield
        self.dito.append("fala")


def filmado(passos_, limite=500, passagens=3, entra=False, proprias=False, fonte="/src/f.cpp",
            ate=None, **opcoes):
    execucao = Execucao(passos_, **opcoes)
    filme = Filme("f()", fonte, 1, ["// line\n"] * 20)
    passos.grava(execucao, filme, limite, passagens, entra, [], proprias, ate=ate)
    execucao.ficheiros = [ficheiro for ficheiro, _, _ in filme.fotogramas]
    return [(linha, nota) for _, linha, nota in filme.fotogramas], execucao


def proprias(*linhas):
    return [("/src/f.cpp", linha, 0) for linha in linhas]


class SourcePanel(unittest.TestCase):
    """Where a film's source panel starts: the line naming the function,
    whether the debugger gives that line (gdb) or its opening brace's
    (lldb)."""

    FONTE = ["#include <cstdio>\n", "\n", "int soma(int a,\n", "         int b)\n", "{\n",
             "    return a + b;\n", "}\n", "\n", "int\n", "main()\n", "{\n",
             "    return soma(1, 2) - 3;\n", "}\n", "inline void ListaDeDouble::insereAntes(\n",
             "    double const& item)\n", "{\n", "}\n", "bool operator==(int, int)\n", "{\n",
             "}\n"]
    CASOS = [("main()", 10, 10), ("main()", 11, 10), ("soma(int, int)", 3, 3),
             ("soma(int, int)", 5, 3),
             ("ListaDeDouble::insereAntes(double const&)", 16, 14),
             ("operator==(int, int)", 19, 18),
             # A name no line above says: the debugger's line as it is.
             ("outra()", 11, 11), ("main()", 4, 4)]

    def test_the_line_that_names_the_function(self):
        for nome, primeira, esperada in self.CASOS:
            with self.subTest(nome=nome, primeira=primeira):
                self.assertEqual(comandos.linha_da_assinatura(self.FONTE, nome, primeira),
                                 esperada)


class Stepping(unittest.TestCase):
    """filma's policy on a fake stepper."""

    def test_a_function_line_by_line_over_its_calls(self):
        fotogramas, execucao = filmado(proprias(2, 3) + [("/src/g.cpp", 8, 1)] + proprias(4))
        self.assertEqual(fotogramas, [(2, None), (3, None), (4, None)])
        self.assertEqual(execucao.pausas, [])

    def test_a_loop_past_its_passes_runs_to_its_exit(self):
        passos_ = proprias(10, *([11, 12] * 6), 13, 14)
        fotogramas, execucao = filmado(passos_, depois=range(1, 20))
        self.assertEqual(fotogramas, [(10, None), (11, None), (12, None), (11, None), (12, None),
                                   (11, None), (12, None),
                                   (13, "the loop over lines 11-12 ran 3 more passes, not shown, "
                                        "then came to line 13"),
                                   (14, None)])
        self.assertEqual(execucao.pausas, [], "its breakpoints deleted")

    def test_a_loop_with_no_line_after_it_is_run_to_the_return(self):
        passos_ = proprias(10, *([11, 12] * 6)) + [("/src/main.cpp", 30, -1)]
        fotogramas, execucao = filmado(passos_)
        self.assertEqual(fotogramas[-1], (30, "the loop over lines 11-12 ran 3 more passes, not "
                                              "shown, then the function returned"))
        self.assertEqual(execucao.ficheiros[-1], "/src/main.cpp", "the last frame in the caller")
        self.assertEqual(execucao.k, len(passos_) - 1, "stopped in the caller, not run on")

    def test_a_film_to_a_line_ends_at_its_first_frame_there(self):
        # Line 5 holds no code; a line past it run first by a call stepped
        # into, deeper: the film goes on to the function's own first line
        # past 5, and stops there.
        passos_ = proprias(2, 3) + [("/src/f.cpp", 6, 1)] + proprias(4, 7, 8)
        fotogramas, execucao = filmado(passos_, entra=True, ate=5)
        self.assertEqual([linha for linha, _ in fotogramas], [2, 3, 6, 4, 7])
        self.assertEqual(fotogramas[-1], (7, None), "no note: the film ends as asked")
        self.assertEqual(passos_[execucao.k], ("/src/f.cpp", 7, 0), "stopped before it runs")
        self.assertEqual(execucao.pausas, [], "its breakpoints deleted")

    def test_a_long_loop_is_counted_to_a_bound(self):
        passos_ = proprias(10, *([11, 12] * (CONTADAS + 50)), 13)
        fotogramas, _ = filmado(passos_, passagens=1, depois=range(1, 20))
        self.assertEqual(fotogramas[-1], (13, "the loop over lines 11-12 ran over %d more passes, "
                                              "not shown, then came to line 13" % CONTADAS))

    def test_a_return_from_inside_a_loop_ends_the_film_in_the_caller(self):
        # for (...) { if (achado) return k; } at 11-13, the return at 12
        # taken on the sixth pass; the program runs on after it (40, 41).
        passos_ = proprias(10, *([11, 13] * 5), 11, 12, 15) + [("/src/main.cpp", 30, -1)] + \
            [("/src/main.cpp", linha, -1) for linha in (40, 41)]
        fotogramas, execucao = filmado(passos_, depois=[10, 11, 12, 13, 15, 16])
        self.assertEqual(fotogramas[7:], [(12, "the loop over lines 11-13 ran 2 more passes, "
                                                "not shown, then came to line 12"),
                                          (15, None)])
        self.assertEqual(passos_[execucao.k], ("/src/main.cpp", 30, -1),
                         "stopped in the caller as finish leaves it")
        self.assertEqual(execucao.pausas, [], "its breakpoints deleted")
        # The same return on a line the loop had run, with no other line
        # between it and the caller.
        passos_ = proprias(10, *([11, 13] * 5), 11) + [("/src/main.cpp", 30, -1)] + \
            [("/src/main.cpp", 40, -1)]
        fotogramas, execucao = filmado(passos_, depois=[10, 11, 13, 15])
        self.assertEqual(fotogramas[-1], (30, "the loop over lines 11-13 ran 2 more passes, not "
                                              "shown, then the function returned"))
        self.assertEqual(passos_[execucao.k], ("/src/main.cpp", 30, -1))

    def test_a_late_branch_is_filmed_where_it_is_taken(self):
        # while (...) { if (k < 5) a(); else b(); } over 11-14: the else at
        # 14 first taken on the sixth pass; then the loop again, folded
        # again, and its exit at 16.
        passos_ = proprias(10, *([11, 12] * 5), 11, 14, *([11, 14] * 6), 16)
        fotogramas, _ = filmado(passos_, depois=[10, 11, 12, 14, 16])
        self.assertEqual(fotogramas, [(10, None), (11, None), (12, None), (11, None), (12, None),
                                   (11, None), (12, None),
                                   (14, "the loop over lines 11-12 ran 2 more passes, not shown, "
                                        "then came to line 14"),
                                   (11, None), (14, None), (11, None), (14, None), (11, None),
                                   (14, None),
                                   (16, "the loop over lines 11-14 ran 3 more passes, not shown, "
                                        "then came to line 16")])

    def test_a_program_that_ends_inside_a_loop(self):
        # exit() on the loop's own line 12, on its sixth pass.
        passos_ = proprias(10, *([11, 12] * 6))
        fotogramas, execucao = filmado(passos_, depois=[10, 11, 12, 14])
        self.assertEqual(fotogramas[-1], (11, "the loop over lines 11-12 ran on from here, 3 more "
                                              "passes, not shown, until the program ended"))
        self.assertEqual(execucao.pausas, [])

    def test_a_recursive_calls_stop_on_the_loops_lines_runs_on(self):
        passos_ = proprias(10, *([11, 12] * 4)) + [("/src/f.cpp", 14, 1)] + proprias(11, 12, 14)
        fotogramas, execucao = filmado(passos_, depois=[10, 11, 12, 14])
        self.assertEqual(fotogramas[-1], (14, "the loop over lines 11-12 ran 2 more passes, not "
                                              "shown, then came to line 14"))
        self.assertEqual(execucao.continuado, 2, "the deeper frame's stop on line 14 ran on")

    def test_the_films_bound(self):
        fotogramas, _ = filmado(proprias(*range(1, 20)), limite=4)
        self.assertEqual(fotogramas, [(1, None), (2, None), (3, None),
                                   (4, "the film's bound, 4 frames: it ends here")])

    def test_stepping_into_calls_with_source_only(self):
        with tempfile.TemporaryDirectory() as pasta:
            com_fonte = os.path.join(pasta, "g.cpp")
            with open(com_fonte, "w", encoding="utf-8") as texto:
                texto.write("int g()\n{\n    return 1;\n}\n")
            # Stepped out of, the call leaves its caller inside line 3.
            passos_ = proprias(2) + [(com_fonte, 3, 1)] + proprias(3) + [(None, 0, 1)] + \
                [("/src/f.cpp", 3, 0, True)] + proprias(4)
            fotogramas, execucao = filmado(passos_, entra=True)
        self.assertEqual(fotogramas, [(2, None), (3, None), (3, None), (4, None)])
        self.assertEqual(execucao.ficheiros, ["/src/f.cpp", com_fonte, "/src/f.cpp", "/src/f.cpp"],
                         "each frame with its own file")
        self.assertEqual(execucao.dito, ["sai"], "stepped out of the call without source")

    def test_a_line_run_on_after_a_call_is_not_filmed_again(self):
        with tempfile.TemporaryDirectory() as pasta:
            principal = os.path.join(pasta, "main.cpp")
            classe = os.path.join(pasta, "lista_de_double_impl.hpp")
            for caminho in (principal, classe):
                with open(caminho, "w", encoding="utf-8") as texto:
                    texto.write("// line\n" * 60)
            # Line 2 calls two members: out of the first inside the line,
            # out of the second at another start of line 2; then line 3.
            # Line 4 is a loop of one line: each pass a frame, at its start.
            passos_ = [(principal, 2, 0), (classe, 50, 1), (principal, 2, 0, True),
                       (classe, 60, 1), (principal, 2, 0), (principal, 3, 0),
                       (principal, 4, 0), (principal, 4, 0), (principal, 5, 0)]
            fotogramas, execucao = filmado(passos_, entra=True, proprias=True, fonte=principal)
        self.assertEqual(fotogramas, [(2, None), (3, None), (4, None), (4, None), (5, None)])
        self.assertEqual(execucao.dito, ["sai", "sai"])

    def test_the_programs_own_calls_and_not_the_classes(self):
        with tempfile.TemporaryDirectory() as pasta:
            def ficheiro(nome):
                caminho = os.path.join(pasta, nome)
                os.makedirs(os.path.dirname(caminho), exist_ok=True)
                with open(caminho, "w", encoding="utf-8") as texto:
                    texto.write("// line\n" * 60)
                return caminho
            principal, conta = ficheiro("main.cpp"), ficheiro("util/conta.cpp")
            classe = ficheiro("lista/lista_de_double_impl.hpp")
            de_fora = os.path.join(os.path.dirname(pasta), "outra.hpp")
            # Out of the class's member inside line 2, on to the call of
            # conta's; out of the next class's member at the start of line 4.
            passos_ = [(principal, 2, 0), (classe, 50, 1), (classe, 51, 2), (principal, 2, 0, True),
                       (conta, 5, 1), (conta, 6, 1), (principal, 3, 0), (classe, 52, 1),
                       (principal, 4, 0), (principal, 5, 0)]
            fotogramas, execucao = filmado(passos_, entra=True, proprias=True, fonte=principal)
            self.assertEqual(execucao.ficheiros, [principal, conta, conta] + [principal] * 3)
            self.assertEqual(fotogramas, [(2, None), (5, None), (6, None), (3, None), (4, None),
                                          (5, None)])
            self.assertEqual(execucao.dito, ["sai", "sai"], "stepped out of the class's members")
            self.assertEqual([passos.do_programa(f, principal) for f in (conta, classe, de_fora,
                                                                         None)],
                             [True, False, False, False])
            fotogramas, _ = filmado(passos_, entra=True, fonte=principal)
            # Without proprias the class's lines are filmed too; back inside
            # line 2 from them, the line runs on.
            self.assertEqual(fotogramas, [(2, None), (50, None), (51, None), (5, None), (6, None),
                                          (3, None), (52, None), (4, None), (5, None)])


class Settings(unittest.TestCase):

    def test_settings_put_back_as_they_were_also_on_an_error(self):
        ajustes = {"a": True, "b": 1}
        with self.assertRaises(KeyError):
            with passos.ajustado({"a": False, "b": 2}, ajustes.get, ajustes.__setitem__):
                self.assertEqual(ajustes, {"a": False, "b": 2})
                raise KeyError("x")
        self.assertEqual(ajustes, {"a": True, "b": 1})


class Commands(unittest.TestCase):
    """desenha's and filma's words and messages, the same under both."""

    def falha(self, comando, palavras, passador, esperado):
        with self.assertRaises(comandos.ErroDoComando) as erro:
            comando(palavras, passador)
        self.assertEqual(str(erro.exception), esperado)

    def test_filma_on_a_frame_without_source(self):
        execucao = Execucao(proprias(1), fonte=None)
        self.falha(comandos.filma, ["-o", "f.html"], execucao,
                   "filma: the selected frame's function has no source")
        self.assertEqual(execucao.dito, [], "nothing stepped")

    def test_filma_words(self):
        self.falha(comandos.filma, ["-o", "f.html", "-n", "x"], Execucao(proprias(1)),
                   "usage: filma -o FILE.html|FILE.svg [-n FRAMES] [-p PASSES] [-s|-S] [EXPRESSION...]")
        self.falha(comandos.filma, ["-o", "f.html"], Execucao(proprias(1), fonte="/no/such.cpp"),
                   "filma: [Errno 2] No such file or directory: '/no/such.cpp'")

    def test_a_film_dot_cannot_draw_leaves_no_page_and_says_why_in_one_line(self):
        def falha(_texto, **_):
            raise RuntimeError("dot failed: Error: memory exhausted\nin line 10103")
        antes = comandos.svg_de_dot
        comandos.svg_de_dot = falha
        try:
            with tempfile.TemporaryDirectory() as pasta:
                fonte, pagina = os.path.join(pasta, "f.cpp"), os.path.join(pasta, "f.html")
                with open(fonte, "w") as texto:
                    texto.write("// line\n" * 20)
                self.falha(comandos.filma, ["-o", pagina], Execucao(proprias(2), fonte=fonte),
                           "filma: dot failed: Error: memory exhausted")
                self.assertEqual(comandos.filma_o_programa(["-o", pagina], Execucao(
                    proprias(2), fonte=fonte)),
                    "lista_e_pilha_filma: no film: dot failed: Error: memory exhausted")
                self.assertEqual(os.listdir(pasta), ["f.cpp"])
        finally:
            comandos.svg_de_dot = antes

    def test_desenha_messages(self):
        execucao = Execucao([], objetos={"n": ("int", 3)})
        self.falha(comandos.desenha, ["n"], execucao,
                   "desenha: n is a int, not a ListaDeDouble, one of its iterators or a PilhaDeInt")
        self.falha(comandos.desenha, ["x"], execucao,
                   'desenha: x: No symbol "x" in current context.')
        self.falha(comandos.desenha, ["-o"], execucao, "desenha: -o needs a file")
        execucao.objetos["p"] = ("PilhaDeInt", None)
        execucao.leitura = vista.Leitor(lambda _valor: pilha([1.0]), lambda: iter(()))
        self.assertEqual(comandos.desenha(["--etapa", "antes", "p"], execucao),
                         "desenha: stage 1, antes")
        self.assertEqual(comandos.desenha(["--etapa", "depois", "p"], execucao),
                         "desenha: stage 2, depois")
        self.assertTrue(comandos.desenha(["--sequencia"], execucao).startswith("digraph"))
        self.assertEqual(comandos.SEQUENCIA.etapas, [])
        texto = comandos.desenha(["p"], execucao)
        self.assertTrue(texto.startswith("digraph") and texto.endswith("}"), texto[-20:])


class Reading(unittest.TestCase):
    """The drawing's reader, built on an Objeto."""

    def test_the_edit_in_progress_is_the_lists_own(self):
        """The links an edit's frame holds: only of a non-const member
        editing the list asked for (its this, or a non-const reference
        argument), its arguments and the
        locals whose declaration the frame has passed (line 10 here)."""
        def elo(nome, endereco, declarada=1, argumento=False):
            return (nome, "ListaDeDouble::Elo", True, declarada, argumento, endereco)
        este = ("this", "ListaDeDouble", True, None, True, 0x50)
        outro = ("this", "ListaDeDouble", True, None, True, 0x60)
        poe = "ListaDeDouble::poe(ListaDeDouble::Elo*, ListaDeDouble::Elo*, double const&)"
        casos = [
            ([("main()", [elo("p", 0x10)])], (None, [])),
            ([(poe, [este, elo("novo", 0x20), elo("nulo", 0), ("n", "int", False, 2, False, None),
                     elo("ainda_nao", 0x28, declarada=10), elo("depois", 0x2C, declarada=12),
                     elo("anterior", 0x30, declarada=None, argumento=True),
                     ("outra", "ListaDeDouble", True, 3, False, 0x50)]), ("main()", [])],
             (poe, [("novo", 0x20), ("anterior", 0x30)])),
            # Another list's edit; a const member's locals; an iterator's.
            ([(poe, [outro, elo("novo", 0x20)]), ("main()", [])], (None, [])),
            ([("ListaDeDouble::cumpreInvariante() const", [este, elo("elo", 0x70)]),
              ("main()", [])], (None, [])),
            ([("ListaDeDouble::cumpreInvariante() const", [este, elo("elo", 0x70)]),
              ("ListaDeDouble::insereAntes(double)", [este, elo("x", 0x40)])],
             ("ListaDeDouble::insereAntes(double)", [("x", 0x40)])),
            ([("ListaDeDouble::Iterador::operator++()", [este, elo("e", 0x30)]),
              ("ListaDeDouble::insereAntes(double)", [este, elo("x", 0x40)])],
             ("ListaDeDouble::insereAntes(double)", [("x", 0x40)])),
            ([("PilhaDeInt::poe(double)", [este]), ("main()", [elo("x", 1)])], (None, [])),
            # The list a transfer takes its links from, as its argument;
            # the original a copy is made from is not edited.
            ([("ListaDeDouble::transfereDe(ListaDeDouble&)",
               [outro, ("lista_fonte", "ListaDeDouble", False, None, True, 0x50)])],
             ("ListaDeDouble::transfereDe(ListaDeDouble&)", [])),
            ([("ListaDeDouble::ListaDeDouble(ListaDeDouble const&)",
               [outro, ("original", "ListaDeDouble", False, None, True, 0x50)])], (None, [])),
            ([("__assert_fail", []), (poe, [este, elo("novo", 0x20)])], (None, [])),
        ]
        for quadros, esperado in casos:
            with self.subTest(quadros=quadros):
                leitura = vista.Leitor(None, lambda quadros=quadros: (
                    (nome, lambda variaveis=variaveis: variaveis, 10) for nome, variaveis in quadros))
                self.assertEqual(leitura.edicao(0x50), esperado)

    def test_a_stack_and_an_iterators_list(self):
        leitura = vista.Leitor(lambda valor: valor, None)
        objeto = pilha([1.0, 2.0])
        chave, campos, item, erro = leitura.pilha(objeto)
        self.assertEqual((campos, item(1), erro), ({"capacidade_actual": 32, "numero_de_itens": 2,
                                                    "itens": 0x8000, "piso": 32}, 2.0, None))
        da_lista, feita = lista([1.5])
        sua, endereco, elo = leitura.do_iterador(iterador(da_lista, feita.elos[1]))
        self.assertEqual((sua, endereco, elo), (da_lista, 0xA000, feita.elos[1]))
        self.assertEqual(leitura.cadeia(sua)[1].numero_de_itens, 1)


if __name__ == "__main__":
    unittest.main()
