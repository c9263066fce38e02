"""A program of the build, held to its outcome.

    programa silencioso PROGRAM    status 0, nothing on either stream
    programa valgrind PROGRAM      the same under valgrind, with no leak
                                   and no memory error
    programa saida PROGRAM FILE    status 0 and FILE's text as its output
    programa sem_dll PROGRAM       a Windows program whose DLLs are missing:
                                   wine's own words and wine.sh's, as
                                   wine.json says, WINEPATH cleared
    programa com_winepath PROGRAM  the same program, WINEPATH the folders
                                   of MinGW-w64's DLLs: it runs
    programa ndebug PROGRAM        built with NDEBUG, the self-test's own
                                   expectations still stop it: under gdb,
                                   one call of main's is made to answer
                                   wrongly (programa_ndebug.json), and the
                                   report must name main's check"""

import os

from .comum import Falha, Saltado, corre, dados, ferramenta, linha, por_ordem


def silencioso(config, comando):
    feito = corre(comando)
    if feito.estado != 0 or feito.saida or feito.erro:
        raise Falha("expected status 0 and no output:\n" + feito.relato())
    print("%s: status 0, silent" % linha(comando))


def confere_falha(config, feito, ficheiro, expressao):
    """feito must be a failed check of expressao held in ficheiro: a
    status other than 0, nothing on standard output, and a report that
    confere_diagnostico accepts (with CR LF line ends from a Windows
    program)."""
    if config.crlf and b"\r\n" not in feito.erro_em_bytes:
        raise Falha("expected a report with CR LF line ends:\n" + feito.relato())
    conferido = corre(config.corre_programa(config.confere_diagnostico, ficheiro, expressao),
                      input=feito.erro_em_bytes)
    if feito.estado == 0 or feito.saida or conferido.estado != 0:
        raise Falha("expected a failed check `%s' in %s; %s\n%s" % (
            expressao, ficheiro, conferido.erro, feito.relato()))
    print("stopped as expected:\n%s" % feito.erro)


def ndebug(config, programa):
    if config.sistema != config.sistema_do_anfitriao:
        raise Saltado("the program is for %s; this test drives this machine's gdb" % config.sistema)
    ferramenta(config, "gdb")
    caso = dados("programa_ndebug.json")[os.path.splitext(os.path.basename(programa))[0]]
    relatorio = os.path.join(config.trabalho, os.path.basename(programa) + ".relatorio")
    # The breakpoint holds only for a call made by main itself; "return"
    # makes that call answer the wrong value, and main's check must stop
    # the program.
    feito = corre([config.gdb, "-batch", "-nx",
                   "-ex", "break %s if $_caller_is(\"main\")" % caso["membro"],
                   "-ex", "run 2>%s" % relatorio,
                   "-ex", "return %s" % caso["devolve"],
                   "-ex", "continue", programa], juntos=True)
    if "Program received signal SIGABRT" not in feito.saida:
        raise Falha("expected the program to stop at main's check:\n" + feito.saida)
    with open(relatorio, "rb") as lido:
        report = lido.read()
    conferido = corre([config.confere_diagnostico, caso["ficheiro"], caso["expressao"]],
                      input=report)
    if conferido.estado != 0:
        raise Falha("%s\n%s\n%s" % (conferido.erro, report.decode("utf-8", "replace"),
                                    feito.saida))
    print("stopped as expected:\n%s" % report.decode("utf-8", "replace"))


def saida(config, programa, ficheiro):
    feito = corre(config.corre_programa(programa))
    with open(ficheiro, encoding="utf-8") as texto:
        esperada = texto.read()
    if feito.estado != 0 or feito.saida != esperada or feito.erro:
        raise Falha("expected status 0 and the output\n[%s]\n%s" % (esperada, feito.relato()))
    print(feito.saida)


def sem_dll(config, programa):
    """Whatever WINEPATH the user has set, the DLLs are missing: it is
    cleared."""
    caso = dados("wine.json")
    ambiente = {k: v for k, v in os.environ.items() if k != "WINEPATH"}
    feito = corre(config.corre_programa(programa), env=ambiente)
    if feito.estado != caso["estado"]:
        raise Falha("expected wine's status %d:\n%s" % (caso["estado"], feito.relato()))
    por_ordem(feito.erro, caso["erro"], "the standard error")
    print(feito.erro)


def com_winepath(config, programa):
    """WINEPATH the folders of the DLLs, whatever the user's says: the
    program runs."""
    caso = dados("wine.json")["com_winepath"]
    pastas = []
    for dll in caso["dlls"]:
        achada = corre([config.compilador, "-print-file-name=" + dll]).saida.strip()
        if not os.path.isabs(achada) or not os.path.exists(achada):
            raise Falha("%s -print-file-name=%s finds no such DLL: %r" % (config.compilador, dll, achada))
        pasta = os.path.dirname(os.path.realpath(achada))
        if pasta not in pastas:
            pastas.append(pasta)
    ambiente = dict(os.environ, WINEPATH=";".join(pastas))
    feito = corre(config.corre_programa(programa), env=ambiente)
    if feito.estado != 0 or not feito.saida.startswith(caso["imprime"]):
        raise Falha("WINEPATH=%s: expected status 0 and the output starting %r:\n%s"
                    % (ambiente["WINEPATH"], caso["imprime"], feito.relato()))
    print("WINEPATH=%s:\n%s" % (ambiente["WINEPATH"], feito.saida))


def principal(config, argumentos):
    modo, programa = argumentos[:2]
    if modo == "saida":
        saida(config, programa, argumentos[2])
    elif modo == "silencioso":
        silencioso(config, config.corre_programa(programa))
    elif modo == "valgrind":
        silencioso(config, [ferramenta(config, "valgrind"), "-q", "--leak-check=full",
                            "--error-exitcode=1", programa])
    elif modo == "sem_dll":
        sem_dll(config, programa)
    elif modo == "com_winepath":
        com_winepath(config, programa)
    elif modo == "ndebug":
        ndebug(config, programa)
    else:
        raise Falha("programa: no mode %s" % modo)
