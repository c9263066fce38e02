"""A broken precondition's backtrace, as the session printed it: after the
check's frames, in the classes' files, the first frame outside them is the
expected caller's."""

import os
import re

from .comum import Falha

# A backtrace's frames: (function, file, line) each, innermost first.
QUADROS = {
    "gdb": re.compile(r"^#\d+ +(?:0x[0-9a-f]+ in )?(\S+) \(.*\) at (\S+):(\d+)$", re.M),
    "lldb": re.compile(r"^[ *]*frame #\d+: 0x[0-9a-f]+ \S+`(.+?)(?:\(.*\))? at ([^:\n]+):(\d+):\d+$",
                       re.M),
}
DAS_CLASSES = re.compile(r"^(lista_de_double|pilha_de_int)(_impl)?\.(hpp|cpp)$")


def confere(_config, esperado, _pasta, saida, depurador):
    quadros = [(f, os.path.basename(ficheiro), int(n))
               for f, ficheiro, n in QUADROS[depurador].findall(saida)]
    na_classe = False
    for funcao, ficheiro, numero in quadros:
        if DAS_CLASSES.match(ficheiro):
            na_classe = True
        elif na_classe:
            if ficheiro != esperado["ficheiro"] or esperado["funcao"] not in funcao:
                break
            print("the caller: %s in %s:%d" % (funcao, ficheiro, numero))
            return
    raise Falha("expected the check's frame in the classes' files, then the caller "
                "%s in %s; the frames read: %s\n%s"
                % (esperado["funcao"], esperado["ficheiro"], quadros, saida))
