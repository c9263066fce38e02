"""What the debuggers show of ListaDeDouble, its iterators and PilhaDeInt.

The debugger-neutral part decides: memoria (what a debugger's reader of the
program's memory gives, and the damage it can find), cadeia (the walk of a
list's chain and the checks of a stack), classes (the classes, and which
functions may leave an invariant not holding), textos (every text the
debuggers show), vista (what each object shows, its children and their
bound, read through an adapter's Objeto), consultas (the members gdb's
xmethods answer), passos (filma's stepping, on an adapter's Passador),
comandos (desenha's and filma's words and messages), desenho and filme (the
drawings and the films).  One adapter a debugger, para_gdb and para_lldb,
each registered through its regista function, only reads, steps and
registers."""
