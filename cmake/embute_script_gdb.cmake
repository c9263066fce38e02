# Writes SAIDA, the gdb script that programs carry in their
# .debug_gdb_scripts section: the package lista_e_pilha of debug/ (PASTA),
# each of its files (FICHEIROS, their names separated by commas) whole,
# then the registration for the program.  A module is made when it is
# first imported, from its text, so the files may come in any order; the
# package's data files (the film's page) are read through the package's
# loader, as from the installed package's folder.  The files travel as
# hexadecimal text, which holds no quote, backslash or null to escape.
# PREENCHE (ON for a PE program) pads the entry to a multiple of 64 bytes:
# the linker pads a PE section to its alignment, and gdb would read the
# padding as an entry.
#
# Usage: cmake -DPASTA=... -DFICHEIROS=a.py,b.py [-DPREENCHE=ON] -DSAIDA=... -P embute_script_gdb.cmake
string(REPLACE "," ";" FICHEIROS "${FICHEIROS}")
set(script [==[
# gdb's printers, xmethods and desenha for ListaDeDouble, its iterators and
# PilhaDeInt, made by the build from the package lista_e_pilha.
import importlib.abc
import importlib.machinery
import sys

import gdb

_FICHEIROS = {}


class _Pacote(importlib.abc.MetaPathFinder, importlib.abc.Loader):
    """The package lista_e_pilha from the texts carried here."""

    def find_spec(self, nome, caminho=None, alvo=None):
        if nome != "lista_e_pilha" and not nome.startswith("lista_e_pilha."):
            return None
        ficheiro = "__init__.py" if nome == "lista_e_pilha" else nome.split(".", 1)[1] + ".py"
        if ficheiro not in _FICHEIROS:
            return None
        return importlib.machinery.ModuleSpec(nome, self, is_package=nome == "lista_e_pilha")

    def exec_module(self, modulo):
        nome = modulo.__name__
        ficheiro = "__init__.py" if nome == "lista_e_pilha" else nome.split(".", 1)[1] + ".py"
        if nome == "lista_e_pilha":
            modulo.__path__ = []
        modulo.__loader__ = self
        exec(compile(_FICHEIROS[ficheiro].decode("utf-8"), nome, "exec"), modulo.__dict__)

    def get_data(self, nome):
        return _FICHEIROS[nome.replace("\\", "/").rsplit("/", 1)[-1]]


def _ficheiro(nome, texto):
    _FICHEIROS[nome] = bytes.fromhex(texto)


]==])
foreach(ficheiro IN LISTS FICHEIROS)
  file(READ "${PASTA}/lista_e_pilha/${ficheiro}" texto HEX)
  string(APPEND script "_ficheiro(\"${ficheiro}\", \"${texto}\")\n")
endforeach()
# Made again for each program that carries it, as the last one loaded has it.
string(APPEND script [[
for _nome in [n for n in sys.modules if n == "lista_e_pilha" or n.startswith("lista_e_pilha.")]:
    del sys.modules[_nome]
sys.meta_path[:] = [f for f in sys.meta_path if type(f).__name__ != "_Pacote"]
sys.meta_path.insert(0, _Pacote())
]])
string(APPEND script "import lista_e_pilha.para_gdb  # noqa: E402\n")
string(APPEND script "sys.modules[\"lista_e_pilha.para_gdb\"].regista(gdb.current_objfile())\n")
if(PREENCHE)
  # The entry: a kind byte, the name line, the script, a null byte.
  string(LENGTH "gdb.inlined-script.lista_e_pilha\n${script}" comprimento)
  math(EXPR falta "(64 - (${comprimento} + 2) % 64) % 64")
  string(REPEAT "\n" ${falta} enchimento)
  string(APPEND script "${enchimento}")
endif()
file(WRITE "${SAIDA}.tmp" "${script}")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.tmp")
