"""The example project of tests/exemplo built as an outside project would
build it, in Release (so with NDEBUG), one way per mode:

    instala           cmake --install of this build, then the installed tree
                      moved elsewhere: what the others use must not depend
                      on where it was installed (the fixture of the tests
                      that use the install: it runs no program of it);
    programas         the installed self-test programs, run;
    add_subdirectory  this source tree inside the example, which must stay
                      light (consumidor.json says what it must not look for
                      or build), and, asked for, the programs built where the
                      parent puts them and installed with the libraries;
    FetchContent      this repository's last commit, fetched by git;
    fixado            the commit doc/uso.md pins (fixado.json), fetched by
                      git from this repository, as that page's
                      FetchContent declaration fetches it;
    find_package      the installed package, through CMAKE_PREFIX_PATH;
    pkg-config        the installed .pc files and a plain compiler call;
    partilhadas       this tree built on its own with BUILD_SHARED_LIBS=ON
                      and installed: shared libraries with their version
                      and soname (consumidor.json), carrying gdb's script
                      and the debuggers' queries, and the example built
                      against them by find_package and by pkg-config,
                      each program needing them, and the example's program
                      installed, which finds them without LD_LIBRARY_PATH;
                      on Windows, the configure refuses, saying why.

Each example must show its own assert off and still stop at the list's
check of an empty front; a Release program of an ELF build must carry the
gdb script in a section that is not allocated."""

import glob
import os
import re
import shutil

from . import elf
from .comum import Falha, Saltado, corre, corre_bem, dados, linha, manifesto_guardado, por_ordem
from .programa import confere_falha, silencioso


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


def confere_instalado(config, programa, prefixo):
    """confere for a program built against the install: where this build's
    libraries are shared (BUILD_SHARED_LIBS), gdb's script is in the
    library, and the program finds it by LD_LIBRARY_PATH, as a user's of a
    prefix of their own does."""
    partilhadas = glob.glob(os.path.join(prefixo, "lib*", "liblista_de_double.so"))
    if not partilhadas:
        confere(config, programa)
        return
    confere(config, programa, com_script=partilhadas[0],
            ambiente=dict(os.environ, LD_LIBRARY_PATH=os.path.dirname(partilhadas[0])))


def confere(config, programa, com_script=None, ambiente=None):
    """com_script: the file that must carry gdb's script (the program
    itself, unless it takes the classes from shared libraries)."""
    programa += config.sufixo
    feito = corre(config.corre_programa(programa), env=ambiente)
    if feito.estado != 0 or "own asserts: off\n" not in feito.saida:
        raise Falha("expected status 0 and 'own asserts: off' (NDEBUG):\n" + feito.relato())
    print("%s:\n%s" % (programa, feito.saida))
    confere_falha(config, corre(config.corre_programa(programa, "--quebra-contrato"), env=ambiente),
                  "lista_de_double_impl.hpp", "not estaVazia()")
    if config.formato == "ELF" and config.gdb_embutido:
        confere_script(com_script or programa)


def confere_script(ficheiro):
    seccao = elf.seccao(ficheiro, ".debug_gdb_scripts")
    if seccao is None:
        raise Falha("%s carries no .debug_gdb_scripts section" % ficheiro)
    if seccao.alocada:
        raise Falha("%s holds its .debug_gdb_scripts section in memory (%d bytes)"
                    % (ficheiro, seccao.tamanho))
    print("%s: .debug_gdb_scripts of %d bytes, not allocated" % (ficheiro, seccao.tamanho))


def instala(config, trabalho, prefixo):
    provisorio = os.path.join(trabalho, "provisorio")
    # The user's install_manifest.txt, of their own install, is kept.
    with manifesto_guardado(config):
        corre_bem([config.cmake, "--install", config.construcao, "--prefix", provisorio])
    shutil.rmtree(prefixo, ignore_errors=True)
    os.rename(provisorio, prefixo)
    for esperado in dados("consumidor.json")["instalados"]:
        esperado = esperado.replace("{sufixo}", config.sufixo)
        if not os.path.exists(os.path.join(prefixo, esperado)):
            raise Falha("the install has no %s" % esperado)
    print("installed in %s, which holds the files of consumidor.json" % prefixo)


def programas(config, prefixo):
    """The installed self-test programs run, silent with status 0: a test
    of their own, not the install's, which sets up what other tests use
    and so must not fail with a self-test's check."""
    for programa in ("teste_lista_de_double", "teste_pilha_de_int"):
        silencioso(config, config.corre_programa(os.path.join(prefixo, "bin",
                                                              programa + config.sufixo)))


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
    # The parent installs its own program, and nothing else is installed.
    so_o_exemplo = os.path.join(trabalho, "so_o_exemplo")
    corre_bem([config.cmake, "--install", construcao, "--prefix", so_o_exemplo])
    instalados = sorted(os.path.relpath(os.path.join(r, f), so_o_exemplo)
                        for r, _, fs in os.walk(so_o_exemplo) for f in fs)
    if instalados != [os.path.join("bin", "exemplo" + config.sufixo)]:
        raise Falha("as a subproject it installed: %s" % instalados)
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


def commit_fixado(config):
    """The commit the docs pin, which this repository must hold."""
    commit = dados("fixado.json")["commit"]
    if corre(["git", "-C", config.fonte, "rev-parse", "--is-inside-work-tree"]).estado != 0:
        raise Saltado("%s is not a git checkout" % config.fonte)
    if corre(["git", "-C", config.fonte, "cat-file", "-e", commit + "^{commit}"]).estado != 0:
        raise Falha("the pinned commit %s (fixado.json) is not in %s" % (commit, config.fonte))
    return commit


def _dinamica(readelf, ficheiro, opcao="-d"):
    return corre_bem([readelf, "-W", opcao, ficheiro]).saida


def partilhadas(config, trabalho):
    caso = dados("consumidor.json")["partilhadas"]
    construcao = os.path.join(trabalho, "construcao")
    prefixo = os.path.join(trabalho, "instalado")
    configuracao = [config.cmake, "-S", config.fonte, "-B", construcao] + _opcoes_cmake(config) + [
        "-DBUILD_SHARED_LIBS=ON", "-DLISTA_PILHA_TESTES=OFF", "-DLISTA_PILHA_BENCH=OFF",
        "-DCMAKE_SHARED_LINKER_FLAGS=" + " ".join(config.opcoes_de_ligacao)]
    if config.sistema == "Windows":
        feito = corre(configuracao, limite=600)
        # CMake wraps a message's lines: the words are compared.
        if feito.estado == 0 or caso["recusa_no_windows"] not in " ".join(feito.erro.split()):
            raise Falha("on Windows, BUILD_SHARED_LIBS=ON must be refused, saying %r:\n%s"
                        % (caso["recusa_no_windows"], feito.relato()))
        print("refused, as it must be:\n%s" % feito.erro)
        return
    if config.formato != "ELF":
        raise Saltado("the shared libraries' files are checked on ELF systems (this is %s)"
                      % config.formato)
    readelf = shutil.which("readelf")
    if not readelf:
        raise Saltado("readelf was not found (Debian: binutils); it reads the libraries' sonames")
    corre_bem(configuracao, limite=600)
    corre_bem([config.cmake, "--build", construcao], limite=600)
    corre_bem([config.cmake, "--install", construcao, "--prefix", prefixo])
    pasta = os.path.join(prefixo, "lib")
    for biblioteca in ("lista_de_double", "pilha_de_int"):
        nomes = {chave: modelo.format(nome=biblioteca, versao=config.versao,
                                      maior=config.versao.split(".")[0])
                 for chave, modelo in caso["ficheiros"].items()}
        real = os.path.join(pasta, nomes["real"])
        if not os.path.isfile(real) or os.path.islink(real):
            raise Falha("the install has no shared library %s: %s" % (real, os.listdir(pasta)))
        for ligacao in ("soname", "ligacao"):
            caminho = os.path.join(pasta, nomes[ligacao])
            if not os.path.islink(caminho) or os.path.realpath(caminho) != os.path.realpath(real):
                raise Falha("%s is not a link to %s" % (caminho, nomes["real"]))
        if "(SONAME)" not in _dinamica(readelf, real) or \
                "[%s]" % nomes["soname"] not in _dinamica(readelf, real):
            raise Falha("%s's soname is not %s:\n%s" % (real, nomes["soname"],
                                                        _dinamica(readelf, real)))
        simbolos = _dinamica(readelf, real, "--dyn-syms")
        for simbolo in caso["exportados"][biblioteca]:
            if not re.search(r"\s%s$" % re.escape(simbolo), simbolos, re.M):
                raise Falha("%s does not export %s" % (real, simbolo))
        if config.gdb_embutido:
            confere_script(real)
        print("%s: soname %s, links %s and %s, exports %s" % (
            real, nomes["soname"], nomes["soname"], nomes["ligacao"],
            ", ".join(caso["exportados"][biblioteca])))

    def precisa_das_bibliotecas(programa):
        dinamica = _dinamica(readelf, programa)
        for biblioteca in ("lista_de_double", "pilha_de_int"):
            soname = "lib%s.so.%s" % (biblioteca, config.versao.split(".")[0])
            if "[%s]" % soname not in dinamica:
                raise Falha("%s does not need %s:\n%s" % (programa, soname, dinamica))
        print("%s needs both shared libraries" % programa)

    # find_package: CMake gives the program the libraries' folder as its
    # run path in the build tree.
    programa = os.path.join(constroi(config, os.path.join(trabalho, "find_package"),
                                     "-DCMAKE_PREFIX_PATH=" + prefixo), "exemplo")
    precisa_das_bibliotecas(programa)
    confere(config, programa, com_script=os.path.join(pasta, "liblista_de_double.so"))
    # Installed, in the libraries' own prefix and in another, the program
    # finds them by the run path the example sets: no LD_LIBRARY_PATH.
    sem_caminho = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
    for destino in (prefixo, os.path.join(trabalho, "outro_prefixo")):
        corre_bem([config.cmake, "--install", os.path.dirname(programa), "--prefix", destino])
        instalado = os.path.join(destino, "bin", "exemplo")
        print("%s: RUNPATH %s" % (instalado, re.findall(r"\(RUNPATH\).*", _dinamica(readelf, instalado))))
        confere(config, instalado, com_script=os.path.join(pasta, "liblista_de_double.so"),
                ambiente=sem_caminho)
    # pkg-config: a plain compiler call, and the folder on LD_LIBRARY_PATH,
    # as a user of a prefix of their own runs it.
    if config.pkg_config and config.estilo == "gnu":
        programa = compila_com_pkg_config(config, os.path.join(trabalho, "exemplo-pc"), prefixo)
        precisa_das_bibliotecas(programa)
        ambiente = dict(os.environ, LD_LIBRARY_PATH=pasta)
        confere(config, programa, com_script=os.path.join(pasta, "liblista_de_double.so"),
                ambiente=ambiente)
    else:
        print("pkg-config not tried: pkg-config was not found (Debian: pkg-config)")
    # gdb loads its script from the shared library, and finds the queries
    # there.
    if config.gdb and config.gdb_embutido:
        feito = corre([config.gdb, "-batch", "-nx", "-iex", "add-auto-load-safe-path " + prefixo,
                       "-ex", "run", "-ex", "info auto-load python-scripts"]
                      + [palavra for f in caso["consultas_no_gdb"] for palavra in ("-ex", "print '%s'" % f)]
                      + ["--args", programa, "--quebra-contrato"], juntos=True,
                      env=dict(os.environ, LD_LIBRARY_PATH=pasta))
        if not re.search(r"^Yes\s+%s\s*$" % re.escape(caso["script_do_gdb"]), feito.saida, re.M):
            raise Falha("gdb did not load %s from the shared library:\n%s"
                        % (caso["script_do_gdb"], feito.saida))
        por_ordem(feito.saida, caso["gdb_imprime"], "gdb's output")
        print(feito.saida)


def compila_com_pkg_config(config, programa, prefixo):
    pcs = glob.glob(os.path.join(prefixo, "**", "lista_de_double.pc"), recursive=True)
    if not pcs:
        raise Falha("the install has no lista_de_double.pc")
    ambiente = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pcs[0]))
    partes = {}
    for parte in ("cflags", "libs"):
        feito = corre_bem([config.pkg_config, "--" + parte, "lista_de_double", "pilha_de_int"],
                          env=ambiente)
        partes[parte] = feito.saida.split()
    compilacao = ([config.compilador, "-std=c++17", "-O2", "-DNDEBUG"]
                  + config.opcoes_de_compilacao + partes["cflags"]
                  + [os.path.join(config.fonte, "tests", "exemplo", "exemplo.cpp")]
                  + partes["libs"] + config.opcoes_de_ligacao + ["-o", programa + config.sufixo])
    print(linha(compilacao))
    corre_bem(compilacao)
    return programa


def pkg_config(config, trabalho, prefixo):
    if not config.pkg_config:
        raise Saltado("pkg-config was not found (Debian: pkg-config); it tests the .pc files")
    if config.estilo == "msvc":
        raise Saltado("the .pc files give GCC-style options, which this build's compiler does not take")
    confere_instalado(config, compila_com_pkg_config(config, os.path.join(trabalho, "exemplo"),
                                                     prefixo), prefixo)


def principal(config, argumentos):
    (modo,) = argumentos
    trabalho = os.path.join(config.trabalho, "consumidor", modo)
    prefixo = config.instalado
    shutil.rmtree(trabalho, ignore_errors=True)
    os.makedirs(trabalho)
    if modo == "instala":
        instala(config, trabalho, prefixo)
    elif modo == "programas":
        programas(config, prefixo)
    elif modo == "add_subdirectory":
        add_subdirectory(config, trabalho)
    elif modo == "FetchContent":
        fetchcontent(config, trabalho)
    elif modo == "fixado":
        confere(config, os.path.join(constroi(
            config, trabalho, "-DLISTA_E_PILHA_GIT=" + config.fonte,
            "-DLISTA_E_PILHA_GIT_TAG=" + commit_fixado(config)), "exemplo"))
    elif modo == "find_package":
        confere_instalado(config, os.path.join(
            constroi(config, trabalho, "-DCMAKE_PREFIX_PATH=" + prefixo), "exemplo"), prefixo)
    elif modo == "pkg-config":
        pkg_config(config, trabalho, prefixo)
    elif modo == "partilhadas":
        partilhadas(config, trabalho)
    else:
        raise Falha("consumidor: no mode %s" % modo)
