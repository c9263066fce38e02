"""lista_e_pilha_explica's decisions and its launcher under plain python3:
what it says of frames read without debug information, of a failed
assert's message, of damage and of what it draws; and how gdb and lldb are
started (arguments, a program that cannot run, lldb's Python module, the
terminal)."""

import os
import pty
import shlex
import subprocess
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "debug"))

from lista_e_pilha import classes, explicacao, lancador, textos, vista  # noqa: E402
from lista_e_pilha.cadeia import Cadeia  # noqa: E402
from lista_e_pilha.memoria import Danificado, Memoria  # noqa: E402

Q = explicacao.Quadro
MENSAGEM = ("aprendiz: /x/lista/lista_de_double_impl.hpp:149: double& ListaDeDouble::frente(): "
            "Assertion `not estaVazia()' failed.\n")
# Frames as a debugger reads a program built without -g, whose C library
# has no debug information either.
SEM_G = [Q("__pthread_kill_implementation", None, 0), Q("raise", None, 0), Q("abort", None, 0),
         Q("__assert_fail", None, 0), Q("ListaDeDouble::frente()", None, 0),
         Q("(anonymous namespace)::frenteDeUmaVazia()", None, 0), Q("main", None, 0),
         Q("__libc_start_call_main", None, 0), Q("_start", None, 0)]
DIFICEIS = ["a", "", "b c", "x'y", 'q"z', "$HOME", "*", "-o", "\\", "tab\there"]


class Message(unittest.TestCase):

    def test_glibcs_message_of_a_failed_assert(self):
        self.assertEqual(explicacao.mensagem_do_assert(MENSAGEM), explicacao.Mensagem(
            "/x/lista/lista_de_double_impl.hpp", 149, "double& ListaDeDouble::frente()",
            "not estaVazia()"))
        self.assertEqual(explicacao.mensagem_do_assert(
            "p: f.cpp:3: int main(): Assertion `a == b' failed.\n").expressao, "a == b")
        for outra in (None, "", "Segmentation fault", "free(): invalid pointer"):
            self.assertIsNone(explicacao.mensagem_do_assert(outra))

    def test_the_assert_functions_by_any_alias(self):
        for funcao, argumento in (("__assert_fail", "assertion"),
                                  ("__GI___assert_fail", "assertion"),
                                  ("__assert_rtn", "expression"), ("_wassert", "_Message"),
                                  ("abort", None), (None, None)):
            self.assertEqual(explicacao.argumento_do_assert(funcao), argumento)


class WithoutDebugInformation(unittest.TestCase):

    def test_the_librarys_check_is_explained_and_the_rebuild_said(self):
        self.assertEqual(explicacao.relato(SEM_G, "SIGABRT", [], mensagem=MENSAGEM), [
            "the program stopped in (anonymous namespace)::frenteDeUmaVazia(), a function of "
            "its own built without debug information",
            '  it called ListaDeDouble::frente(), whose check failed: "not estaVazia()" '
            "(lista_de_double_impl.hpp:149)",
            "  that is: frente() needs a list that is not empty, and this list is empty.",
            "  rebuild it with -g to have its own line and its objects shown (with CMake: "
            "-DCMAKE_BUILD_TYPE=Debug)"])

    def test_a_member_inlined_away_is_named_by_the_message(self):
        sem_membro = [q for q in SEM_G if not q.funcao.startswith("ListaDeDouble")]
        linhas = explicacao.relato(sem_membro, "SIGABRT", [], mensagem=MENSAGEM)
        self.assertEqual(linhas[1], '  it called ListaDeDouble::frente(), whose check failed: '
                         '"not estaVazia()" (lista_de_double_impl.hpp:149)')
        self.assertEqual(linhas[-1], explicacao.RECOMPILA)

    def test_the_programs_own_check_stays_its_own(self):
        linhas = explicacao.relato([Q("abort", None, 0), Q("confere(int)", None, 0)], "SIGABRT",
                                   [], mensagem="p: meu.cpp:3: void confere(int): Assertion "
                                   "`x > 0' failed.\n")
        self.assertEqual(linhas, [
            "the program stopped in confere(int), a function of its own built without debug "
            "information", '  its own check failed: "x > 0"', explicacao.RECOMPILA])

    def test_a_crash_gives_the_backtrace_and_the_rebuild(self):
        linhas = explicacao.relato([Q("escreveNoNulo(int*)", None, 0), Q("main", None, 0)],
                                   "SIGSEGV", [])
        self.assertEqual(linhas, [
            "the program stopped in escreveNoNulo(int*), a function of its own built without "
            "debug information", "  the program received SIGSEGV there; its backtrace:",
            "    #0 escreveNoNulo(int*)", "    #1 main", explicacao.RECOMPILA])

    def test_with_debug_information_no_rebuild_is_asked(self):
        with tempfile.TemporaryDirectory() as pasta:
            meu = os.path.join(pasta, "meu.cpp")
            with open(meu, "w", encoding="utf-8") as fonte:
                fonte.write("int main()\n{\n    return lista.frente() > 0;\n}\n")
            quadros = [Q("abort", None, 0), Q("ListaDeDouble::frente()",
                                               "/x/lista_de_double_impl.hpp", 149),
                       Q("main()", meu, 3)]
            linhas = explicacao.relato(quadros, "SIGABRT", [], mensagem=MENSAGEM)
        self.assertEqual(linhas[0], "%s:3: in main(): return lista.frente() > 0;" % meu)
        self.assertNotIn(explicacao.RECOMPILA, linhas)


class DamageAndDrawing(unittest.TestCase):

    def test_after_a_failed_check_a_member_edits_nothing(self):
        """The frames as a failed check leaves them: the member whose check
        failed runs on the object no more, and what is wrong is damage."""
        este = [("this", "ListaDeDouble", True, None, True, 0x2000)]
        for relatora in ("__assert_fail", "__GI___assert_fail", "__assert_rtn", "_wassert"):
            with self.subTest(relatora=relatora):
                quadros = [("abort", list, None), (relatora, list, None),
                           ("ListaDeDouble::poeAtras(double const&)", lambda: este, 233)]
                self.assertIsNone(classes.quem_edita(quadros, 0x2000, "ListaDeDouble"))
                self.assertEqual(classes.quem_edita(quadros[2:], 0x2000, "ListaDeDouble"),
                                 quadros[2])
        self.assertEqual(textos.diagnostico("elo_final after 2 items, not 5", None),
                         "damaged: elo_final after 2 items, not 5")
        self.assertEqual(textos.diagnostico("elo_final after 2 items, not 5", None, True),
                         "its list is damaged: elo_final after 2 items, not 5")

    def test_the_objects_and_what_is_drawn(self):
        quadros = [Q("__assert_fail", None, 0, expressao="cumpreInvariante()"),
                   Q("ListaDeDouble::poeAtras(double const&)", "/x/lista_de_double_impl.hpp", 233)]
        dano = textos.diagnostico("elo_final after 2 items, not 5", None)
        objetos = [("*this", textos.DANIFICADO % ("ListaDeDouble", dano, "{}"), "ListaDeDouble"),
                   ("novo_item", "3.5", "double"),
                   ("iterador", "Iterador at fim()", "ListaDeDouble::Iterador")]
        linhas = explicacao.relato(quadros, "SIGABRT", objetos, "desenha: wrote f.svg")
        self.assertEqual(linhas[-6:], [
            "  as it was, in ListaDeDouble::poeAtras(double const&):",
            "    *this = ListaDeDouble (damaged: elo_final after 2 items, not 5) {}",
            "    novo_item = 3.5", "    iterador = Iterador at fim()",
            "  desenha: wrote f.svg",
            "  not drawn, being no list, iterator or stack: novo_item = 3.5"])
        sem_desenho = explicacao.relato(quadros, "SIGABRT", objetos)
        self.assertFalse([l for l in sem_desenho if "not drawn" in l])


    def test_only_lists_iterators_and_stacks_are_drawn_and_no_edit(self):
        class Palavras(Memoria):
            def __init__(self, palavras):
                self.palavras = palavras

            def ponteiro(self, endereco):
                if endereco not in self.palavras:
                    raise Danificado("unreadable memory at 0x%x" % endereco)
                return self.palavras[endereco]

            real = valor_real = ponteiro

        # An empty list whose count a stray write made 5: its two sentinels
        # (item, anterior, seguinte at 0, 8, 16).
        memoria = Palavras({0x1000: 0.0, 0x1008: 0, 0x1010: 0x1100,
                            0x1100: 0.0, 0x1108: 0x1000, 0x1110: 0})

        class Leitura:
            """Reads the list above, the frames as a failed check inside
            one of the list's members leaves them."""
            lidos = []
            quadros = [("__assert_fail", list, None), (
                "ListaDeDouble::poeAtras(double const&)",
                lambda: [("this", "ListaDeDouble", True, None, True, 0x2000),
                         ("novo", "ListaDeDouble::Elo", True, 1, False, 0x1000)], 233)]

            @staticmethod
            def cadeia(lista):
                Leitura.lidos.append(lista)
                return 0x2000, Cadeia(memoria, 5, 0x1000, 0x1100, 8, 16, 0)

            @staticmethod
            def edicao(endereco):
                return vista.Leitor(None, lambda: Leitura.quadros).edicao(endereco)

        with tempfile.TemporaryDirectory() as pasta:
            ficheiro = os.path.join(pasta, "d.dot")
            linha = explicacao.desenha([("*this", "a lista", "ListaDeDouble"),
                                        ("novo_item", 3.5, "double")], ficheiro, Leitura)
            self.assertEqual(linha, "desenha: wrote %s" % ficheiro)
            with open(ficheiro, encoding="utf-8") as texto:
                dot = texto.read()
            self.assertEqual(Leitura.lidos, ["a lista"])
            self.assertIn("damaged: elo_final after 0 items, not 5", dot)
            self.assertNotIn("edit", dot)
            self.assertNotIn("novo_item", dot)
            self.assertTrue(explicacao.desenha([("*this", "l", "ListaDeDouble")], os.path.join(
                pasta, "nada", "d.dot"), Leitura).startswith("desenha: "))


class Alvo:
    """lldb's target and launch information, as argumentos_lldb uses them."""

    def GetSelectedTarget(self):
        return self

    def GetLaunchInfo(self):
        return self

    def SetArguments(self, *argumentos):
        self.argumentos = argumentos

    def SetLaunchInfo(self, informacao):
        assert informacao is self


class Lldb:
    def __init__(self, alvo):
        self.debugger = alvo


class Launcher(unittest.TestCase):

    def setUp(self):
        self.pasta = tempfile.TemporaryDirectory()
        self.addCleanup(self.pasta.cleanup)

    def caminho(self, nome, texto, modo):
        caminho = os.path.join(self.pasta.name, nome)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, "w", encoding="utf-8") as ficheiro:
            ficheiro.write(texto)
        os.chmod(caminho, modo)
        return caminho

    def test_a_program_that_cannot_run_in_one_line(self):
        executavel = self.caminho("bom", "#!/bin/sh\n", 0o755)
        texto = self.caminho("texto", "", 0o644)
        nada = os.path.join(self.pasta.name, "nada", "prog")
        self.assertIsNone(lancador.programa_em_falta(executavel))
        self.assertIsNone(lancador.programa_em_falta("sh"))
        self.assertEqual(lancador.programa_em_falta(nada),
                         ("%s: No such file or directory" % nada, 127))
        self.assertEqual(lancador.programa_em_falta(texto), ("%s: not executable" % texto, 126))
        self.assertEqual(lancador.programa_em_falta(self.pasta.name),
                         ("%s: not a file" % self.pasta.name, 126))
        self.assertEqual(lancador.programa_em_falta("nenhum-programa-assim-x9"),
                         ("nenhum-programa-assim-x9: no such program on PATH", 127))

    def test_gdbs_wrapper_redirects_and_keeps_each_argument(self):
        # gdb's shell runs "exec WRAPPER PROGRAM ARGUMENTS", the arguments
        # quoted by gdb; here by shlex.
        comando = lancador.envoltorio_gdb(">&%d 2>&-")
        prefixo = "set exec-wrapper "
        self.assertTrue(comando.startswith(prefixo))
        for argumentos in (DIFICEIS, ["a\nb", "c\n"], []):
            leitura, escrita = os.pipe()
            linha = "exec %s printf '[%%s]' %s" % (comando[len(prefixo):] % escrita, " ".join(
                shlex.quote(a) for a in argumentos))
            feito = subprocess.run(["/bin/sh", "-c", linha], stdout=subprocess.PIPE,
                                   pass_fds=[escrita])
            os.close(escrita)
            with os.fdopen(leitura, encoding="utf-8") as lido:
                self.assertEqual(lido.read(), "".join("[%s]" % a for a in argumentos) or "[]")
            self.assertEqual(feito.stdout, b"")

    def test_lldbs_arguments_through_its_launch_information(self):
        linha = lancador.linha_lldb("lldb", "/p/prog", DIFICEIS + ["`x`", "a\nb"], ["run"],
                                    ["bt"])
        self.assertEqual(linha[:2], ["lldb", "-b"])
        self.assertEqual(linha[-2:], ["--", "/p/prog"])
        self.assertEqual(linha[4:], ["-o", "run", "-k", "bt", "--", "/p/prog"])
        script = linha[3]
        self.assertTrue(script.startswith("script "))
        self.assertNotIn("`", script)
        alvo = Alvo()
        exec(script[len("script "):], {"lldb": Lldb(alvo)})
        self.assertEqual(alvo.argumentos, (DIFICEIS + ["`x`", "a\nb"], False))
        self.assertEqual(lancador.linha_lldb("lldb", "/p/prog", (), ["run"]),
                         ["lldb", "-b", "-o", "run", "--", "/p/prog"])

    def test_a_call_of_the_package_takes_any_value(self):
        feito = types.ModuleType("lista_e_pilha.modulo")

        def corre(*antes, **p):
            feito.chamada = antes, p
        feito.corre = corre
        valores = {"argumentos": DIFICEIS + ["`x`", "a\nb"], "fd": 3, "ficheiro": None}
        texto = lancador.chamada("/a pasta/`x`", "modulo", "7, ", **valores)
        self.assertNotIn("`", texto)
        self.assertNotIn("\n", texto)
        caminho = list(sys.path)
        sys.modules["lista_e_pilha.modulo"] = feito
        try:
            exec(texto, {})
            self.assertEqual(sys.path[0], "/a pasta/`x`")
        finally:
            sys.path[:] = caminho
            del sys.modules["lista_e_pilha.modulo"]
        self.assertEqual(feito.chamada, ((7,), valores))

    def test_gdbs_line(self):
        self.assertEqual(lancador.linha_gdb("gdb", "/p/prog", ["", "b c"], ["set x"], ["run"]),
                         ["gdb", "-q", "-batch", "-nx", "-iex", "set x", "-ex", "run", "--args",
                          "/p/prog", "", "b c"])

    def fake_lldb(self, diz):
        """An lldb in PASTA/llvm/bin that says diz for -P, with the module
        in PASTA/llvm/lib/python3.11/dist-packages/lldb and a bare
        python3 folder beside it, as Debian installs them."""
        lldb = self.caminho("llvm/bin/lldb", "#!/bin/sh\necho '%s'\n" % diz, 0o755)
        for versao, ficheiro in (("python3.11", "embedded_interpreter.py"), ("python3", "_lldb.so")):
            self.caminho("llvm/lib/%s/dist-packages/lldb/%s" % (versao, ficheiro), "", 0o644)
        return lldb

    def test_lldbs_python_module_in_the_folder_of_the_version_lldb_names(self):
        raiz = os.path.realpath(self.pasta.name)
        lldb = self.fake_lldb("/usr/lib/local/lib/python3.11/dist-packages")
        feito = lancador.ambiente_lldb(lldb, {"PATH": "/bin", "PYTHONPATH": "/meu"})
        self.assertEqual(feito["PYTHONPATH"], os.pathsep.join(
            [os.path.join(raiz, "llvm/lib/python3.11/dist-packages"), "/meu"]))

    def test_lldbs_environment_as_it_is_where_lldb_finds_its_module(self):
        lldb = self.fake_lldb(os.path.join(self.pasta.name, "llvm/lib/python3.11/dist-packages"))
        self.assertEqual(lancador.ambiente_lldb(lldb, {"PATH": "/bin"}), {"PATH": "/bin"})
        outro = self.fake_lldb("/usr/lib/local/lib/python3.9/dist-packages")
        self.assertEqual(lancador.ambiente_lldb(outro, {"PATH": "/bin"}), {"PATH": "/bin"})

    def test_the_terminal_only_when_there_is_one_in_the_foreground(self):
        leitura, escrita = os.pipe()
        self.addCleanup(os.close, leitura)
        self.addCleanup(os.close, escrita)
        self.assertIsNone(lancador.Terminal(leitura).fd)
        self.assertIsNone(lancador.Terminal(None).fd)
        # A new session on a pseudo-terminal of its own: in the foreground
        # there, and not where another process group has it.
        casos = ("from lista_e_pilha import lancador; import os, sys\n"
                 "print(lancador.Terminal(0).fd, flush=True)\n"
                 "filho = os.fork()\n"
                 "if filho == 0:\n"
                 "    os.setpgid(0, 0)\n"
                 "    print(lancador.Terminal(0).fd, flush=True)\n"
                 "    os._exit(0)\n"
                 "os.waitpid(filho, 0)\n")
        processo, mestre = pty.fork()
        if processo == 0:
            try:
                sys.stdout.flush()
                os.execv(sys.executable, [sys.executable, "-c", "import sys\nsys.path.insert("
                                          "0, %r)\n%s" % (sys.path[0], casos)])
            finally:
                os._exit(127)
        visto = b""
        while True:
            try:
                bloco = os.read(mestre, 1024)
            except OSError:
                break
            if not bloco:
                break
            visto += bloco
        os.waitpid(processo, 0)
        os.close(mestre)
        self.assertEqual(visto.split(), [b"0", b"None"])


if __name__ == "__main__":
    unittest.main()
