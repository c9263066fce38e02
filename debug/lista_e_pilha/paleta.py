"""The drawings' colours, each named by what it means.  The drawings carry
what a thing is (a pointer as it should be, a wrong one, one an edit has not
yet rewired, one that changed since the stage before) as a state, and the
DOT writer turns the state into a colour here, when it writes: no drawing
decides anything by a colour."""

# The states of what is drawn: a pointer, a count, a link's or an
# iterator's box.
CERTO = "certo"          # as it should be
ERRADO = "errado"        # damaged: a wrong pointer or count
EM_EDICAO = "em_edicao"  # not yet rewired by the edit in progress
MUDOU = "mudou"          # differs from the stage before (the SVG class mudou)
ESTADOS = (CERTO, ERRADO, EM_EDICAO, MUDOU)

# The colours of the states other than CERTO: red, orange and purple, told
# apart by readers of every colour vision (orange and purple lie on the
# blue-yellow axis that red-green deficiencies keep; red and orange differ
# in lightness), each dark enough to read on white.
DANO = "red3"
EDICAO = "darkorange2"
EDICAO_EM_PALAVRAS = "orange"  # as the note on an edit names it
MUDANCA = "mediumorchid4"       # purple, #7a378b
MUDANCA_EM_PALAVRAS = "purple"
FUNDO_DA_MUDANCA = "#eabff7"   # light orchid: a cell whose value changed

# What a stack's next poe or tiraItem will do: a forecast, neither a change
# nor an edit, in the colour of the stack's top.
PROXIMA_OPERACAO = "blue4"

# The colours of what is as it should be.
TEXTO = "black"
SETA_SEGUINTE = "gray20"
SETA_ANTERIOR = "gray55"
SETA_DO_OBJETO = "gray30"      # from a list's or a stack's record
ITERADOR = "blue4"
ITERADOR_CONSTANTE = "darkgreen"
TOPO = "blue4"
SENTINELA = "gray85"           # the cell of a sentinel, which holds no item
SECUNDARIO = "gray40"          # nullptr, an index, what a drawing leaves out
SLOT_USADO = "lightyellow"
SLOT_LIVRE = "gray95"
LIBERTADO = "gray50"           # a link freed since the stage before
MOLDURA_DA_ETAPA = "gray80"
FUNDO_DO_TITULO = "white"
FUNDO_DO_QUADRO = "gray92"     # a frame's title: its function
MOLDURA_DO_QUADRO = "gray50"   # a frame of the stack of calls
SETA_DO_QUADRO = "gray35"      # from a frame's pointer, reference or object
NAO_ALCANCAVEL = "gray50"      # a link no longer reachable from what is drawn



def cor(estado, certa):
    """The colour of what is in estado; certa, its colour when CERTO."""
    if estado == CERTO:
        return certa
    return {ERRADO: DANO, EM_EDICAO: EDICAO, MUDOU: MUDANCA}[estado]


def do_nulo(estado):
    """The colour of the word nullptr at the end of a pointer in estado: a
    wrong or not yet rewired null takes its arrow's colour; a changed one
    is marked by its arrow alone."""
    return SECUNDARIO if estado in (CERTO, MUDOU) else cor(estado, SECUNDARIO)
