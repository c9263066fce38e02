"""The debuggers' view of the classes, on the program of tests/depurado,
built in Debug against the install of consumidor instala.

    depurador construcao          builds the program (the others' fixture)
    depurador sessao NAME         the session NAME of depuradores/sessoes.json
    depurador custo               printing a long list costs what is shown
    depurador chamador gdb|lldb   a broken precondition: the first frame
                                  outside the classes' files is the caller's
    depurador desenha gdb|lldb    desenha's drawings, read back by Graphviz

Objects not yet constructed and lists damaged on purpose print as damaged,
without hanging or raising."""

import base64
import gzip
import os
import re
import shutil
import socket
import subprocess
import threading

from .grafo import Grafo

from .comum import (TESTES, Falha, Saltado, ambiente_de_depurador, corre, corre_bem, dados, por_ordem,
                    precisa, sem)

SESSOES = "depuradores/sessoes.json"


def _programa(config):
    return os.path.join(config.trabalho, "depurado", "programa" + config.sufixo)


def _no_windows(config):
    return config.sistema == "Windows"


def construcao(config):
    if config.sistema != config.sistema_do_anfitriao and not _no_windows(config):
        raise Saltado("the programs of this build are for %s" % config.sistema)
    pasta = os.path.join(config.trabalho, "depurado")
    shutil.rmtree(pasta, ignore_errors=True)
    opcoes = ["-G", config.gerador, "-DCMAKE_BUILD_TYPE=Debug",
              "-DCMAKE_CXX_COMPILER=" + config.compilador,
              "-DCMAKE_PREFIX_PATH=" + config.instalado,
              "-DCMAKE_CXX_FLAGS=" + " ".join(config.opcoes_de_compilacao),
              "-DCMAKE_EXE_LINKER_FLAGS=" + " ".join(config.opcoes_de_ligacao)]
    if config.toolchain:
        opcoes.append("-DCMAKE_TOOLCHAIN_FILE=" + config.toolchain)
    corre_bem([config.cmake, "-S", os.path.join(config.fonte, "tests", "depurado"),
               "-B", pasta] + opcoes, limite=600)
    corre_bem([config.cmake, "--build", pasta], limite=600)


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
        precisa(config.lldb, "lldb was not found (Debian: lldb-14, python3-lldb-14)")
        ambiente.update(_ambiente_lldb(config))
        linha = [config.lldb, "-b"]
        for comando in comandos:
            linha += ["-o", comando]
        for comando in ao_parar:
            linha += ["-k", comando]
        linha += ["--", programa] + list(argumentos)
        return corre(linha, juntos=True, env=ambiente, limite=120).saida
    precisa(config.gdb, "gdb was not found (Debian: gdb)" if not _no_windows(config) else
            "MinGW-w64's gdb was not found (Debian: gdb-mingw-w64)")
    servidor = None
    if _no_windows(config):
        precisa(config.gdbserver, "gdbserver.exe was not found (Debian: gdb-mingw-w64-target)")
        servidor = ServidorRemoto(config, programa)
        comandos = servidor.comandos(comandos)
    # The program, and the install's libraries, which carry gdb's script
    # when they are shared (BUILD_SHARED_LIBS).
    linha = [config.gdb, "-batch", "-nx", "-iex", "add-auto-load-safe-path " + programa,
             "-iex", "add-auto-load-safe-path " + os.path.join(config.instalado, "lib")]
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


def _substitui(config, texto):
    return texto.replace("{programa}", _programa(config)).replace(
        "{prefixo}", config.instalado).replace("{trabalho}", config.trabalho).replace(
        "{testes}", TESTES)


def confere_saida(saida, esperados, proibidos_da_sessao=(), erros_pedidos=()):
    tabela = dados(SESSOES)
    por_ordem(saida, esperados, "the debugger's output")
    # gdb reports an error asked of an xmethod, a GdbError, as a Python
    # exception of that class: that one is no fault, nor those a session
    # asks for.
    sem_pedidos = saida.replace(tabela["erro_pedido"], "")
    for pedido in erros_pedidos:
        sem_pedidos = sem_pedidos.replace(pedido, "")
    sem(sem_pedidos, tabela["proibidos"], "the debugger's output")
    sem(saida, proibidos_da_sessao, "the debugger's output")


def _com_blocos(lista, blocos):
    """lista, each "@NAME" in it replaced by the block NAME."""
    feita = []
    for item in lista:
        feita += blocos[item[1:]] if item.startswith("@") else [item]
    return feita


def sessao(config, nome):
    tabela = dados(SESSOES)
    caso = tabela["sessoes"][nome]
    saida = depura(config, caso["depurador"],
                   [_substitui(config, c) for c in _com_blocos(caso["comandos"], tabela["blocos"])],
                   [_substitui(config, c) for c in caso.get("antes", ())],
                   windows=caso.get("windows", False))
    confere_saida(saida, _com_blocos(caso["esperado"], tabela["blocos"]), caso.get("proibidos", ()),
                  caso.get("erros_pedidos", ()))
    confere_desenhos(config, caso.get("desenhos", {}), config.trabalho)
    for marca, proibido in caso.get("linhas_proibidas", ()):
        for linha in saida.splitlines():
            if marca in linha and proibido in linha:
                raise Falha("%r in the line of %r:\n%s" % (proibido, marca, linha))
    print(saida)


def custo(config):
    limite = dados("depuradores/custo.json")
    saida = depura(config, "gdb", [
        "break para_aqui", "run", "up", "set print elements 10", "print longa",
        "set print elements 200",
        "source " + os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                 "depuradores", "custo_gdb.py"), "kill"], windows=True)
    confere_saida(saida, [limite["impresso"]])
    for nome, maxima in limite["razoes_maximas"].items():
        achada = re.search(r"^%s: .* razao ([0-9.]+)$" % nome, saida, re.M)
        if not achada:
            raise Falha("no ratio for %s in gdb's output:\n%s" % (nome, saida))
        if float(achada.group(1)) > maxima:
            raise Falha("%s: the long object costs %s times the short one (at most %s):\n%s"
                        % (nome, achada.group(1), maxima, saida))
    print(saida)


# A backtrace's frames: (function, file, line) each, innermost first.
QUADROS = {
    "gdb": re.compile(r"^#\d+ +(?:0x[0-9a-f]+ in )?(\S+) \(.*\) at (\S+):(\d+)$", re.M),
    "lldb": re.compile(r"^[ *]*frame #\d+: 0x[0-9a-f]+ \S+`(.+?)(?:\(.*\))? at ([^:\n]+):(\d+):\d+$",
                       re.M),
}
DAS_CLASSES = re.compile(r"^(lista_de_double|pilha_de_int)(_impl)?\.(hpp|cpp)$")


def chamador(config, depurador):
    esperado = dados("depuradores/chamador.json")
    # lldb in batch mode runs its -k commands where the program stops on a
    # signal; gdb runs on with its next command.
    if depurador == "lldb":
        saida = depura(config, depurador, ["run"], argumentos=["--quebra-contrato"],
                       ao_parar=["bt"])
    else:
        saida = depura(config, depurador, ["run", "bt"], argumentos=["--quebra-contrato"])
    quadros = [(f, os.path.basename(ficheiro), int(n))
               for f, ficheiro, n in QUADROS[depurador].findall(saida)]
    na_classe = False
    for funcao, ficheiro, numero in quadros:
        if DAS_CLASSES.match(ficheiro):
            na_classe = True
        elif na_classe:
            if ficheiro != esperado["ficheiro"] or esperado["funcao"] not in funcao:
                break
            print("the caller: %s in %s:%d\n%s" % (funcao, ficheiro, numero, saida))
            return
    raise Falha("expected the check's frame in the classes' files, then the caller "
                "%s in %s; the frames read: %s\n%s"
                % (esperado["funcao"], esperado["ficheiro"], quadros, saida))


def confere_desenhos(config, desenhos, pasta):
    """Each drawing of desenhos (by its file in pasta), as Graphviz's dot
    reads it: a node for each list of words of nos, and exactly the red
    (and orange) edges given."""
    if desenhos:
        precisa(config.dot, "Graphviz's dot was not found (Debian: graphviz); the drawings are "
                "read with it")
    for nome, esperado in desenhos.items():
        with open(os.path.join(pasta, nome), encoding="utf-8") as texto:
            desenho = texto.read()
        try:
            lido = Grafo(config.dot, desenho)
        except subprocess.CalledProcessError as erro:
            raise Falha("dot refused %s: %s\n%s" % (nome, erro.stderr.decode(), desenho))
        for palavras in esperado["nos"]:
            if not lido.celulas(*palavras):
                raise Falha("%s: no node with %s:\n%s" % (nome, palavras, desenho))
        for cor, chave in (("red3", "vermelhas"), ("darkorange2", "laranjas")):
            if chave in esperado and sorted(map(list, lido.cor(cor))) != sorted(esperado[chave]):
                raise Falha("%s: the %s edges are %s, not %s:\n%s" % (
                    nome, chave, sorted(lido.cor(cor)), sorted(esperado[chave]), desenho))


def desenha(config, depurador):
    precisa(config.dot, "Graphviz's dot was not found (Debian: graphviz); the drawings are "
            "checked with it")
    caso = dados("depuradores/desenha.json")
    pasta = os.path.join(config.trabalho, "desenha_" + depurador)
    shutil.rmtree(pasta, ignore_errors=True)
    os.makedirs(pasta)
    pedidos = [p.replace("{pasta}", pasta) for p in caso["pedidos"]]
    if depurador == "lldb":
        comandos = ["command script import %s/share/lista_e_pilha/lista_e_pilha_lldb.py"
                    % config.instalado, "b para_aqui", "run", "frame select 1"]
        muda = "expr "
    else:
        comandos = ["break para_aqui", "run", "up"]
        muda = "set var "
    comandos += ["desenha " + p for p in pedidos]
    for passo, texto in caso["danos"]:
        comandos.append((muda if passo == "muda" else "desenha ") + texto.replace("{pasta}", pasta))
    if depurador == "gdb":
        # Without Graphviz's dot, the DOT goes beside the file asked for.
        comandos += ["python import os", "python os.environ['PATH'] = '%s'" % pasta,
                     "desenha -o %s/sem_dot.svg lista" % pasta]
    comandos.append("kill")
    saida = depura(config, depurador, comandos)
    escritos = [l.replace("{pasta}", pasta) for l in caso["escritos"]]
    if depurador == "gdb":
        escritos.append("desenha: Graphviz's dot was not found (Debian: graphviz); "
                        "wrote %s/sem_dot.dot instead" % pasta)
    confere_saida(saida, escritos)
    confere_desenhos(config, {nome + ".dot": desenho for nome, desenho in caso["desenhos"].items()},
                     pasta)
    with open(os.path.join(pasta, "lista.svg"), encoding="utf-8") as texto:
        svg = texto.read()
    if "<svg" not in svg or ">primeiro (Iterador)<" not in svg:
        raise Falha("lista.svg is not the drawing as SVG:\n" + svg)
    print(saida)


def filma(config, depurador):
    """filma on editaUmaLista, as filma.json says; the page is read back:
    its frames' lines, notes and marks of what changed."""
    precisa(config.dot, "Graphviz's dot was not found (Debian: graphviz); filma draws with it")
    caso = dados("depuradores/filma.json")
    if config.sanitizacao:
        caso.update(caso["com_sanitizadores"])
    pagina = os.path.join(config.trabalho, "filma_%s.html" % depurador)
    comandos = ["b editaUmaLista" if depurador == "lldb" else "break editaUmaLista", "run",
                "filma -o " + pagina, "continue"]
    if depurador == "lldb":
        comandos.insert(0, "command script import %s/share/lista_e_pilha/lista_e_pilha_lldb.py"
                        % config.instalado)
    saida = depura(config, depurador, comandos, argumentos=["--filme"])
    confere_saida(saida, ["filma: wrote %s, %d frames" % (pagina, len(caso["linhas"])),
                          caso["fim"][depurador]])
    with open(pagina, encoding="utf-8") as texto:
        html = texto.read()
    quadros = re.findall(r'<section class="quadro" data-linha="(\d+)" data-svg="([^"]+)"', html)
    linhas = [int(l) - int(quadros[0][0]) for l, _ in quadros]
    notas = {str(k + 1): n for k, n in enumerate(
        re.findall(r'<section class="quadro".*?</section>', html, re.S))
        for n in re.findall(r'class="nota">([^<]*)', n)}
    mudancas = [k + 1 for k, (_, svg) in enumerate(quadros)
                if "mudou" in gzip.decompress(base64.b64decode(svg)).decode()]
    if linhas != caso["linhas"] or notas != caso["notas"] or mudancas != caso["com_mudancas"]:
        raise Falha("the film's frames: lines %s, notes %s, changes in %s; expected %s, %s, %s"
                    % (linhas, notas, mudancas, caso["linhas"], caso["notas"],
                       caso["com_mudancas"]))
    if "<script src" in html or "<link" in html or "http" in html.split("<script>")[1]:
        raise Falha("the page fetches something")
    print(saida)


def principal(config, argumentos):
    modo = argumentos[0]
    if modo == "construcao":
        construcao(config)
    elif modo == "sessao":
        sessao(config, argumentos[1])
    elif modo == "custo":
        custo(config)
    elif modo == "chamador":
        chamador(config, argumentos[1])
    elif modo == "desenha":
        desenha(config, argumentos[1])
    elif modo == "filma":
        filma(config, argumentos[1])
    else:
        raise Falha("depurador: no mode %s" % modo)
