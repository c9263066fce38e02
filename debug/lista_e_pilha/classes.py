"""The classes the debuggers show, their raw members, and the rule of
where an object's invariant may not hold without damage, written once."""

LISTA = "ListaDeDouble"
PILHA = "PilhaDeInt"
ITERADORES = ("ListaDeDouble::Iterador", "ListaDeDouble::IteradorConstante")
CLASSES = (LISTA,) + ITERADORES + (PILHA,)
ELO = "ListaDeDouble::Elo"

MEMBROS_DA_LISTA = ("numero_de_itens", "elo_inicial", "elo_final")
MEMBROS_DO_ITERADOR = ("lista_associada", "elo_do_item_referenciado")
MEMBROS_DA_PILHA = ("capacidade_actual", "itens", "numero_de_itens")

# The C libraries' functions that report a failed assert (glibc's, Apple's,
# Microsoft's), with the argument holding the expression.
DO_ASSERT = {"__assert_fail": "assertion", "__assert_rtn": "expression",
             "_assert": "_Message", "_wassert": "_Message"}


def simples(funcao):
    """A function's name without its parameters or qualifiers."""
    return (funcao or "").split("(")[0]


def do_assert(funcao):
    """Whether funcao is one of the C libraries' that report a failed
    assert (by a name of its own or an alias, as glibc's
    __GI___assert_fail)."""
    return simples(funcao).endswith(tuple(DO_ASSERT))


def constante(funcao):
    """Whether funcao, named with its parameters, is a const member."""
    return "(" in (funcao or "") and "const" in funcao.rsplit(")", 1)[-1].split()


def em_edicao(funcao, classe):
    """Whether funcao is a non-const member of classe, not of its
    iterators: one that may leave the invariant of its *this not holding
    while it edits."""
    return bool(funcao) and funcao.startswith(classe + "::") and \
        not funcao.startswith(LISTA + "::Iterador") and not constante(funcao)


def quem_edita(quadros, endereco, classe):
    """The frame (name, variables, line) of the non-const member of classe
    running on the object at endereco, as its this, or None.  quadros are
    the thread's frames from the innermost, each (function name with its
    parameters, a function giving its variables as vista.a_desenhar takes
    them, the line it stands on or None).  Frames inside a failed assert's
    report are past every edit: the program is ending, and what the object
    holds is what it is left with."""
    for quadro in quadros:
        nome, variaveis = quadro[0], quadro[1]
        if do_assert(nome):
            return None
        if endereco is not None and em_edicao(nome, classe) and any(
                v[0] == "this" and v[5] == endereco for v in variaveis()):
            return quadro
    return None
