"""What a drawing reads of the program's memory: the objects named, through
a debugger's reader (desenha_objeto), and a list's chain, link by link, as
far as it can be read (Leitura).  Nothing here draws."""

from .classes import ELO, ITERADORES
from .memoria import Danificado
from .cadeia import Percurso
from .textos import POR_CONSTRUIR, real_em_texto

# The links a long list shows at each end (the walk from the back reads as
# many); the items a drawing reads at most from the front, besides the two
# sentinels.
ELOS_EM_CADA_PONTA = 4
LIMITE_DO_DESENHO = 10000


class Leitura:
    """A list's chain as a drawing reads it: from elo_inicial by seguinte,
    every link's three fields, until elo_final, a null or unreadable
    pointer, a link seen before, or LIMITE_DO_DESENHO items; then, if it
    stopped short, from elo_final back by anterior, as far.  Links being
    edited (extras) are read too."""

    def __init__(self, cadeia, extras=()):
        self.cadeia = cadeia
        self.campos = {}          # link -> (anterior, item text, seguinte)
        self.frente = []          # the links read from the front, in order
        self.tras = []            # those read from the back, nearest last
        self.fim_da_frente = None  # why the front walk stopped, and where
        elo = cadeia.elo_inicial
        vistos = set()
        # An unreadable elo_inicial (a list not yet built, or overwritten):
        # nothing is read from the front.
        self.fim_da_frente = None if self._le(elo) else ("ilegivel", elo)
        while self.fim_da_frente is None:
            if elo in vistos:
                self.fim_da_frente = ("ciclo", elo)
                break
            vistos.add(elo)
            self.frente.append(elo)
            if elo == cadeia.elo_final:
                self.fim_da_frente = ("final", elo)
                break
            seguinte = self.campos[elo][2]
            if seguinte is None or seguinte == 0:
                self.fim_da_frente = ("nulo" if seguinte == 0 else "ilegivel", elo)
                break
            if seguinte != cadeia.elo_final and len(self.frente) > LIMITE_DO_DESENHO:
                # elo_inicial and LIMITE_DO_DESENHO items read, more follow.
                self.fim_da_frente = ("limite", elo)
                break
            if not self._le(seguinte):
                self.fim_da_frente = ("ilegivel", seguinte)
                break
            elo = seguinte
        if self.fim_da_frente[0] != "final" and cadeia.elo_final not in vistos:
            elo = cadeia.elo_final
            if self._le(elo):
                atras = [elo]
                while len(atras) <= min(LIMITE_DO_DESENHO, ELOS_EM_CADA_PONTA + 1):
                    anterior = self.campos[atras[-1]][0]
                    if not anterior or anterior in vistos or anterior in atras or \
                            not self._le(anterior) or self.campos[anterior][2] != atras[-1]:
                        break
                    atras.append(anterior)
                self.tras = list(reversed(atras))
        # The link a back pointer of the front walk points to, where it is
        # not the link before: read, it is drawn as the link it is, not as
        # an address (ao_lado).
        self.ao_lado = []
        for antes, elo in zip(self.frente, self.frente[1:]):
            anterior = self.campos[elo][0]
            if anterior not in (antes, 0, None) and anterior not in self.campos and \
                    len(self.ao_lado) < ELOS_EM_CADA_PONTA and self._le(anterior):
                self.ao_lado.append(anterior)
        for elo in extras:
            self._le(elo)

    @classmethod
    def vazia(cls):
        """The reading of no chain: what a list new in a stage is compared
        with, so that all of it is new."""
        leitura = cls.__new__(cls)
        leitura.cadeia, leitura.campos, leitura.frente, leitura.tras = None, {}, [], []
        leitura.fim_da_frente, leitura.ao_lado = None, []
        return leitura

    def _le(self, elo):
        if elo in self.campos:
            return self.campos[elo] is not None
        cadeia = self.cadeia
        try:
            anterior = cadeia.anterior(elo)
            seguinte = cadeia.seguinte(elo)
        except Danificado:
            self.campos[elo] = None
            return False
        try:
            item = real_em_texto(cadeia.memoria.valor_real(elo + cadeia.deslocamento_item))
        except Danificado:
            item = "?"
        self.campos[elo] = (anterior, item, seguinte)
        return True

    def legivel(self, elo):
        return self.campos.get(elo) is not None

    def fechada(self):
        """Whether the links the walks read are the whole chain: both
        sentinels among them, and every pointer of each read to one of
        them or null (a cycle, a wrong pointer within)."""
        todos = set(self.frente) | set(self.tras)
        return self.cadeia is not None and {self.cadeia.elo_inicial, self.cadeia.elo_final} <= todos \
            and all(self.legivel(e) and {self.campos[e][0], self.campos[e][2]} <= todos | {0}
                    for e in todos)

    def elos(self):
        """The links read by the walks, in their order: the front's, then
        the back's it did not read."""
        return self.frente + [e for e in self.tras if e not in self.frente]


def desenha_objeto(desenho, expressao, classe, valor, depurador):
    """Adds to desenho the object valor of classe, named by expressao;
    False when classe is none of the classes drawn.  depurador reads it:
    cadeia(list) gives (the list's address, its Cadeia); constante(value)
    whether it is const; do_iterador(it) gives (its list, the list's
    address, its link's address); pilha(stack) gives (its address, its
    fields, a function of k giving item k, and what is wrong with it or
    None; the fields a dict of capacidade_actual, numero_de_itens, itens
    and piso, its floor); elo(link) gives (its address, its anterior, item
    text and seguinte or None); edicao(address) gives the non-const member
    editing the list at that address (None if none) and the links its
    frame holds, [(name, link)]; editor(address, class) the non-const
    member of class editing the object there, or None; endereco(value),
    where it gives one, an iterator's own address (its identity).  Each
    raises Danificado for what cannot be read."""
    constante = getattr(depurador, "constante", lambda _valor: False)
    edicao = getattr(depurador, "edicao", lambda _endereco: (None, []))
    editor = getattr(depurador, "editor", lambda _endereco, _classe: None)
    endereco = getattr(depurador, "endereco", lambda _valor: None)
    por_construir = getattr(depurador, "por_construir", lambda _valor: False)

    def lista(rotulo, objeto, e_constante):
        chave = None
        try:
            chave, cadeia = depurador.cadeia(objeto)
            # A local whose declaration the stop has not reached: its memory
            # is not its own yet (asked only where its first links are wrong).
            if Percurso(cadeia).ate(ELOS_EM_CADA_PONTA).erro is not None and \
                    por_construir(objeto):
                desenho.lista(rotulo, chave, None, POR_CONSTRUIR, e_constante)
                return
            desenho.lista(rotulo, chave, cadeia, None, e_constante, edicao(chave))
        except Danificado as erro:
            desenho.lista(rotulo, chave, None, "damaged: %s" % erro, e_constante)

    if classe == "ListaDeDouble":
        lista(expressao, valor, constante(valor))
    elif classe in ITERADORES:
        try:
            sua_lista, chave, elo = depurador.do_iterador(valor)
        except Danificado as erro:
            desenho.lista(expressao, None, None, "iterator: %s" % erro)
            return True
        lista("the list of " + expressao, sua_lista, False)
        desenho.iterador(expressao, classe, chave, elo, endereco(valor))
    elif classe == "PilhaDeInt":
        try:
            chave, campos, item, erro = depurador.pilha(valor)
            erro = POR_CONSTRUIR if erro and por_construir(valor) else erro
            desenho.pilha(expressao, chave, campos, item, erro,
                          editor(chave, "PilhaDeInt") if erro else None, constante(valor))
        except Danificado as erro:
            desenho.pilha(expressao, None, {"capacidade_actual": 0, "numero_de_itens": 0,
                                            "itens": 0}, None, str(erro), constante(valor))
    elif classe == ELO:
        # A link held by a pointer, drawn where no list drawn holds it.
        desenho.elo(expressao, *depurador.elo(valor))
    else:
        return False
    return True
