"""The environment a debugger runs in, whose Python is its own."""

import os
import sys


def de_depurador(ambiente=None):
    """ambiente (the process's own by default) for a debugger: without the
    folder of the Python interpreter running this where a launcher
    (pyenv's, a virtual environment's) put it at the front of PATH, since
    an embedded Python finds its prefix by the python3 on PATH; and with
    LeakSanitizer off, which cannot run under a debugger."""
    ambiente = dict(os.environ if ambiente is None else ambiente)
    ambiente.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    proprio = os.path.dirname(sys.executable)
    pastas = ambiente.get("PATH", "").split(os.pathsep)
    if pastas and pastas[0] == proprio and proprio not in ("/usr/bin", "/bin"):
        ambiente["PATH"] = os.pathsep.join(pastas[1:])
    ambiente.pop("VIRTUAL_ENV", None)
    return ambiente
