"""lista_e_pilha_filma on a program that misbehaves (adverso/*.cpp), one
case of adverso/casos.json:

    adverso CASE DEBUGGER COMMAND PROGRAMS_FOLDER

The program (adverso_NAME of PROGRAMS_FOLDER) is copied into a folder of
the case's own, and the command run there with its temporary files in a
folder of their own: on pipes, or on a terminal of its own (terminal)
that gets a Ctrl-C once the program has said its first line, or a signal
(sinal) sent to the command then, or its output read by a pipe closed
after a few bytes (le).  Then the status, the output, the command's
standard error, the page's frames and the last frame's note are held to
the case's, and no process run from the case's folder nor any temporary
file may be left."""

import os
import pty
import re
import select
import shutil
import signal
import stat
import subprocess
import tempfile
import time
import html as html_
import json
import sys

from .comum import Falha, Saltado, ambiente_de_depurador, dados, ferramenta, linha

# Guards only: every case ends at a bound of its own, in steps, frames
# or the time the case gives the command, well within these.
LIMITE = 240


def _espera_linha(ler, texto, ate):
    """Reads ler() until texto came, or the time ate; what was read."""
    lido = b""
    while texto.encode() not in lido and time.monotonic() < ate:
        bloco = ler(1.0)
        if bloco is None:
            break
        lido += bloco
    return lido


def _no_terminal(comando, caso, ambiente, pasta):
    """Runs comando on a terminal of its own; where the case says, presses
    Ctrl-C once its first line came.  (Status, all it wrote.)"""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(pasta)
        os.execve(comando[0], comando, ambiente)

    def ler(segundos):
        pronto, _, _ = select.select([fd], [], [], segundos)
        if not pronto:
            return b""
        try:
            return os.read(fd, 4096) or None
        except OSError:
            return None
    ate = time.monotonic() + LIMITE
    lido = _espera_linha(ler, caso["espera"], ate)
    os.write(fd, b"\x03")
    estado = None
    while estado is None and time.monotonic() < ate:
        bloco = ler(1.0)
        if bloco is None:
            break
        lido += bloco
        feito, estado = os.waitpid(pid, os.WNOHANG)
        estado = estado if feito else None
    if estado is None:
        if time.monotonic() >= ate:
            os.kill(pid, signal.SIGKILL)
        _, estado = os.waitpid(pid, 0)
    lido += ler(0.2) or b""
    os.close(fd)
    return os.waitstatus_to_exitcode(estado), lido.decode("utf-8", "replace").replace("\r\n", "\n")


def _fios_que_tomam(pai, sinais):
    """The debugger's (pai's child's) threads besides its main one that
    have their own names' thread (the ones Python starts, not a debugger's
    named workers) and take one of sinais, a signal the debugger handles
    in its main thread alone; (those, how many such threads it has)."""
    filhos = [int(nome) for nome in filter(str.isdigit, os.listdir("/proc"))
              if _campos_de(nome)[1] == pai]
    tomam, vistos = [], 0
    for filho in filhos:
        nome_principal = _campos_de(filho)[0]
        for fio in os.listdir("/proc/%d/task" % filho):
            if int(fio) == filho or _campos_de(fio, filho)[0] != nome_principal:
                continue
            vistos += 1
            with open("/proc/%d/task/%s/status" % (filho, fio)) as estado:
                bloqueados = int(re.search(r"^SigBlk:\s*([0-9a-f]+)$", estado.read(), re.M)
                                 .group(1), 16)
            abertos = [s for s in sinais if not bloqueados >> (getattr(signal, s) - 1) & 1]
            if abertos:
                tomam.append("thread %s of %s takes %s" % (fio, nome_principal, abertos))
    return tomam, vistos


def _campos_de(pid, processo=None):
    """A process's (or processo's thread's) name and parent, by /proc."""
    caminho = "/proc/%s/stat" % pid if processo is None else \
        "/proc/%d/task/%s/stat" % (processo, pid)
    try:
        with open(caminho) as estado:
            nome, resto = estado.read().split(" (", 1)[1].rsplit(") ", 1)
    except (OSError, IndexError):
        return None, None
    return nome, int(resto.split()[1])


def _em_pipes(comando, caso, ambiente, pasta):
    """Runs comando on pipes: its output read whole, or le bytes of it and
    the pipe closed; where the case says, a signal sent once its first
    line came.  (Status, output, standard error.)"""
    processo = subprocess.Popen(comando, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, cwd=pasta, env=ambiente)
    saida = b""
    if "le" in caso:
        saida = processo.stdout.read(caso["le"])
        processo.stdout.close()
    elif "sinal" in caso:
        saida = _espera_linha(lambda _s: processo.stdout.read1(4096) or None, caso["espera"],
                              time.monotonic() + LIMITE)
        if "fios_calados" in caso:
            tomam, vistos = _fios_que_tomam(processo.pid, caso["fios_calados"])
            if tomam or not vistos:
                processo.kill()
                raise Falha("while filming, %s" % ("; ".join(tomam) or
                                                   "the debugger runs no thread of the film's"))
        os.kill(processo.pid, getattr(signal, caso["sinal"]))
    try:
        resto, erro = processo.communicate(timeout=LIMITE)
    except subprocess.TimeoutExpired:
        processo.kill()
        raise Falha("%s did not end in %d s" % (linha(comando), LIMITE)) from None
    return processo.returncode, (saida + (resto or b"")).decode("utf-8", "replace"), \
        erro.decode("utf-8", "replace")


# A debugger that does its work and never ends: it writes, as the real one
# writes last, the result the case gives (the command's call names its
# file), and sleeps.
_PRESO = """#!%s
import json, os, re, sys, time
if "-P" in sys.argv:
    sys.exit(0)
dados = json.loads(bytes.fromhex(re.search(r"fromhex\\('([0-9a-f]+)'\\)", " ".join(sys.argv)).group(1)))
with open(%r, "w") as pid:
    pid.write(str(os.getpid()))
with open(dados["resultado"], "w") as resultado:
    resultado.write(json.dumps(%s))
time.sleep(600)
"""


def _preso(pasta, depurador, resultado):
    """A folder holding a debugger named depurador that writes resultado
    and never ends, and the file its process's number goes to."""
    pasta_falsa, pid = os.path.join(pasta, "falso"), os.path.join(pasta, "falso.pid")
    os.mkdir(pasta_falsa)
    caminho = os.path.join(pasta_falsa, depurador)
    with open(caminho, "w") as falso:
        falso.write(_PRESO % (sys.executable, pid, json.dumps(resultado)))
    os.chmod(caminho, 0o755)
    return pasta_falsa, pid


def _vivos(pasta):
    """The processes (not zombies) whose program is in pasta or below."""
    vivos = []
    for nome in filter(str.isdigit, os.listdir("/proc")):
        try:
            exe = os.readlink("/proc/%s/exe" % nome)
            with open("/proc/%s/stat" % nome) as estado:
                zombie = estado.read().rsplit(")", 1)[1].split()[0] == "Z"
        except OSError:
            continue
        if exe.startswith(pasta + os.sep) and not zombie:
            vivos.append("%s %s" % (nome, exe))
    return vivos


def _quadros(pagina):
    """The page's frames' lines and notes."""
    with open(pagina, encoding="utf-8") as texto:
        seccoes = re.findall(r'<section class="quadro" data-linha="(\d+)".*?</section>',
                             texto.read(), re.S)
    with open(pagina, encoding="utf-8") as texto:
        notas = [html_.unescape(n[0]) if n else "" for n in (
            re.findall(r'class="nota">([^<]*)', s) for s in re.findall(
                r'<section class="quadro".*?</section>', texto.read(), re.S))]
    return [int(l) for l in seccoes], notas


def principal(config, argumentos):
    nome, depurador, comando, programas = argumentos
    if config.sistema != config.sistema_do_anfitriao or not os.path.isdir("/proc"):
        raise Saltado("the command debugs this machine's programs, watched through /proc")
    ferramenta(config, depurador)
    caso = dados("adverso/casos.json")["casos"][nome]
    if config.sanitizacao:
        caso = dict(caso, **caso.get("com_sanitizadores", {}))
    if "clang" in os.path.basename(config.compilador):
        caso = dict(caso, **caso.get("com_clang", {}))
    caso = {chave: valor for chave, valor in dict(caso, **caso.get(depurador, {})).items()
            if valor is not None}
    with tempfile.TemporaryDirectory(prefix="adverso.") as pasta:
        pasta = os.path.realpath(pasta)
        temporarios = os.path.join(pasta, "tmp")
        os.mkdir(temporarios)
        # Where the case says, in a folder whose name holds a newline.
        programa = os.path.join(pasta, caso.get("subpasta", ""), caso["programa"])
        os.makedirs(os.path.dirname(programa), exist_ok=True)
        shutil.copy(os.path.join(programas, "adverso_" + caso["programa"]), programa)
        alvo = programa
        if caso.get("script"):
            alvo = os.path.join(pasta, "lanca")
            with open(alvo, "w") as script:
                script.write('#!/bin/sh\nexec "%s" "$@"\n' % programa)
            os.chmod(alvo, os.stat(alvo).st_mode | stat.S_IXUSR)
        valores = {"{pasta}": pasta}
        if caso.get("ferramenta") == "explica":
            comando = os.path.join(os.path.dirname(comando), "lista_e_pilha_explica")

        def substituido(texto):
            for chave, valor in valores.items():
                texto = texto.replace(chave, valor)
            return texto
        linha_ = [comando, "--depurador", depurador] + [substituido(o) for o in caso.get(
            "opcoes", [])] + [alvo] + caso.get("argumentos", [])
        ambiente = dict(ambiente_de_depurador(), TMPDIR=temporarios)
        if "preso" in caso:
            pasta_falsa, pid_falso = _preso(pasta, depurador, caso["preso"])
            ambiente["PATH"] = pasta_falsa + os.pathsep + ambiente.get("PATH", os.defpath)
        inicio = time.monotonic()
        if caso.get("terminal"):
            estado, escrito = _no_terminal(linha_, caso, ambiente, pasta)
            saida, erro = escrito, escrito
        else:
            estado, saida, erro = _em_pipes(linha_, caso, ambiente, pasta)
        relato = "%s\nstatus %s\nstdout: [%s]\nstderr: [%s]" % (linha(linha_), estado, saida,
                                                                erro)
        if "ate" in caso and time.monotonic() - inicio > caso["ate"]:
            raise Falha("the command took %.0f s, more than %d:\n%s" % (
                time.monotonic() - inicio, caso["ate"], relato))
        if "preso" in caso:
            with open(pid_falso) as numero:
                pid_falso = int(numero.read())
            try:
                with open("/proc/%d/stat" % pid_falso) as estado_falso:
                    vivo = estado_falso.read().rsplit(")", 1)[1].split()[0] != "Z"
            except OSError:
                vivo = False
            if vivo:
                os.kill(pid_falso, signal.SIGKILL)
                raise Falha("the debugger that never ends was left running:\n" + relato)
        if estado != caso["estado"]:
            raise Falha("expected status %d:\n%s" % (caso["estado"], relato))
        if not caso.get("terminal") and saida != caso.get("saida", "") or \
                caso.get("terminal") and not saida.startswith(caso.get("saida", "")):
            raise Falha("expected the program's output [%s]:\n%s" % (caso.get("saida", ""),
                                                                     relato))
        padrao = caso["erro"].replace("{pasta}", re.escape(pasta))
        if not re.search(padrao, erro):
            raise Falha("expected the command to say /%s/:\n%s" % (padrao, relato))
        # What the command left: the page alone, no process, no
        # temporary file.
        time.sleep(0.5)
        vivos = _vivos(pasta)
        if vivos:
            for pid in (int(v.split()[0]) for v in vivos):
                os.kill(pid, signal.SIGKILL)
            raise Falha("processes left running: %s\n%s" % (vivos, relato))
        if os.listdir(temporarios):
            raise Falha("temporary files left: %s\n%s" % (os.listdir(temporarios), relato))
        paginas = sorted(f for f in os.listdir(pasta) if f.endswith(".html"))
        if paginas != (["filme.html"] if {"linhas", "ultima", "primeira", "pagina"} & set(caso)
                       else []):
            raise Falha("pages written: %s\n%s" % (paginas, relato))
        if paginas:
            linhas, notas = _quadros(os.path.join(pasta, "filme.html"))
            if "linhas" in caso and (linhas != caso["linhas"] or notas != caso["notas"]):
                raise Falha("the film's lines %s and notes %s; expected %s and %s\n%s" % (
                    linhas, notas, caso["linhas"], caso["notas"], relato))
            for chave, k, qual in (("primeira", 0, "first"), ("ultima", -1, "last")):
                if chave in caso and not (notas and re.search(caso[chave], notas[k])):
                    raise Falha("the %s frame's note [%s]; expected /%s/\n%s" % (
                        qual, notas[k] if notas else "", caso[chave], relato))
    print(relato)
