"""The films' pages in real browsers: headless Chromium, driven through its
DevTools protocol, and headless Firefox, driven through WebDriver BiDi, both
over a WebSocket (a small client of the standard library's); keys pressed,
buttons clicked and what is visible read, as navegador.json says.

    navegador {chromium,firefox} PAGE"""

import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request

from .comum import Falha, dados, ferramenta


# The window the pages are read in, in CSS pixels: a slide's.
JANELA = (1920, 1080)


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


class Navegador:
    """A headless browser process with a fresh profile, and the port its
    remote protocol listens on, read from the line it prints."""

    nome = None

    def _arranca(self, comando, anuncio, preferencias=""):
        self.perfil = tempfile.mkdtemp(prefix="navegador.")
        if preferencias:
            with open(os.path.join(self.perfil, "user.js"), "w") as ficheiro:
                ficheiro.write(preferencias)
        self.processo = subprocess.Popen(
            comando(self.perfil), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE)
        limite = time.monotonic() + 90
        while time.monotonic() < limite:
            linha = self.processo.stderr.readline().decode("utf-8", "replace")
            if not linha and self.processo.poll() is not None:
                break
            achada = re.search(anuncio, linha)
            if achada:
                # The rest of its output is drained, so that it never blocks.
                threading.Thread(target=self.processo.stderr.read, daemon=True).start()
                return int(achada.group(1))
        self.fecha()
        raise Falha("%s did not start its remote protocol's server" % self.nome)

    def pede(self, metodo, **parametros):
        """The result of one command of the protocol, by its id; events skipped."""
        self.numero += 1
        self.tomada.envia(json.dumps({"id": self.numero, "method": metodo, "params": parametros}))
        while True:
            resposta = json.loads(self.tomada.recebe())
            if resposta.get("id") == self.numero:
                erro = self.erro(resposta)
                if erro:
                    raise Falha("%s: %s: %s" % (self.nome, metodo, erro))
                return resposta["result"]

    def espera(self, expressao, segundos=20):
        """expressao's value, once it is true."""
        limite = time.monotonic() + segundos
        while True:
            valor = self.avalia(expressao)
            if valor or time.monotonic() > limite:
                return valor
            time.sleep(0.05)

    def fecha(self):
        if self.processo.poll() is None:
            self.processo.kill()
        self.processo.wait()
        shutil.rmtree(self.perfil, ignore_errors=True)


class Chromium(Navegador):
    """A page of headless Chromium, by its DevTools protocol; with
    sem_movimento, one whose reader asks for reduced motion."""

    nome = "Chromium"

    def __init__(self, chromium, endereco, sem_movimento=False):
        porta = self._arranca(
            lambda perfil: [chromium, "--headless", "--no-sandbox", "--disable-gpu",
                            "--no-first-run", "--remote-debugging-port=0",
                            "--user-data-dir=" + perfil, "--window-size=%d,%d" % JANELA, endereco],
            r"DevTools listening on ws://[^:]+:(\d+)/")
        for _ in range(100):
            alvos = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % porta))
            paginas = [a for a in alvos if a.get("type") == "page"]
            if paginas:
                break
            time.sleep(0.1)
        self.tomada = Tomada(paginas[0]["webSocketDebuggerUrl"])
        self.numero = 0
        # The page's viewport is the window's, whatever the window's frame
        # takes.
        self.pede("Emulation.setDeviceMetricsOverride", width=JANELA[0], height=JANELA[1],
                  deviceScaleFactor=1, mobile=False)
        if sem_movimento:
            self.pede("Emulation.setEmulatedMedia", features=[
                {"name": "prefers-reduced-motion", "value": "reduce"}])

    @staticmethod
    def erro(resposta):
        return resposta.get("error")

    def avalia(self, expressao):
        resultado = self.pede("Runtime.evaluate", expression=expressao, awaitPromise=True,
                              returnByValue=True)
        if "exceptionDetails" in resultado:
            raise Falha("the page's script failed on %s: %s" % (expressao, resultado))
        return resultado["result"].get("value")

    def tecla(self, nome):
        codigos = {"ArrowRight": 39, "ArrowLeft": 37, "Home": 36, "End": 35, " ": 32,
                   "f": 70, "w": 87, "1": 49, "r": 82}
        codigo = {" ": "Space", "f": "KeyF", "w": "KeyW", "1": "Digit1", "r": "KeyR"}.get(
            nome, nome)
        for tipo in ("keyDown", "keyUp"):
            extra = {"text": nome} if tipo == "keyDown" and len(nome) == 1 else {}
            self.pede("Input.dispatchKeyEvent", type=tipo, key=nome, code=codigo,
                      windowsVirtualKeyCode=codigos[nome], **extra)


class Firefox(Navegador):
    """A page of headless Firefox, by WebDriver BiDi; with sem_movimento,
    one whose reader asks for reduced motion (its profile says so)."""

    nome = "Firefox"
    # WebDriver's codes of the keys pressed (a letter or digit is itself).
    TECLAS = {"ArrowRight": "\ue014", "ArrowLeft": "\ue012", "Home": "\ue011", "End": "\ue010",
              " ": "\ue00d", "f": "f", "w": "w", "1": "1", "r": "r"}

    def __init__(self, firefox, endereco, sem_movimento=False):
        porta = self._arranca(
            lambda perfil: [firefox, "--headless", "--no-remote", "--profile", perfil,
                            "--remote-debugging-port", "0", "--window-size", "%d,%d" % JANELA],
            r"WebDriver BiDi listening on ws://[^:]+:(\d+)",
            'user_pref("ui.prefersReducedMotion", 1);\n' if sem_movimento else "")
        self.tomada = Tomada("ws://127.0.0.1:%d/session" % porta)
        self.numero = 0
        self.pede("session.new", capabilities={})
        self.contexto = self.pede("browsingContext.getTree")["contexts"][0]["context"]
        self.pede("browsingContext.setViewport", context=self.contexto,
                  viewport={"width": JANELA[0], "height": JANELA[1]})
        self.pede("browsingContext.navigate", context=self.contexto, url=endereco,
                  wait="complete")

    @staticmethod
    def erro(resposta):
        if resposta.get("type") == "error":
            return "%s: %s" % (resposta.get("error"), resposta.get("message"))
        return None

    def avalia(self, expressao):
        # The value comes back as JSON text, the one form both protocols share.
        resultado = self.pede("script.evaluate", expression="JSON.stringify(%s)" % expressao,
                              target={"context": self.contexto}, awaitPromise=True,
                              resultOwnership="none")
        if resultado.get("type") != "success":
            raise Falha("the page's script failed on %s: %s" % (expressao, resultado))
        valor = resultado["result"]
        return json.loads(valor["value"]) if valor.get("type") == "string" else None

    def tecla(self, nome):
        codigo = self.TECLAS[nome]
        self.pede("input.performActions", context=self.contexto, actions=[
            {"type": "key", "id": "teclado",
             "actions": [{"type": "keyDown", "value": codigo}, {"type": "keyUp", "value": codigo}]}])


# What is visible: the counter, the address, the frame shown, its line
# highlighted in the source, its drawing, whether it plays, the window, the
# drawing's box and each node's box (by its name, which is what it stands
# for) on the screen, by its first shape's geometry (its outline's stroke
# left out: it is wider where the box is marked changed); a stack's array's
# by its bottom left corner.
VISIVEL = """(function () {
  var quadro = document.querySelector(".quadro:not([hidden])");
  var linha = document.querySelector(".linha.actual");
  var svg = quadro.querySelector(".desenho svg");
  var caixa = function (e) { var r = e.getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom]; };
  var geometria = function (e) { var b = e.getBBox(), m = e.getScreenCTM();
    return [m.a * b.x + m.e, m.d * b.y + m.f, m.a * (b.x + b.width) + m.e,
            m.d * (b.y + b.height) + m.f]; };
  var nos = {};
  if (svg) svg.querySelectorAll("g.node").forEach(function (g) {
    var forma = g.querySelector("polygon, ellipse, text");
    if (!forma) return;
    var lugar = geometria(forma);
    // A stack's array is kept by its bottom, slot 0: its whole box's
    // bottom left corner first.
    if (g.classList.contains("array_da_pilha")) {
      var todo = geometria(g);
      lugar = [todo[0], todo[3], todo[2], todo[1]];
    }
    nos[g.querySelector("title").textContent] = lugar; });
  // Each link's seguinte, drawn from its right side to the next's left.
  var seguintes = [];
  if (svg) svg.querySelectorAll("g.edge title").forEach(function (t) {
    var m = /^(\w+):ne->(\w+):nw$/.exec(t.textContent);
    if (m) seguintes.push([m[1], m[2]]); });
  return {contador: document.getElementById("contador").textContent,
          endereco: location.hash,
          visiveis: document.querySelectorAll(".quadro:not([hidden])").length,
          linha: quadro.dataset.linha,
          realcada: linha ? linha.id : null,
          corrida: (document.querySelector(".linha.corrida") || {}).id || null,
          desenho: svg !== null,
          barra: document.getElementById("barra").value,
          tocando: document.getElementById("toca").textContent === "pause",
          janela: [window.innerWidth, window.innerHeight],
          caixa: svg ? caixa(svg) : null,
          nos: nos,
          seguintes: seguintes,
          deslizando: !!quadro.dataset.desliza,
          mudou: quadro.querySelectorAll(".desenho g.mudou").length};
})()"""


NAVEGADORES = {"chromium": Chromium, "firefox": Firefox}

# How far a node's box may be from where it was, in CSS pixels: a text's
# box is the font's, a pixel off between two texts of one place.
FOLGA = 3.0


# The series of a list's nodes (its record, links and iterators), which
# slide along their row as the list's order changes.
SERIE_DAS_LISTAS = "s_"


def confere_posicoes(passo, visto, onde):
    """Every node keeps its row from frame to frame, at the scale shown,
    and every node but a list's its place in it: onde holds where each was
    seen, by scale; a box elsewhere fails.  A list's node slides along its
    row, or to another line of it (a long row wraps): never a little off
    its line.  Every list reads in its chain's order: each link's seguinte
    in its row is to its right."""
    vistos = onde.setdefault(visto["escala"], {})
    for nome, caixa in visto["nos"].items():
        antes = vistos.setdefault(nome, caixa)
        # The top left corner, where the film pins a node that grows (a
        # stack's array, its bottom left).
        if nome.startswith(SERIE_DAS_LISTAS):
            descida = abs(caixa[1] - antes[1])
            movido = FOLGA < descida < caixa[3] - caixa[1]
        else:
            movido = max(abs(caixa[k] - antes[k]) for k in (0, 1)) > FOLGA
        if movido:
            raise Falha("after %s: node %s moved from %s to %s" % (passo, nome, antes, caixa))
    nos = visto["nos"]
    for de, para in visto["seguintes"]:
        if de in nos and para in nos and abs(nos[de][1] - nos[para][1]) <= FOLGA and \
                nos[para][0] < nos[de][2]:
            raise Falha("after %s: the link %s at %s is not left of %s at %s, its seguinte"
                        % (passo, de, nos[de], para, nos[para]))


def confere_ajuste(passo, visto):
    """The drawing within the window, the window the one asked for."""
    esquerda, topo, direita, fundo = visto["caixa"]
    largura, altura = visto["janela"]
    if (largura, altura) != JANELA:
        raise Falha("the page's window is %s, not %s" % (visto["janela"], JANELA))
    if esquerda < 0 or topo < 0 or direita > largura + 0.5 or fundo > altura + 0.5:
        raise Falha("after %s: the drawing %s is not within the window %s"
                    % (passo, visto["caixa"], visto["janela"]))


def confere_largura(passo, visto, largura_ajustada):
    """The drawing's width within the window, at no smaller a scale than
    the whole frame's within it."""
    esquerda, _, direita, _ = visto["caixa"]
    largura, _ = visto["janela"]
    if esquerda < 0 or direita > largura + 0.5 or direita - esquerda < largura_ajustada - 0.5:
        raise Falha("after %s: the drawing %s is not within the window's width %s, or narrower "
                    "than the whole frame fitted (%.1f)" % (passo, visto["caixa"], visto["janela"],
                                                            largura_ajustada))


# The zoom each button and key sets.
ZOOM_DO_BOTAO = {"ajusta": "ajusta", "largura": "largura", "inteiro": "inteiro",
                 "legivel": "legivel"}
ZOOM_DA_TECLA = {"f": "ajusta", "w": "largura", "1": "inteiro", "r": "legivel"}


def principal(config, argumentos):
    nome, pagina_pedida = argumentos
    classe = NAVEGADORES[nome]
    programa = ferramenta(config, nome)
    caso = dados("navegador.json")[os.path.basename(pagina_pedida)]
    endereco = "file://" + os.path.join(config.fonte, pagina_pedida)
    pagina = classe(programa, endereco + caso["abre"])
    onde = {}
    try:
        # The page itself, loaded: not the blank page a browser starts on.
        if not pagina.espera("location.protocol === 'file:' && document.readyState === 'complete'"
                             " && document.getElementById('contador') !== null", 60):
            raise Falha("%s did not load %s" % (classe.nome, pagina_pedida))
        escala, largura_ajustada = "legivel", None
        for passo in caso["passos"]:
            antes = pagina.avalia(VISIVEL)
            if "foco" in passo:
                pagina.avalia("document.getElementById(%s).focus()" % json.dumps(passo["foco"]))
            if "barra" in passo:
                pagina.avalia("(function (b) { b.value = %d; b.dispatchEvent(new Event('input')); "
                              "})(document.getElementById('barra'))" % passo["barra"])
            if "tecla" in passo:
                pagina.tecla(passo["tecla"])
            if "botao" in passo:
                pagina.avalia("document.getElementById(%s).click()" % json.dumps(passo["botao"]))
                escala = ZOOM_DO_BOTAO.get(passo["botao"], escala)
            escala = ZOOM_DA_TECLA.get(passo.get("tecla"), escala)
            esperado = passo["ve"]
            # What the step shows, once it shows it: the frame expected, its
            # drawing decompressed (the page does so as it shows a frame),
            # or a frame after the one before the step where it plays on.
            condicoes = ["v.desenho", "!v.deslizando"] + ["v.%s === %s" % (chave, json.dumps(valor))
                                         for chave, valor in esperado.items()
                                         if chave not in ("mudou", "nao_contador")]
            if passo.get("avanca"):
                condicoes.append("parseInt(v.barra, 10) > %d" % int(antes["barra"]))
            visto = pagina.espera("(function () { var v = %s; return (%s) && v; })()"
                                  % (VISIVEL, " && ".join(condicoes))) or pagina.avalia(VISIVEL)
            visto["escala"] = escala
            if visto["visiveis"] != 1 or visto["realcada"] != "l" + visto["linha"] or \
                    not visto["desenho"] or visto["barra"] != visto["contador"].split(" ")[0]:
                raise Falha("after %s: one frame visible, its line highlighted, its drawing "
                            "shown, the slider at it; seen %s" % (passo, visto))
            if passo.get("avanca") and int(visto["barra"]) <= int(antes["barra"]):
                raise Falha("after %s: the film should play on; seen %s" % (passo, visto))
            for chave, valor in esperado.items():
                if chave == "mudou":
                    if (visto["mudou"] > 0) != valor:
                        raise Falha("after %s: marks of what changed %s; seen %s"
                                    % (passo, "expected" if valor else "not expected", visto))
                elif chave == "nao_contador":
                    if visto["contador"] == valor:
                        raise Falha("after %s: the counter should not be %r; seen %s"
                                    % (passo, valor, visto))
                elif visto[chave] != valor:
                    raise Falha("after %s: %s should be %r; seen %s" % (passo, chave, valor, visto))
            if escala == "ajusta":
                confere_ajuste(passo, visto)
                largura_ajustada = visto["caixa"][2] - visto["caixa"][0]
            elif escala == "largura":
                confere_largura(passo, visto, largura_ajustada)
            confere_posicoes(passo, visto, onde)
            del visto["nos"], visto["seguintes"]
            print("%s: %s" % (passo, visto))
    finally:
        pagina.fecha()
