"""What the debuggers show of ListaDeDouble, its iterators and PilhaDeInt.

The debugger-neutral part: memoria (what a debugger's reader of the
program's memory gives, and the damage it can find), cadeia (the walk of a
list's chain and the checks of a stack), textos (every text the debuggers
show), desenho (the drawings); and one adapter a debugger, para_gdb and
para_lldb, each registered through its regista function."""
