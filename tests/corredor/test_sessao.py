"""The session runner's own logic under plain python3: the marks it puts
before the commands, the output cut at them, each text held to its step.

    python3 -m unittest discover -s tests/corredor -p 'test_*.py' -t tests"""

import unittest

from corredor import sessao
from corredor.comum import Falha


def saida_de(*impressos, antes="GNU gdb\n"):
    """An output as a debugger prints it: what came before the first
    command, then each step's mark and what it printed."""
    return antes + "".join("\n%s\n%s" % (sessao.MARCA % k, texto) for k, texto in enumerate(impressos))


class Marcas(unittest.TestCase):

    def test_cada_comando_depois_da_sua_marca(self):
        passos = [["break main"], ["print x", "= 1"]]
        self.assertEqual(sessao.marcados("gdb", passos),
                         ["echo \\n@@ step 0 @@\\n", "break main", "echo \\n@@ step 1 @@\\n", "print x"])
        self.assertEqual(sessao.marcados("lldb", passos, 5)[2], "script print('@@ step 6 @@')")

    def test_o_eco_do_lldb_nao_e_marca(self):
        eco = "(lldb) script print('@@ step 0 @@')\n@@ step 0 @@\n(lldb) expr 1\n(int) $0 = 1\n"
        self.assertEqual(sessao.cortada(eco, 1), ["\n(lldb) expr 1\n(int) $0 = 1\n"])

    def test_marca_em_falta(self):
        with self.assertRaisesRegex(Falha, "no mark of step 1"):
            sessao.cortada(saida_de("= 1\n"), 2)


class Passos(unittest.TestCase):

    def test_cada_texto_no_seu_passo_e_por_ordem(self):
        sessao.confere_passos(saida_de("", "= 1\n= 2\n"), [["run"], ["print x", "= 1", "= 2"]])

    def test_texto_de_outro_passo(self):
        with self.assertRaisesRegex(Falha, "step 0, 'print x'"):
            sessao.confere_passos(saida_de("", "= 1\n"), [["print x", "= 1"], ["print y"]])

    def test_texto_antes_do_primeiro_comando_nao_conta(self):
        with self.assertRaises(Falha):
            sessao.confere_passos(saida_de("", antes="= 1\n"), [["print x", "= 1"]])

    def test_fora_de_ordem(self):
        with self.assertRaisesRegex(Falha, "= 1"):
            sessao.confere_passos(saida_de("= 2\n= 1\n"), [["print", "= 2", "= 1", "= 1"]])


class Dados(unittest.TestCase):

    def test_blocos_e_substituicoes(self):
        blocos = {"para": [["break para_aqui"], ["run"]]}
        self.assertEqual(sessao.com_blocos([["b"], "@para", ["kill"]], blocos),
                         [["b"], ["break para_aqui"], ["run"], ["kill"]])
        self.assertEqual(sessao.substituido({"{pasta}/a.dot": [["desenha -o {pasta}/a.dot", 1]]},
                                            {"pasta": "/p"}),
                         {"/p/a.dot": [["desenha -o /p/a.dot", 1]]})

    def test_cada_sessao_dos_ficheiros_se_le(self):
        for ficheiro in ("sessoes", "desenha", "filma", "custo", "chamador"):
            tabela = sessao.dados("depuradores/%s.json" % ficheiro)
            for nome in tabela["sessoes"]:
                caso = sessao.le("depuradores/%s.json" % ficheiro, nome)
                self.assertIn(caso["depurador"], ("gdb", "lldb"), nome)
                self.assertTrue(caso["rotulos"], nome)
                for passo in caso["passos"] + caso["ao_parar"]:
                    self.assertTrue(passo and all(isinstance(t, str) for t in passo), (nome, passo))


if __name__ == "__main__":
    unittest.main()
