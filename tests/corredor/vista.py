"""vista(lista) from another project: the C++20 project of
tests/vistas/consumidor, which links lista_e_pilha::lista_de_double alone,
built in Release (so with NDEBUG) as consumidor builds the example, one way
per mode:

    find_package      the installed package, through CMAKE_PREFIX_PATH (the
                      install must hold the header beside the list's);
    add_subdirectory  this source tree inside the project;
    FetchContent      this repository's last commit, fetched by git;
    fixado            the commit doc/uso.md pins (fixado.json), fetched so;
    pkg-config        the installed lista_de_double.pc and a plain compiler
                      call.

Each program must print saida.txt and stop at the list's check of a step
past the end.  And:

    documentos PROGRAM
                      doc/api.md's list of the std::ranges algorithms taken
                      by vista(lista) is the table the test program PROGRAM
                      runs (vista_test)."""

import glob
import os
import re
import shutil

from .comum import Falha, Saltado, corre, corre_bem, ferramenta, linha
from .consumidor import _opcoes_cmake, commit_fixado
from .programa import confere_falha

CABECALHO = os.path.join("include", "lista_e_pilha", "lista_de_double_vista.hpp")


def _projecto(config, *partes):
    return os.path.join(config.fonte, "tests", "vistas", "consumidor", *partes)


def constroi(config, trabalho, *definicoes):
    construcao = os.path.join(trabalho, "construcao")
    corre_bem([config.cmake, "-S", _projecto(config), "-B", construcao]
              + _opcoes_cmake(config) + list(definicoes), limite=600)
    corre_bem([config.cmake, "--build", construcao], limite=600)
    return os.path.join(construcao, "consumidor_da_vista")


def _ambiente(config):
    """Where the install's libraries are shared (BUILD_SHARED_LIBS), the
    program finds them by LD_LIBRARY_PATH, as a user's of a prefix of their
    own does (a plain compiler call gives it no path to them)."""
    partilhadas = glob.glob(os.path.join(config.instalado, "lib*", "liblista_de_double.so"))
    if not partilhadas:
        return None
    return dict(os.environ, LD_LIBRARY_PATH=os.path.dirname(partilhadas[0]))


def confere(config, programa):
    programa += config.sufixo
    with open(_projecto(config, "saida.txt"), encoding="utf-8") as texto:
        esperada = texto.read()
    ambiente = _ambiente(config)
    feito = corre(config.corre_programa(programa), env=ambiente)
    if feito.estado != 0 or feito.saida != esperada or feito.erro:
        raise Falha("expected status 0 and the output of saida.txt:\n%s\n%s"
                    % (esperada, feito.relato()))
    print("%s:\n%s" % (programa, feito.saida))
    confere_falha(config, corre(config.corre_programa(programa, "--passo-a-mais"), env=ambiente),
                  "lista_de_double_impl.hpp", "*this != lista_associada->fim()")


def instalado(config):
    if not os.path.exists(os.path.join(config.instalado, CABECALHO)):
        raise Falha("the install has no %s" % CABECALHO)
    return config.instalado


def fetchcontent(config, trabalho):
    revisao = corre(["git", "-C", config.fonte, "rev-parse", "--verify", "HEAD"])
    if revisao.estado != 0:
        raise Saltado("%s is not a git checkout with a commit" % config.fonte)
    return constroi(config, trabalho, "-DLISTA_E_PILHA_GIT=" + config.fonte,
                    "-DLISTA_E_PILHA_GIT_TAG=" + revisao.saida.strip())


def pkg_config(config, trabalho):
    ferramenta(config, "pkg_config")
    if config.estilo == "msvc":
        raise Saltado("the .pc files give GCC-style options, which this build's compiler does not take")
    pcs = glob.glob(os.path.join(instalado(config), "**", "lista_de_double.pc"), recursive=True)
    if not pcs:
        raise Falha("the install has no lista_de_double.pc")
    ambiente = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pcs[0]))
    partes = {}
    for parte in ("cflags", "libs"):
        partes[parte] = corre_bem([config.pkg_config, "--" + parte, "lista_de_double"],
                                  env=ambiente).saida.split()
    programa = os.path.join(trabalho, "consumidor_da_vista")
    compilacao = ([config.compilador, "-std=c++20", "-O2", "-DNDEBUG"]
                  + config.opcoes_de_compilacao + partes["cflags"]
                  + [_projecto(config, "consumidor_da_vista.cpp")]
                  + partes["libs"] + config.opcoes_de_ligacao + ["-o", programa + config.sufixo])
    print(linha(compilacao))
    corre_bem(compilacao)
    return programa


def documentos(config, programa):
    with open(os.path.join(config.fonte, "doc", "api.md"), encoding="utf-8") as texto:
        pagina = texto.read()
    achada = re.search(r"<!-- algoritmos de ranges -->(.*)<!-- fim dos algoritmos de ranges -->",
                       pagina, re.S)
    if not achada:
        raise Falha("doc/api.md has no list between <!-- algoritmos de ranges --> and its end")
    listados = re.findall(r"`([a-z_]+)`", achada.group(1))
    casos = corre_bem(config.corre_programa(programa, "--gtest_list_tests")).saida
    corridos = []
    for nome in re.findall(r"^  ComoNumVector/([a-z_]+?)_0_itens", casos, re.M):
        corridos += nome.split("__")
    if not corridos:
        raise Falha("the view's test lists no case of its table:\n" + casos)
    if sorted(listados) != sorted(corridos):
        raise Falha("doc/api.md's std::ranges algorithms are not those of the view's test:\n"
                    "only in doc/api.md: %s\nonly in the test: %s" % (
                        sorted(set(listados) - set(corridos)),
                        sorted(set(corridos) - set(listados))))
    print("doc/api.md lists the %d std::ranges algorithms the view's test runs" % len(corridos))


def principal(config, argumentos):
    if argumentos[0] == "documentos":
        documentos(config, argumentos[1])
        return
    (modo,) = argumentos
    trabalho = os.path.join(config.trabalho, "vista", modo)
    shutil.rmtree(trabalho, ignore_errors=True)
    os.makedirs(trabalho)
    if modo == "find_package":
        programa = constroi(config, trabalho, "-DCMAKE_PREFIX_PATH=" + instalado(config))
    elif modo == "add_subdirectory":
        programa = constroi(config, trabalho, "-DLISTA_E_PILHA_FONTE=" + config.fonte)
    elif modo == "FetchContent":
        programa = fetchcontent(config, trabalho)
    elif modo == "fixado":
        programa = constroi(config, trabalho, "-DLISTA_E_PILHA_GIT=" + config.fonte,
                            "-DLISTA_E_PILHA_GIT_TAG=" + commit_fixado(config))
    elif modo == "pkg-config":
        programa = pkg_config(config, trabalho)
    else:
        raise Falha("vista: no mode %s" % modo)
    confere(config, programa)
