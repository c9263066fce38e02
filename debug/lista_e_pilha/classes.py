"""The classes the debuggers show, their raw members, the rule of where
an object's invariant may not hold without damage, and the names of types
and functions as both debuggers' readers give them, written once."""

import re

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


# A type's leading name (a builtin's words, or a qualified name with its
# template arguments) followed by const: written with the const first.
_CONST_A_DIREITA = re.compile(r"^((?:(?:unsigned|signed|long|short) )*[\w:]+(?:<.*>)?) const\b")


def nome_do_tipo(texto):
    """A type's name as one debugger writes it, written as the other does
    too: gdb's "char const*" and "const char * const", lldb's "const char
    *" and "const char *const" as "const char*" and "const char* const"."""
    if not texto:
        return texto
    # A class without a name: lldb's "(unnamed struct)", gdb's "struct {...}".
    texto = re.sub(r"\((?:unnamed|anonymous) (struct|class|union)\)", r"\1 {...}", texto)
    texto = re.sub(r"\s*([*&])", r"\1", re.sub(r"\s+", " ", texto).strip())
    texto = re.sub(r"([*&])(?=[A-Za-z_])", r"\1 ", texto)
    return _CONST_A_DIREITA.sub(r"const \1", texto)


def sem_const(tipo):
    """The name of a type (as nome_do_tipo writes it) without its own
    const: a const pointer's after its "*", another's before its name."""
    tipo = nome_do_tipo(tipo) or ""
    if tipo.endswith(("*", "&")) or tipo.endswith(("* const", "& const")):
        return tipo[:-len(" const")] if tipo.endswith(" const") else tipo
    return tipo[len("const "):] if tipo.startswith("const ") else tipo


def nome_da_funcao(nome, tipos=None):
    """A frame's function as both debuggers name it: its name, its
    parameters' types (nome_do_tipo) after it, the qualifiers after them;
    tipos, where the debugger's name has no parameter list (lldb's of a
    function not mangled, main), the types of the function's parameters."""
    if not nome:
        return nome
    if "(" not in nome or "operator()" in nome:
        if tipos is None:
            return nome
        return "%s(%s)" % (nome, ", ".join(nome_do_tipo(t) for t in tipos))
    tipos_dados = parametros(nome)
    fim = nome.rfind(")")
    nivel, comeco = 0, 0
    for k in range(fim, -1, -1):
        nivel += {")": 1, "(": -1}.get(nome[k], 0)
        if nivel == 0:
            comeco = k
            break
    return "%s(%s)%s" % (nome[:comeco], ", ".join(nome_do_tipo(t) for t in tipos_dados),
                         nome[fim + 1:])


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


def parametros(funcao):
    """The types of the parameters of funcao, named with its parameters as
    the debugger names it ("ListaDeDouble::transfereDe(ListaDeDouble&)"),
    in their order; [] where the name has no parameter list."""
    funcao = (funcao or "").rstrip()
    fim = funcao.rfind(")")
    if fim < 0:
        return []
    # The list is the last parenthesis group at the outer level: what
    # follows is qualifiers (const, &), and a type may hold parentheses.
    nivel, comeco = 0, None
    for k in range(fim, -1, -1):
        nivel += {")": 1, "(": -1}.get(funcao[k], 0)
        if nivel == 0:
            comeco = k
            break
    if comeco is None:
        return []
    tipos, nivel, tipo = [], 0, ""
    for letra in funcao[comeco + 1:fim]:
        nivel += {"(": 1, "<": 1, "[": 1, ")": -1, ">": -1, "]": -1}.get(letra, 0)
        if letra == "," and nivel == 0:
            tipos.append(tipo.strip())
            tipo = ""
        else:
            tipo += letra
    if tipo.strip() and tipo.strip() != "void":
        tipos.append(tipo.strip())
    return tipos


def referencia_editavel(tipo, classe):
    """Whether the parameter type tipo is a reference (lvalue or rvalue)
    to a non-const object of classe: "ListaDeDouble&", not
    "ListaDeDouble const&" nor "const ListaDeDouble &", nor a value, a
    pointer or a reference to a pointer."""
    if not tipo.endswith("&"):
        return False
    palavras = tipo.replace("&", " ").replace("*", " * ").split()
    return [p.lstrip(":") for p in palavras if p != "volatile"] == [classe]


def referidos(funcao, variaveis, classe):
    """The addresses of the objects of classe that funcao's non-const
    reference parameters refer to, from its variables as vista.a_desenhar
    takes them (a reference given as the object it refers to).  The
    parameters are matched to the arguments in their order, past this;
    where their numbers differ (a parameter with no name), an argument of
    classe counts only where every parameter of classe is such a
    reference."""
    tipos = parametros(funcao)
    argumentos = [v for v in variaveis if v[4] and v[0] != "this"]
    if len(argumentos) == len(tipos):
        pares = [(tipo, v) for tipo, v in zip(tipos, argumentos)
                 if referencia_editavel(tipo, classe)]
    elif any(referencia_editavel(t, classe) for t in tipos) and all(
            referencia_editavel(t, classe) for t in tipos if classe in t.replace("&", " ").split()):
        pares = [(None, v) for v in argumentos]
    else:
        pares = []
    return {v[5] for _, v in pares if v[1] == classe and not v[2] and v[5] is not None}


def edita(quadro, endereco, classe):
    """Whether the frame quadro (as quem_edita takes it) is a non-const
    member of classe editing the object at endereco: its *this, or the
    object one of its non-const reference parameters of classe refers to
    (as transfereDe's lista_fonte, trocaCom's other)."""
    nome, variaveis = quadro[0], quadro[1]
    if endereco is None or not em_edicao(nome, classe):
        return False
    lidas = variaveis()
    return any(v[0] == "this" and v[5] == endereco for v in lidas) or \
        endereco in referidos(nome, lidas, classe)


def editado(quadro, endereco, classe):
    """What the edit of the frame quadro (as edita found it) is on: "*this",
    or the name of the reference parameter referring to the object at
    endereco."""
    lidas = quadro[1]()
    if any(v[0] == "this" and v[5] == endereco for v in lidas):
        return "*this"
    return next((v[0] for v in lidas if v[4] and v[1] == classe and v[5] == endereco), "*this")


def quem_edita(quadros, endereco, classe):
    """The frame (name, variables, line) of the non-const member of classe
    editing the object at endereco (see edita), or None.  quadros are the
    thread's frames from the innermost, each (function name with its
    parameters, a function giving its variables as vista.a_desenhar takes
    them, the line it stands on or None).  Frames inside a failed assert's
    report are past every edit: the program is ending, and what the object
    holds is what it is left with."""
    for quadro in quadros:
        if do_assert(quadro[0]):
            return None
        if edita(quadro, endereco, classe):
            return quadro
    return None
