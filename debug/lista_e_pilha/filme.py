"""Films: a function stepped line by line by a debugger, each frame the
source line about to run and the drawing of the objects before it runs,
written as one self-contained HTML page (inline SVG, script and style,
nothing fetched) that plays back and forth.

Each frame is drawn as a stage of one Sequencia, laid out once for the
whole film (disposicao), so that every object keeps its place and the
scale stays the same from frame to frame; what changed from the frame
before is drawn in the changed field's colour and carries the SVG class
mudou."""

import base64
import gzip
import html
import json
import os
import re

from . import disposicao
from .desenho import Sequencia, significados_da_sequencia
from .dot import FONTE_MINIMA
from .graphviz import tamanho_do_desenho
from .legenda import dot_da_chave

# The frames (fotogramas) a film has at most, and the passes of a line shown before the
# loop it is in is folded.
FOTOGRAMAS = 500
PASSAGENS = 3
# The passes of a folded loop that a film counts, at most.
CONTADAS = 1000


def nota_do_laco(saltadas, primeira, ultima, destino, terminou=False, parado=False):
    """What the frame a folded loop lands on says: the passes not shown of
    the loop over lines primeira to ultima, and the line it came to, or
    None where the function returned from inside it; where the program
    ended inside it (terminou), what the frame it was folded at says;
    where the film was stopped inside it (parado), the passes alone."""
    if saltadas == 0 and not terminou and not parado:
        # Nothing left out: the loop ended where the frame before was.
        return "the loop over lines %d-%d ended, then %s" % (
            primeira, ultima,
            "the function returned" if destino is None else "came to line %d" % destino)
    if saltadas > CONTADAS:
        passes = "over %d more passes" % CONTADAS
    elif saltadas == 0:
        passes = "no more passes"
    else:
        passes = "%d more pass%s" % (saltadas, "" if saltadas == 1 else "es")
    if parado:
        return "the loop over lines %d-%d ran on from here, %s, not shown" % (
            primeira, ultima, passes)
    if terminou:
        return "the loop over lines %d-%d ran on from here, %s, not shown, until the program " \
            "ended" % (primeira, ultima, passes)
    return "the loop over lines %d-%d ran %s, not shown, then %s" % (
        primeira, ultima, passes,
        "the function returned" if destino is None else "came to line %d" % destino)


def nota_do_limite(limite):
    """What the last frame of a film cut at its bound says."""
    return "the film's bound, %d frames: it ends here" % limite


USO = "usage: filma -o FILE.html|FILE.svg [-n FRAMES] [-p PASSES] [-s|-S] [EXPRESSION...]"
# What -S makes of the steps: into the program's own calls only.
PROPRIAS = "proprias"


def argumentos(palavras):
    """filma's words: (file, frames, passes, whether it steps into calls
    (True for all with source, PROPRIAS for the program's own), expressions);
    ValueError with the usage where they are off."""
    ficheiro, limite, passagens, entra, expressoes = None, FOTOGRAMAS, PASSAGENS, False, []
    k = 0
    while k < len(palavras):
        if palavras[k] in ("-o", "-n", "-p") and k + 1 < len(palavras):
            valor = palavras[k + 1]
            if palavras[k] == "-o":
                ficheiro = valor
            else:
                try:
                    numero = int(valor)
                except ValueError:
                    raise ValueError(USO) from None
                if palavras[k] == "-n":
                    limite = numero
                else:
                    passagens = numero
            k += 2
        elif palavras[k] in ("-s", "-S"):
            entra = True if palavras[k] == "-s" else PROPRIAS
            k += 1
        else:
            expressoes.append(palavras[k])
            k += 1
    if ficheiro is None or limite < 2 or passagens < 1:
        raise ValueError(USO)
    return ficheiro, limite, passagens, entra, expressoes


def do_pacote(nome):
    """The text of the package's data file nome (the player's page, its
    style, its script), through the package's loader: from the installed
    folder, or from the texts a program carries for gdb."""
    caminho = os.path.join(os.path.dirname(globals().get("__file__") or ""), nome)
    return __loader__.get_data(caminho).decode("utf-8")


def pagina(campos):
    """The player's page (filme.html, with filme.css and filme.js in it)
    with each {{name}} of it replaced by campos[name]."""
    partes = {"estilo": do_pacote("filme.css"), "programa": do_pacote("filme.js")}
    partes["programa"] = partes["programa"].replace("{{dados}}", campos["dados"])
    return re.sub(r"\{\{([a-z]+)\}\}", lambda m: str({**campos, **partes}[m.group(1)]),
                  do_pacote("filme.html"))


# A drawing's own size is in points, 4/3 of this picture's units: drawn
# inside it, so scaled, a point is one of its units.
_EM_PONTOS = "scale(0.75)"


def na_tela(svg, extensao, caixa):
    """A frame's SVG (svg, what Graphviz drew of extensao, from the
    film's corner) on the film's canvas caixa (both (left, bottom, right,
    top) in points, y upwards): the same size and origin in every frame.
    Graphviz gives its picture a size of whole points around its view box
    (which it writes to the hundredth) and fits the one to the other, the
    aspect kept, centred: that scale and shift are undone here, so that a
    point of every frame is one of the canvas."""
    largura, altura = disposicao.tamanho_da_tela(caixa)
    vista = [round(extensao[2] - extensao[0] + 2 * disposicao.PAD, 2),
             round(extensao[3] - extensao[1] + 2 * disposicao.PAD, 2)]
    inteiros = [int(t + 0.5) for t in vista]
    escala = min(i / v for i, v in zip(inteiros, vista)) if min(vista) > 0 else 1.0
    desvio = [(i - v * escala) / 2 for i, v in zip(inteiros, vista)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%.2fpt" height="%.2fpt" '
            'viewBox="0 0 %.2f %.2f"><g transform="translate(%.2f %.2f) scale(%.6f) '
            'translate(%.4f %.4f) %s">%s</g></svg>' % (
                largura, altura, largura, altura, extensao[0] - caixa[0],
                caixa[3] - extensao[3], 1 / escala, -desvio[0], -desvio[1], _EM_PONTOS, svg))


def _svg(texto):
    """An SVG document's svg element on, without its XML prologue."""
    return texto[texto.find("<svg"):]


class Filme:

    def __init__(self, funcao, ficheiro, primeira, linhas):
        """funcao's source is linhas (its file's lines, from 1), the
        function's own from primeira on."""
        self.funcao = funcao
        self.ficheiro = ficheiro
        self.primeira = primeira
        self.linhas = linhas
        self.sequencia = Sequencia()
        self.fotogramas = []   # (file, line, note)
        self._textos = {ficheiro: linhas}

    def fotograma(self, linha, desenho, nota=None, ficheiro=None):
        """A frame: the line about to run, of ficheiro (the function's own
        file unless said: a call stepped into may be in another)."""
        # The page says the line above the drawing: no title in it.
        # The line run since the frame before: whether it freed memory.
        self.sequencia.etapa("", desenho, self._linha(*self.fotogramas[-1][:2])
                             if self.fotogramas else None)
        self.fotogramas.append((ficheiro or self.ficheiro, linha, nota))

    def anota(self, nota):
        """Adds nota to the last frame's."""
        ficheiro, linha, antes = self.fotogramas[-1]
        self.fotogramas[-1] = (ficheiro, linha, "; ".join(filter(None, (antes, nota))))

    def _texto(self, ficheiro):
        if ficheiro not in self._textos:
            try:
                with open(ficheiro, encoding="utf-8", errors="replace") as texto:
                    self._textos[ficheiro] = texto.readlines()
            except (OSError, TypeError):
                self._textos[ficheiro] = []
        return self._textos[ficheiro]

    def _linha(self, ficheiro, linha):
        linhas = self._texto(ficheiro)
        return linhas[linha - 1] if 0 < linha <= len(linhas) else None

    def texto_da_linha(self, ficheiro, linha):
        """The source of line linha of ficheiro (the function's own file
        where None), or None where it cannot be read."""
        return self._linha(ficheiro or self.ficheiro, linha)

    def tem_fonte(self, ficheiro):
        """Whether ficheiro's source can be read: a call stepped into is
        filmed only then (a runtime's code with line tables and no source,
        a sanitizer's allocator for one, is stepped out of)."""
        return bool(self._texto(ficheiro))

    def _onde(self, ficheiro, linha):
        """FILE:LINE: the line's text, as compilers write a place."""
        linhas = self._texto(ficheiro)
        texto = linhas[linha - 1].strip() if 0 < linha <= len(linhas) else ""
        nome = (ficheiro or "?").replace("\\", "/").rsplit("/", 1)[-1]
        return "%s:%d: %s" % (nome, linha, texto)

    def svgs(self, svg_de, dispor=disposicao.dispoe_por_dot, em_coluna=False):
        """Each frame's drawing, as SVG, every node pinned where the film's
        one layout places it (dispor, Graphviz's layouts of drawings: of
        the union of the frames), all on one canvas; em_coluna, laid out top down, narrow.
        The canvas's size in points (tamanho) is known from the layout."""
        cenas = [self.sequencia.cena(apenas=k) for k in range(len(self.fotogramas))]
        # The key's meanings: exactly what the frames draw.
        self.significados = significados_da_sequencia(self.sequencia, cenas)
        if em_coluna:
            cenas = [disposicao.em_coluna(cena) for cena in cenas]
        fixas, tamanho = disposicao.fixados(cenas, dispor)
        self.tamanho = None
        if not tamanho:
            return [_svg(svg_de(cena.dot())) for cena in fixas]
        # Each frame drawn and measured in one run, arrows too; then each
        # set on the canvas that holds them all, where its layout says.
        feitos = [svg_de(cena.dot(), com_plano=True) for cena in fixas]
        caixa = disposicao.caixa_do_filme([plano for plano, _ in feitos])
        self.tamanho = disposicao.tamanho_da_tela(caixa)
        return [na_tela(_svg(svg), disposicao.extensao(plano), caixa) for plano, svg in feitos]

    def _tamanho_de(self):
        """The frames' canvas, (width, height) in points (none where the
        frames could not be laid out)."""
        return self.tamanho or (0.0, 0.0)

    def svg_animado(self, svg_de, segundos=1.5):
        """The frames as one SVG that plays them in turn, each for segundos,
        in a loop: a moving picture for a page that shows images alone."""
        # Top down: a picture shown at a page's width (a README's, some 830
        # pixels) is read at that width.
        svgs = self.svgs(svg_de, em_coluna=True)
        largura, altura = self._tamanho_de()
        # Each frame's line of code above its drawing.
        margem = 24
        altura += margem
        # The key below the frames, still in every frame.
        dot_chave = dot_da_chave(self.significados, colunas=1)
        chave = _svg(svg_de(dot_chave))
        largura_da_chave, altura_da_chave = tamanho_do_desenho(dot_chave)
        # Its own viewport (the frames alone fade in turn), a point one unit.
        chave = '<svg class="legenda" x="8" y="%.0f" width="%.2f" height="%.2f" ' \
            'viewBox="0 0 %.2f %.2f">%s</svg>' % (
                altura, largura_da_chave, altura_da_chave, largura_da_chave * 4 / 3,
                altura_da_chave * 4 / 3, chave)
        altura += altura_da_chave
        # Wide enough for the key too.
        largura = max(largura, largura_da_chave + 16)
        total = segundos * len(svgs)
        passos = []
        for k, svg in enumerate(svgs):
            # Each frame at its own size in the picture's units (points), from
            # its top left corner: the scale is the same in every frame.
            legenda = self._onde(*self.fotogramas[k][:2])
            passos.append('<g class="q%d"><text x="8" y="17" font-family="monospace" '
                          'font-size="13">%s</text><g transform="translate(0 %d) %s">%s</g></g>'
                          % (k, html.escape(legenda), margem, _EM_PONTOS, svg))
        # Where nothing moves (an image converter, a viewer without CSS
        # animations), the first frame alone shows.
        estilos = ["#filme > g { opacity: 0; animation-duration: %.1fs; "
                   "animation-timing-function: step-end; animation-iteration-count: infinite; }"
                   % total, "#filme > g.q0 { opacity: 1; }"]
        for k in range(len(svgs)):
            inicio = 100.0 * k / len(svgs)
            fim = 100.0 * (k + 1) / len(svgs)
            estilos.append("@keyframes q%d { 0%% { opacity: 0; } %.3f%% { opacity: 1; } "
                           "%.3f%% { opacity: 0; } }" % (k, inicio, fim))
            estilos.append("#filme > g.q%d { animation-name: q%d; }" % (k, k))
        return ('<svg xmlns="http://www.w3.org/2000/svg" id="filme" width="%.0fpt" height="%.0fpt" '
                'viewBox="0 0 %.0f %.0f">\n<style>%s</style>\n<rect width="100%%" height="100%%" '
                'fill="white"/>\n%s\n%s\n</svg>\n' % (largura, altura, largura, altura,
                                                     "\n".join(estilos), "\n".join(passos), chave))

    def html(self, svg_de):
        """The page; svg_de(dot) gives a drawing as SVG."""
        # Compressed, a tenth of the text, the same bytes every time; the
        # page decompresses each frame as it shows it.
        desenhos = self.svgs(svg_de)
        # The canvas, the same in every frame, in CSS pixels (SVG's points
        # are 4/3 of a pixel).
        largura, altura = (max(t, 1) * 4 / 3 for t in self._tamanho_de())
        svgs = [base64.b64encode(gzip.compress(svg.encode("utf-8"), mtime=0)).decode()
                for svg in desenhos]
        # One source panel a file the frames stand in, the function's own
        # first (from its first line, or an earlier one filmed), each
        # other's from its first line filmed: each frame shows its own.
        ficheiros = [self.ficheiro]
        for ficheiro, _, _ in self.fotogramas:
            if ficheiro not in ficheiros:
                ficheiros.append(ficheiro)
        fontes = []
        for k, ficheiro in enumerate(ficheiros):
            textos = self._texto(ficheiro)
            filmadas = [linha for onde, linha, _ in self.fotogramas if onde == ficheiro]
            desde = min(filmadas + [self.primeira]) if k == 0 else min(filmadas)
            fontes.append('<pre class="fonte" data-fonte="%d"%s>%s</pre>' % (
                k, "" if k == 0 else " hidden", "".join(
                    '<span class="linha" id="%sl%d"><span class="numero">%d</span> %s\n</span>'
                    % ("" if k == 0 else "f%d-" % k, n, n, html.escape(textos[n - 1].rstrip("\n")))
                    for n in range(desde, min(max(filmadas + [desde]), len(textos)) + 1))))
        fotogramas = "".join(
            '<section class="quadro" data-linha="%d" data-svg="%s" data-fonte="%d" hidden>'
            '<div class="sobre"><p class="onde">%s</p>%s</div><div class="desenho"></div></section>\n'
            % (linha, svg, ficheiros.index(ficheiro), html.escape(self._onde(ficheiro, linha)),
               '<p class="nota">%s</p>' % html.escape(nota) if nota else "")
            for (ficheiro, linha, nota), svg in zip(self.fotogramas, svgs))
        return pagina({"titulo": html.escape("%s, filmed" % self.funcao),
                       "funcao": html.escape(self.funcao), "fonte": "".join(fontes),
                       "quadros": fotogramas, "total": len(self.fotogramas),
                       "legenda": _svg(svg_de(dot_da_chave(self.significados))),
                       "dados": json.dumps({"total": len(self.fotogramas),
                                            "largura": largura, "altura": altura,
                                            "fonte_minima": FONTE_MINIMA})})
