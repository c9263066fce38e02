# What the debuggers' scripts for ListaDeDouble, its iterators and
# PilhaDeInt share, whichever debugger reads the memory: the walk of a
# list's chain, bounded by what is shown, with its checks; an iterator's
# position; the checks of a stack; and the words of their diagnoses.
#
# Each debugger's script gives a Leitor, which reads a pointer and a double
# at an address of the program and raises Danificado where the memory
# cannot be read, and the offsets of the link's fields.  The gdb script,
# where a program carries it, carries this module's text before its own.

# The most links any walk follows, where nothing else bounds it (gdb's
# "print elements" set to unlimited, an iterator far down its list).
LIMITE_DE_ELOS = 1000000


class Danificado(Exception):
    """What is wrong with an object that cannot be shown by its items."""


class ListaDanificada(Danificado):
    """What is wrong with the list an iterator stands in."""


class Leitor:
    """Reads the program's memory; each debugger's script gives its own."""

    def ponteiro(self, endereco):
        raise NotImplementedError

    def real(self, endereco):
        """The double at endereco as the debugger's own value, for the
        printers that show it as such."""
        raise NotImplementedError

    def valor_real(self, endereco):
        """The double at endereco, as a Python float."""
        raise NotImplementedError


class Cadeia:
    """A list's chain as read from memory: its count, its two sentinels'
    addresses, and the link's field offsets (anterior, seguinte, item)."""

    def __init__(self, leitor, numero_de_itens, elo_inicial, elo_final,
                 deslocamento_anterior, deslocamento_seguinte,
                 deslocamento_item):
        self.leitor = leitor
        self.numero_de_itens = numero_de_itens
        self.elo_inicial = elo_inicial
        self.elo_final = elo_final
        self.deslocamento_anterior = deslocamento_anterior
        self.deslocamento_seguinte = deslocamento_seguinte
        self.deslocamento_item = deslocamento_item

    def seguinte(self, elo):
        return self.leitor.ponteiro(elo + self.deslocamento_seguinte)

    def anterior(self, elo):
        return self.leitor.ponteiro(elo + self.deslocamento_anterior)

    def item(self, elo):
        return self.leitor.real(elo + self.deslocamento_item)


class Percurso:
    """A walk of a chain from the front, as far as asked, checking each
    link as the list's invariant does.  elos holds the item links walked;
    erro, the first damage found (None while none is); completo, whether
    the walk reached the final sentinel after exactly the count of items
    and found it linked back, so that the whole chain holds.

    Null and unreadable links are found before the count is judged: a
    count larger than the chain that can be walked is damage, found where
    the chain ends.  A walk that stops short of the count sees nothing past
    where it stopped (a cycle there, for one)."""

    def __init__(self, cadeia):
        self.cadeia = cadeia
        self.elos = []
        self.erro = None
        self.completo = False
        self._vistos = set()
        self._seguinte = None
        try:
            if cadeia.elo_inicial == 0 or cadeia.elo_final == 0:
                raise Danificado("null sentinel")
            if cadeia.numero_de_itens < 0:
                raise Danificado("negative numero_de_itens")
            self._vistos.add(cadeia.elo_inicial)
            self._seguinte = cadeia.seguinte(cadeia.elo_inicial)
        except Danificado as erro:
            self.erro = str(erro)

    def ate(self, quantos):
        """Walks on until quantos items are walked (at most the count and
        LIMITE_DE_ELOS), or the walk ends or finds damage; returns self."""
        cadeia = self.cadeia
        quantos = min(quantos, cadeia.numero_de_itens, LIMITE_DE_ELOS)
        try:
            while self.erro is None and len(self.elos) < quantos:
                k = len(self.elos)
                elo = self._seguinte
                if elo == 0:
                    raise Danificado("null link after %d items" % k)
                if elo == cadeia.elo_final:
                    raise Danificado("elo_final after %d items, not %d"
                                     % (k, cadeia.numero_de_itens))
                if elo in self._vistos:
                    raise Danificado("a cycle after %d items" % k)
                anterior = self.elos[-1] if self.elos else cadeia.elo_inicial
                if cadeia.anterior(elo) != anterior:
                    raise Danificado("broken back pointer at item %d" % (k + 1))
                self._vistos.add(elo)
                self.elos.append(elo)
                self._seguinte = cadeia.seguinte(elo)
            if (self.erro is None and not self.completo
                    and len(self.elos) == cadeia.numero_de_itens):
                self._fecha()
        except Danificado as erro:
            self.erro = str(erro)
        return self

    def _fecha(self):
        cadeia = self.cadeia
        n = cadeia.numero_de_itens
        if self._seguinte != cadeia.elo_final:
            if self._seguinte == 0:
                raise Danificado("null link after %d items" % n)
            raise Danificado(
                "no elo_final after %d items (a cycle or a wrong count)" % n)
        ultimo = self.elos[-1] if self.elos else cadeia.elo_inicial
        if cadeia.anterior(cadeia.elo_final) != ultimo:
            raise Danificado("broken back pointer at elo_final")
        self.completo = True

    def inteiro(self):
        """Walks the whole chain, as the list's invariant does (up to
        LIMITE_DE_ELOS links); returns self."""
        self.ate(self.cadeia.numero_de_itens)
        if self.erro is None and not self.completo:
            self.erro = ("too long to check: over %d links" % LIMITE_DE_ELOS)
        return self

    def itens(self):
        """The item links from the front, lazily: those walked, then on
        as they are asked for, until the count or the first damage."""
        k = 0
        while True:
            if k == len(self.elos):
                self.ate(k + 1)
                if k == len(self.elos):
                    return
            yield self.elos[k]
            k += 1


def posicao(cadeia, elo, limite):
    """Where the link elo stands in its chain: "inicio", "fim", or its
    1-based index among the items, with the walk that found it.  The
    chain is checked to limite items (its damage there is the iterator's)
    and as far as the link, not further.  Raises Danificado."""
    percurso = Percurso(cadeia).ate(limite)
    if percurso.erro is not None:
        raise ListaDanificada(percurso.erro)
    if elo == cadeia.elo_inicial:
        return "inicio", percurso
    if elo == cadeia.elo_final:
        return "fim", percurso
    for indice, elo_do_item in enumerate(percurso.itens()):
        if elo_do_item == elo:
            return indice + 1, percurso
    if percurso.erro is not None:
        raise ListaDanificada(percurso.erro)
    raise Danificado("a link not in its list")


def erro_da_pilha(capacidade, altura, itens, capacidade_inicial):
    """What is wrong with a stack of these members, or None."""
    if capacidade < capacidade_inicial:
        return "capacidade_actual below %d" % capacidade_inicial
    if not 0 <= altura <= capacidade:
        return "numero_de_itens outside 0 to capacidade_actual"
    if itens == 0:
        return "null itens"
    return None


def diagnostico(erro, funcao, classe, da_lista=False):
    """The words for what is wrong with an object of classe (or, da_lista,
    with the list an iterator stands in), read while the program stands in
    funcao (the selected frame's, or None): inside a member of the class
    itself, where an edit may be half done, the invariant not holding is no
    sign of damage."""
    dentro = bool(funcao) and funcao.startswith(classe + "::") and \
        not funcao.startswith(classe + "::Iterador")
    if dentro:
        return "%sinvariant not holding inside %s, as during an edit: %s" % (
            "its list's " if da_lista else "", funcao.split("(")[0], erro)
    return "%s: %s" % ("its list is damaged" if da_lista else "damaged", erro)


def membros_crus(pares):
    """{name = value, ...}, for the raw members of a damaged object."""
    return "{" + ", ".join("%s = %s" % par for par in pares) + "}"


def falha(membro, expressao, porque=None):
    """The error of a member called from the debugger whose check would
    fail in the program: it names the member and the check."""
    texto = '%s: "%s" does not hold' % (membro, expressao)
    if porque:
        texto += " (%s)" % porque
    return texto


# Drawings: Graphviz DOT of lists, their iterators and stacks, for the
# debuggers' desenha command.  Deterministic: nodes are numbered in the
# order they are drawn, and no address of the program appears.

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


def real_em_texto(valor):
    """A double as C++'s streams write it by default."""
    return "%.6g" % valor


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
                        raise Danificado("broken chain %d links before elo_final"
                                         % (len(traseiros) + 1))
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
            return real_em_texto(cadeia.leitor.valor_real(elo + cadeia.deslocamento_item))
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
