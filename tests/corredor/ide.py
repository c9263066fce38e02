"""The classes in an IDE, through the debuggers' own protocols, on a
learner's program (ide/notas.cpp), with VS Code's settings of
ide/launch.json and the expectations of ide/sessao.json:

    ide mi PROGRAM            gdb's machine interface as VS Code's C/C++
                              extension drives it: variable objects of the
                              locals, updated at each step into insereAntes
                              and poe and out again, in the caller's frame
                              and the members' own (*this); long objects
                              expanded; the program ends normally
    ide dap PROGRAM           lldb-vscode as an editor speaks DAP to it
    ide mi_avarias PROGRAM    gdb's machine interface on ide/avarias.cpp,
                              with ide/avarias.json: lists not yet
                              constructed, damaged and mended by writes to
                              their raw members, writes refused, a failing
                              watch, the cost of a watch asked again
    ide dap_avarias PROGRAM   the same through lldb-vscode
    ide launch_json           doc/depuracao.md's launch.json blocks are
                              ide/launch.json's"""

import json
import os
import random
import re
import statistics
import time

from .comum import Falha, Saltado, ambiente_de_depurador, dados, ferramenta
from .dap import Dap
from .mi import Mi, dicionario, filhos
from lista_e_pilha import lancador  # noqa: E402 (the package is on the path comum sets)

LAUNCH = "ide/launch.json"
SESSAO = "ide/sessao.json"
AVARIAS = "ide/avarias.json"
PAGINA = "doc/depuracao.md"


def _marcadas(caso):
    """The line of each marca in the program's source."""
    caminho = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "ide",
                           caso["fonte"])
    with open(caminho, encoding="utf-8") as texto:
        linhas = texto.read().splitlines()
    achadas = {}
    for nome, marca in caso["marcas"].items():
        numeros = [k + 1 for k, linha in enumerate(linhas) if linha.rstrip().endswith(marca)]
        if len(numeros) != 1:
            raise Falha("%s: %r marks %d lines, not one" % (caminho, marca, len(numeros)))
        achadas[nome] = numeros[0]
    return caminho, achadas


def _configuracao(config, depurador_, programa):
    """The launch.json configuration for depurador_, its markers replaced by
    the install and the program."""
    tabela = dados(LAUNCH)
    texto = json.dumps(tabela[depurador_]["configurations"][0])
    marcas = tabela["marcadores"]
    for marca, valor in ((marcas["programa"], programa), (marcas["pasta"], os.path.dirname(programa)),
                         (marcas["prefixo"], config.instalado)):
        texto = texto.replace(marca, valor)
    return json.loads(texto)


def _confere_custos(cliente, verbo, medir, caso):
    """Each pair (short, long) of caso's longos measured as many times as
    caso's repeticoes, the runs of all pairs interleaved at random: the
    long one's median within razao_maxima times the short one's."""
    pares, repeticoes = caso["longos"], caso["repeticoes"]
    tempos = {nome: [] for par in pares for nome in par}
    ordem = [nome for nome in tempos for _ in range(repeticoes)]
    random.shuffle(ordem)
    for nome in ordem:
        tempos[nome].append(medir(nome))
    for curto, longo in pares:
        t_curto, t_longo = statistics.median(tempos[curto]), statistics.median(tempos[longo])
        razao = t_longo / max(t_curto, 1e-6)
        print("%s: %s %.4f s, %s %.4f s (medians of %d), razao %.2f"
              % (cliente, curto, t_curto, longo, t_longo, repeticoes, razao))
        if razao > caso["razao_maxima"]:
            raise Falha("%s: %s %s costs %.2f times %s (at most %s)"
                        % (cliente, verbo, longo, razao, curto, caso["razao_maxima"]))


# gdb's machine interface.

class SessaoMi:
    """The session and its variable objects: for each, the expression, its
    kind (the count child's name, or None) and whether it was made in a
    member's frame."""

    def __init__(self, mi, caso):
        self.mi = mi
        self.caso = caso
        self.objetos = {}
        self.atualizacoes = 0
        self.a_meio = []
        self.edicoes = set()

    def cria(self, nome, expressao):
        """A variable object of expressao in the selected frame."""
        _, pares = self.mi.pede('-var-create %s * "%s"' % (nome, expressao))
        criado = dicionario(pares)
        self.objetos[nome] = criado
        return criado

    def filhos(self, nome):
        _, pares = self.mi.pede("-var-list-children --all-values %s" % nome)
        return dicionario(pares), filhos(pares)

    def atualiza(self):
        """-var-update of every object: gdb must answer; returns the
        changelist by name."""
        classe, pares = self.mi.pede("-var-update --all-values *")
        if classe != "done":
            raise Falha("-var-update answered %s:\n%s" % (classe, self.mi.relato()))
        self.atualizacoes += 1
        return {dicionario(item)["name"]: dicionario(item)
                for item in dicionario(pares).get("changelist", [])}

    def confere(self, nome, esperado, onde):
        """The object's children are exactly its state, its raw members (its
        count among them), then its items."""
        criado = self.objetos[nome]
        membros = self.caso["membros"][criado["type"].replace("const ", "")]
        resultado, lista = self.filhos(nome)
        nomes = [f["exp"] for f in lista]
        valores = [f.get("value") for f in lista]
        esperados_nomes = ["[state]"] + membros + ["[%d]" % k for k in range(len(esperado["itens"]))]
        esperados = [esperado.get("estado", "sound"), esperado["conta"]] + esperado["itens"]
        obtidos = valores[:1] + [valores[1 + membros.index("numero_de_itens")]] + \
            valores[1 + len(membros):] if len(valores) > len(membros) else valores
        if nomes != esperados_nomes or obtidos != esperados or \
                int(resultado["numchild"]) != len(lista):
            raise Falha("%s, %s: children %s = %s (numchild %s); expected %s = %s\n%s" % (
                onde, nome, nomes, valores, resultado["numchild"], esperados_nomes,
                esperados, self.mi.relato()))

    def coerente(self, nome, onde, possiveis=None):
        """At any stop of an edit: the state, the raw members, then [0],
        [1], ... in order (no child left from an earlier state, none named
        after one), each item one of possiveis (the list's items before or
        after the insertion); returns (count, items, state)."""
        criado = self.objetos[nome]
        membros = self.caso["membros"][criado["type"].replace("const ", "")]
        resultado, lista = self.filhos(nome)
        nomes = [f["exp"] for f in lista]
        primeiros = ["[state]"] + membros
        if nomes[:len(primeiros)] != primeiros or \
                nomes[len(primeiros):] != ["[%d]" % k for k in range(len(lista) - len(primeiros))] or \
                int(resultado["numchild"]) != len(lista):
            raise Falha("%s, %s: children %s (numchild %s), not %s then [0], [1], ...\n%s" % (
                onde, nome, nomes, resultado["numchild"], primeiros, self.mi.relato()))
        if possiveis is None:
            possiveis = self.caso["antes"]["notas"]["itens"] + self.caso["depois"]["notas"]["itens"]
        itens = [f.get("value") for f in lista[len(primeiros):]]
        conta = lista[1 + membros.index("numero_de_itens")]["value"]
        estado = lista[0]["value"]
        if possiveis != "*" and not set(itens) <= set(possiveis) or int(conta) < len(itens) or \
                not estado.startswith(tuple(self.caso["estados_possiveis"])):
            raise Falha("%s, %s: state %s, count %s, items %s\n%s" % (
                onde, nome, estado, conta, itens, self.mi.relato()))
        return conta, itens, estado


def _funcao(paragem):
    return dicionario(paragem["frame"]).get("func", "")


def _preparacao(config, programa, depurador, ficheiro):
    """The case of `ficheiro`, its marked source and lines, and the IDE's launch settings."""
    ferramenta(config, depurador)
    if config.sistema != config.sistema_do_anfitriao or config.sistema == "Windows":
        raise Saltado("the IDE session runs a program of this machine")
    caso = dados(ficheiro)
    fonte, linhas = _marcadas(caso)
    return caso, fonte, linhas, _configuracao(config, depurador, programa)


def mi(config, programa):
    caso, fonte, linhas, lancamento = _preparacao(config, programa, "gdb", SESSAO)
    sessao = SessaoMi(Mi(config.gdb, programa, ambiente_de_depurador()), caso)
    try:
        _sessao_mi(sessao, caso, fonte, linhas, lancamento)
    finally:
        estado = sessao.mi.fecha()
    print("\n".join(sessao.mi.transcricao[-40:]))
    print("gdb answered %d -var-update; stops half-way through poe: %s; gdb's status %s"
          % (sessao.atualizacoes, sessao.a_meio, estado))


def _sessao_mi(sessao, caso, fonte, linhas, lancamento):
    mi = sessao.mi
    # As VS Code's C/C++ extension sends setupCommands: an MI command as
    # it is, a command of gdb's through the console interpreter.
    for comando in lancamento["setupCommands"]:
        texto = comando["text"]
        mi.pede(texto if texto.startswith("-") else
                "-interpreter-exec console %s" % json.dumps(texto))
    mi.pede("-break-insert %s:%d" % (fonte, linhas["insercao"]))
    paragem = mi.corre("-exec-run")
    if _funcao(paragem) != "main":
        raise Falha("the first stop is in %s, not main\n%s" % (_funcao(paragem), mi.relato()))
    for nome in caso["locais"]:
        criado = sessao.cria(nome, nome)
        esperado = caso["antes"][nome]
        if "itens" in esperado:
            if criado.get("displayhint") != "array" or criado.get("value") != "{...}":
                raise Falha("%s: %s\n%s" % (nome, criado, mi.relato()))
            sessao.confere(nome, esperado, "at the first stop")
        elif criado.get("value") != esperado["resumo"]:
            raise Falha("%s is %r, not %r" % (nome, criado.get("value"), esperado["resumo"]))
    sessao.atualiza()

    # Into insereAntes, then step by step into poe.
    paragem = mi.corre("-exec-step")
    if _funcao(paragem) != caso["funcoes"]["insercao"]:
        raise Falha("stepped into %s, not %s\n%s" % (_funcao(paragem), caso["funcoes"]["insercao"],
                                                      mi.relato()))
    sessao.cria("este_insere", "*this")
    sessao.atualiza()
    sessao.confere("este_insere", caso["antes"]["notas"], "in insereAntes")
    for passo in range(caso["passos_maximos"]):
        paragem = mi.corre("-exec-step")
        sessao.atualiza()
        sessao.coerente("notas", "step %d into %s" % (passo + 1, _funcao(paragem)))
        if _funcao(paragem) == caso["funcoes"]["edicao"]:
            break
    else:
        raise Falha("%d steps did not reach %s" % (caso["passos_maximos"], caso["funcoes"]["edicao"]))
    sessao.cria("este_poe", "*this")

    # Through poe, line by line, and out again.
    while True:
        paragem = mi.corre("-exec-next")
        mudancas = sessao.atualiza()
        if _funcao(paragem) != caso["funcoes"]["edicao"]:
            if mudancas.get("este_poe", {}).get("in_scope") != "false":
                raise Falha("out of poe, its *this is not reported out of scope: %s\n%s"
                            % (mudancas.get("este_poe"), mi.relato()))
            break
        linha = dicionario(paragem["frame"]).get("line")
        for nome in ("notas", "este_insere", "este_poe"):
            conta, itens, estado = sessao.coerente(nome, "poe, line %s" % linha)
            if conta == caso["a_meio"]["conta"] and itens == caso["a_meio"]["itens"]:
                # Half-way, in every frame's view: the edit, its member
                # and its object named.
                if not estado.startswith(caso["a_meio"]["estado"]):
                    raise Falha("poe, line %s: %s's state is %r, not %r...\n%s" % (
                        linha, nome, estado, caso["a_meio"]["estado"], mi.relato()))
                if nome == "notas":
                    sessao.a_meio.append(linha)
    if not sessao.a_meio:
        raise Falha("no stop in poe showed the list half-way (%s)\n%s" % (caso["a_meio"],
                                                                         mi.relato()))
    mi.pede("-var-delete este_poe")
    del sessao.objetos["este_poe"]

    # Back in the caller.
    paragem = mi.corre("-exec-finish")
    mudancas = sessao.atualiza()
    if _funcao(paragem) != "main":
        raise Falha("finish from insereAntes stopped in %s\n%s" % (_funcao(paragem), mi.relato()))
    if mudancas.get("este_insere", {}).get("in_scope") != "false":
        raise Falha("back in main, insereAntes's *this is not reported out of scope: %s\n%s"
                    % (mudancas.get("este_insere"), mi.relato()))
    sessao.confere("notas", caso["depois"]["notas"], "back in main")

    # The removals, stepped through: the child that vanished is no longer
    # listed.
    while int(dicionario(paragem["frame"]).get("line")) < linhas["remocao"]:
        paragem = mi.corre("-exec-next")
        sessao.atualiza()
    for remocao in caso["remocoes"]:
        _atravessa(sessao, remocao)
    paragem = mi.paragens[-1]
    while int(dicionario(paragem["frame"]).get("line")) < linhas["remocao"] + 2:
        paragem = mi.corre("-exec-next")
        sessao.atualiza()
        if _funcao(paragem) != "main":
            raise Falha("next left main for %s\n%s" % (_funcao(paragem), mi.relato()))
    for nome, esperado in caso["removida"].items():
        sessao.confere(nome, esperado, "after the removal")

    # At the last line: the list damaged in the debugger, and mended.
    mi.pede("-break-insert %s:%d" % (fonte, linhas["fim"]))
    mi.corre("-exec-continue")
    sessao.atualiza()
    for dano in caso["danos"]:
        mi.pede("-interpreter-exec console %s" % json.dumps(dano["comando"]))
        sessao.atualiza()
        for nome, esperado in dano["esperados"].items():
            sessao.confere(nome, esperado, dano["comando"])

    # Long objects.
    mostrados = caso["filhos_mostrados"]["gdb"]
    contador = [0]

    def lista_de(nome):
        contador[0] += 1
        objeto = "custo%d" % contador[0]
        inicio = time.perf_counter()
        mi.pede('-var-create %s * "%s"' % (objeto, nome))
        resultado, lista = filhos_e_pares(objeto)
        gasto = time.perf_counter() - inicio
        mi.pede("-var-delete %s" % objeto)
        quantos = int(resultado["numchild"])
        # The shown items, the state, the raw members, and how many follow.
        if quantos > mostrados + 2 + max(map(len, caso["membros"].values())):
            raise Falha("%s has %d children in gdb's machine interface, more than %d\n%s"
                        % (nome, quantos, mostrados + 5, mi.relato()))
        return gasto

    def filhos_e_pares(objeto):
        _, pares = mi.pede("-var-list-children --all-values %s" % objeto)
        return dicionario(pares), filhos(pares)

    _confere_custos("gdb MI", "listing", lista_de, caso)
    sessao.cria("longa_vista", "longa")
    resultado, lista = filhos_e_pares("longa_vista")
    if not re.match(r"^\[99800 more items", lista[-1]["exp"]) or lista[-1]["value"] != "99800":
        raise Falha("the long list's last child is %s" % lista[-1])
    sessao.atualiza()

    paragem = mi.corre("-exec-continue")
    if paragem.get("reason") != "exited-normally":
        raise Falha("the program did not end normally: %s\n%s" % (paragem, mi.relato()))


def _atravessa(sessao, remocao):
    """From main, on the line that calls it, steps into remocao's member
    and through it, line by line, and back to main, each stop's update
    answered and the object and the member's *this coherent."""
    mi, membro, objeto = sessao.mi, remocao["membro"], remocao["objeto"]
    for passo in range(sessao.caso["passos_maximos"]):
        paragem = mi.corre("-exec-step")
        sessao.atualiza()
        sessao.coerente(objeto, "step %d towards %s" % (passo + 1, membro), remocao["possiveis"])
        if _funcao(paragem) == membro:
            break
    else:
        raise Falha("%d steps did not reach %s" % (sessao.caso["passos_maximos"], membro))
    sessao.cria("este", "*this")
    while _funcao(paragem) == membro:
        linha = dicionario(paragem["frame"]).get("line")
        for nome in (objeto, "este"):
            _, _, estado = sessao.coerente(nome, "%s, line %s" % (membro, linha), remocao["possiveis"])
            if estado.startswith("edit in progress"):
                sessao.edicoes.add(estado.split(": ")[1])
        paragem = mi.corre("-exec-next")
        mudancas = sessao.atualiza()
    if mudancas.get("este", {}).get("in_scope") != "false":
        raise Falha("out of %s, its *this is not reported out of scope: %s\n%s"
                    % (membro, mudancas.get("este"), mi.relato()))
    if remocao.get("edicao", "") not in sessao.edicoes | {""}:
        raise Falha("no stop in %s named the edit %r: %s\n%s"
                    % (membro, remocao["edicao"], sorted(sessao.edicoes), mi.relato()))
    mi.pede("-var-delete este")
    del sessao.objetos["este"]
    while _funcao(paragem) != "main":
        paragem = mi.corre("-exec-finish")
        sessao.atualiza()
        sessao.coerente(objeto, "back from %s" % membro, remocao["possiveis"])


# lldb-vscode, through the Debug Adapter Protocol.

def _variaveis(dap, referencia):
    return {v["name"]: v for v in dap.pede("variables", variablesReference=referencia)["variables"]}


def _passo(dap, pedido, fio, visto):
    """Asks pedido (stepIn, next, continue...) of the thread fio and waits
    for the stop: (the events seen, the frames, the locals)."""
    dap.pede(pedido, threadId=fio)
    visto, _ = dap.evento("stopped", visto)
    return (visto,) + _locais(dap, fio)


def _locais(dap, fio):
    quadros = dap.pede("stackTrace", threadId=fio, startFrame=0, levels=20)["stackFrames"]
    ambitos = dap.pede("scopes", frameId=quadros[0]["id"])["scopes"]
    locais = [a for a in ambitos if a["name"] == "Locals"]
    if not locais:
        raise Falha("no Locals scope: %s" % ambitos)
    return quadros, _variaveis(dap, locais[0]["variablesReference"])


def _confere_dap(dap, locais, esperados, onde, caso):
    for nome, esperado in esperados.items():
        variavel = locais.get(nome)
        if variavel is None:
            raise Falha("%s: no local %s in %s" % (onde, nome, sorted(locais)))
        if variavel["value"].strip() != esperado["resumo"]:
            raise Falha("%s: %s is %r, not %r" % (onde, nome, variavel["value"], esperado["resumo"]))
        if "itens" not in esperado:
            continue
        if not variavel["variablesReference"]:
            raise Falha("%s: %s cannot be expanded (variablesReference 0)\n%s"
                        % (onde, nome, dap.relato()))
        filhos_ = dap.pede("variables", variablesReference=variavel["variablesReference"])
        valores = [(v["name"], v["value"].strip()) for v in filhos_["variables"]]
        membros = caso["membros"][variavel["type"].replace("const ", "")] if "type" in variavel \
            else next(m for m in caso["membros"].values() if valores[1][0] == m[0])
        primeiros = [("[state]", '"%s"' % esperado.get("estado", "sound"))] + [
            (m, dict(valores).get(m)) for m in membros]
        if valores != primeiros + [("[%d]" % k, item) for k, item in enumerate(esperado["itens"])] \
                or dict(valores)["numero_de_itens"] != esperado["conta"]:
            raise Falha("%s: %s's children are %s, not its state, %s, then %s"
                        % (onde, nome, valores, membros, esperado["itens"]))


def _atravessa_dap(cliente, caso, fio, visto):
    """From insereAntes, steps into poe and through it, line by line, back
    to insereAntes: at every stop its *this has the state, the raw members,
    then the items, and some stop names the edit half-way."""
    edicao = caso["funcoes"]["edicao"].split("::")[1]
    estados = []
    for _ in range(caso["passos_maximos"]):
        visto, quadros, locais = _passo(cliente, "stepIn", fio, visto)
        if edicao in quadros[0]["name"]:
            break
    else:
        raise Falha("%d steps did not reach %s" % (caso["passos_maximos"], edicao))
    while edicao in quadros[0]["name"]:
        filhos_ = cliente.pede("variables", variablesReference=locais["this"]["variablesReference"])
        nomes = [v["name"] for v in filhos_["variables"]]
        primeiros = ["[state]"] + caso["membros"]["ListaDeDouble"]
        if nomes[:4] != primeiros or nomes[4:] != ["[%d]" % k for k in range(len(nomes) - 4)]:
            raise Falha("%s, line %s: *this's children %s\n%s"
                        % (edicao, quadros[0]["line"], nomes, cliente.relato()))
        estados.append(filhos_["variables"][0]["value"].strip().strip('"'))
        visto, quadros, locais = _passo(cliente, "next", fio, visto)
    if not any(e.startswith(caso["a_meio"]["estado"]) for e in estados):
        raise Falha("no stop in %s named the edit: %s" % (edicao, estados))
    return visto, quadros, locais


def _corre_dap(config, programa, ficheiro, sessao):
    """Runs one DAP session, `sessao`, on `programa` with the case of `ficheiro`."""
    caso, fonte, linhas, lancamento = _preparacao(config, programa, "lldb", ficheiro)
    adaptador = ferramenta(config, "lldb_vscode")
    cliente = Dap(adaptador, lancador.ambiente_lldb(config.lldb, ambiente_de_depurador()))
    try:
        sessao(cliente, caso, fonte, linhas, lancamento)
    finally:
        cliente.fecha()
    print("\n".join(cliente.transcricao[-30:]))


def dap(config, programa):
    _corre_dap(config, programa, SESSAO, _sessao_dap)


def _inicia_dap(cliente, lancamento, fonte, paragens):
    """Launches as VS Code does, with breakpoints at the lines `paragens`, up to the first stop."""
    cliente.pede("initialize", clientID="corredor", adapterID="lldb-vscode", linesStartAt1=True,
                 columnsStartAt1=True, pathFormat="path")
    argumentos = {chave: valor for chave, valor in lancamento.items()
                  if chave not in ("name", "type", "request")}
    lancado = cliente.envia("launch", **argumentos)
    visto, _ = cliente.evento("initialized")
    cliente.pede("setBreakpoints", source={"path": fonte},
                 breakpoints=[{"line": linha} for linha in paragens])
    cliente.pede("configurationDone")
    cliente.resposta(lancado)
    return cliente.evento("stopped", visto)


def _sessao_dap(cliente, caso, fonte, linhas, lancamento):
    visto, parado = _inicia_dap(cliente, lancamento, fonte, [linhas["insercao"], linhas["fim"]])
    fio = parado["threadId"]
    if not any(f["name"] for f in cliente.pede("threads")["threads"]):
        raise Falha("no thread named")
    quadros, locais = _locais(cliente, fio)
    if quadros[0]["name"] != "main" or quadros[0]["line"] != linhas["insercao"]:
        raise Falha("the first stop is %s" % quadros[0])
    erros = [e["body"]["output"] for e in cliente.eventos
             if e["event"] == "output" and "rror" in e["body"].get("output", "")]
    if erros:
        raise Falha("initCommands: %s" % erros)
    # At the first stop, every list and stack expandable at once.
    _confere_dap(cliente, locais, caso["antes"], "at the first stop", caso)

    # Into insereAntes: its frame, and the list through its this.
    visto, quadros, locais = _passo(cliente, "stepIn", fio, visto)
    if caso["funcoes"]["insercao"].split("::")[1] not in quadros[0]["name"] or "this" not in locais:
        raise Falha("stepped into %s, locals %s" % (quadros[0], sorted(locais)))
    visto, quadros, locais = _atravessa_dap(cliente, caso, fio, visto)
    visto, quadros, locais = _passo(cliente, "stepOut", fio, visto)
    if quadros[0]["name"] != "main":
        raise Falha("stepOut stopped in %s" % quadros[0])
    _confere_dap(cliente, locais, caso["depois"], "after stepping out of insereAntes", caso)
    while quadros[0]["line"] < linhas["remocao"] + 2:
        visto, quadros, locais = _passo(cliente, "next", fio, visto)
        if quadros[0]["name"] != "main":
            raise Falha("next left main for %s" % quadros[0])
    _confere_dap(cliente, locais, caso["removida"], "after the removal", caso)

    visto, quadros, locais = _passo(cliente, "continue", fio, visto)
    if quadros[0]["line"] != linhas["fim"]:
        raise Falha("the second stop is %s" % quadros[0])
    mostrados = caso["filhos_mostrados"]["lldb"]
    for nome in [n for par in caso["longos"] for n in par]:
        if not locais[nome]["variablesReference"]:
            raise Falha("%s cannot be expanded" % nome)

    def expande(nome):
        # A new value each time (as a watch is), so that nothing is reused.
        inicio = time.perf_counter()
        avaliado = cliente.pede("evaluate", expression=nome, context="watch",
                                frameId=quadros[0]["id"])
        filhos_ = cliente.pede("variables", variablesReference=avaliado["variablesReference"])
        gasto = time.perf_counter() - inicio
        quantos = len(filhos_["variables"])
        # The state, the raw members, the shown items, and how many follow.
        primeiros = 1 + max(map(len, caso["membros"].values()))
        if not primeiros < quantos <= mostrados + 1 + primeiros:
            raise Falha("%s has %d children in lldb-vscode, not %d to %d"
                        % (nome, quantos, primeiros + 1, mostrados + 1 + primeiros))
        return gasto

    for nome, total in caso["totais"].items():
        avaliado = cliente.pede("evaluate", expression=nome, context="watch",
                                frameId=quadros[0]["id"])
        ultimo = cliente.pede("variables", variablesReference=avaliado["variablesReference"])[
            "variables"][-1]
        if not ultimo["name"].startswith("[%d more items" % (total - mostrados)):
            raise Falha("%s's last child in lldb-vscode is %s" % (nome, ultimo))
    _confere_custos("lldb-vscode", "expanding", expande, caso)

    cliente.pede("continue", threadId=fio)
    visto, saida = cliente.evento("exited", visto)
    if saida.get("exitCode") != 0:
        raise Falha("the program ended with %s" % saida)
    cliente.evento("terminated", visto)


# When things go wrong (ide/avarias.cpp).

def _filhos_mi(mi, nome):
    """(names, values) of the children of the variable object nome."""
    _, pares = mi.pede("-var-list-children --all-values %s" % nome)
    lista = filhos(pares)
    return [f["exp"] for f in lista], [f.get("value") for f in lista]


def _confere_filhos(nomes, valores, caso, estado, itens, onde, relato):
    """The state first, then the raw members, then the items."""
    esperados = ["[state]"] + caso["membros"] + ["[%d]" % k for k in range(len(itens))]
    obtidos = valores[:1] + valores[1 + len(caso["membros"]):]
    if nomes != esperados or obtidos != [estado] + itens:
        raise Falha("%s: children %s = %s; expected %s = %s\n%s" % (
            onde, nomes, valores, esperados, [estado] + itens, relato()))


def mi_avarias(config, programa):
    caso, fonte, linhas, lancamento = _preparacao(config, programa, "gdb", AVARIAS)
    mi = Mi(config.gdb, programa, ambiente_de_depurador())
    try:
        for comando in lancamento["setupCommands"]:
            texto = comando["text"]
            mi.pede(texto if texto.startswith("-") else
                    "-interpreter-exec console %s" % json.dumps(texto))
        _avarias_mi(mi, caso, fonte, linhas)
    finally:
        estado = mi.fecha()
    print("\n".join(mi.transcricao[-30:]))
    print("gdb's status %s" % estado)


def _avarias_mi(mi, caso, fonte, linhas):
    mi.pede("-break-insert %s:%d" % (fonte, linhas["antes"]))
    mi.pede("-break-insert %s:%d" % (fonte, linhas["danos"]))
    mi.corre("-exec-run")
    # Before their construction: said so, never damaged, in a variable
    # object, a hover and print.
    for nome in caso["por_construir"]:
        mi.pede('-var-create %s * "%s"' % (nome, nome))
        nomes, valores = _filhos_mi(mi, nome)
        _confere_filhos(nomes, valores, caso, caso["estado_por_construir"], [],
                        "%s before its construction" % nome, mi.relato)
        _, pares = mi.pede("-data-evaluate-expression %s" % nome)
        if not dicionario(pares).get("value", "").startswith(caso["resumo_por_construir"]):
            raise Falha("the hover of %s: %s\n%s" % (nome, pares, mi.relato()))
    # Constructed and filled: the same variable objects, kept.
    mi.corre("-exec-continue")
    mi.pede("-var-update --all-values *")
    _confere_filhos(*_filhos_mi(mi, "notas"), caso, "sound", caso["itens"], "notas built",
                    mi.relato)
    for escrita in caso["escritas"]:
        onde = "after %s = %s" % (escrita["filho"], escrita["valor"])
        mi.pede("-var-assign notas.%s %s" % (escrita["filho"], escrita["valor"]))
        mi.pede("-var-update --all-values *")
        _confere_filhos(*_filhos_mi(mi, "notas"), caso, escrita["estado"], escrita["itens"], onde,
                        mi.relato)
    _, pares = mi.pede("-data-evaluate-expression notas.frente()")
    if dicionario(pares).get("value") != caso["frente_depois"]:
        raise Falha("the program's memory after the writes: %s\n%s" % (pares, mi.relato()))
    for objeto, filho in caso["recusadas"]:
        _filhos_mi(mi, objeto)
        classe, pares = mi.pede("-var-assign %s 1" % json.dumps("%s.%s" % (objeto, filho)),
                                erro_aceite=True)
        if classe != "error" or "not editable" not in dicionario(pares).get("msg", ""):
            raise Falha("a write to %s's %s: %s %s\n%s" % (objeto, filho, classe, pares,
                                                          mi.relato()))
    # A failing watch: gdb's error, never a blank value; the check named.
    ja = len(mi.transcricao)
    classe, pares = mi.pede('-var-create vigia * "%s"' % caso["vigia"], erro_aceite=True)
    registo = "\n".join(mi.transcricao[ja:])
    if classe != "error" or json.dumps(caso["vigia_falha"])[1:-1] not in registo:
        raise Falha("the watch %s: %s %s\n%s" % (caso["vigia"], classe, pares, mi.relato()))
    # A watch asked twice at a stop: the second answered by what the first
    # learnt of the list.
    custo, primeiras, segundas = caso["custo"], [], []
    for paragem in range(custo["paragens"]):
        for vez, tempos in enumerate((primeiras, segundas)):
            inicio = time.perf_counter()
            _, pares = mi.pede('-var-create custo%d * "%s"' % (vez, custo["expressao"]))
            tempos.append(time.perf_counter() - inicio)
            if dicionario(pares).get("value") != custo["valor"]:
                raise Falha("%s is %s\n%s" % (custo["expressao"], pares, mi.relato()))
            mi.pede("-var-delete custo%d" % vez)
        mi.corre("-exec-next")
    razao = statistics.median(segundas) / max(statistics.median(primeiras), 1e-6)
    print("gdb MI: %s watched at %d stops, first %.4f s, again %.4f s (medians), razao %.3f"
          % (custo["expressao"], custo["paragens"], statistics.median(primeiras),
             statistics.median(segundas), razao))
    if razao > custo["razao_maxima"]:
        raise Falha("a watch asked again costs %.2f times the first (at most %s)"
                    % (razao, custo["razao_maxima"]))
    mi.pede("-break-delete")
    paragem = mi.corre("-exec-continue")
    if paragem.get("reason") != "exited-normally":
        raise Falha("the program did not end normally: %s\n%s" % (paragem, mi.relato()))


def dap_avarias(config, programa):
    _corre_dap(config, programa, AVARIAS, _avarias_dap)


def _filhos_dap(dap, locais, nome):
    referencia = locais[nome]["variablesReference"]
    variaveis = dap.pede("variables", variablesReference=referencia)["variables"]
    return referencia, [v["name"] for v in variaveis], [v["value"].strip().strip('"')
                                                        for v in variaveis]


def _avarias_dap(cliente, caso, fonte, linhas, lancamento):
    visto, parado = _inicia_dap(cliente, lancamento, fonte, [linhas["antes"], linhas["danos"]])
    fio = parado["threadId"]
    _, locais = _locais(cliente, fio)
    for nome in caso["por_construir"]:
        if locais[nome]["value"].strip() != caso["resumo_por_construir"]:
            raise Falha("%s before its construction: %s" % (nome, locais[nome]))
        _confere_filhos(*_filhos_dap(cliente, locais, nome)[1:], caso,
                        caso["estado_por_construir"], [], "%s before its construction" % nome,
                        cliente.relato)
    visto, _, locais = _passo(cliente, "continue", fio, visto)
    referencia, nomes, valores = _filhos_dap(cliente, locais, "notas")
    _confere_filhos(nomes, valores, caso, "sound", caso["itens"], "notas built", cliente.relato)
    for escrita in caso["escritas"]:
        cliente.pede("setVariable", variablesReference=referencia, name=escrita["filho"],
                     value=escrita["valor"])
        _, locais = _locais(cliente, fio)
        referencia, nomes, valores = _filhos_dap(cliente, locais, "notas")
        _confere_filhos(nomes, valores, caso, escrita["estado"], escrita["itens"],
                        "after %s = %s" % (escrita["filho"], escrita["valor"]), cliente.relato)
    for objeto, filho in caso["recusadas_lldb"]:
        numero = cliente.envia("setVariable", variablesReference=_filhos_dap(
            cliente, locais, objeto)[0], name=filho, value="1")
        try:
            cliente.resposta(numero)
        except Falha:
            continue
        raise Falha("lldb-vscode wrote %s's %s\n%s" % (objeto, filho, cliente.relato()))
    _, locais = _locais(cliente, fio)
    _confere_filhos(*_filhos_dap(cliente, locais, "notas")[1:], caso, "sound",
                    caso["escritas"][-1]["itens"], "after the refused writes", cliente.relato)
    cliente.pede("setBreakpoints", source={"path": fonte}, breakpoints=[])
    cliente.pede("continue", threadId=fio)
    visto, saida = cliente.evento("exited", visto)
    if saida.get("exitCode") != 0:
        raise Falha("the program ended with %s" % saida)


# The docs.

def launch_json(config):
    with open(os.path.join(config.fonte, PAGINA), encoding="utf-8") as texto:
        pagina = texto.read()
    tabela = dados(LAUNCH)
    for chave in ("gdb", "lldb"):
        marca = "<!-- launch.json %s -->\n```json\n" % chave
        inicio = pagina.find(marca)
        if inicio == -1:
            raise Falha("%s has no %s block (%r)" % (PAGINA, chave, marca))
        inicio += len(marca)
        bloco = pagina[inicio:pagina.index("```\n", inicio)]
        try:
            lido = json.loads(bloco)
        except ValueError as erro:
            raise Falha("%s: the %s launch.json is not JSON: %s\n%s" % (PAGINA, chave, erro, bloco))
        if lido != tabela[chave]:
            raise Falha("%s: the %s launch.json is not %s's:\n%s\n%s"
                        % (PAGINA, chave, LAUNCH, json.dumps(lido, indent=2),
                           json.dumps(tabela[chave], indent=2)))
    print("%s's launch.json for gdb and for lldb-vscode are %s's" % (PAGINA, LAUNCH))


def principal(config, argumentos):
    modo = argumentos[0]
    if modo == "mi":
        mi(config, argumentos[1])
    elif modo == "dap":
        dap(config, argumentos[1])
    elif modo == "mi_avarias":
        mi_avarias(config, argumentos[1])
    elif modo == "dap_avarias":
        dap_avarias(config, argumentos[1])
    elif modo == "launch_json":
        launch_json(config)
    else:
        raise Falha("ide: no mode %s" % modo)
