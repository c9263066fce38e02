"""The page filma wrote, read back: its frames' lines (counted from the
first frame's), the notes by frame (from 1), the frames that mark what
changed, each frame's file (where asked) and its line in that file's
source panel, the texts frames must show and must not, those a frame may
show once only, and nothing fetched from elsewhere."""

import base64
import html as html_
import gzip
import os
import re

from .comum import Falha


def resolvido(config, esperado, depurador):
    """esperado as this build films: with what differs built with the
    sanitizers (com_sanitizadores) or by clang (com_clang), and under the
    debugger named (its name), each over the one before."""
    if config.sanitizacao:
        esperado = dict(esperado, **esperado.get("com_sanitizadores", {}))
    if "clang" in os.path.basename(config.compilador):
        esperado = dict(esperado, **esperado.get("com_clang", {}))
    return dict(esperado, **esperado.get(depurador, {}))


def confere(config, esperado, pasta, saida, depurador):
    esperado = resolvido(config, esperado, depurador)
    pagina = os.path.join(pasta, esperado["pagina"])
    escrito = "filma: wrote %s, %d frames" % (pagina, len(esperado["linhas"]))
    if escrito not in saida:
        raise Falha("expected %r in the debugger's output:\n%s" % (escrito, saida))
    with open(pagina, encoding="utf-8") as texto:
        html = texto.read()
    quadros = re.findall(r'<section class="quadro" data-linha="(\d+)" data-svg="([^"]+)"', html)
    linhas = [int(l) - int(quadros[0][0]) for l, _ in quadros]
    notas = {str(k + 1): html_.unescape(n) for k, n in enumerate(
        re.findall(r'<section class="quadro".*?</section>', html, re.S))
        for n in re.findall(r'class="nota">([^<]*)', n)}
    mudancas = [k + 1 for k, (_, svg) in enumerate(quadros)
                if "mudou" in gzip.decompress(base64.b64decode(svg)).decode()]
    if linhas != esperado["linhas"] or notas != esperado["notas"] or \
            mudancas != esperado["com_mudancas"]:
        raise Falha("the film's frames: lines %s, notes %s, changes in %s; expected %s, %s, %s"
                    % (linhas, notas, mudancas, esperado["linhas"], esperado["notas"],
                       esperado["com_mudancas"]))
    # What frames must show, by their SVG's text (frame N from 1), and
    # what none may.
    textos = [gzip.decompress(base64.b64decode(svg)).decode() for _, svg in quadros]
    for numero, partes in esperado.get("textos", {}).items():
        em_falta = [p for p in partes if p not in textos[int(numero) - 1]]
        if em_falta:
            raise Falha("frame %s does not show %s:\n%s" % (numero, em_falta,
                                                           textos[int(numero) - 1]))
    for numero, partes in esperado.get("sem_textos", {}).items():
        if any(p in textos[int(numero) - 1] for p in partes):
            raise Falha("frame %s shows one of %s:\n%s" % (numero, partes, textos[int(numero) - 1]))
    for parte in esperado.get("em_nenhum", []):
        if any(parte in texto for texto in textos):
            raise Falha("a frame shows %r" % parte)
    # What stands for one thing in memory (a link's item): at most once a frame.
    for parte in esperado.get("uma_vez", []):
        vezes = [texto.count(parte) for texto in textos]
        if max(vezes + [0]) > 1:
            raise Falha("%r shown more than once in a frame: %s times by frame" % (parte, vezes))
    # Each frame's file, and its line in the source panel of that file.
    fontes = re.findall(r'data-svg="[^"]+" data-fonte="(\d+)" hidden><div class="sobre">'
                        r'<p class="onde">([^:]*):', html)
    if "ficheiros" in esperado and [nome for _, nome in fontes] != esperado["ficheiros"]:
        raise Falha("the film's frames' files: %s; expected %s"
                    % ([nome for _, nome in fontes], esperado["ficheiros"]))
    for (fonte, _), (linha, _) in zip(fontes, quadros):
        painel = re.search(r'<pre class="fonte" data-fonte="%s"[^>]*>(.*?)</pre>' % fonte, html, re.S)
        if not painel or 'id="%sl%s"' % ("" if fonte == "0" else "f%s-" % fonte, linha) \
                not in painel.group(1):
            raise Falha("line %s is not in the source panel of its frame's file" % linha)
    if "<script src" in html or "<link" in html or "http" in html.split("<script>")[1]:
        raise Falha("the page fetches something")
