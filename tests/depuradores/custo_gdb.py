# Sourced by gdb at the debugger tests' stop: pairs of the same request on
# a short and a long object, each request's fastest of 15 taken in turns,
# and each pair's ratio: printing the 100-item list and the 100,000-item
# one; an iterator on the long list's first item and one on its last; and
# an IDE's listing of the two lists' children through the machine
# interface, as VS Code asks for them.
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
gdb.execute('interpreter-exec mi "-enable-pretty-printing"', to_string=True)
for nome, (curto, longo) in pares.items():
    melhores = [float("inf"), float("inf")]
    for _ in range(15):
        for k, pedido in enumerate((curto, longo)):
            inicio = time.perf_counter()
            pedido()
            melhores[k] = min(melhores[k], time.perf_counter() - inicio)
    print("%s: curto %.6f s, longo %.6f s, razao %.2f" % (
        nome, melhores[0], melhores[1], melhores[1] / melhores[0]))
