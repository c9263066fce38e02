"""A client of gdb's machine interface (MI), as an IDE drives it: commands
written to gdb's standard input, one a line, each with a token; gdb's
records read back from its standard output and parsed into Python values.

    Mi(gdb, programa, ambiente)   starts gdb --interpreter=mi3
    mi.pede("-var-create - * x")  the result record's class and values
    mi.espera_paragem()           the next *stopped record's values"""

import os
import queue
import re
import subprocess
import threading
import time

from .comum import Falha


class ErroMi(Falha):
    """gdb answered ^error, or died, or did not answer in time."""


_CADEIA = re.compile(r'"((?:[^"\\]|\\.)*)"')
_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "r": "\r", "e": "\x1b", "a": "\a"}


def _cadeia(texto, k):
    """The C string at texto[k] (its quote), and the index after it."""
    achada = _CADEIA.match(texto, k)
    if not achada:
        raise ValueError("no string at %d of %r" % (k, texto))
    bruta, saida, j = achada.group(1), [], 0
    while j < len(bruta):
        if bruta[j] == "\\" and j + 1 < len(bruta):
            seguinte = bruta[j + 1]
            if seguinte in "01234567":
                octal = re.match(r"[0-7]{1,3}", bruta[j + 1:]).group(0)
                saida.append(chr(int(octal, 8)))
                j += 1 + len(octal)
                continue
            saida.append(_ESCAPES.get(seguinte, seguinte))
            j += 2
        else:
            saida.append(bruta[j])
            j += 1
    return "".join(saida), achada.end()


def _valor(texto, k):
    """The MI value at texto[k]: a string, a tuple {...} (a list of
    (name, value) pairs) or a list [...] (of values, or of pairs)."""
    if texto[k] == '"':
        return _cadeia(texto, k)
    fecho = {"{": "}", "[": "]"}[texto[k]]
    k += 1
    itens = []
    while texto[k] != fecho:
        if texto[k] in '"{[':
            valor, k = _valor(texto, k)
            itens.append(valor)
        else:
            igual = texto.index("=", k)
            nome = texto[k:igual]
            valor, k = _valor(texto, igual + 1)
            itens.append((nome, valor))
        if texto[k] == ",":
            k += 1
    return itens, k + 1


def resultados(texto):
    """The results of a record (what follows its class): a list of (name,
    value) pairs, in order (MI repeats names, as child= in a list)."""
    pares, k = [], 0
    while k < len(texto):
        igual = texto.index("=", k)
        nome = texto[k:igual]
        valor, k = _valor(texto, igual + 1)
        pares.append((nome, valor))
        if k < len(texto) and texto[k] == ",":
            k += 1
    return pares


def dicionario(pares):
    """A tuple's pairs as a dict (the last of a repeated name)."""
    return {nome: valor for nome, valor in pares}


def filhos(pares):
    """The children of a -var-list-children result, each as a dict."""
    lista = dicionario(pares).get("children", [])
    return [dicionario(valor) for _, valor in lista]


class Mi:
    """gdb under MI, its records kept in order (the transcript)."""

    def __init__(self, gdb, programa, ambiente, argumentos=(), limite=60):
        self.limite = limite
        self.transcricao = []
        self.proximo = 1
        self.linhas = queue.Queue()
        self.paragens = []
        self.processo = subprocess.Popen(
            [gdb, "--interpreter=mi3", "-nx", "-q", "--args", programa] + list(argumentos),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            env=ambiente, cwd=os.path.dirname(programa))
        threading.Thread(target=self._le, daemon=True).start()

    def _le(self):
        for linha in self.processo.stdout:
            self.linhas.put(linha.decode("utf-8", "replace").rstrip("\r\n"))
        self.linhas.put(None)

    def _linha(self, ate):
        try:
            linha = self.linhas.get(timeout=max(0.0, ate - time.monotonic()))
        except queue.Empty:
            raise ErroMi("gdb gave no record in %d s:\n%s" % (self.limite, self.relato()))
        if linha is None:
            raise ErroMi("gdb ended (status %s):\n%s" % (self.processo.wait(), self.relato()))
        self.transcricao.append(linha)
        if linha.startswith("*stopped"):
            self.paragens.append(dicionario(resultados(linha[len("*stopped,"):])))
        return linha

    def pede(self, comando, erro_aceite=False):
        """Sends comando; returns (its class, its results as pairs)."""
        token = self.proximo
        self.proximo += 1
        self.transcricao.append("<- %d%s" % (token, comando))
        self.processo.stdin.write(("%d%s\n" % (token, comando)).encode())
        self.processo.stdin.flush()
        ate = time.monotonic() + self.limite
        prefixo = "%d^" % token
        while True:
            linha = self._linha(ate)
            if linha.startswith(prefixo):
                classe, _, resto = linha[len(prefixo):].partition(",")
                pares = resultados(resto) if resto else []
                if classe == "error" and not erro_aceite:
                    raise ErroMi("%s: %s\n%s" % (comando, dicionario(pares).get("msg"),
                                                 self.relato()))
                return classe, pares

    def espera_paragem(self):
        """The values of the next *stopped record."""
        ja = len(self.paragens)
        ate = time.monotonic() + self.limite
        while len(self.paragens) == ja:
            self._linha(ate)
        return self.paragens[ja]

    def corre(self, comando):
        """A command that runs the program (-exec-next ...), to its stop."""
        self.pede(comando)
        return self.espera_paragem()

    def relato(self, ultimas=80):
        return "\n".join(self.transcricao[-ultimas:])

    def fecha(self):
        if self.processo.poll() is None:
            try:
                self.processo.stdin.write(b"-gdb-exit\n")
                self.processo.stdin.flush()
                self.processo.wait(10)
            except (OSError, subprocess.TimeoutExpired):
                self.processo.kill()
                self.processo.wait()
        return self.processo.returncode
