"""The frame beside the heap, as a step-through visualiser shows it: a
function's parameters and locals by name, a number, a bool or a character
as its value, a pointer, a reference and an object of the classes as an
arrow to what they stand for in the drawing (this to the object), and a
local whose declaration has not yet run as not yet initialised, never as
what its memory happens to hold.  The rows are decided here from the
variables an adapter reads (see vista.a_desenhar); drawn by desenha_quadros."""

import re
from dataclasses import dataclass
from typing import Any, List, NamedTuple, Optional, Tuple

from . import paleta
from .dot import ANTERIOR, SEGUINTE, html
from .paleta import CERTO, MUDOU

# A row's kinds.
VALOR = "valor"              # a value, its text
SETA = "seta"                # an address: an arrow to what is drawn there
NULO = "nulo"                # a null pointer
POR_INICIAR = "por_iniciar"  # its declaration is still to run

# The class of a row seen through const begins so; the word beside its
# name.
CONST = "const "
CONSTANTE = "(const)"

POR_INICIAR_TEXTO = "not yet initialised"
ILEGIVEL_TEXTO = "?"
NAO_DESENHADO = "(%s, not drawn)"
SEM_ELO = "(no readable link there)"
SEM_ELO_EM = "%s: no readable link at 0x%x"
NAO_DESENHADO_ELO = "(not drawn)"


class Variavel(NamedTuple):
    """A variable of a frame, as both debuggers' readers give it."""
    nome: str
    # The class of the object, or of what a pointer points to.
    classe: Optional[str]
    ponteiro: bool
    # The line declared, None where not known.
    declarada: Optional[int]
    argumento: bool
    # The address a pointer holds, or an object's own (None for others, or
    # where unreadable).
    endereco: Optional[int]
    # The debugger's text of any other value, None where unreadable.
    texto: Optional[str] = None
    # Whether the object, or what it points to, is const.
    constante: bool = False
    # The value itself, read in its own frame, where the reader gives it.
    valor: Any = None


def variavel(dados):
    """dados as a Variavel (a record already, or its fields in order)."""
    return dados if isinstance(dados, Variavel) else Variavel(*dados)


class Linha(NamedTuple):
    """A row of a frame's drawing: a name, its kind (VALOR, SETA, NULO,
    POR_INICIAR), its value (a text, or the address an arrow goes to) and
    its class."""
    nome: str
    tipo: str
    valor: Any
    classe: Optional[str]


@dataclass
class EloNomeado:
    """A link a pointer names: its names (each said once), its address,
    its fields (anterior, item text, seguinte), or None where it cannot
    be read."""
    rotulos: List[str]
    chave: int
    campos: Optional[Tuple[int, str, int]]


class Quadro(NamedTuple):
    """A frame beside the heap: its function and its rows."""
    funcao: str
    linhas: list


# The items of an array a frame's row shows, at most; more are "...".
ITENS_DO_ARRANJO = 12


def texto_do_arranjo(textos, total):
    """An array's row: the texts of its first items (as many as
    ITENS_DO_ARRANJO, or all of them), of total, in braces, the rest
    "..."; an item that cannot be read "?"."""
    mostrados = [ILEGIVEL_TEXTO if t is None else t for t in textos[:ITENS_DO_ARRANJO]]
    return "{%s}" % ", ".join(mostrados + (["..."] if total > len(mostrados) else []))


def texto_do_valor(valor, total_de, item_de, texto_de, texto_do_item):
    """The text of a frame's row holding valor, as both debuggers' readers
    write it: an array's (total_de(valor), its items' count, None where
    valor is none) its items' (item_de(valor, k), each texto_do_item) in
    braces (texto_do_arranjo), another value's texto_de(valor)."""
    total = total_de(valor)
    if total is None:
        return texto_de(valor)
    return texto_do_arranjo([texto_do_item(item_de(valor, k)) for k in range(
        min(total, ITENS_DO_ARRANJO))], total)


def linhas_do_quadro(variaveis, linha, vivas=()):
    """The rows of a frame stopped before linha, from its variables (as
    vista.a_desenhar takes them): [(name, kind, value, class)], the
    arguments first, then the locals in the order declared; a name hidden
    by an inner block's is shown once, the inner one (the first given),
    and the names reserved to the compiler (from "__") not at all; those
    of vivas, declared on linha, alive there (vivas_na_cabeca)."""
    linhas, vistos = [], set()
    for ordem, dados in enumerate(variaveis):
        v = variavel(dados)
        nome, classe, ponteiro, endereco = v.nome, v.classe, v.ponteiro, v.endereco
        # What a pointer, a reference or an object row stands for, seen
        # through const: its class said so.
        constante = v.constante and (ponteiro or endereco is not None)
        # A name the compiler made (an assert's __PRETTY_FUNCTION__) is
        # none of the learner's.
        if not nome or nome in vistos or nome.startswith("__"):
            continue
        vistos.add(nome)
        if ponteiro and endereco == 0:
            linha_do_quadro = Linha(nome, NULO, "nullptr", _constante(classe) if constante
                                    else classe)
        elif ponteiro or endereco is not None:
            classe = _constante(classe) if constante else classe
            linha_do_quadro = Linha(nome, SETA, endereco, "%s*" % (classe or "?")
                                    if ponteiro and nome != "this" else classe)
        else:
            linha_do_quadro = Linha(nome, VALOR, ILEGIVEL_TEXTO if v.texto is None else v.texto,
                                    classe)
        if nome != "this" and not v.argumento and v.declarada is not None and \
                v.declarada >= linha and nome not in vivas:
            linha_do_quadro = Linha(nome, POR_INICIAR, POR_INICIAR_TEXTO, v.classe)
        chave = (0 if nome == "this" or v.argumento else 1, v.declarada or 0, ordem)
        linhas.append((chave, linha_do_quadro))
    return [l for _, l in sorted(linhas, key=lambda par: par[0])]


def _constante(classe):
    """The name of the type classe (unqualified) seen through const: a
    pointer's const after it, "const char* const", another's before."""
    classe = classe or "?"
    return classe + " const" if classe.endswith(("*", "&")) else CONST + classe


# The head of a for loop with an init-statement, not a range-for (whose
# variable is another each pass): "for (" up to its first ";", no ":" alone
# before it.
_CABECA_DO_FOR = re.compile(r"\bfor\s*\((?:[^;:]|::)*;")


def vivas_na_cabeca(variaveis, linha, texto, antes):
    """The names of the variables (as vista.a_desenhar takes them)
    declared on linha that are alive there: where the frame stands on the
    head of a for loop (texto, its source, or None) run again, those
    initialised in antes (the same frame's rows a stage before, or None),
    the loop's counters and iterators; none elsewhere, nor on a loop's
    first pass (entered again, an inner loop's counter was not yet
    initialised the stage before)."""
    if antes is None or not texto or not _CABECA_DO_FOR.search(texto.split("//", 1)[0]):
        return set()
    iniciadas = {l.nome for l in map(_linha, antes) if l.tipo != POR_INICIAR}
    return {v.nome for v in map(variavel, variaveis)
            if v.declarada == linha and not v.argumento and v.nome in iniciadas}


def _linha(dados):
    return dados if isinstance(dados, Linha) else Linha(*dados)


def _variavel(classe):
    """What tells a row's variable from another of its name: its class, a
    pointer's null or not alike."""
    return (classe or "").rstrip("*")


def mudadas(linhas, antes):
    """The names of the rows of linhas (one frame's, as linhas_do_quadro
    gives them) whose value differs from the row of that name in antes,
    the same frame's rows a stage before (None where that stage had not
    the frame): a number, a bool, a character changed; a pointer that
    points elsewhere, or became null, or is null no more.  A row that came
    into scope (new, or its declaration still to run before) has not
    changed, nor one of another class (another variable of that name, of
    an inner block), nor one unreadable then or now."""
    if antes is None:
        return set()
    anteriores = {linha.nome: linha for linha in map(_linha, antes)}
    nomes = set()
    for nome, tipo, valor, classe in linhas:
        antiga = anteriores.get(nome)
        if antiga is None or POR_INICIAR in (tipo, antiga.tipo) or \
                _variavel(antiga.classe) != _variavel(classe) or \
                ILEGIVEL_TEXTO in (valor, antiga.valor) and VALOR in (tipo, antiga.tipo):
            continue
        if (tipo, valor) != (antiga.tipo, antiga.valor):
            nomes.add(nome)
    return nomes


def os_mesmos(quadros, antes):
    """For each frame of quadros ([(function, rows)], the innermost first),
    its rows in antes, the frames of a stage before, or None where that
    stage had not the frame: frames matched from the outermost (the
    function filmed), one the same while its depth and function are."""
    antes = antes or []
    iguais = []
    for k, (funcao, _) in enumerate(quadros):
        j = len(antes) - (len(quadros) - k)
        anterior = Quadro(*antes[j]) if 0 <= j else None
        iguais.append(anterior.linhas if anterior and anterior.funcao == funcao else None)
    return iguais


def mesma_funcao(nome, outro):
    """Whether two debuggers' names of a function name the same one (a
    frame's name may come without the parameters' types)."""
    return (nome or "").split("(", 1)[0] == (outro or "").split("(", 1)[0]


def chamadores(quadros, ate):
    """The frames that called the innermost of quadros (as vista.Leitor
    reads them, innermost first), as [(function, variables, line)], each
    frame's variables read in that frame, up to and with the frame of the
    function ate; none where ate is not among them."""
    lidos = []
    for k, (nome, variaveis, *linha) in enumerate(quadros):
        if k == 0:
            continue
        # A caller stands on the line of its call: what that line
        # declares is still to be initialised.
        lidos.append((nome, variaveis(), linha[0] if linha else 0))
        if mesma_funcao(nome, ate):
            return lidos
    return []


def quadros_de_fora(quadros, ate):
    """The frames of chamadores(quadros, ate) as [(function, rows)]."""
    return [Quadro(nome, linhas_do_quadro(variaveis, linha))
            for nome, variaveis, linha in chamadores(quadros, ate)]


def aponta_os_iteradores(escritor, enderecos):
    """Each iterator drawn (in escritor's alvos by its name) a target by
    its own address too, of enderecos ({name: address}): a frame's row
    points to the iterator it holds, whatever its name in the drawing."""
    for rotulo, endereco in enderecos.items():
        if rotulo in escritor.alvos:
            escritor.alvos[endereco] = escritor.alvos[rotulo]


def desenha_ao_lado(escritor, elos, quadros, estado_do_elo=lambda _elo: CERTO,
                    libertados=(), antes=None):
    """Writes, beside what is drawn, the links of elos (as Desenho holds
    them) that no list drawn holds, with their pointers to the nodes
    drawn, and then the frames of quadros, their arrows to escritor's
    alvos, what changed since the frames antes of the stage before (if
    given) marked; estado_do_elo(address), a link's state; a link at an
    address of libertados, one the program freed, is a freed box,
    whatever its memory holds now."""
    ilegiveis = set()
    soltos = []
    for dados in elos:
        if dados.chave in escritor.alvos:
            continue
        # Named in a film by the link's address, the same node from frame
        # to frame.
        if dados.chave in libertados:
            escritor.alvos[dados.chave] = no = escritor.no(("solto", dados.chave))
            escritor.libertado(no)
            continue
        if dados.campos is None:
            ilegiveis.add(dados.chave)
            if not quadros:
                # Named alone (desenha EXPRESSION): said in words, where
                # the frame would say it in its row.
                escritor.nota(SEM_ELO_EM % (", ".join(dados.rotulos), dados.chave or 0),
                              paleta.SECUNDARIO)
            continue
        no = escritor.alvos[dados.chave] = escritor.no(("solto", dados.chave))
        item = dados.campos[1]
        escritor.registo_do_elo(no, item, None, estado_do_elo(dados.chave))
        soltos.append((no, dados.campos))
    for no, (anterior, _, seguinte) in soltos:
        for campo, alvo in ((SEGUINTE, seguinte), (ANTERIOR, anterior)):
            if alvo in escritor.alvos:
                escritor.ponteiro(no, campo, escritor.alvos[alvo], CERTO)
            elif alvo == 0:
                escritor.ponteiro_nulo(no, campo, CERTO)
            else:
                # To a link the drawing does not hold: said so, not left
                # out (no arrow would read as no pointer).
                escritor.ponteiro(no, campo, escritor.palavras(
                    NAO_DESENHADO_ELO, paleta.SECUNDARIO, tamanho=10), CERTO)
    if not quadros:
        # Named alone (desenha EXPRESSION): the names, as an arrow to the
        # link, where the frame would draw them as its rows.
        for dados in elos:
            if dados.chave in escritor.alvos:
                nome = escritor.palavras(", ".join(dados.rotulos), paleta.SETA_DO_QUADRO)
                escritor.seta(nome, escritor.alvos[dados.chave], color=paleta.SETA_DO_QUADRO,
                              constraint="false")
    return desenha_quadros(escritor, quadros, lambda nome, endereco: escritor.alvos.get(
        endereco, None if nome is None else escritor.alvos.get(nome if nome != "this" else "*this")),
        ilegiveis, antes)


def titulo_do_quadro(funcao):
    """A frame's title: its function's name, its parameters' types left
    out (they are its rows) as "(...)", a const member said so."""
    if "(" not in funcao or "operator()" in funcao:
        return funcao
    nome, resto = funcao.split("(", 1)
    return nome + ("()" if resto.startswith(")") else "(...)") + \
        (" const" if resto.rstrip().endswith(") const") else "")


def desenha_quadros(escritor, quadros, alvo_de, ilegiveis=(), antes=None):
    """Writes each frame of quadros ([(function, rows)], the innermost
    first, stacked from the top) as a record of its rows, each arrow to
    the node alvo_de(name, address) gives (None where nothing is drawn
    there), a caller's by its address alone (alvo_de(None, address)): its
    names are not the innermost frame's; an address of ilegiveis is one
    where no link could be read.  A row seen through const says so beside
    its name; with antes, the frames of the stage before, a row whose
    value changed is marked as a list's changed field is: its cell on the
    changed ground, its arrow in the changed colour, the frame's node of
    the SVG class mudou."""
    nos = []
    for k, ((funcao, linhas), linhas_antes) in enumerate(zip(quadros, os_mesmos(quadros, antes))):
        # Named in a film by its depth from the function filmed: a frame
        # keeps its place while the calls it makes come and go above it.
        no = escritor.no(("quadro", len(quadros) - k))
        celulas = ['<TR><TD COLSPAN="2" BGCOLOR="%s"><B>%s</B></TD></TR>' % (
            paleta.FUNDO_DO_QUADRO, html(titulo_do_quadro(funcao)))]
        setas, por_iniciar = [], []
        mudaram = mudadas(linhas, linhas_antes)
        for j, (nome, tipo, valor, classe) in enumerate(linhas):
            texto, cor = valor, paleta.TEXTO
            estado = MUDOU if nome in mudaram else CERTO
            if tipo == SETA:
                destino = alvo_de(nome if k == 0 else None, valor)
                if destino is not None:
                    setas.append(("v%d" % j, destino, estado))
                    texto = "\u2022"  # the tail of its arrow
                else:
                    texto = SEM_ELO if valor in ilegiveis else NAO_DESENHADO % (classe or "?")
                    cor = paleta.SECUNDARIO
            elif tipo == POR_INICIAR:
                por_iniciar.append(nome)
                continue
            elif tipo == NULO:
                cor = paleta.SECUNDARIO
            marca = '<FONT COLOR="%s" POINT-SIZE="10"> %s</FONT>' % (
                paleta.SECUNDARIO, CONSTANTE) if (classe or "").startswith(CONST) else ""
            celulas.append('<TR><TD ALIGN="RIGHT">%s%s</TD><TD PORT="v%d" ALIGN="LEFT"%s>'
                           '<FONT COLOR="%s">%s</FONT></TD></TR>' % (
                               html(nome), marca, j, ' BGCOLOR="%s"' % paleta.FUNDO_DA_MUDANCA
                               if estado == MUDOU else "", cor, html(texto)))
        if por_iniciar:
            # The locals still to be declared, in one row: their names, a
            # few to a line.
            grupos = [", ".join(por_iniciar[k:k + 3]) for k in range(0, len(por_iniciar), 3)]
            celulas.append('<TR><TD COLSPAN="2" ALIGN="LEFT"><FONT COLOR="%s">%s</FONT></TD></TR>'
                           % (paleta.SECUNDARIO, "".join(  # each line ended, to the left
                               html(t) + '<BR ALIGN="LEFT"/>'
                               for t in ["%s:" % POR_INICIAR_TEXTO] + grupos)))
        escritor.registo(no, celulas, mudou=bool(mudaram), cor=paleta.MOLDURA_DO_QUADRO)
        for porto, destino, estado in setas:
            escritor.seta_do_quadro(no, porto, destino, estado)
        nos.append(no)
    if len(nos) > 1:
        # The callers' frames below their callee's, in one column.
        escritor.mesma_linha(nos, de_quadros=True)
        escritor.cadeia(nos)
    return nos
