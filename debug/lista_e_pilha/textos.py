"""Every text the debuggers show of the classes, written once: the
printers' forms, the words of each diagnosis, the commands' messages, and
the errors of a member called from the debugger."""

from .classes import simples

# The printed forms.
LISTA = "ListaDeDouble of length %d"
PILHA = "PilhaDeInt of height %d, capacity %d"
ITERADOR_NO_INICIO = "%s at inicio()"
ITERADOR_NO_FIM = "%s at fim()"
ITERADOR_NUM_ITEM = "%s at item %d of %d = %s"
# An iterator on a link the bounded walks from both ends did not reach.
ITERADOR_ALEM = "%s between item %d and item %d of %d, not checked = %s"
# The child after the last one shown, in an IDE.
MAIS_ITENS = "%d more items, not checked past %d links"
MAIS_NA_PILHA = "%d more items"
# The first child of a list or a stack in an IDE, and its value: sound,
# damaged (textos.diagnostico), an edit in progress (the member, the
# object it edits, what does not hold) or not yet constructed.
ESTADO = "[state]"
SA = "sound"
EM_EDICAO = "edit in progress: %s on %s: %s"
POR_CONSTRUIR = "not yet constructed"
# An item the program's own check does not read, and the debugger cannot.
NOTA_ITEM_ILEGIVEL = "note: item %d cannot be read"
# A damaged object: its class, the diagnosis, its raw members.
DANIFICADO = "%s (%s) %s"

# What a walk of a list finds wrong.
SENTINELA_NULA = "null sentinel"
CONTAGEM_NEGATIVA = "negative numero_de_itens"
ELO_NULO = "null link after %d items"
ELO_FINAL_CEDO = "elo_final after %d items, not %d"
CICLO = "a cycle after %d items"
ANTERIOR_ERRADO = "broken back pointer at item %d"
SEM_ELO_FINAL = "no elo_final after %d items (a cycle or a wrong count)"
ANTERIOR_DO_FINAL_ERRADO = "broken back pointer at elo_final"
SEGUINTE_ERRADO = "wrong seguinte at item %s"
CONTAGEM_ERRADA = "numero_de_itens %d, %d items in the chain"
TRASEIRO_ERRADO = "broken chain at link %d before elo_final"
ILEGIVEL = "unreadable memory at 0x%x"
# A member that cannot be read, with the debugger's words where it gives
# some.
SEM_MEMBRO = "no member %s"
LIDO_ILEGIVEL = "unreadable %s"
LIDO_ILEGIVEL_PORQUE = "unreadable %s (%s)"
FORA_DA_LISTA = "a link not in its list"
LISTA_ASSOCIADA_NULA = "null lista_associada"

# What is wrong with a stack.
CAPACIDADE_PEQUENA = "capacidade_actual below %d"
ALTURA_FORA = "numero_de_itens outside 0 to capacidade_actual"
ITENS_NULOS = "null itens"
ITEM_ILEGIVEL = "unreadable item %d"
# A raw member that cannot be read.
MEMBRO_ILEGIVEL = "<unreadable>"
SEM_TIPO_DO_CAMPO = "no type information for the field %s"

# desenha's and filma's words.
NAO_DESENHAVEL = "desenha: %s is a %s, not a ListaDeDouble, one of its iterators or a PilhaDeInt"
FILME_ESCRITO = "filma: wrote %s, %d frames"
SEM_FONTE = "filma: the selected frame's function has no source"
# What lista_e_pilha_filma says first where it made no film; it then ends
# with a status that is not 0.
SEM_FILME = "lista_e_pilha_filma: no film: "
FILMA_SEM_FONTE = (SEM_FILME + "the program's main has no source; build it "
                   "with debug information (-g) to film it")
# lista_e_pilha_filma's last two words to filma for a program built
# optimised (the level after it), and what the film's first frame says then.
OTIMIZADO = "--otimizado"
FILME_OTIMIZADO = "built optimised (%s): this film may skip lines, run them out of order and " \
    "miss values"
ETAPA = "desenha: stage %d, %s"
# A list longer than a drawing reads.
LIMITE_DO_DESENHO = "a long list: drawn to its first %d items and its last %d;\n" \
    "the links between are not read here, nor checked"


def diagnostico(erro, editor, da_lista=False):
    """The words for what is wrong with an object (or, da_lista, with the
    list an iterator stands in): editor, the non-const member of its class
    running on it (classes.quem_edita), or None.  Inside that member an
    edit may be half done, and the invariant not holding is no sign of
    damage; anywhere else it is damage.  An object not yet constructed is
    just that."""
    if erro == POR_CONSTRUIR:
        return erro
    if editor:
        return "%sinvariant not holding inside %s, as during an edit: %s" % (
            "its list's " if da_lista else "", simples(editor), erro)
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


def real_em_texto(valor):
    """A double as C++'s streams write it by default."""
    return "%.6g" % valor


# Where an iterator on no link of its list points, in a drawing.
PENDENTE = "a link not in this list\n(dangling)"
