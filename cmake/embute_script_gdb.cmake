# Writes SAIDA, the gdb script that programs carry in their
# .debug_gdb_scripts section: the package lista_e_pilha of debug/ (PASTA),
# each module the whole text of its file (MODULOS, separated by commas, in
# the order they import each other), then the registration for the
# program.  The modules travel as hexadecimal text, which holds no quote,
# backslash or null to escape.  PREENCHE (ON for a PE program) pads the
# entry to a multiple of 64 bytes: the linker pads a PE section to its
# alignment, and gdb would read the padding as an entry.
#
# Usage: cmake -DPASTA=... -DMODULOS=a,b -DSAIDA=... [-DPREENCHE=ON] -P embute_script_gdb.cmake
string(REPLACE "," ";" MODULOS "${MODULOS}")
set(script [[
# gdb's printers, xmethods and desenha for ListaDeDouble, its iterators and
# PilhaDeInt, made by the build from the package lista_e_pilha.
import importlib.machinery
import importlib.util
import sys

import gdb


def _modulo(nome, texto, pacote=False):
    descritor = importlib.machinery.ModuleSpec(nome, None, is_package=pacote)
    modulo = importlib.util.module_from_spec(descritor)
    if pacote:
        modulo.__path__ = []
    sys.modules[nome] = modulo
    exec(compile(bytes.fromhex(texto).decode("utf-8"), nome, "exec"), modulo.__dict__)
    if "." in nome:
        pai, filho = nome.rsplit(".", 1)
        setattr(sys.modules[pai], filho, modulo)


]])
foreach(modulo IN LISTS MODULOS)
  file(READ "${PASTA}/lista_e_pilha/${modulo}.py" texto HEX)
  if(modulo STREQUAL "__init__")
    string(APPEND script "_modulo(\"lista_e_pilha\", \"${texto}\", pacote=True)\n")
  else()
    string(APPEND script "_modulo(\"lista_e_pilha.${modulo}\", \"${texto}\")\n")
  endif()
endforeach()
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
