# Sourced by gdb at the debugger tests' stop: pairs of the same request on
# a short and a long object, each request's cheapest taken in turns, and
# each pair's ratio: printing the 100-item list and the 100,000-item one;
# an iterator on the long list's first item and one on its last; and an
# IDE's listing of the two lists' children through the machine interface,
# as VS Code asks for them.
#
# A request's cost is gdb's own processor time (time.process_time): its
# memory reads (each a system call of gdb's on this machine, each a packet
# it sends and parses with gdbserver), its printers' Python and its output.
# That is what grows if a request walks the whole object, and it does not
# wait on other processes.  The wall time does: a Windows program's every
# read is a round trip to gdbserver under wine, 97% of the wall time of a
# request, and with every core busy that wait varies tenfold from one
# request to the next (the ratio of wall times reached 5.7 against its
# bound of 5, where gdb's own time gave 1.9 in the same runs).  The wall
# times are printed beside, for the record.
#
# Within a bounded time, so that the test never runs out gdb's 120 s: a
# round asks each pair once, in turns; rounds go on until ORCAMENTO seconds
# of wall time are spent, at least MINIMO and at most MAXIMO of them.  On a
# quiet machine a Windows program takes 2.3 s of wall time a round (15
# rounds, 35 s); with every core busy, 7 to 15 s, and 15 rounds ran out the
# 120 s in one run of five of the mingw suite.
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

ORCAMENTO, MINIMO, MAXIMO = 30.0, 3, 15

gdb.execute('interpreter-exec mi "-enable-pretty-printing"', to_string=True)
proprio = {nome: [float("inf"), float("inf")] for nome in pares}
parede = {nome: [float("inf"), float("inf")] for nome in pares}
inicio_das_rondas = time.perf_counter()
rondas = 0
while rondas < MAXIMO and (rondas < MINIMO or time.perf_counter() - inicio_das_rondas < ORCAMENTO):
    for nome, par in pares.items():
        for k, pedido in enumerate(par):
            inicio, inicio_proprio = time.perf_counter(), time.process_time()
            pedido()
            proprio[nome][k] = min(proprio[nome][k], time.process_time() - inicio_proprio)
            parede[nome][k] = min(parede[nome][k], time.perf_counter() - inicio)
    rondas += 1
print("%d rounds in %.1f s" % (rondas, time.perf_counter() - inicio_das_rondas))
for nome in pares:
    curto, longo = proprio[nome]
    print("%s: curto %.6f s, longo %.6f s of gdb's time, razao %.2f" % (
        nome, curto, longo, longo / curto))
    curto, longo = parede[nome]
    print("  (wall time: curto %.6f s, longo %.6f s, %.2f)" % (curto, longo, longo / curto))
