"""The drawings a session wrote, read back: by Graphviz's dot, the nodes
and the coloured edges of each; and the texts other files must hold."""

import os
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
