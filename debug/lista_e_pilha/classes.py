"""The classes the debuggers show, their raw members, and the rule of
which functions may leave an invariant not holding, written once."""

LISTA = "ListaDeDouble"
PILHA = "PilhaDeInt"
ITERADORES = ("ListaDeDouble::Iterador", "ListaDeDouble::IteradorConstante")
CLASSES = (LISTA,) + ITERADORES + (PILHA,)
ELO = "ListaDeDouble::Elo"

MEMBROS_DA_LISTA = ("numero_de_itens", "elo_inicial", "elo_final")
MEMBROS_DO_ITERADOR = ("lista_associada", "elo_do_item_referenciado")
MEMBROS_DA_PILHA = ("capacidade_actual", "itens", "numero_de_itens")


def em_edicao(funcao, classe=None):
    """Whether funcao is a member of classe (of either class where None),
    not of the iterators: one that may leave the invariant not holding
    while it edits."""
    classes = (classe,) if classe else (LISTA, PILHA)
    return bool(funcao) and funcao.startswith(tuple(c + "::" for c in classes)) and \
        not funcao.startswith(LISTA + "::Iterador")


def funcao_do_diagnostico(nomes, selecionada):
    """The function a diagnosis names: of nomes (the functions of the
    frames, innermost first, read as asked), the innermost member of the
    classes running (an edit may be half done there); else selecionada,
    the selected frame's."""
    return next((nome for nome in nomes if em_edicao(nome)), selecionada)
