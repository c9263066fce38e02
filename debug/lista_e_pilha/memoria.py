"""The program's memory as the debugger-neutral modules read it."""


class Danificado(Exception):
    """What is wrong with an object that cannot be shown by its items."""


class ListaDanificada(Danificado):
    """What is wrong with the list an iterator stands in."""


class Memoria:
    """Reads the program's memory; each debugger's adapter gives its own,
    and the package's tests a fake one.  Each method raises Danificado
    where the memory cannot be read."""

    def ponteiro(self, endereco):
        """The pointer at endereco, as an int."""
        raise NotImplementedError

    tamanho_real = 8
    """The bytes of a double."""

    def real(self, endereco):
        """The double at endereco as the debugger's own value, for the
        printers that show it as such."""
        raise NotImplementedError

    def valor_real(self, endereco):
        """The double at endereco, as a Python float."""
        raise NotImplementedError

    def texto_real(self, endereco):
        """The double at endereco as the debugger writes it (by default as
        C++'s streams do)."""
        return "%.6g" % self.valor_real(endereco)
