"""A client of the Debug Adapter Protocol (DAP), as an editor speaks it to
an adapter such as lldb-vscode: JSON messages, each after a
Content-Length header, on the adapter's standard input and output.

    Dap(adaptador, ambiente)      starts the adapter
    dap.pede("scopes", frameId=1) the response's body (an error raises)
    dap.evento("stopped")         the next event of that name's body"""

import json
import queue
import subprocess
import threading
import time

from .comum import Falha


class ErroDap(Falha):
    """The adapter answered success false, or died, or did not answer."""


class Dap:
    def __init__(self, adaptador, ambiente, limite=60):
        self.limite = limite
        self.sequencia = 1
        self.mensagens = queue.Queue()
        self.eventos = []
        self.respostas = {}
        self.transcricao = []
        self.processo = subprocess.Popen(
            [adaptador], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, env=ambiente)
        self.erro = []
        threading.Thread(target=self._le, daemon=True).start()
        threading.Thread(target=self._le_erro, daemon=True).start()

    def _le(self):
        saida = self.processo.stdout
        while True:
            cabecalhos = {}
            while True:
                linha = saida.readline()
                if not linha:
                    self.mensagens.put(None)
                    return
                linha = linha.decode("ascii", "replace").strip()
                if not linha:
                    break
                nome, _, valor = linha.partition(":")
                cabecalhos[nome.strip().lower()] = valor.strip()
            corpo = saida.read(int(cabecalhos["content-length"]))
            self.mensagens.put(json.loads(corpo.decode("utf-8")))

    def _le_erro(self):
        for linha in self.processo.stderr:
            self.erro.append(linha.decode("utf-8", "replace"))

    def _envia(self, mensagem):
        dados = json.dumps(mensagem).encode("utf-8")
        self.transcricao.append("-> " + json.dumps(mensagem)[:400])
        self.processo.stdin.write(b"Content-Length: %d\r\n\r\n" % len(dados) + dados)
        self.processo.stdin.flush()

    def _recebe(self, ate):
        try:
            mensagem = self.mensagens.get(timeout=max(0.0, ate - time.monotonic()))
        except queue.Empty:
            raise ErroDap("the adapter sent nothing in %d s:\n%s" % (self.limite, self.relato()))
        if mensagem is None:
            raise ErroDap("the adapter ended (status %s):\n%s"
                          % (self.processo.wait(), self.relato()))
        self.transcricao.append("<- " + json.dumps(mensagem)[:400])
        if mensagem.get("type") == "event":
            self.eventos.append(mensagem)
        elif mensagem.get("type") == "response":
            self.respostas[mensagem["request_seq"]] = mensagem
        return mensagem

    def envia(self, comando, **argumentos):
        """Sends a request; returns its sequence number."""
        numero = self.sequencia
        self.sequencia += 1
        self._envia({"seq": numero, "type": "request", "command": comando,
                     "arguments": argumentos})
        return numero

    def resposta(self, numero):
        """The body of the response to request numero."""
        ate = time.monotonic() + self.limite
        while numero not in self.respostas:
            self._recebe(ate)
        resposta = self.respostas.pop(numero)
        if not resposta.get("success"):
            raise ErroDap("%s: %s\n%s" % (resposta.get("command"), resposta.get("message"),
                                          self.relato()))
        return resposta.get("body") or {}

    def pede(self, comando, **argumentos):
        return self.resposta(self.envia(comando, **argumentos))

    def evento(self, nome, desde=0):
        """The body of the first event nome after the first desde events
        received, waiting for it."""
        ate = time.monotonic() + self.limite
        k = desde
        while True:
            while k < len(self.eventos):
                if self.eventos[k]["event"] == nome:
                    return k + 1, self.eventos[k].get("body") or {}
                k += 1
            self._recebe(ate)

    def relato(self, ultimas=60):
        return "\n".join(self.transcricao[-ultimas:]) + "\nstderr: " + "".join(self.erro[-20:])

    def fecha(self):
        if self.processo.poll() is None:
            try:
                self.envia("disconnect", terminateDebuggee=True)
                self.processo.wait(10)
            except (OSError, subprocess.TimeoutExpired):
                self.processo.kill()
                self.processo.wait()
        return self.processo.returncode
