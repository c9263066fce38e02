"""What printing costs, as custo_gdb.py measured it in the session: each
ratio of a request on the long object to the same on the short one, at
most its bound."""

import re

from .comum import Falha


def confere(_config, razoes_maximas, _pasta, saida, _depurador):
    for nome, maxima in razoes_maximas.items():
        achada = re.search(r"^%s: .* razao ([0-9.]+)$" % nome, saida, re.M)
        if not achada:
            raise Falha("no ratio for %s in gdb's output:\n%s" % (nome, saida))
        if float(achada.group(1)) > maxima:
            raise Falha("%s: the long object costs %s times the short one (at most %s):\n%s"
                        % (nome, achada.group(1), maxima, saida))
