"""The classes' checks in plain words, for a learner whose program broke
one: by the class of the member called, the member, and the check's
expression as the program reported it."""

# (class, member, expression) -> words; member None for any member of the
# class.  {membro} stands for the member's name as called.
PALAVRAS = {
    ("ListaDeDouble", None, "not estaVazia()"):
        "{membro} needs a list that is not empty, and this list is empty",
    ("PilhaDeInt", None, "not estaVazia()"):
        "{membro} needs a stack that is not empty, and this stack is empty",
    ("ListaDeDouble", None, "this == iterador.lista()"):
        "{membro} needs an iterator of this same list, and the one given is an "
        "iterator of another list",
    ("ListaDeDouble", None, "iterador != inicio()"):
        "{membro} cannot take an iterator at inicio(), the position before the "
        "first item, where there is no item",
    ("ListaDeDouble", None, "iterador != fim()"):
        "{membro} cannot take an iterator at fim(), the position after the last "
        "item, where there is no item",
    ("iterador", "operator*", "*this != lista_associada->inicio()"):
        "the iterator is at inicio(), before the first item: there is no item "
        "there to reach",
    ("iterador", "operator*", "*this != lista_associada->fim()"):
        "the iterator is at fim(), after the last item: there is no item there "
        "to reach",
    ("iterador", "operator->", "*this != lista_associada->inicio()"):
        "the iterator is at inicio(), before the first item: there is no item "
        "there to reach",
    ("iterador", "operator->", "*this != lista_associada->fim()"):
        "the iterator is at fim(), after the last item: there is no item there "
        "to reach",
    ("iterador", "operator++", "*this != lista_associada->fim()"):
        "the iterator is already at fim(), after the last item, and cannot "
        "advance past it",
    ("iterador", "operator--", "*this != lista_associada->inicio()"):
        "the iterator is already at inicio(), before the first item, and cannot "
        "go back past it",
    ("iterador", None, "lista_associada == outro_iterador.lista_associada"):
        "two iterators compare only when they are of the same list, and these "
        "are of two lists",
    (None, None, "cumpreInvariante()"):
        "the object's own invariant does not hold: its memory is damaged (an "
        "object used after it was destroyed, a write out of bounds, or an "
        "iterator on an item that was removed)",
}
# The invariant of another object than *this (an argument) not holding.
INVARIANTE_DE_OUTRO = "the invariant of %s, passed to {membro}, does not hold: its memory is " \
    "damaged (an object used after it was destroyed, a write out of bounds, or an iterator " \
    "on an item that was removed)"


def classe_e_membro(funcao):
    """("ListaDeDouble", "frente") from "ListaDeDouble::frente() const";
    the iterators' classes as "iterador"."""
    nome = funcao.split("(")[0].strip()
    if "::" not in nome:
        return None, nome
    classe, membro = nome.rsplit("::", 1)
    if classe.startswith("ListaDeDouble::Iterador"):
        classe = "iterador"
    return classe, membro


def em_palavras(funcao, expressao):
    """The check expressao of the member funcao in plain words, or None."""
    classe, membro = classe_e_membro(funcao)
    for chave in ((classe, membro, expressao), (classe, None, expressao),
                  (None, None, expressao.split(" and ")[0])):
        if chave in PALAVRAS:
            return PALAVRAS[chave].format(membro=membro + "()")
    outro = expressao.split(" and ")[0]
    if outro.endswith(".cumpreInvariante()") and outro.count(".") == 1:
        return (INVARIANTE_DE_OUTRO % outro.split(".")[0]).format(membro=membro + "()")
    return None
