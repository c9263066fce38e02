# gdb's view of ListaDeDouble, its iterators and PilhaDeInt, from the
# package lista_e_pilha beside this file, registered for every program:
#   (gdb) source /path/to/share/lista_e_pilha/lista_e_pilha_gdb.py
# (Programs that link the libraries carry the same package in their
# .debug_gdb_scripts section, which gdb loads from its auto-load safe path.)
import os
import sys

import gdb

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lista_e_pilha import para_gdb  # noqa: E402

para_gdb.regista(gdb.current_objfile())
