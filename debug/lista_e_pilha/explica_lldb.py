"""lista_e_pilha_explica's work inside lldb, as explica_gdb's in gdb: runs the program with its
arguments as given and its streams opened on the command's own (caminhos), its terminal, where it
is one (fd), handed to it while it runs; where a signal stops it, reads its frames and objects for
explicacao."""

import os

import lldb

from . import comandos, para_lldb, vista
from .explicacao import MENSAGEM_DO_ASSERT, Quadro, argumento_do_assert, com_inlinados, \
    escreve_fim, explica, nome_do_sinal
from .lancador import Terminal
from .paragem import acaba_com_o_filme


def _quadro(quadro):
    nome = quadro.GetFunctionName() or quadro.GetDisplayFunctionName() or "??"
    entrada = quadro.GetLineEntry()
    local = entrada.GetFileSpec() if entrada.IsValid() else None
    ficheiro = local.GetFilename() if local is not None and local.IsValid() else None
    valor = quadro.FindVariable(argumento_do_assert(nome) or "")
    expressao = valor.GetSummary().strip('"') if valor.IsValid() and valor.GetSummary() else None
    return Quadro(nome, ficheiro, entrada.GetLine() if entrada.IsValid() else 0,
                  local.fullpath if ficheiro else None, expressao)


def _mensagem(alvo, processo):
    simbolo, deslocamento = MENSAGEM_DO_ASSERT
    erro = lldb.SBError()
    for achado in alvo.FindSymbols(simbolo):
        ponteiro = processo.ReadPointerFromMemory(achado.GetSymbol().GetStartAddress()
                                                  .GetLoadAddress(alvo), erro)
        if erro.Success() and ponteiro:
            texto = processo.ReadCStringFromMemory(ponteiro + deslocamento, 4096, erro)
            if erro.Success():
                return texto
    return None


def _valores(quadro, argumentos):
    """[(name, value, class)]: *this and the arguments (argumentos), or the
    locals declared before its line, of quadro's function, a reference as
    the value it refers to."""
    lidos = quadro.GetVariables(argumentos, not argumentos, False, True)
    linha = quadro.GetLineEntry().GetLine()
    valores = []
    for valor in [lidos.GetValueAtIndex(k) for k in range(lidos.GetSize())]:
        nome = valor.GetName()
        if argumentos or valor.GetDeclaration().GetLine() < linha:
            if nome == "this" or valor.GetType().IsReferenceType():
                valor = valor.Dereference()
            valores.append(("*this" if nome == "this" else nome, para_lldb._nao_sintetico(valor),
                            valor.GetType().GetUnqualifiedType().GetCanonicalType().GetName()))
    return sorted(valores, key=lambda v: v[0] != "*this")


def corre(depurador, resultado, programa, caminhos, argumentos, fd_terminal,
          ficheiro_do_desenho=None, filme=None):
    depurador.SetAsync(False)
    alvo = depurador.CreateTarget(programa)
    informacao = alvo.GetLaunchInfo()
    informacao.SetArguments(argumentos, False)
    for k, caminho in enumerate(caminhos):
        informacao.AddOpenFileAction(k, caminho, k == 0, k != 0)
    terminal = Terminal(fd_terminal)
    if terminal.fd is not None:
        informacao.SetLaunchFlags(informacao.GetLaunchFlags() | lldb.eLaunchFlagStopAtEntry)
    if filme is not None:  # lldb steps into the loader's lazy binding, and finds no way out
        informacao.SetEnvironmentEntries(["LD_BIND_NOW=1"], True)
    erro, ponto = lldb.SBError(), alvo.BreakpointCreateByName("main") if filme is not None else None
    processo = alvo.Launch(informacao, erro)
    if terminal.fd is not None and processo.GetState() == lldb.eStateStopped:
        terminal.ao_programa(os.getpgid(processo.GetProcessID()))
        processo.Continue()
    fim = {}
    if ponto is not None and processo.GetState() == lldb.eStateStopped:
        alvo.BreakpointDelete(ponto.GetID())
        fim["filme"] = comandos.filma_o_programa(filme, para_lldb.PassadorLldb(depurador))
        fio = next((f for f in processo if f.GetStopReason() == lldb.eStopReasonSignal), None)
        if acaba_com_o_filme(fim, fio and fio.GetStopReasonDataAtIndex(0)):
            processo.Kill()
            terminal.de_volta()
            return escreve_fim(resultado, fim)
        processo.Continue()
    terminal.de_volta()
    if processo.GetState() == lldb.eStateStopped:
        fio = next((f for f in processo if f.GetStopReason() == lldb.eStopReasonSignal),
                   processo.GetSelectedThread())
        numero = fio.GetStopReasonDataAtIndex(0)
        pares = com_inlinados([fio.GetFrameAtIndex(k) for k in range(fio.GetNumFrames())], _quadro)
        fim["relato"] = explica([q for _, q in pares], nome_do_sinal(numero),
                                _mensagem(alvo, processo), lambda k, a: _valores(pares[k][0], a),
                                lambda v: v.GetSummary() or v.GetValue() or "?", ficheiro_do_desenho,
                                vista.Leitor(para_lldb.ObjetoLldb, tuple),
                                lambda k: fio.SetSelectedFrame(pares[k][0].GetFrameID()))
        fim["sinal"] = numero
        processo.Kill()
    elif processo.GetState() == lldb.eStateExited:
        fim["codigo"] = processo.GetExitStatus()
    else:
        fim["relato"] = ["lista_e_pilha_explica: lldb could not run the program: %s"
                         % (erro.GetCString() or processo.GetState())]
        fim["codigo"] = 127
    escreve_fim(resultado, fim)
