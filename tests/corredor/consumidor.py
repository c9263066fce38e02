"""The example project of tests/exemplo built as an outside project would
build it, in Release (so with NDEBUG), one way per mode:

    instala           cmake --install of this build, then the installed tree
                      moved elsewhere: what the others use must not depend
                      on where it was installed;
    add_subdirectory  this source tree inside the example, which must stay
                      light (consumidor.json says what it must not look for
                      or build), and, asked for, the programs built where the
                      parent puts them and installed with the libraries;
    FetchContent      this repository's last commit, fetched by git;
    find_package      the installed package, through CMAKE_PREFIX_PATH;
    pkg-config        the installed .pc files and a plain compiler call.

Each example must show its own assert off and still stop at the list's
check of an empty front; a Release program of an ELF build must carry the
gdb script in a section that is not allocated."""

import glob
import os
import shutil

from . import elf
from .comum import Falha, Saltado, corre, corre_bem, dados, linha
from .programa import confere_falha


def _opcoes_cmake(config):
    compila = " ".join(config.opcoes_de_compilacao)
    liga = " ".join(config.opcoes_de_ligacao)
    opcoes = ["-G", config.gerador, "-DCMAKE_BUILD_TYPE=Release",
              "-DCMAKE_CXX_COMPILER=" + config.compilador,
              "-DCMAKE_CXX_FLAGS=" + compila, "-DCMAKE_EXE_LINKER_FLAGS=" + liga]
    if config.toolchain:
        opcoes.append("-DCMAKE_TOOLCHAIN_FILE=" + config.toolchain)
    return opcoes


def constroi(config, trabalho, *definicoes):
    construcao = os.path.join(trabalho, "construcao")
    corre_bem([config.cmake, "-S", os.path.join(config.fonte, "tests", "exemplo"),
               "-B", construcao] + _opcoes_cmake(config) + list(definicoes), limite=600)
    corre_bem([config.cmake, "--build", construcao], limite=600)
    return construcao


def confere(config, programa):
    programa += config.sufixo
    feito = corre(config.corre_programa(programa))
    if feito.estado != 0 or "own asserts: off\n" not in feito.saida:
        raise Falha("expected status 0 and 'own asserts: off' (NDEBUG):\n" + feito.relato())
    print("%s:\n%s" % (programa, feito.saida))
    confere_falha(config, corre(config.corre_programa(programa, "--quebra-contrato")),
                  "lista_de_double_impl.hpp", "not estaVazia()")
    if config.formato == "ELF" and config.gdb_embutido:
        seccao = elf.seccao(programa, ".debug_gdb_scripts")
        if seccao is None:
            raise Falha("%s carries no .debug_gdb_scripts section" % programa)
        if seccao.alocada:
            raise Falha("%s holds its .debug_gdb_scripts section in memory (%d bytes)"
                        % (programa, seccao.tamanho))
        print("%s: .debug_gdb_scripts of %d bytes, not allocated" % (programa, seccao.tamanho))


def instala(config, trabalho, prefixo):
    provisorio = os.path.join(trabalho, "provisorio")
    # cmake --install writes the build's install_manifest.txt: the user's,
    # of their own install, is put back as it was.
    manifesto = os.path.join(config.construcao, "install_manifest.txt")
    anterior = open(manifesto, "rb").read() if os.path.exists(manifesto) else None
    try:
        corre_bem([config.cmake, "--install", config.construcao, "--prefix", provisorio])
    finally:
        if anterior is None:
            if os.path.exists(manifesto):
                os.remove(manifesto)
        else:
            with open(manifesto, "wb") as escrito:
                escrito.write(anterior)
    shutil.rmtree(prefixo, ignore_errors=True)
    os.rename(provisorio, prefixo)
    for esperado in dados("consumidor.json")["instalados"]:
        esperado = esperado.replace("{sufixo}", config.sufixo)
        if not os.path.exists(os.path.join(prefixo, esperado)):
            raise Falha("the install has no %s" % esperado)
    for programa in ("teste_lista_de_double", "teste_pilha_de_int"):
        corre_bem(config.corre_programa(os.path.join(prefixo, "bin", programa + config.sufixo)))


def add_subdirectory(config, trabalho):
    construcao = constroi(config, trabalho, "-DLISTA_E_PILHA_FONTE=" + config.fonte)
    leve = dados("consumidor.json")["subprojecto"]
    with open(os.path.join(construcao, "CMakeCache.txt"), encoding="utf-8") as texto:
        cache = texto.read()
    for alheio in leve["nao_procura"]:
        if ("\n" + cache).find("\n" + alheio + ":") != -1:
            raise Falha("as a subproject it looked for or set %s" % alheio)
    feitos = []
    for padrao in leve["nao_constroi"]:
        feitos += glob.glob(os.path.join(construcao, "**", padrao + config.sufixo), recursive=True)
    if feitos:
        raise Falha("as a subproject it built programs or test targets: %s" % feitos)
    if os.path.exists(os.path.join(construcao, "bin")) or \
            not os.path.exists(os.path.join(construcao, "exemplo" + config.sufixo)):
        raise Falha("as a subproject it moved the parent's programs to bin/")
    nada = os.path.join(trabalho, "nada")
    corre_bem([config.cmake, "--install", construcao, "--prefix", nada])
    if os.path.exists(nada):
        raise Falha("as a subproject it installed: %s" % os.listdir(nada))
    confere(config, os.path.join(construcao, "exemplo"))

    # Asked for, the programs are built beside the parent's and installed
    # with the libraries.
    corre_bem([config.cmake, "-DLISTA_PILHA_PROGRAMAS=ON", "-DLISTA_PILHA_INSTALAR=ON", construcao])
    corre_bem([config.cmake, "--build", construcao], limite=600)
    tudo = os.path.join(trabalho, "tudo")
    corre_bem([config.cmake, "--install", construcao, "--prefix", tudo])
    for programa in ("teste_lista_de_double", "teste_pilha_de_int"):
        if not os.path.exists(os.path.join(construcao, "lista_e_pilha", programa + config.sufixo)):
            raise Falha("with LISTA_PILHA_PROGRAMAS=ON it did not build %s" % programa)
        corre_bem(config.corre_programa(os.path.join(tudo, "bin", programa + config.sufixo)))
    if not os.path.exists(os.path.join(tudo, "include", "lista_e_pilha", "lista_de_double.hpp")):
        raise Falha("with LISTA_PILHA_INSTALAR=ON it did not install the headers")


def fetchcontent(config, trabalho):
    revisao = corre(["git", "-C", config.fonte, "rev-parse", "--verify", "HEAD"])
    if revisao.estado != 0:
        raise Saltado("%s is not a git checkout with a commit" % config.fonte)
    construcao = constroi(config, trabalho, "-DLISTA_E_PILHA_GIT=" + config.fonte,
                          "-DLISTA_E_PILHA_GIT_TAG=" + revisao.saida.strip())
    confere(config, os.path.join(construcao, "exemplo"))


def pkg_config(config, trabalho, prefixo):
    if not config.pkg_config:
        raise Saltado("pkg-config was not found (Debian: pkg-config); it tests the .pc files")
    if config.estilo == "msvc":
        raise Saltado("the .pc files give GCC-style options, which this build's compiler does not take")
    pcs = glob.glob(os.path.join(prefixo, "**", "lista_de_double.pc"), recursive=True)
    if not pcs:
        raise Falha("the install has no lista_de_double.pc")
    ambiente = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pcs[0]))
    partes = {}
    for parte in ("cflags", "libs"):
        feito = corre_bem([config.pkg_config, "--" + parte, "lista_de_double", "pilha_de_int"],
                          env=ambiente)
        partes[parte] = feito.saida.split()
    programa = os.path.join(trabalho, "exemplo")
    compilacao = ([config.compilador, "-std=c++17", "-O2", "-DNDEBUG"]
                  + config.opcoes_de_compilacao + partes["cflags"]
                  + [os.path.join(config.fonte, "tests", "exemplo", "exemplo.cpp")]
                  + partes["libs"] + config.opcoes_de_ligacao + ["-o", programa + config.sufixo])
    print(linha(compilacao))
    corre_bem(compilacao)
    confere(config, programa)


def principal(config, argumentos):
    (modo,) = argumentos
    trabalho = os.path.join(config.trabalho, "consumidor", modo)
    prefixo = config.instalado
    shutil.rmtree(trabalho, ignore_errors=True)
    os.makedirs(trabalho)
    if modo == "instala":
        instala(config, trabalho, prefixo)
    elif modo == "add_subdirectory":
        add_subdirectory(config, trabalho)
    elif modo == "FetchContent":
        fetchcontent(config, trabalho)
    elif modo == "find_package":
        confere(config, os.path.join(
            constroi(config, trabalho, "-DCMAKE_PREFIX_PATH=" + prefixo), "exemplo"))
    elif modo == "pkg-config":
        pkg_config(config, trabalho, prefixo)
    else:
        raise Falha("consumidor: no mode %s" % modo)
