"""A learner's program filmed and read as a teacher would read its film,
one case of filma/aulas.json:

    aula CASE DEBUGGER COMMAND PROGRAM

COMMAND (lista_e_pilha_filma) films PROGRAM under DEBUGGER in a folder of
its own; the page is then opened in headless Chromium and Firefox in a
window of a slide's size and stepped through, every frame: at the page's
first view every word of the drawing at least as tall as the case says,
each list reading in its chain's order, the lists' items of the frames
named as the case says, the key's words as it says; at full size, the scroll position
kept from frame to frame."""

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


def passa(pagina, caso, nome):
    """Every frame from the first, at the page's first view; then at full
    size, scrolled, the next frames' scroll position."""
    total = int(pagina.espera("document.getElementById('contador') && "
                              "document.getElementById('contador').textContent", 60)
                .split(" / ")[1])
    vistos, menor = [], float("inf")
    for k in range(total):
        if k:
            pagina.tecla("ArrowRight")
        visto = pagina.espera("(function () { var v = %s; return v && v.contador === '%d / %d' "
                              "&& v; })()" % (DESENHO, k + 1, total))
        if not visto:
            raise Falha("%s: frame %d of %d not shown" % (nome, k + 1, total))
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
    for k in range(1, min(total, 6)):
        pagina.tecla("ArrowRight")
        visto = pagina.espera("(function () { var v = %s; return v && v.contador === '%d / %d' "
                              "&& v; })()" % (DESENHO, k + 1, total))
        if not visto or visto["rolado"] != rolado:
            raise Falha("%s: at full size, frame %d scrolled to %s, not %s"
                        % (nome, k + 1, visto and visto["rolado"], rolado))
    return total, menor


def principal(config, argumentos):
    nome, depurador, comando, programa = argumentos
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the program is for %s; the command debugs this machine's programs"
                      % config.sistema)
    ferramenta(config, depurador)
    ferramenta(config, "dot")
    caso = dados("filma/aulas.json")["aulas"][nome]
    navegador.JANELA = tuple(caso["janela"])
    with tempfile.TemporaryDirectory(prefix="aula.") as pasta:
        feito = corre([comando, "--depurador", depurador] + caso.get("opcoes", []) +
                      [programa] + caso.get("argumentos", []), cwd=pasta,
                      env=ambiente_de_depurador(), limite=240)
        paginas = [f for f in os.listdir(pasta) if f.endswith(".html")]
        if feito.estado != 0 or len(paginas) != 1:
            raise Falha("no film:\n%s" % feito.relato())
        endereco = "file://" + os.path.join(pasta, paginas[0])
        for qual in caso["navegadores"]:
            pagina = navegador.NAVEGADORES[qual](ferramenta(config, qual), endereco)
            try:
                total, menor = passa(pagina, caso, "%s in %s" % (paginas[0], qual))
            finally:
                pagina.fecha()
            print("%s: %d frames read in %s, its smallest word %.1f px tall"
                  % (paginas[0], total, qual, menor))
