"""lista_e_pilha_explica's work inside lldb, as explica_gdb's in gdb: runs
the program with its arguments as given and its streams opened on the
command's own (caminhos), its terminal, where it is one (fd), handed to it
while it runs; where a signal stops it, reads its frames and objects for
explicacao."""

import os

import lldb

from . import comandos, para_lldb, vista
from .explicacao import MENSAGEM_DO_ASSERT, Quadro, analisa, argumento_do_assert, desenha, \
    escreve_fim, indice, nome_do_sinal, relato
from .lancador import Terminal
from .paragem import PARAGEM, vigia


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


def corre(depurador, resultado, caminhos, argumentos, fd_terminal, ficheiro_do_desenho=None,
          filme=None, vigiado=None):
    if vigiado is not None:
        vigia(vigiado)
    depurador.SetAsync(False)
    alvo = depurador.GetSelectedTarget()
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
        if PARAGEM.motivo or fio:
            # Stopped at a bound or by a Ctrl-C, or ended by a signal
            # (which lldb, continued, would give as an exit status).
            fim.update({"parado": PARAGEM.motivo} if PARAGEM.motivo else
                       {"sinal": fio.GetStopReasonDataAtIndex(0)})
            processo.Kill()
            terminal.de_volta()
            return escreve_fim(resultado, fim)
        processo.Continue()
    terminal.de_volta()
    if processo.GetState() == lldb.eStateStopped:
        fio = next((f for f in processo if f.GetStopReason() == lldb.eStopReasonSignal),
                   processo.GetSelectedThread())
        numero = fio.GetStopReasonDataAtIndex(0)
        quadros = [_quadro(fio.GetFrameAtIndex(k)) for k in range(fio.GetNumFrames())]
        mensagem = _mensagem(alvo, processo)
        aprendiz, chamado, _, _ = analisa(quadros, mensagem)
        objetos, desenho, valores = [], None, []
        if indice(quadros, chamado) is not None:
            fio.SetSelectedFrame(indice(quadros, chamado))
            valores = _valores(fio.GetFrameAtIndex(indice(quadros, chamado)), True)
            objetos = [(n, v.GetSummary() or v.GetValue() or "?", c) for n, v, c in valores]
        if aprendiz is not None:
            valores += _valores(fio.GetFrameAtIndex(indice(quadros, aprendiz)), False)
        if ficheiro_do_desenho and valores:
            desenho = desenha(valores, ficheiro_do_desenho, vista.Leitor(para_lldb.ObjetoLldb, tuple))
        fim["relato"] = relato(quadros, nome_do_sinal(numero), objetos, desenho, mensagem)
        fim["sinal"] = numero
        processo.Kill()
    elif processo.GetState() == lldb.eStateExited:
        fim["codigo"] = processo.GetExitStatus()
    else:
        fim["relato"] = ["lista_e_pilha_explica: lldb could not run the program: %s"
                         % (erro.GetCString() or processo.GetState())]
        fim["codigo"] = 127
    escreve_fim(resultado, fim)
