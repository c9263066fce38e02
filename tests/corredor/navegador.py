"""The films' pages in a real browser: headless Chromium, driven through
its DevTools protocol over a WebSocket (a small client of the standard
library's), pressed keys and read what is visible, as navegador.json says.

    navegador PAGE"""

import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.request

from .comum import Falha, Saltado, dados


class Tomada:
    """A WebSocket client: text messages, sent masked, received whole."""

    def __init__(self, endereco):
        achado = re.match(r"ws://([^:/]+):(\d+)(/.*)", endereco)
        self.sock = socket.create_connection((achado.group(1), int(achado.group(2))), timeout=30)
        chave = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(("GET %s HTTP/1.1\r\nHost: %s:%s\r\nUpgrade: websocket\r\n"
                           "Connection: Upgrade\r\nSec-WebSocket-Key: %s\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n"
                           % (achado.group(3), achado.group(1), achado.group(2), chave)).encode())
        resposta = b""
        while b"\r\n\r\n" not in resposta:
            resposta += self.sock.recv(4096)
        if b" 101 " not in resposta.split(b"\r\n", 1)[0]:
            raise Falha("the browser refused the WebSocket: %r" % resposta[:200])
        self.resto = resposta.split(b"\r\n\r\n", 1)[1]

    def _le(self, n):
        while len(self.resto) < n:
            bloco = self.sock.recv(65536)
            if not bloco:
                raise Falha("the browser closed its WebSocket")
            self.resto += bloco
        lidos, self.resto = self.resto[:n], self.resto[n:]
        return lidos

    def envia(self, texto):
        carga = texto.encode("utf-8")
        mascara = os.urandom(4)
        n = len(carga)
        cabecalho = struct.pack("!B", 0x81)
        if n < 126:
            cabecalho += struct.pack("!B", 0x80 | n)
        elif n < 1 << 16:
            cabecalho += struct.pack("!BH", 0x80 | 126, n)
        else:
            cabecalho += struct.pack("!BQ", 0x80 | 127, n)
        self.sock.sendall(cabecalho + mascara + bytes(b ^ mascara[k % 4] for k, b in enumerate(carga)))

    def recebe(self):
        partes = b""
        while True:
            primeiro, segundo = self._le(2)
            n = segundo & 0x7F
            if n == 126:
                (n,) = struct.unpack("!H", self._le(2))
            elif n == 127:
                (n,) = struct.unpack("!Q", self._le(8))
            carga = self._le(n)
            if primeiro & 0x0F in (0x9, 0xA):
                continue
            partes += carga
            if primeiro & 0x80:
                return partes.decode("utf-8")


class Pagina:
    """A page of headless Chromium, by its DevTools protocol."""

    def __init__(self, chromium, endereco):
        self.perfil = tempfile.mkdtemp(prefix="navegador.")
        self.processo = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--remote-debugging-port=0", "--user-data-dir=" + self.perfil,
             "--window-size=1400,900", endereco],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        porta = None
        limite = time.monotonic() + 60
        while porta is None and time.monotonic() < limite:
            linha = self.processo.stderr.readline().decode("utf-8", "replace")
            if not linha and self.processo.poll() is not None:
                break
            achada = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", linha)
            if achada:
                porta = int(achada.group(1))
        if porta is None:
            self.fecha()
            raise Falha("Chromium did not start its DevTools server")
        for _ in range(100):
            alvos = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % porta))
            paginas = [a for a in alvos if a.get("type") == "page"]
            if paginas:
                break
            time.sleep(0.1)
        self.tomada = Tomada(paginas[0]["webSocketDebuggerUrl"])
        self.numero = 0

    def pede(self, metodo, **parametros):
        self.numero += 1
        self.tomada.envia(json.dumps({"id": self.numero, "method": metodo, "params": parametros}))
        while True:
            resposta = json.loads(self.tomada.recebe())
            if resposta.get("id") == self.numero:
                if "error" in resposta:
                    raise Falha("DevTools: %s: %s" % (metodo, resposta["error"]))
                return resposta["result"]

    def avalia(self, expressao):
        resultado = self.pede("Runtime.evaluate", expression=expressao, awaitPromise=True,
                              returnByValue=True)
        if "exceptionDetails" in resultado:
            raise Falha("the page's script failed on %s: %s" % (expressao, resultado))
        return resultado["result"].get("value")

    def espera(self, expressao, segundos=20):
        """expressao's value, once it is true."""
        limite = time.monotonic() + segundos
        while True:
            valor = self.avalia(expressao)
            if valor or time.monotonic() > limite:
                return valor
            time.sleep(0.05)

    def tecla(self, nome):
        codigos = {"ArrowRight": 39, "ArrowLeft": 37, "Home": 36, "End": 35}
        for tipo in ("keyDown", "keyUp"):
            self.pede("Input.dispatchKeyEvent", type=tipo, key=nome, code=nome,
                      windowsVirtualKeyCode=codigos[nome])

    def fecha(self):
        if self.processo.poll() is None:
            self.processo.kill()
        self.processo.wait()
        shutil.rmtree(self.perfil, ignore_errors=True)


# What is visible: the counter, the address, the frame shown, its line
# highlighted in the source, its drawing.
VISIVEL = """(function () {
  var quadro = document.querySelector(".quadro:not([hidden])");
  var linha = document.querySelector(".linha.actual");
  return {contador: document.getElementById("contador").textContent,
          endereco: location.hash,
          visiveis: document.querySelectorAll(".quadro:not([hidden])").length,
          linha: quadro.dataset.linha,
          realcada: linha ? linha.id : null,
          desenho: quadro.querySelector(".desenho svg") !== null,
          mudou: quadro.querySelectorAll(".desenho g.mudou").length};
})()"""


def principal(config, argumentos):
    (pagina_pedida,) = argumentos
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if chromium is None:
        raise Saltado("Chromium was not found (Debian: chromium); the films' pages are tested in it")
    caso = dados("navegador.json")[os.path.basename(pagina_pedida)]
    endereco = "file://" + os.path.join(config.fonte, pagina_pedida)
    pagina = Pagina(chromium, endereco + caso["abre"])
    try:
        pagina.espera("document.readyState === 'complete'")
        for passo in caso["passos"]:
            if "tecla" in passo:
                pagina.tecla(passo["tecla"])
            if "botao" in passo:
                pagina.avalia("document.getElementById(%s).click()" % json.dumps(passo["botao"]))
            esperado = passo["ve"]
            visto = pagina.espera("(function () { var v = %s; return v.desenho && v; })()"
                                  % VISIVEL) or pagina.avalia(VISIVEL)
            if visto["visiveis"] != 1 or visto["realcada"] != "l" + visto["linha"] or \
                    not visto["desenho"]:
                raise Falha("after %s: one frame visible, its line highlighted, its drawing "
                            "shown; seen %s" % (passo, visto))
            for chave, valor in esperado.items():
                if chave == "mudou":
                    if (visto["mudou"] > 0) != valor:
                        raise Falha("after %s: marks of what changed %s; seen %s"
                                    % (passo, "expected" if valor else "not expected", visto))
                elif visto[chave] != valor:
                    raise Falha("after %s: %s should be %r; seen %s" % (passo, chave, valor, visto))
            print("%s: %s" % (passo, visto))
    finally:
        pagina.fecha()
