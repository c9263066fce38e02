"""Drawings: Graphviz DOT of lists, their iterators and stacks, for the
debuggers' desenha command.  Deterministic: nodes are numbered in the
order they are drawn, and no address of the program appears."""

from .cadeia import Percurso
from .memoria import Danificado
from . import textos
from .textos import real_em_texto


# The links a long list shows at each end, and the slots of a stack's
# array shown at its top and bottom.
ELOS_EM_CADA_PONTA = 4
ITENS_EM_CADA_PONTA = 4


def _texto_dot(texto):
    """A quoted DOT string; a line end in texto is one in the label."""
    texto = str(texto).replace("\\", "\\\\").replace('"', '\\"')
    return '"%s"' % texto.replace("\n", "\\n")


def _html(texto):
    return str(texto).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Desenho:
    """What desenha draws: lists, iterators in them, and stacks, each with
    the expression that named it as its label."""

    def __init__(self):
        self.listas = []      # (label, key, chain or None, error or None)
        self.iteradores = []  # (label, key of its list, link address)
        self.pilhas = []      # (label, capacity, height, items or None, error)

    def lista(self, rotulo, chave, cadeia, erro=None):
        for indice, (_, outra, _, _) in enumerate(self.listas):
            if chave is not None and outra == chave:
                # Named after an iterator brought it in: the name wins.
                if self.listas[indice][0].startswith("the list of "):
                    self.listas[indice] = (rotulo, chave, cadeia, erro)
                return
        self.listas.append((rotulo, chave, cadeia, erro))

    def iterador(self, rotulo, chave_da_lista, elo):
        self.iteradores.append((rotulo, chave_da_lista, elo))

    def pilha(self, rotulo, capacidade, altura, itens, erro=None):
        self.pilhas.append((rotulo, capacidade, altura, itens, erro))

    def dot(self):
        linhas = [
            "digraph lista_e_pilha {",
            '  graph [rankdir=LR, bgcolor=white, fontname="Helvetica", '
            'nodesep=0.3, ranksep=0.45];',
            '  node [fontname="Helvetica", fontsize=14];',
            '  edge [fontname="Helvetica", fontsize=11];',
        ]
        self._numero = 0
        for indice, lista in enumerate(self.listas):
            linhas += self._lista(indice, *lista)
        for indice, pilha in enumerate(self.pilhas):
            linhas += self._pilha(indice, *pilha)
        linhas.append("}")
        return "\n".join(linhas) + "\n"

    def _no(self):
        self._numero += 1
        return "n%d" % self._numero

    def _lista(self, indice, rotulo, chave, cadeia, erro):
        linhas = ["  subgraph cluster_lista_%d {" % indice,
                  "    label=%s; labeljust=l; color=gray60; style=rounded;"
                  % _texto_dot(rotulo + " (ListaDeDouble)")]
        iteradores = [(r, e) for r, c, e in self.iteradores if c == chave]
        if cadeia is None:
            no = self._no()
            linhas.append('    %s [shape=note, color=red, fontcolor=red, label=%s];'
                          % (no, _texto_dot(erro)))
            linhas.append("  }")
            return linhas
        inicial = self._no()
        nos = {cadeia.elo_inicial: inicial}
        linhas.append('    %s [shape=box, style="rounded,filled", fillcolor=gray85, '
                      'label="elo_inicial"];' % inicial)
        # The front: walked and checked.
        percurso = Percurso(cadeia)
        n = max(cadeia.numero_de_itens, 0)
        longa = n > 2 * ELOS_EM_CADA_PONTA + 1
        percurso.ate(ELOS_EM_CADA_PONTA if longa else n)
        cadeia_visivel = [cadeia.elo_inicial]
        for elo in percurso.elos:
            no = self._no()
            nos[elo] = no
            cadeia_visivel.append(elo)
            linhas.append("    %s [shape=box, label=%s];" % (
                no, _texto_dot(self._item(cadeia, elo))))
        erro = erro or percurso.erro
        meio = None
        traseiros = []
        if erro is None and longa:
            # The back: walked from elo_final by the back pointers, each
            # checked against its successor's.
            try:
                elo = cadeia.elo_final
                for _ in range(ELOS_EM_CADA_PONTA):
                    anterior = cadeia.anterior(elo)
                    if anterior == 0 or cadeia.seguinte(anterior) != elo:
                        raise Danificado(textos.TRASEIRO_ERRADO % (len(traseiros) + 1))
                    traseiros.insert(0, anterior)
                    elo = anterior
            except Danificado as excepcao:
                erro = str(excepcao)
                traseiros = []
            meio = self._no()
            linhas.append('    %s [shape=plaintext, label=%s];' % (
                meio, _texto_dot("... %d items ..." % (n - 2 * ELOS_EM_CADA_PONTA))))
            cadeia_visivel.append(meio)
            nos[meio] = meio
            for elo in traseiros:
                no = self._no()
                nos[elo] = no
                cadeia_visivel.append(elo)
                linhas.append("    %s [shape=box, label=%s];" % (
                    no, _texto_dot(self._item(cadeia, elo))))
        final = self._no()
        if erro is None:
            nos[cadeia.elo_final] = final
            cadeia_visivel.append(cadeia.elo_final)
        linhas.append('    %s [shape=box, style="rounded,filled", fillcolor=gray85, '
                      'label="elo_final"];' % final)
        # seguinte forward, solid; anterior back, dashed; the first pair
        # says which is which.
        for k in range(len(cadeia_visivel) - 1):
            a, b = nos[cadeia_visivel[k]], nos[cadeia_visivel[k + 1]]
            if a == meio or b == meio:
                linhas.append("    %s -> %s [style=dotted, arrowhead=none];" % (a, b))
                continue
            nome = k == 0
            linhas.append("    %s -> %s [color=gray20%s];" % (
                a, b, ', label="seguinte"' if nome else ""))
            linhas.append("    %s -> %s [style=dashed, color=gray45%s];" % (
                b, a, ', label="anterior"' if nome else ""))
        if erro is not None:
            dano = self._no()
            ultimo = nos[cadeia_visivel[-1]]
            linhas.append('    %s [shape=note, color=red, fontcolor=red, label=%s];'
                          % (dano, _texto_dot("damaged: " + erro)))
            linhas.append("    %s -> %s [color=red, label=\"seguinte\", fontcolor=red];"
                          % (ultimo, dano))
            linhas.append("    { rank=same; %s; %s; }" % (dano, final))
        # The iterators, each an arrow into the link it stands on.
        for rotulo_do_iterador, elo in iteradores:
            alvo = nos.get(elo)
            texto = rotulo_do_iterador
            if alvo is None and meio is not None and erro is None:
                alvo = meio
                texto += " (in the items left out)"
            no = self._no()
            if alvo is None:
                linhas.append('    %s [shape=plaintext, fontcolor=red, label=%s];' % (
                    no, _texto_dot(texto + ": on a link not drawn")))
                continue
            linhas.append('    %s [shape=plaintext, fontcolor=blue4, label=%s];'
                          % (no, _texto_dot(texto)))
            linhas.append("    %s -> %s [color=blue4, penwidth=1.5];" % (no, alvo))
            linhas.append("    { rank=same; %s; %s; }" % (no, alvo))
        linhas.append("  }")
        return linhas

    @staticmethod
    def _item(cadeia, elo):
        try:
            return real_em_texto(cadeia.memoria.valor_real(elo + cadeia.deslocamento_item))
        except Danificado:
            return "?"

    def _pilha(self, indice, rotulo, capacidade, altura, itens, erro):
        titulo = rotulo + " (PilhaDeInt)"
        if erro is None:
            titulo += ": altura() = %d, capacidade_actual = %d" % (altura, capacidade)
        linhas = ["  subgraph cluster_pilha_%d {" % indice,
                  "    label=%s; labeljust=l; color=gray60; style=rounded;"
                  % _texto_dot(titulo)]
        if erro is not None:
            no = self._no()
            linhas.append('    %s [shape=note, color=red, fontcolor=red, label=%s];'
                          % (no, _texto_dot("damaged: " + erro)))
            linhas.append("  }")
            return linhas
        # The array's slots, top of the drawing to bottom: capacity - 1
        # down to 0; the empty ones above the items as one row, and a tall
        # run of items with its middle left out.
        linhas_da_tabela = []
        vazias = capacidade - altura
        if vazias > 0:
            linhas_da_tabela.append(
                '<TR><TD BGCOLOR="gray95" WIDTH="120"><FONT COLOR="gray40">%s</FONT></TD>'
                '<TD ALIGN="LEFT"><FONT COLOR="gray40">[%s]</FONT></TD></TR>' % (
                    "%d empty slot%s" % (vazias, "" if vazias == 1 else "s"),
                    "%d" % altura if vazias == 1 else "%d..%d" % (altura, capacidade - 1)))
        mostrados = list(range(altura - 1, -1, -1))
        if altura > 2 * ITENS_EM_CADA_PONTA + 1:
            mostrados = mostrados[:ITENS_EM_CADA_PONTA] + [None] + \
                mostrados[-ITENS_EM_CADA_PONTA:]
        for k in mostrados:
            if k is None:
                linhas_da_tabela.append(
                    '<TR><TD WIDTH="120">...</TD><TD ALIGN="LEFT">%d items</TD></TR>'
                    % (altura - 2 * ITENS_EM_CADA_PONTA))
                continue
            try:
                texto = real_em_texto(itens(k))
            except Danificado:
                texto = "?"
            porto = ' PORT="topo"' if k == altura - 1 else ""
            linhas_da_tabela.append(
                '<TR><TD%s BGCOLOR="lightyellow" WIDTH="120">%s</TD>'
                '<TD ALIGN="LEFT">[%d]</TD></TR>' % (porto, _html(texto), k))
        tabela = self._no()
        linhas.append(
            '    %s [shape=plaintext, label=<<TABLE BORDER="0" CELLBORDER="1" '
            'CELLSPACING="0" CELLPADDING="6">%s</TABLE>>];' % (
                tabela, "".join(linhas_da_tabela)))
        if altura > 0:
            topo = self._no()
            linhas.append('    %s [shape=plaintext, fontcolor=blue4, label="topo()"];' % topo)
            linhas.append("    %s -> %s:topo:w [color=blue4, penwidth=1.5];" % (topo, tabela))
        linhas.append("  }")
        return linhas


ITERADORES = ("ListaDeDouble::Iterador", "ListaDeDouble::IteradorConstante")


def desenha_objeto(desenho, expressao, classe, valor, depurador):
    """Adds to desenho the object valor of classe, named by expressao;
    False when classe is none of the classes drawn.  depurador reads it:
    cadeia(list) gives (the list's address, its Cadeia); do_iterador(it)
    gives (its list, the list's address, its link's address); pilha(stack)
    gives (capacity, height, a function of k giving item k).  Each raises
    Danificado for what cannot be read."""
    def lista(rotulo, objeto):
        chave = None
        try:
            chave, cadeia = depurador.cadeia(objeto)
            desenho.lista(rotulo, chave, cadeia)
        except Danificado as erro:
            desenho.lista(rotulo, chave, None, "damaged: %s" % erro)

    if classe == "ListaDeDouble":
        lista(expressao, valor)
    elif classe in ITERADORES:
        try:
            sua_lista, chave, elo = depurador.do_iterador(valor)
        except Danificado as erro:
            desenho.lista(expressao, None, None, "iterator: %s" % erro)
            return True
        lista("the list of " + expressao, sua_lista)
        desenho.iterador(expressao, chave, elo)
    elif classe == "PilhaDeInt":
        try:
            desenho.pilha(expressao, *depurador.pilha(valor))
        except Danificado as erro:
            desenho.pilha(expressao, 0, 0, None, str(erro))
    else:
        return False
    return True


def escreve_desenho(texto, ficheiro, correr_dot):
    """Writes the drawing to ficheiro: DOT for .dot, otherwise the format
    of its extension (svg, png, ...) through Graphviz's dot, run by
    correr_dot(format, dot text, path), which returns False when dot is
    missing: the DOT then goes beside it, FILE.dot.  Returns what to say,
    in one line."""
    base, extensao = ficheiro.rsplit(".", 1) if "." in ficheiro else (ficheiro, "dot")
    if extensao == "dot":
        with open(ficheiro, "w", encoding="utf-8") as saida:
            saida.write(texto)
        return "desenha: wrote %s" % ficheiro
    if correr_dot(extensao, texto, ficheiro):
        return "desenha: wrote %s" % ficheiro
    alternativo = base + ".dot"
    with open(alternativo, "w", encoding="utf-8") as saida:
        saida.write(texto)
    return ("desenha: Graphviz's dot was not found (Debian: graphviz); "
            "wrote %s instead" % alternativo)


def corre_dot(formato, texto, ficheiro):
    """Graphviz's dot, writing ficheiro in formato; False when it is
    missing.  Raises RuntimeError with dot's message when dot fails."""
    import shutil
    import subprocess
    programa = shutil.which("dot")
    if programa is None:
        return False
    feito = subprocess.run([programa, "-T" + formato, "-o", ficheiro],
                           input=texto.encode("utf-8"), capture_output=True)
    if feito.returncode != 0:
        raise RuntimeError("dot failed: %s" % feito.stderr.decode("utf-8", "replace").strip())
    return True


def argumentos_de_desenha(palavras):
    """(file or None, expressions) from desenha's words; raises ValueError."""
    ficheiro = None
    expressoes = []
    k = 0
    while k < len(palavras):
        if palavras[k] == "-o":
            if k + 1 == len(palavras):
                raise ValueError("-o needs a file")
            ficheiro = palavras[k + 1]
            k += 2
            continue
        expressoes.append(palavras[k])
        k += 1
    if not expressoes:
        raise ValueError("usage: desenha [-o FILE.dot|FILE.svg|FILE.png] EXPRESSION...")
    return ficheiro, expressoes
