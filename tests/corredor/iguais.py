"""A program filmed by lista_e_pilha_filma under gdb and under lldb, one
case of filma/iguais.json, the two films compared frame by frame:

    iguais CASE COMMAND

COMMAND is the build tree's lista_e_pilha_filma.  Each frame's file and
line, its notes and its drawing's texts must be the same, an address
aside, and each source panel must start at the same line; the first
frames that differ are said."""

import base64
import gzip
import html
import os
import re
import tempfile

from .comum import Falha, Saltado, ambiente_de_depurador, corre, dados, ferramenta, precisa
from .depurador import _programa

# Frames said, at most, of a film that differs.
DITOS = 5


def fotogramas(pagina):
    """The frames of a page filma wrote: [(its place, "file:line: source",
    its line, notes, texts)], the
    texts of each frame's drawing in their order, every address 0x?."""
    with open(pagina, encoding="utf-8") as texto:
        pagina = texto.read()
    lidos = []
    for seccao in re.findall(r'<section class="quadro".*?</section>', pagina, re.S):
        linha = re.search(r'data-linha="(\d+)"', seccao).group(1)
        onde = re.search(r'<p class="onde">([^<]*)', seccao)
        svg = gzip.decompress(base64.b64decode(
            re.search(r'data-svg="([^"]+)"', seccao).group(1))).decode("utf-8")
        textos = [re.sub(r"0x[0-9a-f]+", "0x?", html.unescape(t))
                  for t in re.findall(r"<text[^>]*>([^<]*)</text>", svg)]
        notas = [html.unescape(n) for n in re.findall(r'class="nota">([^<]*)', seccao)]
        lidos.append((html.unescape(onde.group(1)) if onde else None, int(linha), notas, textos))
    return lidos


def paineis(pagina):
    """The first line of each source panel of a page filma wrote, in order."""
    with open(pagina, encoding="utf-8") as texto:
        pagina = texto.read()
    return [int(re.search(r'<span class="numero">(\d+)</span>', painel).group(1))
            for painel in re.findall(r'<pre class="fonte".*?</pre>', pagina, re.S)]


def filme(config, comando, depurador, caso, pasta):
    """The frames of the case's film under depurador, and where its
    source panels start."""
    programa = os.path.join(config.construcao, "bin", caso["proprio"] + config.sufixo) \
        if "proprio" in caso else _programa(config, caso["programa"])
    if not os.path.exists(programa):
        raise Saltado("%s is not built in this build" % programa)
    pagina = os.path.join(pasta, depurador + ".html")
    feito = corre([comando, "--depurador", depurador, "-o", pagina] + caso.get("opcoes", []) +
                  [programa] + caso.get("argumentos", []),
                  input=caso.get("entrada", "").encode("utf-8"), cwd=pasta,
                  env=ambiente_de_depurador(), limite=280)
    if "wrote %s" % pagina not in feito.erro:
        raise Falha("no film under %s:\n%s" % (depurador, feito.relato()))
    lidos = fotogramas(pagina)
    if len(lidos) < caso["minimo"]:
        raise Falha("%d frames under %s, fewer than %d" % (len(lidos), depurador, caso["minimo"]))
    return lidos, paineis(pagina)


def diferencas(gdb, lldb, indeterminados=()):
    """The frames (from 1) that differ, each with what differs in it; of
    indeterminados, only their places, lines and notes."""
    ditas = []
    for numero in range(1, max(len(gdb), len(lldb)) + 1):
        um = gdb[numero - 1] if numero <= len(gdb) else None
        outro = lldb[numero - 1] if numero <= len(lldb) else None
        if numero in indeterminados and um is not None and outro is not None:
            um, outro = um[:3], outro[:3]
        if um == outro:
            continue
        if um is None or outro is None:
            ditas.append("frame %d: only under %s" % (numero, "gdb" if outro is None else "lldb"))
            continue
        partes = ["%s %r under gdb, %r under lldb" % (nome, a, b) for nome, a, b in zip(
            ("place", "line", "notes"), um[:3], outro[:3]) if a != b]
        if um[3:] != outro[3:]:
            partes.append("texts only under gdb %s, only under lldb %s" % (
                [t for t in um[3] if t not in outro[3]], [t for t in outro[3] if t not in um[3]]))
            if sorted(um[3]) == sorted(outro[3]):
                partes.append("the same texts in another order")
        ditas.append("frame %d: %s" % (numero, "; ".join(partes)))
    return ditas


def principal(config, argumentos):
    nome, comando = argumentos
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the programs are for %s; the command debugs this machine's programs"
                      % config.sistema)
    precisa(config.gdb, "gdb was not found (Debian: gdb)")
    precisa(config.lldb, "lldb was not found (Debian: lldb-14, python3-lldb-14)")
    ferramenta(config, "dot")
    caso = dados("filma/iguais.json")["casos"][nome]
    if config.sanitizacao:
        caso = dict(caso, **caso.get("com_sanitizadores", {}))
    if "clang" in os.path.basename(config.compilador):
        caso = dict(caso, **caso.get("com_clang", {}))
    if "saltado" in caso:
        raise Saltado(caso["saltado"])
    with tempfile.TemporaryDirectory(prefix="iguais.") as pasta:
        (gdb, desde_gdb), (lldb, desde_lldb) = (filme(config, comando, d, caso, pasta)
                                                for d in ("gdb", "lldb"))
    ditas = diferencas(gdb, lldb, caso.get("indeterminados", ()))
    if desde_gdb != desde_lldb:
        ditas.insert(0, "the source panels start at lines %s under gdb, %s under lldb"
                     % (desde_gdb, desde_lldb))
    if ditas:
        raise Falha("%d of %d frames differ between gdb's film and lldb's:\n%s" % (
            len(ditas), max(len(gdb), len(lldb)), "\n".join(ditas[:DITOS])))
    print("%d frames, the same under gdb and lldb, the source panels from lines %s"
          % (len(gdb), desde_gdb))
