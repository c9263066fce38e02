# Sourced by gdb at the debugger tests' stop: pairs of the same request on
# a short and a long object, each request's fastest taken in turns, and
# each pair's ratio: printing the 100-item list and the 100,000-item one;
# an iterator on the long list's first item and one on its last; and an
# IDE's listing of the two lists' children through the machine interface,
# as VS Code asks for them.
#
# The cost is held as a ratio, short against long, measured side by side,
# so that a slow machine slows both alike; and within a bounded time, so
# that it never runs out the test's.  A round asks each pair once, in
# turns; rounds go on until ORCAMENTO seconds are spent, at least MINIMO
# and at most MAXIMO of them.  On a quiet machine a Windows program,
# whose every memory read is a round trip to gdbserver under wine, takes
# 2.3 s a round (15 rounds, 35 s); with every core busy, 7 s or more: 15
# rounds ran out gdb's 120 s in one run of five of the mingw suite.
# Three rounds' fastest already holds the ratio well under its bound
# (about 2 against 5), since a request's cost is many memory reads, each
# slowed alike.
import time

import gdb


def lista_mi(nome):
    gdb.execute('interpreter-exec mi "-var-create custo * %s"' % nome, to_string=True)
    gdb.execute('interpreter-exec mi "-var-list-children --all-values custo"', to_string=True)
    gdb.execute('interpreter-exec mi "-var-update --all-values *"', to_string=True)
    gdb.execute('interpreter-exec mi "-var-delete custo"', to_string=True)


pares = {
    "print": (lambda: gdb.execute("print curta", to_string=True),
              lambda: gdb.execute("print longa", to_string=True)),
    "iterador": (lambda: gdb.execute("print perto", to_string=True),
                 lambda: gdb.execute("print longe", to_string=True)),
    "mi": (lambda: lista_mi("curta"), lambda: lista_mi("longa")),
}
ORCAMENTO, MINIMO, MAXIMO = 30.0, 3, 15

gdb.execute('interpreter-exec mi "-enable-pretty-printing"', to_string=True)
melhores = {nome: [float("inf"), float("inf")] for nome in pares}
inicio_das_rondas = time.perf_counter()
rondas = 0
while rondas < MAXIMO and (rondas < MINIMO or time.perf_counter() - inicio_das_rondas < ORCAMENTO):
    for nome, (curto, longo) in pares.items():
        for k, pedido in enumerate((curto, longo)):
            inicio = time.perf_counter()
            pedido()
            melhores[nome][k] = min(melhores[nome][k], time.perf_counter() - inicio)
    rondas += 1
print("%d rounds in %.1f s" % (rondas, time.perf_counter() - inicio_das_rondas))
for nome, (curto, longo) in melhores.items():
    print("%s: curto %.6f s, longo %.6f s, razao %.2f" % (nome, curto, longo, longo / curto))
