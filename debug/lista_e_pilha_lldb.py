# lldb's view of ListaDeDouble, its iterators and PilhaDeInt, from the
# package lista_e_pilha beside this file:
#   (lldb) command script import /path/to/share/lista_e_pilha/lista_e_pilha_lldb.py
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lista_e_pilha import para_lldb  # noqa: E402


def __lldb_init_module(depurador, _dicionario):
    # lldb finds the formatters by their names under this module's.
    para_lldb.regista(depurador, __name__ + ".para_lldb")
