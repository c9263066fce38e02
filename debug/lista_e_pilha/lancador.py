"""How a program is started under gdb or lldb, for lista_e_pilha_explica
and for the tests' debugger runs alike: its arguments passed exactly
(empty ones, spaces, quotes), a program that cannot run said in one line,
lldb's Python module found, and the terminal handed to the program while
it runs.  Plain Python: no gdb or lldb here."""

import json
import os
import re
import shutil
import signal
import stat
import struct
import subprocess
import sys
try:
    import termios
except ImportError:
    termios = None


def programa_em_falta(programa):
    """Why programa (a path, or a name looked up on PATH as a shell does)
    cannot run, in one line, with the status a shell gives (127 for no such
    program, 126 for one that is not an executable file); or None."""
    if os.sep not in programa:
        if shutil.which(programa) is None:
            return "%s: no such program on PATH" % programa, 127
        return None
    try:
        modo = os.stat(programa).st_mode
    except OSError as erro:
        return "%s: %s" % (programa, erro.strerror), 127
    if not stat.S_ISREG(modo):
        return "%s: not a file" % programa, 126
    if not os.access(programa, os.X_OK):
        return "%s: not executable" % programa, 126
    return None


def seccoes_elf(caminho, conteudo=None):
    """The names of the sections of the ELF file caminho, or None where it
    is none (a script, another system's format) or cannot be read; with
    conteudo, a section's name, that section's bytes instead (b"" where it
    has none)."""
    try:
        with open(caminho, "rb") as ficheiro:
            cabeca = ficheiro.read(64)
            if len(cabeca) < 52 or cabeca[:4] != b"\x7fELF":
                return None
            ordem, largo = "<" if cabeca[5] == 1 else ">", cabeca[4] == 2
            inicio = struct.unpack_from(ordem + ("Q" if largo else "I"), cabeca,
                                        0x28 if largo else 0x20)[0]
            tamanho, quantas, nomes = struct.unpack_from(ordem + "HHH", cabeca,
                                                         0x3A if largo else 0x2E)
            ficheiro.seek(inicio)
            tabela = ficheiro.read(tamanho * quantas)
            formato = ordem + ("IIQQQQ" if largo else "IIIIII")
            seccoes = [struct.unpack_from(formato, tabela, k * tamanho) for k in range(quantas)]
            ficheiro.seek(seccoes[nomes][4])
            texto = ficheiro.read(seccoes[nomes][5])
            por_nome = {texto[s[0]:texto.find(b"\0", s[0])].decode("latin-1"): s
                        for s in seccoes}
            if conteudo is None:
                return set(por_nome)
            if conteudo not in por_nome:
                return b""
            ficheiro.seek(por_nome[conteudo][4])
            return ficheiro.read(por_nome[conteudo][5])
    except (OSError, struct.error, IndexError):
        return None


def recusado(programa, filmado):
    """Why programa cannot be run under a debugger as it is, in one line
    that says what to do, or None: a script (the debugger would debug its
    shell), or, to be filmed, a program stripped of its symbols."""
    caminho = programa if os.sep in programa else shutil.which(programa)
    try:
        with open(caminho, "rb") as ficheiro:
            script = ficheiro.read(2) == b"#!"
    except (OSError, TypeError):
        return None
    if script:
        return ("%s is a script; point this command at the program it runs "
                "(the compiled file), with that program's arguments" % programa)
    seccoes = seccoes_elf(caminho)
    if filmado and seccoes is not None and not {".symtab", ".debug_info"} & seccoes:
        return ("%s was stripped of its symbols; build it again with -g (and without -s "
                "or strip) to have it filmed" % programa)
    return None


def bifurca(caminho):
    """Whether the program caminho calls fork or vfork from the C library
    (the names its dynamic symbols import)."""
    nomes = seccoes_elf(caminho, ".dynstr") or b""
    return any(b"\0%s\0" % nome in nomes for nome in (b"fork", b"vfork"))


def otimizacao(caminho):
    """The optimisation the program caminho was built with, where its debug
    information says one above -O0 in every unit of C or C++, as "-O2"
    (gcc records its options in each unit's producer), or, where no unit
    says its options (clang's), "-O1 or more" where every unit with
    functions tracked its calls' values, which a compiler does only when it
    optimises; else None.  A unit built -O0 (the learner's, beside a
    runtime's optimised pieces) is filmed as written."""
    texto = b"".join(seccoes_elf(caminho, nome) or b"" for nome in (".debug_str",
                                                                    ".debug_line_str"))
    niveis = [(re.findall(rb" (-O[0-9a-z]*)", produtor) or [b"-O0"])[-1].decode()
              for produtor in re.findall(rb"GNU C[+0-9]* [0-9][^\0]*", texto)]
    if niveis:
        return max(niveis) if "-O0" not in niveis else None
    unidades = _chamadas_seguidas(seccoes_elf(caminho, ".debug_info") or b"",
                                  seccoes_elf(caminho, ".debug_abbrev") or b"")
    return "-O1 or more" if unidades and all(unidades) else None


# DWARF's DW_TAG_subprogram, and DW_AT_call_all_calls with its GNU
# forerunner, said of a function whose calls' values were tracked.
_FUNCAO = 0x2E
_CHAMADAS_SEGUIDAS = (0x7A, 0x2117)


def _leb128(dados, k):
    """The unsigned LEB128 at dados[k:] and the offset after it (a signed
    one is skipped alike)."""
    valor = deslocamento = 0
    while True:
        byte = dados[k]
        k += 1
        valor |= (byte & 0x7F) << deslocamento
        deslocamento += 7
        if byte < 0x80:
            return valor, k


def _chamadas_seguidas(info, abreviaturas):
    """For each unit of .debug_info (little-endian DWARF 2 to 5) whose
    abbreviations declare a function, whether they declare its calls
    tracked: read from the units' headers and abbreviations alone.  []
    where there is no debug information, or it cannot be read."""
    def da_unidade(k):
        funcoes = seguidas = False
        while True:
            codigo, k = _leb128(abreviaturas, k)
            if not codigo:
                return funcoes, seguidas
            etiqueta, k = _leb128(abreviaturas, k)
            funcoes |= etiqueta == _FUNCAO
            k += 1
            while True:
                atributo, k = _leb128(abreviaturas, k)
                forma, k = _leb128(abreviaturas, k)
                if not atributo and not forma:
                    break
                seguidas |= atributo in _CHAMADAS_SEGUIDAS
                if forma == 0x21:
                    k = _leb128(abreviaturas, k)[1]
    unidades, k = [], 0
    try:
        while k + 11 <= len(info):
            comprimento, largura = int.from_bytes(info[k:k + 4], "little"), 4
            if comprimento == 0xFFFFFFFF:
                comprimento, largura = int.from_bytes(info[k + 4:k + 12], "little"), 8
            cabeca = k + (4 if largura == 4 else 12)
            versao = int.from_bytes(info[cabeca:cabeca + 2], "little")
            sitio = cabeca + (4 if versao >= 5 else 2)
            funcoes, seguidas = da_unidade(int.from_bytes(info[sitio:sitio + largura], "little"))
            if funcoes:
                unidades.append(seguidas)
            k = cabeca + comprimento
    except IndexError:
        return []
    return unidades


def sem_escrita(pagina):
    """Why the file pagina cannot be written, in one line, or None: found
    before the program runs, not after it was filmed."""
    existia = os.path.lexists(pagina)
    try:
        with open(pagina, "a"):
            pass
    except OSError as erro:
        return "cannot write %s: %s" % (pagina, erro.strerror)
    if not existia:
        os.remove(pagina)
    return None


def linha_gdb(gdb, programa, argumentos=(), antes=(), comandos=()):
    """gdb in batch mode on programa, running the -iex commands antes, then
    the -ex commands comandos.  gdb takes the arguments through --args and
    quotes them for the shell that starts the program, each as given."""
    linha = [gdb, "-q", "-batch", "-nx"]
    for comando in antes:
        linha += ["-iex", comando]
    for comando in comandos:
        linha += ["-ex", comando]
    return linha + ["--args", programa] + list(argumentos)


def envoltorio_gdb(redireccoes):
    """gdb's command that starts the program with the shell's redireccoes:
    an exec-wrapper, which gdb runs with the program and its arguments
    after it, each quoted by gdb itself from --args as given (a newline
    too, which a run command's line could not hold)."""
    return "set exec-wrapper /bin/sh -c 'exec \"$0\" \"$@\" %s'" % redireccoes


def chamada(pacote, modulo, antes="", vigiado=None, **parametros):
    """A debugger's one-line Python that calls corre(antes, **parametros)
    of the package's modulo, the package in the folder pacote, first
    watching the pipe vigiado from the command where given (paragem.vigia).
    The values go as hex of their JSON: lldb substitutes `...` in a
    command's line, and neither debugger takes a line break in one."""
    dados = json.dumps(dict(parametros, pacote=pacote)).encode("utf-8").hex()
    return ("import sys, json; p = json.loads(bytes.fromhex('%s')); "
            "sys.path.insert(0, p.pop('pacote')); from lista_e_pilha import paragem, %s; "
            "%s%s.corre(%s**p)" % (dados, modulo, "" if vigiado is None else
                                   "paragem.vigia(%d); " % vigiado, modulo, antes))


def argumentos_lldb(argumentos):
    """lldb's command that makes argumentos the program's, exactly: the
    driver's "-- PROGRAM ARGS" and "settings set target.run-args" both drop
    an empty argument, its launch information keeps each one as given."""
    dados = json.dumps([str(a) for a in argumentos]).encode("utf-8").hex()
    return ("script import json; alvo = lldb.debugger.GetSelectedTarget(); "
            "informacao = alvo.GetLaunchInfo(); informacao.SetArguments("
            "json.loads(bytes.fromhex('%s')), False); alvo.SetLaunchInfo(informacao)" % dados)


def linha_lldb(lldb, programa, argumentos=(), comandos=(), ao_parar=()):
    """lldb in batch mode on programa (none where None: the commands make
    its target), its arguments set first, then the -o commands comandos,
    and the -k commands ao_parar where the program stops on a signal."""
    linha = [lldb, "-b"] + (["-o", argumentos_lldb(argumentos)] if argumentos else [])
    for comando in comandos:
        linha += ["-o", comando]
    for comando in ao_parar:
        linha += ["-k", comando]
    return linha + (["--", programa] if programa is not None else [])


def ambiente_lldb(lldb, ambiente):
    """ambiente, where lldb cannot load its own Python module, with the
    PYTHONPATH that finds it.  Debian's lldb names (lldb -P) a folder that
    does not exist, /usr/lib/local/lib/python3.X/dist-packages: the module
    is in that same python3.X folder under lldb's own installation.  The
    python3.X is the one lldb says, since a module is built for the Python
    lldb embeds; another version's folder (Debian has a bare python3 one
    beside it) would not load."""
    try:
        dito = subprocess.run([lldb, "-P"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, env=ambiente, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return ambiente
    pasta = (dito.stdout.decode("utf-8", "replace").strip().splitlines() or [""])[0]
    if not pasta or os.path.exists(os.path.join(pasta, "lldb", "embedded_interpreter.py")):
        return ambiente
    versao = os.path.basename(os.path.dirname(pasta))
    raiz = os.path.dirname(os.path.dirname(os.path.realpath(lldb)))
    modulos = os.path.join(raiz, "lib", versao, os.path.basename(pasta))
    if os.path.exists(os.path.join(modulos, "lldb", "embedded_interpreter.py")):
        return dict(ambiente, PYTHONPATH=os.pathsep.join(
            [modulos] + [p for p in ambiente.get("PYTHONPATH", "").split(os.pathsep) if p]))
    return ambiente


class Terminal:
    """The terminal on descriptor fd, when it is one, handed to the
    program's process group while it runs and taken back when it stops, as
    a shell does for a job in the foreground: a program started by lldb
    runs in a process group of its own, and reading its terminal from the
    background would stop it with SIGTTIN."""

    def __init__(self, fd):
        # Only a terminal this process group has in the foreground: run
        # from the background, the program stays there, as it would.
        try:
            self.fd = fd if fd is not None and os.tcgetpgrp(fd) == os.getpgrp() else None
        except OSError:
            self.fd = None

    def ao_programa(self, grupo):
        if self.fd is not None:
            try:
                os.tcsetpgrp(self.fd, grupo)
            except OSError:
                self.fd = None

    def de_volta(self):
        if self.fd is None:
            return
        # Asked from the background, which SIGTTOU would stop.
        antes = signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        try:
            os.tcsetpgrp(self.fd, os.getpgrp())
        except OSError:
            pass
        finally:
            signal.signal(signal.SIGTTOU, antes)


def modo_do_terminal():
    """The modes of the terminal on this command's input, where it is one,
    for repoe_o_terminal; None elsewhere."""
    try:
        return termios.tcgetattr(sys.stdin.fileno()) if termios else None
    except (OSError, ValueError, termios.error):
        return None


def repoe_o_terminal(modos):
    """The terminal as it was (modos), whatever a program killed while it
    had it raw left."""
    if modos is not None:
        antes = signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        try:
            termios.tcsetattr(sys.stdin.fileno(), termios.TCSANOW, modos)
        except (OSError, termios.error):
            pass
        finally:
            signal.signal(signal.SIGTTOU, antes)
