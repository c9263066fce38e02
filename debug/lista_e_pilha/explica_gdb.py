"""lista_e_pilha_explica's work inside gdb: runs the program, and, where a
signal stops it, reads its frames and the objects of the member of the
classes it called, says what happened, and lets the program end as it
would.  gdb's own words never reach the program's streams: the program's
run redirects them to the command's own (redireccoes)."""

import json
import signal

import gdb

from .explicacao import DO_ASSERT, Quadro, analisa, relato


def _quadros():
    quadros = []
    quadro = gdb.newest_frame()
    while quadro is not None:
        funcao = quadro.function()
        nome = funcao.print_name if funcao is not None else (quadro.name() or "??")
        sal = quadro.find_sal()
        ficheiro = caminho = None
        if sal.symtab is not None:
            ficheiro = sal.symtab.filename
            caminho = sal.symtab.fullname()
        expressao = None
        simples = (quadro.name() or "").split("(")[0]
        for funcao_do_assert, argumento in DO_ASSERT.items():
            if simples.endswith(funcao_do_assert):
                try:
                    expressao = quadro.read_var(argumento).string()
                except (gdb.error, ValueError):
                    pass
        quadros.append((quadro, Quadro(nome, ficheiro, sal.line, caminho, expressao)))
        quadro = quadro.older()
    return quadros


def _objectos(quadro):
    """What the member's frame holds: *this and its arguments, printed."""
    quadro.select()
    nomes = ["*this"]
    try:
        bloco = quadro.block()
        while bloco is not None and bloco.function is None:
            bloco = bloco.superblock
        if bloco is not None:
            nomes += [s.name for s in bloco if s.is_argument and s.name != "this"]
    except RuntimeError:
        pass
    objectos = []
    for nome in nomes:
        try:
            objectos.append((nome, gdb.parse_and_eval(nome).format_string()))
        except gdb.error:
            continue
    return objectos


def corre(resultado, redireccoes, ficheiro_do_desenho=None):
    for comando in ("set pagination off", "set confirm off", "set print inferior-events off",
                    "set print thread-events off"):
        gdb.execute(comando)
    gdb.execute("run " + redireccoes, to_string=True)
    fim = {}
    if gdb.selected_inferior().pid != 0:
        numero = int(gdb.parse_and_eval("$_siginfo.si_signo"))
        try:
            nome = signal.Signals(numero).name
        except ValueError:
            nome = "signal %d" % numero
        pares = _quadros()
        quadros = [q for _, q in pares]
        _, chamado, _, _ = analisa(quadros)
        objectos = []
        desenho = None
        if chamado is not None:
            (quadro,) = [f for f, q in pares if q is chamado]
            objectos = _objectos(quadro)
            if ficheiro_do_desenho:
                try:
                    desenho = gdb.execute("desenha -o %s %s" % (
                        ficheiro_do_desenho, " ".join(n for n, _ in objectos)),
                        to_string=True).strip()
                except gdb.error as erro:
                    desenho = "desenha: %s" % erro
        fim["relato"] = relato(quadros, nome, objectos, desenho)
        # On, as it would have gone without the debugger.
        gdb.execute("continue", to_string=True)
    codigo = gdb.convenience_variable("_exitcode")
    sinal = gdb.convenience_variable("_exitsignal")
    if codigo is not None:
        fim["codigo"] = int(codigo)
    elif sinal is not None:
        fim["sinal"] = int(sinal)
    with open(resultado, "w", encoding="utf-8") as saida:
        json.dump(fim, saida)
