# Sourced by gdb at the debugger tests' stop: the fastest of 15 prints of
# the 100-item list and of the 100,000-item one, taken in turns, and their
# ratio.
import time

import gdb

melhores = {"curta": float("inf"), "longa": float("inf")}
for _ in range(15):
    for nome in melhores:
        inicio = time.perf_counter()
        gdb.execute("print " + nome, to_string=True)
        melhores[nome] = min(melhores[nome], time.perf_counter() - inicio)
print("curta %.6f s, longa %.6f s, razao %.2f" % (
    melhores["curta"], melhores["longa"], melhores["longa"] / melhores["curta"]))
