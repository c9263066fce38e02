"""The project configured for Windows with clang-cl, a driver of Visual
Studio's kind (CMake sets MSVC for it), as far as this machine can go:
configure and generate, then read every command the build would run
(ninja -t commands).  No GCC-style option may stand in them, and the
options the project sets must be there in MSVC's spelling (msvc.json).
The compiles themselves cannot run here: there are no Windows SDK
headers."""

import os
import re
import shutil

from .comum import Falha, Saltado, corre_bem, dados, ferramenta

# The tools of a clang-cl build, keys of tests/ferramentas.json.
FERRAMENTAS = ("clang_cl", "llvm_lib", "llvm_rc", "llvm_mt", "lld_link", "ninja")


def configura(config, nome, definicoes):
    construcao = os.path.join(config.trabalho, "msvc", nome)
    shutil.rmtree(construcao, ignore_errors=True)
    ferramentas = {chave: ferramenta(config, chave) for chave in FERRAMENTAS}
    corre_bem([config.cmake, "-S", config.fonte, "-B", construcao, "-G", "Ninja",
               "-DCMAKE_MAKE_PROGRAM=" + ferramentas["ninja"],
               "-DCMAKE_SYSTEM_NAME=Windows", "-DCMAKE_BUILD_TYPE=Release",
               "-DCMAKE_CXX_COMPILER=" + ferramentas["clang_cl"],
               "-DCMAKE_C_COMPILER=" + ferramentas["clang_cl"],
               "-DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY",
               "-DCMAKE_AR=" + ferramentas["llvm_lib"], "-DCMAKE_RC_COMPILER=" + ferramentas["llvm_rc"],
               "-DCMAKE_MT=" + ferramentas["llvm_mt"], "-DCMAKE_LINKER=" + ferramentas["lld_link"],
               "-DCMAKE_COMPILE_WARNING_AS_ERROR=ON", "-DLISTA_PILHA_BENCH=OFF"] + definicoes,
              limite=600)
    return corre_bem([ferramentas["ninja"], "-C", construcao, "-t", "commands"]).saida


def principal(config, _argumentos):
    if config.sistema != config.sistema_do_anfitriao or config.estilo == "msvc":
        raise Saltado("it configures this project for clang-cl from a build of this machine's own")
    casos = dados("msvc.json")
    for nome, caso in casos["configuracoes"].items():
        comandos = configura(config, nome, caso["definicoes"])
        for proibida in casos["proibidas"]:
            achada = re.search(r"[^\n]*%s[^\n]*" % proibida, comandos)
            if achada:
                raise Falha("%s: a GCC-style option (%s) in a command for clang-cl:\n%s"
                            % (nome, proibida, achada.group(0)))
        for objeto, opcoes in caso["compilacoes"].items():
            achada = re.search(r"[^\n]*/Fo[^ ]*%s[^\n]*" % re.escape(objeto), comandos)
            if not achada:
                raise Falha("%s: no compile of %s" % (nome, objeto))
            for opcao in opcoes:
                opcao = opcao.replace("{fonte}", config.fonte)
                if " " + opcao not in achada.group(0):
                    raise Falha("%s: expected %s in\n%s" % (nome, opcao, achada.group(0)))
            print("%s: %s" % (nome, achada.group(0)))
        natvis = "/NATVIS:%s/debug/lista_e_pilha.natvis" % config.fonte
        for programa in caso.get("com_natvis", ()):
            achada = re.search(r"[^\n]*/out:bin[/\\]%s[^\n]*" % re.escape(programa), comandos)
            if not achada:
                raise Falha("natvis: no link of %s" % programa)
            if natvis not in achada.group(0):
                raise Falha("natvis: no %s in the link of %s:\n%s" % (natvis, programa, achada.group(0)))
        if caso.get("com_natvis"):
            print("natvis: on the link line of every program")
