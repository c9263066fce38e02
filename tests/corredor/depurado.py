"""The program of tests/depurado, built in Debug against the install of
consumidor instala: the debugger sessions' fixture.

    depurado"""

import os
import shutil

from .comum import Saltado, corre_bem
from .depurador import _no_windows


def construcao(config):
    if config.sistema != config.sistema_do_anfitriao and not _no_windows(config):
        raise Saltado("the programs of this build are for %s" % config.sistema)
    pasta = os.path.join(config.trabalho, "depurado")
    shutil.rmtree(pasta, ignore_errors=True)
    opcoes = ["-G", config.gerador, "-DCMAKE_BUILD_TYPE=Debug",
              "-DCMAKE_CXX_COMPILER=" + config.compilador,
              "-DCMAKE_PREFIX_PATH=" + config.instalado,
              "-DCMAKE_CXX_FLAGS=" + " ".join(config.opcoes_de_compilacao),
              "-DCMAKE_EXE_LINKER_FLAGS=" + " ".join(config.opcoes_de_ligacao)]
    if config.toolchain:
        opcoes.append("-DCMAKE_TOOLCHAIN_FILE=" + config.toolchain)
    corre_bem([config.cmake, "-S", os.path.join(config.fonte, "tests", "depurado"),
               "-B", pasta] + opcoes, limite=600)
    corre_bem([config.cmake, "--build", pasta], limite=600)


def principal(config, _argumentos):
    construcao(config)
