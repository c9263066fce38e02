"""Graphviz's dot, run on a drawing's DOT text: to write a file in any of
its formats, or to give a film's frames as SVG text."""


def escreve_desenho(texto, ficheiro, correr_dot):
    """Writes the drawing to ficheiro: DOT for .dot, otherwise the format
    of its extension (svg, png, ...) through Graphviz's dot, run by
    correr_dot(format, dot text, path), which returns False when dot is
    missing: the DOT then goes beside it, FILE.dot.  Returns what to say,
    in one line."""
    base, extensao = ficheiro.rsplit(".", 1) if "." in ficheiro else (ficheiro, "dot")
    if extensao == "dot":
        with open(ficheiro, "w", encoding="utf-8") as saida:
            saida.write(texto)
        return "desenha: wrote %s" % ficheiro
    if correr_dot(extensao, texto, ficheiro):
        return "desenha: wrote %s" % ficheiro
    alternativo = base + ".dot"
    with open(alternativo, "w", encoding="utf-8") as saida:
        saida.write(texto)
    return ("desenha: Graphviz's dot was not found (Debian: graphviz); "
            "wrote %s instead" % alternativo)


def _dot(texto, opcoes):
    """Graphviz's dot run on texto with opcoes: its standard output, or None
    when dot is missing.  Raises RuntimeError with dot's message when dot
    fails."""
    # Imported here, when a drawing is written: not by every debugger that
    # loads the printers.
    import shutil
    import subprocess
    programa = shutil.which("dot")
    if programa is None:
        return None
    feito = subprocess.run([programa] + opcoes, input=texto.encode("utf-8"), capture_output=True)
    if feito.returncode != 0:
        raise RuntimeError("dot failed: %s" % feito.stderr.decode("utf-8", "replace").strip())
    return feito.stdout.decode("utf-8")


def corre_dot(formato, texto, ficheiro):
    """Graphviz's dot, writing ficheiro in formato (PNG at twice the screen's
    resolution); False when it is missing.  Raises RuntimeError with dot's
    message when dot fails."""
    opcoes = ["-Gdpi=192"] if formato == "png" else []
    return _dot(texto, ["-T" + formato] + opcoes + ["-o", ficheiro]) is not None


def svg_de_dot(texto, com_plano=False):
    """The drawing as SVG text, by Graphviz's dot; with com_plano, (its
    -Tjson layout, the SVG), both of one run; RuntimeError when dot is
    missing or fails."""
    saida = _dot(texto, ["-Tjson", "-Tsvg"] if com_plano else ["-Tsvg"])
    if saida is None:
        raise RuntimeError("Graphviz's dot was not found (Debian: graphviz)")
    if not com_plano:
        return saida
    import json
    # dot writes each format in turn: the layout's JSON document, then the SVG.
    plano, fim = json.JSONDecoder().raw_decode(saida)
    return json.dumps(plano), saida[fim:].lstrip()


# Graphviz's margin around a drawing, in points.
MARGEM = 4


def tamanho_do_desenho(texto):
    """The drawing's size in points as Graphviz lays it out, its margin
    too, from its -Tjson bounding box: (width, height), or None when dot is
    missing or fails (where the drawing cannot be laid out, nothing is
    measured)."""
    import json
    try:
        saida = _dot(texto, ["-Tjson"])
    except RuntimeError:
        return None
    if not saida:
        return None
    esquerda, baixo, direita, cima = (float(t) for t in json.loads(saida)["bb"].split(","))
    return direita - esquerda + 2 * MARGEM, cima - baixo + 2 * MARGEM


def largura_de(texto):
    """The drawing's width in points as dot lays it out, or None when dot
    is missing or fails."""
    tamanho = tamanho_do_desenho(texto)
    return tamanho and tamanho[0]
