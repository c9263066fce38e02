"""A drawing as Graphviz reads it (dot -Tjson), for the tests that hold a
drawing to what it shows: its nodes, each by the words of its label, and its
edges, each (the tail's words, its port, the head's words, color, style)."""

import json
import re
import subprocess


class Grafo:

    def __init__(self, dot, texto):
        feito = subprocess.run([dot, "-Tjson"], input=texto.encode("utf-8"),
                               capture_output=True, check=True)
        lido = json.loads(feito.stdout)
        self.nos = [o for o in lido["objects"] if "nodes" not in o and "label" in o]
        por_id = {o["_gvid"]: o for o in lido["objects"]}
        self.arestas = [(self.rotulo(por_id[a["tail"]]), a.get("tailport", ""),
                         self.rotulo(por_id[a["head"]]), a.get("color", ""), a.get("style", ""))
                        for a in lido.get("edges", []) if a.get("style") != "invis"]

    @staticmethod
    def rotulo(no):
        """The words of a node's label, its HTML's tags and line ends aside."""
        return re.sub(r"<[^>]*>", " ", no.get("label", "").replace("\\n", " ")).split()

    def celulas(self, *palavras):
        """The nodes whose label holds these words."""
        return [n for n in self.nos if all(p in self.rotulo(n) for p in palavras)]

    def de(self, palavra, porto=None, cor=None):
        """The edges from a node whose label holds palavra."""
        return [a for a in self.arestas if palavra in a[0] and (porto is None or
                a[1].startswith(porto)) and (cor is None or a[3] == cor)]

    def cor(self, cor):
        """The edges of a color, each (the tail link's item, its port's
        field, the head link's item or the head's first word)."""
        return [(a[0][1] if len(a[0]) > 1 else a[0][0], a[1][:1],
                 a[2][1] if len(a[2]) > 1 and a[2][0] == "anterior" else a[2][0])
                for a in self.arestas if a[3] == cor]
