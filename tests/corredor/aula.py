"""A learner's program filmed and read as a teacher would read its film,
one case of filma/aulas.json:

    aula CASE DEBUGGER COMMAND PROGRAM

COMMAND (lista_e_pilha_filma) films PROGRAM under DEBUGGER in a folder of
its own; the page is then opened in headless Chromium and Firefox in a
window of a slide's size and stepped through, every frame: at the page's
first view every word of the drawing at least as tall as the case says,
each list reading in its chain's order, the lists' items of the frames
named as the case says, the key's words as it says, and from each frame to
the next, the nodes that stand elsewhere sliding there and no others, into
the frames the case says; at full size, the scroll position kept from
frame to frame.  Then, in a browser whose reader asks for reduced motion,
into each of those frames nothing slides."""

import os
import tempfile

from . import navegador
from .comum import Falha, Saltado, ambiente_de_depurador, corre, dados, ferramenta

# What a frame shows of its drawing: each node's box, by its name, and its
# words; the smallest word's height; the scroll position.
DESENHO = """(function () {
  var quadro = document.querySelector(".quadro:not([hidden])");
  var svg = quadro && quadro.querySelector(".desenho svg");
  if (!svg || quadro.dataset.desliza) return null;
  var nos = {}, menor = Infinity;
  svg.querySelectorAll("g.node").forEach(function (g) {
    var r = g.getBoundingClientRect(), palavras = [];
    g.querySelectorAll("text").forEach(function (t) {
      palavras.push(t.textContent);
      var h = t.getBoundingClientRect().height;
      if (h > 0) menor = Math.min(menor, h);
    });
    nos[g.querySelector("title").textContent] = [r.left, r.top, r.right, r.bottom, palavras];
  });
  // Each link's seguinte, drawn from its right side to the next's left.
  var seguintes = [];
  svg.querySelectorAll("g.edge title").forEach(function (t) {
    var m = /^(\\w+):ne->(\\w+):nw$/.exec(t.textContent);
    if (m) seguintes.push([m[1], m[2]]); });
  var pano = document.getElementById("quadros");
  var legenda = document.querySelector("#legenda svg");
  return {contador: document.getElementById("contador").textContent, nos: nos, menor: menor,
          linha: parseInt(quadro.dataset.linha, 10),
          seguintes: seguintes,
          rolado: [pano.scrollLeft, pano.scrollTop],
          legenda: legenda ? Array.from(legenda.querySelectorAll("text"), function (t) {
            return t.textContent; }) : []};
})()"""

# Each transition of a node's place the page starts, kept in the page as it
# starts (window.deslizes): the frame, the node, its duration, and where
# the node stands at its two ends, read with the transition held still at
# each.
GRAVA_DESLIZES = """(function () {
  if (window.deslizes) return true;
  window.deslizes = [];
  var caixa = function (g) { var r = g.getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom]; };
  document.addEventListener("transitionrun", function (e) {
    var g = e.target;
    if (e.propertyName !== "transform" || !g.matches || !g.matches("g.node")) return;
    var visto = {contador: document.getElementById("contador").textContent,
                 no: g.querySelector("title").textContent,
                 segundos: parseFloat(getComputedStyle(g).transitionDuration)};
    g.getAnimations().forEach(function (a) {
      if (a.transitionProperty !== "transform") return;
      var fim = a.effect.getComputedTiming().endTime;
      a.pause();
      a.currentTime = 0;
      visto.de = caixa(g);
      a.currentTime = fim;
      visto.para = caixa(g);
      a.currentTime = 0;
      a.play();
    });
    window.deslizes.push(visto);
  }, true);
  return true;
})()"""

# The transitions started since the last read, and none kept.
DESLIZES = "(function () { var d = window.deslizes; window.deslizes = []; return d; })()"

# How far a node's box may be from another read of the same place, in CSS
# pixels (a text's box is its font's).
FOLGA = 3.0


def confere_deslizes(nome, k, antes, agora, deslizes, segundos):
    """The motion from frame k (from 1) to the next: every node that
    stood elsewhere in frame k slides, from there to its place, over a
    transition of segundos (low, high); no other moves.  (Whether one
    did.)"""
    movidos = {no for no, caixa in agora.items() if no in antes and
               max(abs(caixa[j] - antes[no][j]) for j in (0, 1)) > FOLGA}
    vistos = {d["no"] for d in deslizes}
    if movidos - vistos or any(d["no"] not in antes or d["no"] not in agora for d in deslizes):
        raise Falha("%s: from frame %d to %d, moved %s, slid %s" % (
            nome, k, k + 1, sorted(movidos), sorted(vistos)))
    for d in deslizes:
        de, para = antes[d["no"]], agora[d["no"]]
        if not (segundos[0] <= d["segundos"] <= segundos[1]) or "de" not in d or \
                max(abs(d["de"][j] - de[j]) for j in (0, 1)) > FOLGA or \
                max(abs(d["para"][j] - para[j]) for j in (0, 1)) > FOLGA:
            raise Falha("%s: from frame %d to %d, %s slid %s; expected from %s to %s over "
                        "%s to %s s" % (nome, k, k + 1, d["no"], d, de[:2], para[:2],
                                        segundos[0], segundos[1]))
    return bool(deslizes)


def listas(nos, seguintes, largura=None):
    """Each list's items in its chain's order, from its elo_inicial along
    the seguinte arrows (seguintes, [(link, next)]), the lists from the
    top; ValueError where a link is neither to the right of the one before
    nor on a line below it (a long row wraps and reads on), where it lies
    further from the one before on its line than a link's width (a gap),
    or where it ends right of largura (the window's width)."""
    proximo = dict(seguintes)
    lidas = []
    for nome, caixa in sorted(nos.items(), key=lambda n: (n[1][1], n[1][0])):
        if caixa[4] != ["anterior", "elo_inicial", "seguinte"]:
            continue
        lida, vistos, antes = [], set(), None
        while nome in nos and nome not in vistos:
            vistos.add(nome)
            palavras = nos[nome][4]
            if palavras[:1] != ["anterior"] or palavras[-1:] != ["seguinte"]:
                break
            caixa = nos[nome]
            if antes is not None and caixa[0] < antes[2] and caixa[1] < antes[3]:
                raise ValueError("%s left of the link before it, %s" % (palavras, lida[-1]))
            if antes is not None and caixa[0] >= antes[2] and \
                    caixa[0] - antes[2] > min(caixa[2] - caixa[0], antes[2] - antes[0]):
                raise ValueError("a gap of %.0f px between %s and %s" % (
                    caixa[0] - antes[2], lida[-1], palavras))
            if largura is not None and caixa[2] > largura:
                raise ValueError("%s ends at %.0f px, past the window's %d" % (
                    palavras, caixa[2], largura))
            lida.append(" ".join(palavras[1:-1]))
            antes = nos[nome]
            nome = proximo.get(nome)
        lidas.append(lida)
    return lidas


def passa(pagina, caso, nome, segundos):
    """Every frame from the first, at the page's first view, each step's
    motion held to confere_deslizes; then at full size, scrolled, the
    next frames' scroll position.  (Frames, the smallest word's height,
    the frames a node slid to.)"""
    total = int(pagina.espera("document.getElementById('contador') && "
                              "document.getElementById('contador').textContent", 60)
                .split(" / ")[1])
    pagina.avalia(GRAVA_DESLIZES)
    vistos, menor, deslizados, antes = [], float("inf"), [], None
    for k in range(total):
        if k:
            pagina.tecla("ArrowRight")
        # Shown, and at rest: no transition of it still running.
        visto = pagina.espera("(function () { var v = %s; return v && v.contador === '%d / %d' "
                              "&& document.getAnimations().length === 0 && v; })()"
                              % (DESENHO, k + 1, total))
        if not visto:
            raise Falha("%s: frame %d of %d not shown" % (nome, k + 1, total))
        deslizes = pagina.avalia(DESLIZES)
        if k and confere_deslizes(nome, k, antes, visto["nos"], deslizes, segundos):
            deslizados.append((k + 1, visto["linha"]))
        antes = visto["nos"]
        if visto["menor"] < caso["palavras"]:
            raise Falha("%s: frame %d: a word %.1f px tall, less than %d"
                        % (nome, k + 1, visto["menor"], caso["palavras"]))
        menor = min(menor, visto["menor"])
        # The key: the film's meanings, each said once.
        if visto["legenda"] != caso["chave"]:
            raise Falha("%s: frame %d: the key says %s; expected %s"
                        % (nome, k + 1, visto["legenda"], caso["chave"]))
        try:
            vistos.append((visto["linha"], listas(visto["nos"], visto["seguintes"],
                                                  caso["janela"][0])))
        except ValueError as erro:
            raise Falha("%s: frame %d: a list out of its order: %s" % (nome, k + 1, erro))
    for linha, esperadas in caso.get("listas", {}).items():
        k = next((k for k, (l, _) in enumerate(vistos) if l == int(linha)), None)
        if k is None or vistos[k][1] != esperadas:
            raise Falha("%s: the first frame at line %s: its lists read %s; expected %s"
                        % (nome, linha, k is not None and vistos[k][1], esperadas))
    for k, (_, filas) in enumerate(vistos):
        for fila in filas:
            if fila[:1] != ["elo_inicial"] or fila[-1:] != ["elo_final"]:
                raise Falha("%s: frame %d: a list reads %s, not from elo_inicial to "
                            "elo_final" % (nome, k + 1, fila))
    # At full size, scrolled: the same scroll position at each next frame.
    pagina.tecla("Home")
    pagina.tecla("1")
    pagina.espera("(function () { var v = %s; return v && v.contador === '1 / %d'; })()"
                  % (DESENHO, total))
    rolado = pagina.avalia("(function (p) { p.scrollLeft = 40; p.scrollTop = 30; "
                           "return [p.scrollLeft, p.scrollTop]; })"
                           "(document.getElementById('quadros'))")
    if rolado == [0, 0]:
        raise Falha("%s: at full size, the drawing does not scroll in its pane" % nome)
    for k in range(1, min(total, 6)):
        pagina.tecla("ArrowRight")
        visto = pagina.espera("(function () { var v = %s; return v && v.contador === '%d / %d' "
                              "&& v; })()" % (DESENHO, k + 1, total))
        if not visto or visto["rolado"] != rolado:
            raise Falha("%s: at full size, frame %d scrolled to %s, not %s"
                        % (nome, k + 1, visto and visto["rolado"], rolado))
    return total, menor, deslizados


def sem_movimento(pagina, nome, quadros):
    """Where the reader asks for reduced motion: into each frame of
    quadros (from 1) from the one before, nothing slides, every node at
    its place at once."""
    if not pagina.espera("document.getElementById('contador') !== null && "
                         "matchMedia('(prefers-reduced-motion: reduce)').matches", 60):
        raise Falha("%s: the page does not ask for reduced motion" % nome)
    total = int(pagina.avalia("document.getElementById('contador').textContent").split(" / ")[1])
    pagina.avalia(GRAVA_DESLIZES)
    for k in quadros:
        pagina.avalia("location.hash = '#passo=%d'" % (k - 1))
        if not pagina.espera("(function () { var v = %s; return v && v.contador === '%d / %d'; "
                             "})()" % (DESENHO, k - 1, total)):
            raise Falha("%s: frame %d not shown" % (nome, k - 1))
        pagina.avalia(DESLIZES)
        pagina.tecla("ArrowRight")
        # Read two of the page's frames after the frame is shown: any
        # transition it starts has started by then.
        pagina.espera("(function () { var v = %s; return v && v.contador === '%d / %d'; })()"
                      % (DESENHO, k, total))
        pagina.avalia("(function () { window.duas_vezes = false; requestAnimationFrame(function () "
                      "{ requestAnimationFrame(function () { window.duas_vezes = true; }); }); "
                      "return true; })()")
        parado = pagina.espera(
            "(function () { var v = %s; return window.duas_vezes && v && "
            "v.contador === '%d / %d' && "
            "{deslizes: window.deslizes, animacoes: document.getAnimations().length, "
            "deslocados: document.querySelectorAll('.quadro:not([hidden]) g.node[style*=transform]')"
            ".length}; })()" % (DESENHO, k, total))
        if not parado or parado["deslizes"] or parado["animacoes"] or parado["deslocados"]:
            raise Falha("%s: with reduced motion, into frame %d: %s" % (nome, k, parado))


def principal(config, argumentos):
    nome, depurador, comando, programa = argumentos
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the program is for %s; the command debugs this machine's programs"
                      % config.sistema)
    ferramenta(config, depurador)
    ferramenta(config, "dot")
    caso = dados("filma/aulas.json")["aulas"][nome]
    if config.sanitizacao:
        caso = dict(caso, **caso.get("com_sanitizadores", {}))
    if "clang" in os.path.basename(config.compilador):
        caso = dict(caso, **caso.get("com_clang", {}).get(depurador, {}))
    navegador.JANELA = tuple(caso["janela"])
    with tempfile.TemporaryDirectory(prefix="aula.") as pasta:
        feito = corre([comando, "--depurador", depurador] + caso.get("opcoes", []) +
                      [programa] + caso.get("argumentos", []), cwd=pasta,
                      env=ambiente_de_depurador(), limite=240)
        paginas = [f for f in os.listdir(pasta) if f.endswith(".html")]
        if feito.estado != 0 or len(paginas) != 1:
            raise Falha("no film:\n%s" % feito.relato())
        endereco = "file://" + os.path.join(pasta, paginas[0])
        segundos = dados("filma/aulas.json")["deslize"]
        for qual in caso["navegadores"]:
            dito = "%s in %s" % (paginas[0], qual)
            pagina = navegador.NAVEGADORES[qual](ferramenta(config, qual), endereco)
            try:
                total, menor, deslizados = passa(pagina, caso, dito, segundos)
            finally:
                pagina.fecha()
            if [linha for _, linha in deslizados] != caso["deslizam"]:
                raise Falha("%s: nodes slid into the frames (number, line) %s; expected into "
                            "frames at lines %s" % (dito, deslizados, caso["deslizam"]))
            pagina = navegador.NAVEGADORES[qual](ferramenta(config, qual), endereco,
                                                 sem_movimento=True)
            try:
                sem_movimento(pagina, dito, [k for k, _ in deslizados])
            finally:
                pagina.fecha()
            print("%s: %d frames read in %s, its smallest word %.1f px tall; nodes slid into "
                  "frames %s, and with reduced motion none" % (paginas[0], total, qual, menor,
                                                                deslizados))
