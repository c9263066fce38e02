"""The docs held to the code, at test time (the configure and the build
read no doc):

    documentos receita NAME    the README's recipe NAME shows
                               doc/receitas/NAME.cpp and its output
                               NAME.txt, and its command, run as written
                               from a checkout's root, prints that output
    documentos algoritmos      the README's lists of the algorithms that take
                               the iterators, and of those refused under
                               libstdc++'s concept checks, are those of
                               algoritmo_recusado.json; the algorithms
                               test's table runs only listed ones
    documentos fixado          the README's FetchContent example pins a
                               commit of this history
    documentos versao          the changelog's newest version is the
                               project's
    documentos sessao_gdb      doc/depuracao.md's gdb session, run as written"""

import os
import re
import shlex
import shutil

from . import depurador
from .comum import Falha, Saltado, corre, dados


def _le(config, nome):
    with open(os.path.join(config.fonte, nome), encoding="utf-8") as texto:
        return texto.read()


def _blocos(texto, marca, linguagens, onde):
    """The code blocks of the given languages after marca, in order."""
    inicio = texto.find(marca)
    if inicio == -1:
        raise Falha("%s has no %s" % (onde, marca))
    resto = texto[inicio:]
    blocos = []
    for linguagem in linguagens:
        abertura = "```%s\n" % linguagem
        inicio = resto.find(abertura)
        if inicio == -1:
            raise Falha("%s: no %s block after %s" % (onde, linguagem or "plain", marca))
        inicio += len(abertura)
        fim = resto.index("```\n", inicio)
        blocos.append(resto[inicio:fim])
        resto = resto[fim:]
    return blocos


def receita(config, nome):
    readme = _le(config, "README.md")
    comando, codigo, saida = _blocos(readme, "<!-- receita: %s -->\n" % nome,
                                     ("sh", "cpp", "text"), "README.md")
    fonte = os.path.join("doc", "receitas", nome + ".cpp")
    if codigo != _le(config, fonte):
        raise Falha("README.md's recipe %s is not %s as it stands" % (nome, fonte))
    if saida != _le(config, os.path.join("doc", "receitas", nome + ".txt")):
        raise Falha("README.md's output of %s is not doc/receitas/%s.txt" % (nome, nome))
    if config.estilo != "gnu" or config.sistema != config.sistema_do_anfitriao:
        print("README.md shows %s and its output; its g++ command is not run by a "
              "build for %s with %s" % (fonte, config.sistema, config.compilador))
        return
    # As a reader runs it at the root of a checkout: here a folder whose
    # lista/, pilha/ and doc/ are the checkout's.
    pasta = os.path.join(config.trabalho, "receitas", nome)
    shutil.rmtree(pasta, ignore_errors=True)
    os.makedirs(pasta)
    for parte in ("lista", "pilha", "doc"):
        os.symlink(os.path.join(config.fonte, parte), os.path.join(pasta, parte))
    palavras = shlex.split(comando.strip())
    if palavras[0] != "g++" or "&&" not in palavras:
        raise Falha("README.md: recipe %s's command must be 'g++ ... && ./%s'" % (nome, nome))
    feito = corre(["sh", "-c", comando.strip()], cwd=pasta)
    if feito.estado != 0 or feito.saida != saida:
        raise Falha("README.md's command for %s does not print its output:\n%s"
                    % (nome, feito.relato()))
    print("%s: prints\n%s" % (comando.strip(), feito.saida))


def _lista_marcada(texto, marca):
    achada = re.search(r"<!-- %s -->(.*)<!-- fim dos %s -->" % (marca, marca), texto, re.S)
    if not achada:
        raise Falha("README.md has no list between <!-- %s --> and its end" % marca)
    return re.findall(r"`std::([a-z_]+)`", achada.group(1))


def algoritmos(config):
    readme = _le(config, "README.md")
    tabela = dados("algoritmo_recusado.json")
    for marca, chave in (("algoritmos aceites", "aceites"),
                         ("algoritmos recusados com conceitos", "recusados_com_conceitos")):
        listados = _lista_marcada(readme, marca)
        if sorted(listados) != sorted(tabela[chave]):
            raise Falha("README.md's list '%s' is not %s of algoritmo_recusado.json:\n"
                        "only in README.md: %s\nonly in the data: %s" % (
                            marca, chave, sorted(set(listados) - set(tabela[chave])),
                            sorted(set(tabela[chave]) - set(listados))))
    casos = corre(config.corre_programa(config.algoritmos_test, "--gtest_list_tests")).saida
    nomes = re.findall(r"^  DaOMesmoQueNumVector/([a-z_]+?)_\d+_itens", casos, re.M)
    if not nomes:
        raise Falha("the algorithms test lists no case of its table:\n" + casos)
    for nome in nomes:
        for algoritmo in nome.split("__"):
            if algoritmo not in tabela["aceites"]:
                raise Falha("the algorithms test runs std::%s, which is not listed" % algoritmo)
    print("README.md lists the %d algorithms and %d refusals of the data; the test's "
          "table runs %d cases of listed ones" % (len(tabela["aceites"]),
                                                  len(tabela["recusados_com_conceitos"]),
                                                  len(nomes)))


def fixado(config):
    readme = _le(config, "README.md")
    achado = re.search(r"FetchContent_Declare\(lista_e_pilha[^)]*GIT_TAG ([0-9a-f]+)", readme)
    if not achado:
        raise Falha("README.md's FetchContent example pins no commit (GIT_TAG <hash>)")
    if corre(["git", "-C", config.fonte, "rev-parse", "--is-inside-work-tree"]).estado != 0:
        raise Saltado("%s is not a git checkout" % config.fonte)
    if corre(["git", "-C", config.fonte, "merge-base", "--is-ancestor", achado.group(1),
              "HEAD"]).estado != 0:
        raise Falha("README.md's FetchContent example pins %s, which is not a commit of "
                    "this repository's history" % achado.group(1))
    print("README.md pins %s, a commit of this history" % achado.group(1))


def versao(config):
    achada = re.search(r"\n## ([0-9]+\.[0-9]+\.[0-9]+)", _le(config, "CHANGELOG.md"))
    if not achada or achada.group(1) != config.versao:
        raise Falha("CHANGELOG.md's newest version is %s; the project's is %s"
                    % (achada and achada.group(1), config.versao))
    print("CHANGELOG.md's newest version is %s" % config.versao)


def sessao_gdb(config):
    """Its "(gdb) " lines are the commands, and every other line is what
    gdb must print, in order, "0x..." standing for any address."""
    (sessao,) = _blocos(_le(config, "doc/depuracao.md"), "<!-- sessao gdb -->\n", ("",),
                        "doc/depuracao.md")
    comandos, esperados = [], []
    for linha in sessao.splitlines():
        if linha.startswith("(gdb) "):
            comandos.append(linha[len("(gdb) "):])
        elif linha:
            esperados += linha.split("0x...")
    saida = depurador.depura(config, "gdb", ["break para_aqui", "run", "up"] + comandos + ["kill"])
    depurador.confere_saida(saida, [e for e in esperados if e])
    print(saida)


def principal(config, argumentos):
    modo = argumentos[0]
    if modo == "receita":
        receita(config, argumentos[1])
    elif modo in ("algoritmos", "fixado", "versao", "sessao_gdb"):
        globals()[modo](config)
    else:
        raise Falha("documentos: no mode %s" % modo)
