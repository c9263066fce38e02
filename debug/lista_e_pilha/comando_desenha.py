"""The words of the debuggers' desenha command, read the same under gdb and
lldb."""

USO = ("usage: desenha [-o FILE.dot|FILE.svg|FILE.png [--sem-legenda]] [EXPRESSION...]\n"
       "       desenha --etapa TITLE EXPRESSION...   (a stage of a sequence)\n"
       "       desenha --sequencia [-o FILE [--sem-legenda]]  (the stages, as one picture)\n"
       "A file written holds a key below the drawing of what its lines and colours mean;\n"
       "--sem-legenda leaves it out.")

# The option that leaves the key out of a file written.
SEM_LEGENDA = "--sem-legenda"


def argumentos_de_desenha(palavras):
    """(file or None, expressions, the stage's title or None, whether the
    sequence is asked for, whether a file written holds its key) from
    desenha's words; raises ValueError."""
    ficheiro, etapa, sequencia, com_legenda = None, None, False, True
    expressoes = []
    k = 0
    while k < len(palavras):
        if palavras[k] in ("-o", "--etapa"):
            if k + 1 == len(palavras):
                raise ValueError("%s needs %s" % (palavras[k], "a file" if palavras[k] == "-o"
                                                  else "a title"))
            if palavras[k] == "-o":
                ficheiro = palavras[k + 1]
            else:
                etapa = palavras[k + 1]
            k += 2
            continue
        if palavras[k] == "--sequencia":
            sequencia = True
            k += 1
            continue
        if palavras[k] == SEM_LEGENDA:
            com_legenda = False
            k += 1
            continue
        expressoes.append(palavras[k])
        k += 1
    if sequencia and expressoes or (etapa is not None and sequencia):
        raise ValueError(USO)
    if not com_legenda and ficheiro is None:
        raise ValueError("%s needs -o FILE: only a file written holds a key" % SEM_LEGENDA)
    return ficheiro, expressoes, etapa, sequencia, com_legenda
