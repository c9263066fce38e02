"""lista_e_pilha_explica's work inside lldb, as explica_gdb's in gdb: runs
the program with its streams opened on the command's own (caminhos), and,
where a signal stops it, says what happened and lets it end as it would."""

import json
import signal

import lldb

from .explicacao import DO_ASSERT, Quadro, analisa, relato


def _quadro(quadro):
    nome = quadro.GetFunctionName() or quadro.GetDisplayFunctionName() or "??"
    entrada = quadro.GetLineEntry()
    ficheiro = caminho = None
    if entrada.IsValid() and entrada.GetFileSpec().IsValid():
        local = entrada.GetFileSpec()
        ficheiro = local.GetFilename()
        caminho = local.fullpath
    expressao = None
    simples = nome.split("(")[0]
    for funcao_do_assert, argumento in DO_ASSERT.items():
        if simples.endswith(funcao_do_assert):
            valor = quadro.FindVariable(argumento)
            if valor.IsValid() and valor.GetSummary():
                expressao = valor.GetSummary().strip('"')
    return Quadro(nome, ficheiro, entrada.GetLine() if entrada.IsValid() else 0, caminho,
                  expressao)


def _objectos(quadro):
    objectos = []
    este = quadro.FindVariable("this")
    if este.IsValid():
        valor = este.Dereference()
        objectos.append(("*this", valor.GetSummary() or valor.GetValue() or "?"))
    argumentos = quadro.GetVariables(True, False, False, True)
    for k in range(argumentos.GetSize()):
        valor = argumentos.GetValueAtIndex(k)
        if valor.GetName() != "this":
            objectos.append((valor.GetName(), valor.GetSummary() or valor.GetValue() or "?"))
    return objectos


def corre(depurador, resultado, caminhos, ficheiro_do_desenho=None):
    depurador.SetAsync(False)
    alvo = depurador.GetSelectedTarget()
    informacao = alvo.GetLaunchInfo()
    informacao.AddOpenFileAction(0, caminhos[0], True, False)
    informacao.AddOpenFileAction(1, caminhos[1], False, True)
    informacao.AddOpenFileAction(2, caminhos[2], False, True)
    erro = lldb.SBError()
    processo = alvo.Launch(informacao, erro)
    fim = {}
    if processo.GetState() == lldb.eStateStopped:
        fio = next((f for f in processo if f.GetStopReason() == lldb.eStopReasonSignal),
                   processo.GetSelectedThread())
        numero = fio.GetStopReasonDataAtIndex(0)
        try:
            nome = signal.Signals(numero).name
        except ValueError:
            nome = "signal %d" % numero
        lidos = [(k, _quadro(fio.GetFrameAtIndex(k))) for k in range(fio.GetNumFrames())]
        quadros = [q for _, q in lidos]
        _, chamado, _, _ = analisa(quadros)
        objectos, desenho = [], None
        if chamado is not None:
            (indice,) = [k for k, q in lidos if q is chamado]
            fio.SetSelectedFrame(indice)
            objectos = _objectos(fio.GetFrameAtIndex(indice))
            if ficheiro_do_desenho:
                feito = lldb.SBCommandReturnObject()
                depurador.GetCommandInterpreter().HandleCommand(
                    "desenha -o %s %s" % (ficheiro_do_desenho, " ".join(n for n, _ in objectos)),
                    feito)
                desenho = (feito.GetOutput() or feito.GetError() or "").strip()
        fim["relato"] = relato(quadros, nome, objectos, desenho)
        fim["sinal"] = numero
        processo.Kill()
    elif processo.GetState() == lldb.eStateExited:
        fim["codigo"] = processo.GetExitStatus()
    else:
        fim["relato"] = ["lista_e_pilha_explica: lldb could not run the program: %s"
                         % (erro.GetCString() or processo.GetState())]
        fim["codigo"] = 127
    with open(resultado, "w", encoding="utf-8") as saida:
        json.dump(fim, saida)
