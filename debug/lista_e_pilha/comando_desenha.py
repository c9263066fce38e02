"""The words of the debuggers' desenha command, read the same under gdb and
lldb."""

USO = ("usage: desenha [-o FILE.dot|FILE.svg|FILE.png] [EXPRESSION...]\n"
       "       desenha --etapa TITLE EXPRESSION...   (a stage of a sequence)\n"
       "       desenha --sequencia [-o FILE]         (the stages, as one picture)")


def argumentos_de_desenha(palavras):
    """(file or None, expressions, the stage's title or None, whether the
    sequence is asked for) from desenha's words; raises ValueError."""
    ficheiro, etapa, sequencia = None, None, False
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
        expressoes.append(palavras[k])
        k += 1
    if sequencia and expressoes or (etapa is not None and sequencia):
        raise ValueError(USO)
    return ficheiro, expressoes, etapa, sequencia
