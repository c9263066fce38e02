"""What the cases share: the build's configuration and its tools (a
missing one a skip with the configure's reason), running a command with a
time limit, and holding an output to expected texts in order."""

import contextlib
import json
import os
import shlex
import subprocess
import sys

# The tests' folder in the source tree, where the data files are.
TESTES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TESTES, "..", "debug"))
from lista_e_pilha import ambiente  # noqa: E402


class Falha(Exception):
    """The case does not hold; the text says why."""


class Saltado(Exception):
    """The case cannot run here; the text says why."""


class Configuracao:
    """The build's configuration, as tests/corredor.json of the build tree
    holds it: each key an attribute (an empty string for a tool that cannot
    be used, whose reason is in faltas).  "-" for none: the cases that need nothing of the build."""

    def __init__(self, ficheiro):
        self._valores = {}
        if ficheiro != "-":
            with open(ficheiro, encoding="utf-8") as texto:
                self._valores = json.load(texto)

    def __getattr__(self, nome):
        try:
            return self._valores[nome]
        except KeyError:
            raise AttributeError(nome) from None

    def corre_programa(self, programa, *argumentos):
        """The command that runs a program of this build: through the
        emulator where the build is for another system."""
        return list(self.emulador) + [programa] + list(argumentos)


def ambiente_de_depurador():
    """The environment for a debugger: the debuggers' package's own; and
    should lldb itself crash, its stack dump unsymbolised, so that the
    crash is reported at once rather than as a test out of time."""
    return ambiente.de_depurador(dict(os.environ, ASAN_OPTIONS="detect_leaks=0",
                                      LLVM_DISABLE_SYMBOLIZATION="1"))


def dados(nome):
    """The data file nome (a path relative to tests/), read as JSON."""
    with open(os.path.join(TESTES, nome), encoding="utf-8") as texto:
        return json.load(texto)


def linha(comando):
    return shlex.join(str(palavra) for palavra in comando)


class Feito:
    """A finished command: its status and its two streams as text (with
    bytes, its standard error as written)."""

    def __init__(self, comando, estado, saida, erro, erro_em_bytes):
        self.comando = comando
        self.estado = estado
        self.saida = saida
        self.erro = erro
        self.erro_em_bytes = erro_em_bytes

    def relato(self):
        return "%s\nstatus %s\nstdout: [%s]\nstderr: [%s]" % (
            linha(self.comando), self.estado, self.saida, self.erro)


def corre(comando, limite=300, juntos=False, **opcoes):
    """Runs comando (a list of words) to its end, at most limite seconds.
    With juntos, both streams go to saida, in the order written."""
    try:
        if "input" not in opcoes:
            opcoes["stdin"] = subprocess.DEVNULL
        feito = subprocess.run(
            [str(palavra) for palavra in comando], stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT if juntos else subprocess.PIPE,
            timeout=limite, **opcoes)
    except subprocess.TimeoutExpired as excepcao:
        saida = (excepcao.stdout or b"").decode("utf-8", "replace")
        raise Falha("%s\ndid not finish in %d s; its output so far:\n%s"
                    % (linha(comando), limite, saida)) from None
    except FileNotFoundError as excepcao:
        raise Falha("%s: %s" % (linha(comando), excepcao)) from None
    erro = feito.stderr or b""
    return Feito(comando, feito.returncode,
                 feito.stdout.decode("utf-8", "replace").replace("\r\n", "\n"),
                 erro.decode("utf-8", "replace").replace("\r\n", "\n"), erro)


def corre_bem(comando, **opcoes):
    """Runs comando, which must end with status 0; returns what it did."""
    feito = corre(comando, **opcoes)
    if feito.estado != 0:
        raise Falha("expected status 0:\n" + feito.relato())
    return feito


def por_ordem(texto, esperados, onde="the output"):
    """Each of esperados must stand in texto, each after the one before."""
    posicao = 0
    for esperado in esperados:
        achado = texto.find(esperado, posicao)
        if achado == -1:
            raise Falha("expected, after what came before it:\n  %s\nin %s:\n%s"
                        % (esperado, onde, texto))
        posicao = achado + len(esperado)


def sem(texto, proibidos, onde="the output"):
    for proibido in proibidos:
        if proibido in texto:
            raise Falha("%r in %s:\n%s" % (proibido, onde, texto))


def precisa(ferramenta, porque):
    """Skips the case when ferramenta (a path from the configuration) is
    empty, or names no file."""
    if not ferramenta:
        raise Saltado(porque)
    if not os.path.isfile(ferramenta):
        raise Saltado("%s (%s is no file)" % (porque, ferramenta))


def ferramenta(config, chave):
    """The path of the tool chave of tests/ferramentas.json; the case is
    skipped, with the reason the configure gave, where it is missing."""
    precisa(getattr(config, chave), config.faltas[chave])
    return getattr(config, chave)


@contextlib.contextmanager
def manifesto_guardado(config):
    """cmake --install of the build under test writes its
    install_manifest.txt: within this, it is put back as it was after."""
    manifesto = os.path.join(config.construcao, "install_manifest.txt")
    anterior = open(manifesto, "rb").read() if os.path.exists(manifesto) else None
    try:
        yield
    finally:
        if anterior is None:
            if os.path.exists(manifesto):
                os.remove(manifesto)
        else:
            with open(manifesto, "wb") as escrito:
                escrito.write(anterior)
