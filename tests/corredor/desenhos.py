"""The drawings a session wrote, read back: by Graphviz's dot, the nodes
and the coloured edges of each; the texts other files must hold, and must
not; and pictures taller than others."""

import os
import struct
import subprocess

from .comum import Falha, ferramenta
from .grafo import Grafo


def confere(config, desenhos, pasta, _saida, _depurador):
    """Each drawing of desenhos (by its file in pasta), as dot reads it: a
    node for each list of words of nos, and exactly the red (and orange)
    edges given."""
    dot = ferramenta(config, "dot")
    for nome, esperado in desenhos.items():
        with open(os.path.join(pasta, nome), encoding="utf-8") as texto:
            desenho = texto.read()
        try:
            lido = Grafo(dot, desenho)
        except subprocess.CalledProcessError as erro:
            raise Falha("dot refused %s: %s\n%s" % (nome, erro.stderr.decode(), desenho))
        for palavras in esperado["nos"]:
            if not lido.celulas(*palavras):
                raise Falha("%s: no node with %s:\n%s" % (nome, palavras, desenho))
        for cor, chave in (("red3", "vermelhas"), ("darkorange2", "laranjas")):
            if chave in esperado and sorted(map(list, lido.cor(cor))) != sorted(esperado[chave]):
                raise Falha("%s: the %s edges are %s, not %s:\n%s" % (
                    nome, chave, sorted(lido.cor(cor)), sorted(esperado[chave]), desenho))


def confere_textos(_config, ficheiros, pasta, _saida, _depurador):
    """Each file of ficheiros (in pasta) holds each of its texts."""
    for nome, textos in ficheiros.items():
        with open(os.path.join(pasta, nome), encoding="utf-8") as lido:
            conteudo = lido.read()
        for texto in textos:
            if texto not in conteudo:
                raise Falha("%s does not hold %r:\n%s" % (nome, texto, conteudo))


def confere_sem_textos(_config, ficheiros, pasta, _saida, _depurador):
    """No file of ficheiros (in pasta) holds any of its texts."""
    for nome, textos in ficheiros.items():
        with open(os.path.join(pasta, nome), encoding="utf-8") as lido:
            conteudo = lido.read()
        achados = [texto for texto in textos if texto in conteudo]
        if achados:
            raise Falha("%s holds %r:\n%s" % (nome, achados, conteudo))


def _altura_do_png(caminho):
    with open(caminho, "rb") as lido:
        cabeca = lido.read(24)
    if cabeca[:8] != b"\x89PNG\r\n\x1a\n" or cabeca[12:16] != b"IHDR":
        raise Falha("%s is not a PNG" % caminho)
    return struct.unpack("!I", cabeca[20:24])[0]


def confere_maiores(_config, pares, pasta, _saida, _depurador):
    """Each PNG of pares (in pasta) taller than the one it names, as wide:
    the same drawing with something below it."""
    for maior, menor in pares.items():
        alturas = [_altura_do_png(os.path.join(pasta, nome)) for nome in (maior, menor)]
        if alturas[0] <= alturas[1]:
            raise Falha("%s is %d pixels tall, %s %d: nothing below the drawing"
                        % (maior, alturas[0], menor, alturas[1]))
