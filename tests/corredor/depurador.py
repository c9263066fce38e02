"""The debuggers, started on the program of tests/depurado (built by
depurado.py): gdb (on a Windows program, MinGW-w64's, through gdbserver.exe
under wine) or lldb, in batch mode, with the given commands."""

import os
import socket
import subprocess
import threading

from .comum import Falha, Saltado, ambiente_de_depurador, corre, ferramenta
from lista_e_pilha import lancador  # noqa: E402 (the package is on the path comum sets)


def _programa(config, nome="programa"):
    return os.path.join(config.trabalho, "depurado", nome + config.sufixo)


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


def depura(config, depurador, comandos, antes=(), argumentos=(), windows=False, ao_parar=(),
           nome="programa"):
    """Runs the debugger on the program of tests/depurado named nome in
    batch mode with the given commands (and, in lldb, ao_parar where the
    program stops on a signal); returns its output, both streams in the
    order written."""
    # A missing debugger is a skip, said before anything else is looked at.
    ferramenta(config, depurador)
    if _no_windows(config) and not windows:
        raise Saltado("on a Windows program, only gdb's printers and xmethods are tested")
    programa = _programa(config, nome)
    em_falta = lancador.programa_em_falta(programa)
    if em_falta:
        raise Falha(em_falta[0])
    ambiente = ambiente_de_depurador()
    if depurador == "lldb":
        linha = lancador.linha_lldb(config.lldb, programa, argumentos, comandos, ao_parar)
        return corre(linha, juntos=True, env=lancador.ambiente_lldb(config.lldb, ambiente),
                     limite=120).saida
    servidor = None
    if _no_windows(config):
        ferramenta(config, "gdbserver")
        servidor = ServidorRemoto(config, programa)
        comandos = servidor.comandos(comandos)
    # The program, and the install's libraries, which carry gdb's script
    # when they are shared (BUILD_SHARED_LIBS).
    linha = lancador.linha_gdb(config.gdb, programa, argumentos,
                               ["add-auto-load-safe-path " + programa,
                                "add-auto-load-safe-path " + os.path.join(config.instalado, "lib")]
                               + list(antes), comandos)
    try:
        return corre(linha, juntos=True, env=ambiente, limite=120).saida
    finally:
        if servidor is not None:
            servidor.fecha()
