"""The debuggers, started on the program of tests/depurado (built by
depurado.py): gdb (on a Windows program, MinGW-w64's, through gdbserver.exe
under wine) or lldb, in batch mode, with the given commands."""

import os
import socket
import subprocess
import threading

from .comum import Falha, Saltado, ambiente_de_depurador, corre, ferramenta


def _programa(config):
    return os.path.join(config.trabalho, "depurado", "programa" + config.sufixo)


def _no_windows(config):
    return config.sistema == "Windows"


class ServidorRemoto:
    """gdbserver.exe under wine, serving the Windows program on a port of
    its own; gdb's "run" becomes its attaching to it and continuing."""

    def __init__(self, config, programa):
        with socket.socket() as livre:
            livre.bind(("127.0.0.1", 0))
            self.porta = livre.getsockname()[1]
        self.processo = subprocess.Popen(
            config.emulador + [config.gdbserver, "localhost:%d" % self.porta,
                               os.path.basename(programa)],
            cwd=os.path.dirname(programa), stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.escrito = []
        pronto = threading.Event()

        def le():
            for linha in self.processo.stdout:
                self.escrito.append(linha.decode("utf-8", "replace"))
                if b"Listening on port" in linha:
                    pronto.set()
            pronto.set()

        threading.Thread(target=le, daemon=True).start()
        if not pronto.wait(120) or self.processo.poll() is not None:
            self.fecha()
            raise Falha("gdbserver.exe did not start under wine:\n" + "".join(self.escrito))

    def comandos(self, comandos):
        feitos = []
        for comando in comandos:
            if comando == "run":
                feitos += ["target remote localhost:%d" % self.porta, "continue"]
            else:
                feitos.append(comando)
        return feitos

    def fecha(self):
        if self.processo.poll() is None:
            self.processo.kill()
        self.processo.wait()


def _ambiente_lldb(config):
    """Debian's lldb looks for its own Python module where it is not (lldb
    -P names a directory that does not exist): the module beside its own
    installation, when that is so."""
    ambiente = ambiente_de_depurador()
    prova = corre([config.lldb, "-b", "-o", "script import lldb.embedded_interpreter"],
                  juntos=True, limite=60, env=ambiente)
    if prova.estado == 0 and "rror" not in prova.saida:
        return ambiente
    raiz = os.path.dirname(os.path.dirname(os.path.realpath(config.lldb)))
    for pasta in sorted(os.listdir(os.path.join(raiz, "lib"))):
        modulo = os.path.join(raiz, "lib", pasta, "dist-packages", "lldb")
        if pasta.startswith("python3") and \
                os.path.exists(os.path.join(modulo, "embedded_interpreter.py")):
            ambiente["PYTHONPATH"] = os.path.dirname(modulo)
            return ambiente
    raise Falha("%s cannot load its Python module, and none is under %s/lib" % (config.lldb, raiz))


def depura(config, depurador, comandos, antes=(), argumentos=(), windows=False, ao_parar=()):
    """Runs the debugger on the program in batch mode with the given
    commands (and, in lldb, ao_parar where the program stops on a signal);
    returns its output, both streams in the order written."""
    programa = _programa(config)
    ambiente = ambiente_de_depurador()
    if _no_windows(config) and not windows:
        raise Saltado("on a Windows program, only gdb's printers and xmethods are tested")
    if depurador == "lldb":
        ferramenta(config, "lldb")
        ambiente.update(_ambiente_lldb(config))
        linha = [config.lldb, "-b"]
        for comando in comandos:
            linha += ["-o", comando]
        for comando in ao_parar:
            linha += ["-k", comando]
        linha += ["--", programa] + list(argumentos)
        return corre(linha, juntos=True, env=ambiente, limite=120).saida
    ferramenta(config, "gdb")
    servidor = None
    if _no_windows(config):
        ferramenta(config, "gdbserver")
        servidor = ServidorRemoto(config, programa)
        comandos = servidor.comandos(comandos)
    linha = [config.gdb, "-batch", "-nx", "-iex", "add-auto-load-safe-path " + programa]
    for comando in antes:
        linha += ["-iex", comando]
    for comando in comandos:
        linha += ["-ex", comando]
    linha += ["--args", programa] + list(argumentos)
    try:
        return corre(linha, juntos=True, env=ambiente, limite=120).saida
    finally:
        if servidor is not None:
            servidor.fecha()
