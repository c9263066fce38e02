# gdb's printers, xmethods and desenha command for ListaDeDouble, its two
# iterators and PilhaDeInt: the package lista_e_pilha beside this file,
# registered for every program.
#
#   (gdb) source /path/to/share/lista_e_pilha/lista_e_pilha_gdb.py
#   (gdb) print lista
#   $1 = ListaDeDouble of length 3 = {1.5, 2.5, 3.5}
#
# Programs that link the libraries carry the same package in their
# .debug_gdb_scripts section, which gdb loads by itself once the program is
# in its auto-load safe path.
import os
import sys

import gdb

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lista_e_pilha import para_gdb  # noqa: E402

para_gdb.regista(gdb.current_objfile())
