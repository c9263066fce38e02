"""lista_e_pilha_explica's work inside gdb: runs the program (its
arguments gdb's own, its output and errors redirected to the command's by
the exec-wrapper the command set, away from gdb's words; its input gdb's,
a terminal gdb hands it while it runs), and, where a signal stops it,
reads its frames and objects for explicacao, and lets it end as it
would."""

import gdb

from . import comandos, para_gdb, vista
from .explicacao import MENSAGEM_DO_ASSERT, Quadro, argumento_do_assert, escreve_fim, explica, \
    fim_do_programa, nome_do_sinal
from .paragem import acaba_com_o_filme


def _quadro(quadro):
    funcao = quadro.function()
    sal = quadro.find_sal()
    ficheiro = sal.symtab.filename if sal.symtab is not None else None
    expressao = None
    argumento = argumento_do_assert(quadro.name())
    try:
        expressao = quadro.read_var(argumento).string() if argumento else None
    except (gdb.error, ValueError):
        pass
    return Quadro(funcao.print_name if funcao is not None else quadro.name(), ficheiro,
                  sal.line, sal.symtab.fullname() if ficheiro else None, expressao)


def _mensagem():
    simbolo, deslocamento = MENSAGEM_DO_ASSERT
    try:
        ponteiro = gdb.parse_and_eval("*(char **) &%s" % simbolo)
        return (ponteiro + deslocamento).string() if int(ponteiro) else None
    except (gdb.error, UnicodeDecodeError):
        return None


def _valores(quadro, argumentos):
    """[(name, value, class)]: *this and the arguments (argumentos), or the
    locals declared before its line, of quadro's function, a reference as
    the value it refers to."""
    valores = [("*this", quadro.read_var("this").dereference())] if argumentos else []
    bloco = quadro.block() if quadro.function() is not None else None
    linha = quadro.find_sal().line
    while bloco is not None:
        valores += [(s.name, s.value(quadro)) for s in bloco if s.name != "this" and
                    (s.is_argument if argumentos else s.is_variable and s.line < linha)]
        bloco = None if bloco.function is not None else bloco.superblock
    feitos = []
    for nome, valor in valores:
        if valor.type.strip_typedefs().code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
            valor = valor.referenced_value()
        feitos.append((nome, valor, valor.type.strip_typedefs().unqualified().tag))
    return feitos


def corre(resultado, ficheiro_do_desenho=None, filme=None):
    if filme is not None:
        gdb.execute("tbreak main", to_string=True)
    gdb.execute("run", to_string=True)
    fim = {}
    if filme is not None and gdb.selected_inferior().pid != 0:
        fim["filme"] = comandos.filma_o_programa(filme, para_gdb.PassadorGdb())
        if acaba_com_o_filme(fim, None):
            gdb.execute("kill", to_string=True)
        elif gdb.selected_inferior().pid != 0:
            gdb.execute("continue", to_string=True)
    if gdb.selected_inferior().pid != 0:
        pares, quadro = [], gdb.newest_frame()
        while quadro is not None:
            pares.append((quadro, _quadro(quadro)))
            quadro = quadro.older()
        fim["relato"] = explica([q for _, q in pares], nome_do_sinal(int(gdb.parse_and_eval(
            "$_siginfo.si_signo"))), _mensagem(), lambda k, a: _valores(pares[k][0], a),
            lambda v: v.format_string(), ficheiro_do_desenho,
            vista.Leitor(para_gdb.ObjetoGdb, tuple), lambda k: pares[k][0].select())
        # On, as it would have gone without the debugger.
        gdb.execute("continue", to_string=True)
    escreve_fim(resultado, fim_do_programa(fim, gdb.convenience_variable("_exitcode"),
                                           gdb.convenience_variable("_exitsignal")))
