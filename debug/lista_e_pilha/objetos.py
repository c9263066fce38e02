"""The objects a drawing holds, as records: a list and a stack as desenha
reads them (Desenho.objetos), and a list as a stage of a film keeps it
(Etapa.listas).  Their names grow as more expressions name the same
object, so they are mutable."""

from dataclasses import dataclass, field
from typing import Any, Callable, Dict, List, Optional, Set


@dataclass
class Lista:
    """A list: the names it goes by (the first may be "the list of ..."
    until an expression names it), its address, its chain (cadeia.Cadeia,
    None where it cannot be read), the error reading it, the names that
    see it through const, and the edit running on it: (editor, [(name,
    link)]) or None."""
    rotulos: List[str]
    chave: Optional[int]
    cadeia: Any
    erro: Any = None
    constantes: Set[str] = field(default_factory=set)
    edicao: Optional[tuple] = None


@dataclass
class Pilha:
    """A stack: its names, its address, its fields by member name, what
    reads its slot k (item(k)), the error reading it, the edit running on
    it, and the names that see it through const."""
    rotulos: List[str]
    chave: Optional[int]
    campos: Dict[str, Any]
    item: Optional[Callable[[int], Any]] = None
    erro: Any = None
    editor: Any = None
    constantes: Set[str] = field(default_factory=set)


@dataclass
class ListaDaEtapa:
    """A list as a stage recorded it: its names, address, const names, count
    and the Leitura of its chain; proprios, the links it draws as its own
    (None until the stage shares its links out among its lists)."""
    rotulos: List[str]
    chave: Optional[int]
    constantes: Set[str]
    numero_de_itens: int
    leitura: Any
    proprios: Optional[Set[int]] = None
