# lldb's view of ListaDeDouble, its iterators and PilhaDeInt, from the
# package lista_e_pilha beside this file:
#   (lldb) command script import /path/to/share/lista_e_pilha/lista_e_pilha_lldb.py
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lista_e_pilha import para_lldb  # noqa: E402

# lldb calls the formatters by this module's name.
globals().update({nome: getattr(para_lldb, nome) for nome in para_lldb.NOMES})


def __lldb_init_module(depurador, _dicionario):
    para_lldb.regista(depurador, __name__)
