"""The section headers of an ELF file, read with the standard library."""

import struct

SHF_ALLOC = 0x2


class Seccao:
    def __init__(self, nome, flags, tamanho):
        self.nome = nome
        self.alocada = bool(flags & SHF_ALLOC)
        self.tamanho = tamanho


def seccoes(ficheiro):
    with open(ficheiro, "rb") as lido:
        dados = lido.read()
    if dados[:4] != b"\x7fELF":
        raise ValueError("%s is not an ELF file" % ficheiro)
    de_64 = dados[4] == 2
    ordem = "<" if dados[5] == 1 else ">"
    if de_64:
        shoff, = struct.unpack_from(ordem + "Q", dados, 0x28)
        shentsize, shnum, shstrndx = struct.unpack_from(ordem + "HHH", dados, 0x3A)
        cabecalho = ordem + "IIQQQQIIQQ"
    else:
        shoff, = struct.unpack_from(ordem + "I", dados, 0x20)
        shentsize, shnum, shstrndx = struct.unpack_from(ordem + "HHH", dados, 0x2E)
        cabecalho = ordem + "IIIIIIIIII"
    cabecalhos = [struct.unpack_from(cabecalho, dados, shoff + k * shentsize)
                  for k in range(shnum)]
    nomes = cabecalhos[shstrndx]
    inicio_dos_nomes = nomes[4]
    resultado = []
    for c in cabecalhos:
        inicio = inicio_dos_nomes + c[0]
        nome = dados[inicio:dados.index(b"\0", inicio)].decode("ascii")
        resultado.append(Seccao(nome, c[2], c[5]))
    return resultado


def seccao(ficheiro, nome):
    for s in seccoes(ficheiro):
        if s.nome == nome:
            return s
    return None
