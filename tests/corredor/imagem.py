"""A picture of doc/ as a page shows it where nothing moves: rendered by
librsvg's rsvg-convert (what many viewers and slide tools use), it must
not be blank; shown at a page's width (a README's), its smallest text
must be readable.  Expectations in imagem.json.

    imagem PICTURE"""

import os
import re
import struct
import subprocess
import tempfile
import zlib

from .comum import Falha, dados, ferramenta


def pixeis(png):
    """A PNG's (width, height, rows of (r, g, b) pixels), 8 bits an RGB or
    RGBA sample, as rsvg-convert writes it."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise Falha("not a PNG")
    k, largura, altura, tipo, idat = 8, 0, 0, 0, b""
    while k < len(png):
        (n,) = struct.unpack("!I", png[k:k + 4])
        nome, corpo = png[k + 4:k + 8], png[k + 8:k + 8 + n]
        if nome == b"IHDR":
            largura, altura, profundidade, tipo = struct.unpack("!IIBB", corpo[:10])
            if profundidade != 8 or tipo not in (2, 6):
                raise Falha("a PNG of depth %d and colour type %d" % (profundidade, tipo))
        elif nome == b"IDAT":
            idat += corpo
        k += 12 + n
    passo = 4 if tipo == 6 else 3
    cru, linhas, antes = zlib.decompress(idat), [], bytearray(largura * passo)
    for y in range(altura):
        inicio = y * (largura * passo + 1)
        filtro, linha = cru[inicio], bytearray(cru[inicio + 1:inicio + 1 + largura * passo])
        for x in range(len(linha)):
            a = linha[x - passo] if x >= passo else 0
            b = antes[x]
            c = antes[x - passo] if x >= passo else 0
            if filtro == 1:
                linha[x] = (linha[x] + a) & 0xFF
            elif filtro == 2:
                linha[x] = (linha[x] + b) & 0xFF
            elif filtro == 3:
                linha[x] = (linha[x] + (a + b) // 2) & 0xFF
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                linha[x] = (linha[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        linhas.append([tuple(linha[x:x + 3]) if passo == 3 or linha[x + 3] else (255, 255, 255)
                       for x in range(0, len(linha), passo)])
        antes = linha
    return largura, altura, linhas


def principal(config, argumentos):
    (pedida,) = argumentos
    esperado = dados("imagem.json")[os.path.basename(pedida)]
    caminho = os.path.join(config.fonte, pedida)
    with open(caminho, encoding="utf-8") as texto:
        svg = texto.read()
    with tempfile.TemporaryDirectory() as pasta:
        png = os.path.join(pasta, "imagem.png")
        subprocess.run([ferramenta(config, "rsvg_convert"), caminho, "-o", png], check=True)
        with open(png, "rb") as lido:
            largura, altura, linhas = pixeis(lido.read())
    # Blank: (nearly) white everywhere.
    tinta = sum(1 for linha in linhas for r, g, b in linha if min(r, g, b) < 160)
    fracao = tinta / float(largura * altura)
    print("%s: %dx%d pixels, %.1f%% of them ink" % (pedida, largura, altura, 100 * fracao))
    if fracao < esperado["tinta_minima"]:
        raise Falha("%s renders blank where nothing moves: %.2f%% of its pixels ink, at least "
                    "%.2f%% expected" % (pedida, 100 * fracao, 100 * esperado["tinta_minima"]))
    # Shown at the page's width or its own, whichever is less; its text at
    # that scale, in CSS pixels (the picture's units are points, 4/3 px).
    caixa = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', svg)
    unidades = float(caixa.group(1))
    mostrada = min(esperado["largura_da_pagina"], unidades * 4 / 3)
    escala = mostrada / unidades
    # The first frame, the one shown where nothing moves, and the key.
    primeiro = svg.split('<g class="q1">', 1)[0] + svg.partition('class="legenda"')[2]
    letras = [float(t) for t in re.findall(r'font-size="([0-9.]+)"', primeiro)]
    menor = min(letras) * escala
    print("%s: shown %.0f px wide, its smallest text %.1f px" % (pedida, mostrada, menor))
    if menor < esperado["letra_minima"]:
        raise Falha("%s at %d px wide: its smallest text is %.1f px, at least %d px expected"
                    % (pedida, mostrada, menor, esperado["letra_minima"]))
