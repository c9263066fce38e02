"""A stack drawn as memory holds it: the record of its fields, and its
array, slot by slot, the top of the drawing the last slot, the unused
slots above the next poe's folded into one row; and, against the
same stack a stage before, what differs from it (Diferenca)."""

from . import paleta
from .classes import PILHA
from .dot import ARRAY_DA_PILHA, html, titulo_do_objeto
from .memoria import Danificado
from .paleta import CERTO, EM_EDICAO, ERRADO
from .textos import diagnostico, real_em_texto

# An array of up to this many slots has every used slot drawn; a larger
# one, its used slots at each end.
SLOTS_DESENHADOS = 64
ITENS_EM_CADA_PONTA = 4
# The fields of the record, in its order.
CAMPOS = ("capacidade_actual", "numero_de_itens", "itens")


def slots_mostrados(capacidade, altura):
    """The indices of the slots a stack's drawing shows, used or not."""
    if capacidade <= SLOTS_DESENHADOS:
        return range(capacidade)
    usados = list(range(altura))
    if capacidade > SLOTS_DESENHADOS and altura > 2 * ITENS_EM_CADA_PONTA + 1:
        usados = usados[:ITENS_EM_CADA_PONTA] + usados[-ITENS_EM_CADA_PONTA:]
    return usados + [altura]


def itens_mostrados(campos, item):
    """The items of the used slots a drawing shows, by index, read now by
    item(k)."""
    altura = campos["numero_de_itens"]
    return {k: item(k) for k in slots_mostrados(campos["capacidade_actual"], altura)
            if k < altura}


def campos_mudados(antes, campos):
    """The names of the fields of campos that differ from antes's."""
    return {nome for nome in CAMPOS if antes.campos.get(nome) != campos.get(nome)}


class Diferenca:
    """What differs in a stack from the same stack a stage before (antes,
    an objetos.Pilha; its fields {} for a stack the stage before did not
    have): campos, the names of the fields that changed; novo,
    whether its array is another (the stack new, or its array reallocated),
    every item in it then new; anteriores, the items before by index, those
    a drawing showed; usados, how many slots were in use before."""

    def __init__(self, antes, campos):
        self.campos = campos_mudados(antes, campos)
        self.novo = not antes.campos or antes.campos.get("itens") != campos.get("itens")
        self.anteriores = {} if self.novo else itens_mostrados(antes.campos, antes.item)
        self.usados = 0 if self.novo else antes.campos["numero_de_itens"]

    def slot_mudou(self, k, valor):
        """Whether the used slot k, holding valor now, changed: it holds
        another item than the drawing before showed, or was not in use
        then.  A slot in use then and not shown (one that comes into view
        as the stack shrinks) was not read, and is not called changed."""
        if k in self.anteriores:
            return self.anteriores[k] != valor
        return k >= self.usados


def desenha_pilha(escritor, cluster, dados, antes=None):
    """Writes the stack dados (as Desenho holds it) as the cluster named
    cluster; with antes, the same stack a stage before, what differs from
    it marked."""
    escritor.abre(cluster, "style=invis;")
    campos = dados.campos
    capacidade, altura = campos["capacidade_actual"], campos["numero_de_itens"]
    titulo = titulo_do_objeto(dados.rotulos, dados.constantes, PILHA)
    erro = dados.erro
    mudados = campos_mudados(antes, campos) if antes is not None else set()
    objeto = escritor.no()
    escritor.alvos[dados.chave] = objeto
    linhas = ['<TR><TD><B>%s</B></TD></TR>' % html(titulo)]
    for nome in CAMPOS:
        texto = nome if nome == "itens" else "%s = %d" % (nome, campos[nome])
        linhas.append('<TR><TD%s ALIGN="LEFT"%s>%s</TD></TR>' % (
            ' PORT="itens"' if nome == "itens" else "",
            ' BGCOLOR="%s"' % paleta.FUNDO_DA_MUDANCA if nome in mudados else "",
            html(texto)))
    # Damage, or what an edit of the stack (its own member's, or one given
    # it by reference) has not yet put right.
    estado = CERTO if not erro else EM_EDICAO if dados.editor else ERRADO
    if erro:
        linhas.append('<TR><TD><FONT COLOR="%s">%s</FONT></TD></TR>' % (
            paleta.cor(estado, paleta.TEXTO), html(diagnostico(erro, dados.editor))))
    escritor.registo(objeto, linhas, estado, mudou=bool(mudados))
    if erro:
        escritor.fecha()
        return
    notas = []
    if altura == capacidade:
        notas.append("full: the next poe doubles it, to %d" % (2 * capacidade))
    if altura > 0 and capacidade > campos.get("piso", 32) and altura - 1 <= capacidade // 4:
        notas.append("at a quarter: the next tiraItem halves it, to %d" % (capacidade // 2))
    diferenca = Diferenca(antes, campos) if antes is not None else None
    slots, mudaram = _slots(capacidade, altura, dados.item, diferenca)
    array = escritor.no()
    escritor.registo(array, slots, mudou=mudaram or bool(diferenca and diferenca.novo),
                     classe=ARRAY_DA_PILHA)
    escritor.ponteiro_do_objeto(objeto, "itens", array, porto_do_destino=(
        "base" if altura > 1 else "topo" if altura else "proximo"), restringe=True)
    if altura > 0:
        topo = escritor.palavras("topo()", paleta.TOPO)
        escritor.seta(topo, array, porta_para=("topo", "w"), color=paleta.TOPO, penwidth=1.4)
    for nota in notas:
        no = escritor.nota(nota, paleta.PROXIMA_OPERACAO)
        escritor.seta(array, no, style="invis")
    escritor.fecha()


def _slots(capacidade, altura, item, diferenca=None):
    """The array's rows, top of the drawing to bottom: the unused slots
    above the next poe's in one row, the slot of the next poe marked, the
    used slots down to 0; with
    diferenca, the items that changed coloured.  Returns the rows, and
    whether any slot changed."""
    mudaram = []

    def indice(k, portos=""):
        # The arrows to a slot (topo(), itens) end at its index's left side,
        # before its words.
        return '<TD WIDTH="40"%s><FONT COLOR="%s" POINT-SIZE="9">[%s]</FONT></TD>' % (
            portos, paleta.SECUNDARIO, k)

    def slot(k):
        if k >= altura:
            proximo = k == altura
            return '<TR>%s<TD WIDTH="90" BGCOLOR="%s">%s</TD></TR>' % (
                indice(k, ' PORT="proximo"' if proximo else ""), paleta.SLOT_LIVRE,
                '<FONT COLOR="%s" POINT-SIZE="9">next poe</FONT>' % paleta.PROXIMA_OPERACAO
                if proximo else "")
        try:
            valor = item(k)
            texto = real_em_texto(valor)
        except Danificado:
            valor, texto = None, "?"
        mudou = diferenca is not None and diferenca.slot_mudou(k, valor)
        mudaram.append(mudou)
        portos = (' PORT="topo"' if k == altura - 1 else "") + \
            (' PORT="base"' if k == 0 and altura > 1 else "")
        return '<TR>%s<TD WIDTH="90" BGCOLOR="%s">%s</TD></TR>' % (
            indice(k, portos), paleta.FUNDO_DA_MUDANCA if mudou else paleta.SLOT_USADO,
            html(texto))

    # The unused slots above the next poe's in one row.
    linhas = []
    vazios = capacidade - altura
    if vazios > 1:
        linhas.append('<TR>%s<TD WIDTH="90" BGCOLOR="%s"><FONT COLOR="%s">%d empty '
                      'slots</FONT></TD></TR>' % (indice("%d..%d" % (altura + 1, capacidade - 1)),
                                                  paleta.SLOT_LIVRE, paleta.SECUNDARIO,
                                                  vazios - 1))
    if vazios:
        linhas.append(slot(altura))
    usados = list(range(altura - 1, -1, -1))
    if capacidade > SLOTS_DESENHADOS and altura > 2 * ITENS_EM_CADA_PONTA + 1:
        usados = usados[:ITENS_EM_CADA_PONTA] + [None] + usados[-ITENS_EM_CADA_PONTA:]
    for k in usados:
        if k is None:
            linhas.append('<TR><TD WIDTH="40">...</TD><TD WIDTH="90">%d items</TD></TR>'
                          % (altura - 2 * ITENS_EM_CADA_PONTA))
        else:
            linhas.append(slot(k))
    return linhas, any(mudaram)
