"""What ends a film before its function returns, besides its bound of
frames: its bound of time, a Ctrl-C (or SIGTERM, SIGHUP) that
lista_e_pilha_filma passes on, and the program's own end by a signal; and
the watch a debugger keeps on the command that started it, so that no
process of the program outlives it.  Plain Python: no gdb or lldb here;
each adapter gives the way to stop its running program (interrompe)."""

import os
import select
import signal
import threading

# A film's bound of time, in seconds, and of the debugger's steps between
# two frames (stepping out of code without source, or over a line's
# pieces).
SEGUNDOS = 120
PASSOS = 2000

# What the watch reads from the command: end the film, then the number of
# the signal the command got (a Ctrl-C's SIGINT, SIGTERM, SIGHUP).
INTERROMPE = b"i"


def fio(alvo, *argumentos, espera=None):
    """A daemon thread running alvo(*argumentos), after espera seconds
    where given (a threading.Timer, cancellable), started with every signal
    blocked.  gdb takes SIGCHLD in its main thread alone: it blocks it there
    between a waitpid that found nothing and the sigsuspend that waits for
    the next, and a thread that took it in between would leave gdb waiting
    for a stop already come, for ever (at the program's start, under load)."""
    novo = threading.Thread(target=alvo, args=argumentos) if espera is None else \
        threading.Timer(espera, alvo, argumentos)
    novo.daemon = True
    if not hasattr(signal, "pthread_sigmask"):
        novo.start()
        return novo
    antes = signal.pthread_sigmask(signal.SIG_BLOCK, signal.valid_signals())
    try:
        novo.start()
    finally:
        signal.pthread_sigmask(signal.SIG_SETMASK, antes)
    return novo


def nome_do_sinal(numero):
    try:
        return signal.Signals(numero).name
    except ValueError:
        return "signal %d" % numero


def por_sinal(numero):
    """Why a film stopped by the command's signal numero stopped."""
    return "by a Ctrl-C" if numero == signal.SIGINT else "by " + nome_do_sinal(numero)


class Paragem:
    """Why the film running must end now (motivo, None while it goes on),
    asked from another thread (the time's, the watch's): the program,
    running, is stopped through interrompe, which the adapter gives."""

    def __init__(self):
        self.motivo = self.onde = None
        self.interrompe = None
        self.filmando = False
        self._relogio = None

    def comeca(self, interrompe, segundos):
        self.motivo, self.interrompe, self.filmando = None, interrompe, True
        self._relogio = fio(self.pede, "at the bound of %g seconds" % segundos,
                            espera=segundos)

    def acaba(self):
        self.filmando = False
        if self._relogio is not None:
            self._relogio.cancel()

    def pede(self, motivo):
        if self.motivo is None:
            self.motivo = motivo
        if self.filmando and self.interrompe is not None:
            try:
                self.interrompe()
            except (OSError, RuntimeError):
                pass


PARAGEM = Paragem()


def acaba_com_o_filme(fim, sinal):
    """Whether the program ends with its film, as fim then says: stopped
    at a bound or by a Ctrl-C (parado), or by its own signal sinal (a
    number, or None), which it would die of: ended there, by the debugger
    (lldb, continued, would give that signal as an exit status)."""
    if PARAGEM.motivo is not None:
        fim["parado"] = PARAGEM.motivo
    elif sinal:
        fim["sinal"] = sinal
    return PARAGEM.motivo is not None or bool(sinal)


def processos_da_sessao(sessao):
    """The processes of the session sessao (the debugger's own, where the
    command started it, with the program and any server it started), by
    /proc; none where there is no /proc."""
    pids = []
    try:
        nomes = os.listdir("/proc")
    except OSError:
        return pids
    for nome in nomes:
        if not nome.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % nome) as estado:
                campos = estado.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if int(campos[3]) == sessao:
            pids.append(int(nome))
    return pids


def mata_a_sessao(sessao, menos=()):
    """Kills every process of the session sessao but those of menos, the
    program stopped by a debugger too (SIGKILL needs no resume)."""
    for pid in processos_da_sessao(sessao):
        if pid not in menos:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
    try:
        os.killpg(sessao, signal.SIGKILL)
    except OSError:
        pass


def vigia(fd):
    """Watches, in a thread of the debugger, the pipe fd from the command:
    a Ctrl-C the command got ends the film (or, with none running, the
    program and the debugger); the pipe's end, the command gone (killed,
    even with SIGKILL), ends the program and the debugger, which the
    command can no longer do."""
    def corre():
        while True:
            try:
                select.select([fd], [], [])
                lido = os.read(fd, 2)
            except OSError:
                lido = b""
            if lido[:1] == INTERROMPE and len(lido) == 2 and PARAGEM.filmando:
                PARAGEM.pede(por_sinal(lido[1]))
                continue
            mata_a_sessao(os.getsid(0), menos=(os.getpid(),))
            os._exit(130 if lido else 137)
    fio(corre)
