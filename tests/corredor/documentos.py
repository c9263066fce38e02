"""The docs held to the code, at test time (the configure and the build
read no doc):

    documentos receita NAME PAGE
                               the recipe NAME of PAGE shows
                               doc/receitas/NAME.hpp (where the recipe
                               has one) and NAME.cpp and its output
                               NAME.txt, and its command, run as written
                               from a checkout's root, prints that output
                               and writes a program git ignores
    documentos algoritmos      doc/api.md's lists of the algorithms that take
                               the iterators, and of those refused under
                               libstdc++'s concept checks, are those of
                               algoritmo_recusado.json; the algorithms
                               test's table runs only listed ones
    documentos fixado          doc/uso.md's FetchContent example pins
                               fixado.json's commit, of this history, of
                               this version, holding every header of the
                               library that the docs' code includes
    documentos ligacoes        every relative link of the docs leads to a
                               file that exists
    documentos versao          the changelog's newest version is the
                               project's
    documentos sessao_gdb      doc/depuracao.md's gdb session, run as written
    documentos comandos NAME   the commands NAME of documentos.json stand in
                               their page as a block, and do what it says
                               run as a reader runs them
    documentos requisitos      the README states the minimum CMake the
                               presets require
    documentos bt_de_falhas    doc/falhas.md's backtrace frames are gdb's, in
                               order, with their files and lines
    documentos nomes_padrao    doc/api.md's table from the standard
                               containers' names to the classes' is
                               nomes_padrao.json's, and its code compiles
    documentos ligacao_em_falta
                               the linker's report that doc/uso.md shows
                               for a library left out of the link is the
                               linker's, each library left out in turn
    documentos saltado PROGRAM doc/desenvolvimento.md's quoted lines of a
                               skipped test are those the gtest program
                               PROGRAM prints
    documentos uma_falha       doc/falhas.md's check broken by hand fails
                               as the page shows, at its file and line
    documentos instalados      doc/uso.md's list of what an install holds is
                               the install of this build: every file under
                               a path it names, every path it names there"""

import glob
import json
import os
import re
import shlex
import shutil

from . import depurador
from .sessao import corre_passos
from .comum import Falha, Saltado, corre, corre_bem, dados, ferramenta, manifesto_guardado, por_ordem


def _le(config, nome):
    with open(os.path.join(config.fonte, nome), encoding="utf-8") as texto:
        return texto.read()


def _blocos(texto, marca, linguagens, onde):
    """The code blocks of the given languages after marca, in order."""
    inicio = texto.find(marca)
    if inicio == -1:
        raise Falha("%s has no %s" % (onde, marca))
    resto = texto[inicio:]
    blocos = []
    for linguagem in linguagens:
        abertura = "```%s\n" % linguagem
        inicio = resto.find(abertura)
        if inicio == -1:
            raise Falha("%s: no %s block after %s" % (onde, linguagem or "plain", marca))
        inicio += len(abertura)
        fim = resto.index("```\n", inicio)
        blocos.append(resto[inicio:fim])
        resto = resto[fim:]
    return blocos


def receita(config, nome, pagina):
    texto = _le(config, pagina)
    # A recipe whose loop the tests and benchmarks use too keeps it in a
    # header of its own, NAME.hpp, which the page shows before the program.
    fontes = [os.path.join("doc", "receitas", nome + extensao) for extensao in (".hpp", ".cpp")
              if os.path.exists(os.path.join(config.fonte, "doc", "receitas", nome + extensao))]
    blocos = _blocos(texto, "<!-- receita: %s -->\n" % nome,
                     ("sh",) + ("cpp",) * len(fontes) + ("text",), pagina)
    comando, codigos, saida = blocos[0], blocos[1:-1], blocos[-1]
    for fonte, codigo in zip(fontes, codigos):
        if codigo != _le(config, fonte):
            raise Falha("%s's recipe %s does not show %s as it stands" % (pagina, nome, fonte))
    if saida != _le(config, os.path.join("doc", "receitas", nome + ".txt")):
        raise Falha("%s's output of %s is not doc/receitas/%s.txt" % (pagina, nome, nome))
    if config.estilo != "gnu" or config.sistema != config.sistema_do_anfitriao:
        print("%s shows %s and its output; its g++ command is not run by a "
              "build for %s with %s" % (pagina, fonte, config.sistema, config.compilador))
        return
    # As a reader runs it at the root of a checkout: here a folder whose
    # lista/, pilha/, vistas/ and doc/ are the checkout's.
    pasta = os.path.join(config.trabalho, "receitas", nome)
    shutil.rmtree(pasta, ignore_errors=True)
    os.makedirs(pasta)
    for parte in ("lista", "pilha", "vistas", "doc"):
        os.symlink(os.path.join(config.fonte, parte), os.path.join(pasta, parte))
    palavras = shlex.split(comando.strip())
    if palavras[0] != "g++" or "&&" not in palavras or "-o" not in palavras:
        raise Falha("%s: recipe %s's command must be 'g++ ... -o %s && ./%s'"
                    % (pagina, nome, nome, nome))
    # What the command writes at a checkout's root, git leaves untracked
    # and unlisted.
    escrito = palavras[palavras.index("-o") + 1]
    if corre(["git", "-C", config.fonte, "rev-parse", "--is-inside-work-tree"]).estado == 0 and \
            corre(["git", "-C", config.fonte, "check-ignore", "-q", escrito]).estado != 0:
        raise Falha("%s: recipe %s's command writes %s, which the checkout does not ignore "
                    "(.gitignore)" % (pagina, nome, escrito))
    feito = corre(["sh", "-c", comando.strip()], cwd=pasta)
    if feito.estado != 0 or feito.saida != saida:
        raise Falha("%s's command for %s does not print its output:\n%s"
                    % (pagina, nome, feito.relato()))
    print("%s: prints\n%s" % (comando.strip(), feito.saida))


def _lista_marcada(texto, marca):
    achada = re.search(r"<!-- %s -->(.*)<!-- fim dos %s -->" % (marca, marca), texto, re.S)
    if not achada:
        raise Falha("doc/api.md has no list between <!-- %s --> and its end" % marca)
    return re.findall(r"`std::([a-z_]+)`", achada.group(1))


def algoritmos(config):
    api = _le(config, "doc/api.md")
    tabela = dados("algoritmo_recusado.json")
    for marca, chave in (("algoritmos aceites", "aceites"),
                         ("algoritmos recusados com conceitos", "recusados_com_conceitos")):
        listados = _lista_marcada(api, marca)
        if sorted(listados) != sorted(tabela[chave]):
            raise Falha("doc/api.md's list '%s' is not %s of algoritmo_recusado.json:\n"
                        "only in doc/api.md: %s\nonly in the data: %s" % (
                            marca, chave, sorted(set(listados) - set(tabela[chave])),
                            sorted(set(tabela[chave]) - set(listados))))
    casos = corre(config.corre_programa(config.algoritmos_test, "--gtest_list_tests")).saida
    nomes = re.findall(r"^  ComoNumVector/([a-z_]+?)_\d+_itens", casos, re.M)
    if not nomes:
        raise Falha("the algorithms test lists no case of its table:\n" + casos)
    for nome in nomes:
        for algoritmo in nome.split("__"):
            if algoritmo not in tabela["aceites"]:
                raise Falha("the algorithms test runs std::%s, which is not listed" % algoritmo)
    print("doc/api.md lists the %d algorithms and %d refusals of the data; the test's "
          "table runs %d cases of listed ones" % (len(tabela["aceites"]),
                                                  len(tabela["recusados_com_conceitos"]),
                                                  len(nomes)))


def _incluidos(config):
    """The headers the docs' code includes (the pages' and the recipes'),
    each with the pages that include it."""
    incluidos = {}
    for raiz, _, ficheiros in os.walk(config.fonte):
        relativa = os.path.relpath(raiz, config.fonte)
        if relativa != "." and relativa.split(os.sep)[0] != "doc":
            continue
        for ficheiro in ficheiros:
            if ficheiro.endswith((".md", ".cpp", ".hpp")) and (relativa != "." or ficheiro == "README.md"):
                pagina = os.path.normpath(os.path.join(relativa, ficheiro))
                for nome in re.findall(r'#include "([^"]+)"', _le(config, pagina)):
                    incluidos.setdefault(nome, set()).add(pagina)
    return incluidos


def fixado(config):
    caso = dados("fixado.json")
    pagina, commit = caso["pagina"], caso["commit"]
    achado = re.search(r"FetchContent_Declare\(lista_e_pilha[^)]*GIT_TAG ([0-9a-f]+)",
                       _le(config, pagina))
    if not achado:
        raise Falha("%s's FetchContent example pins no commit (GIT_TAG <hash>)" % pagina)
    if achado.group(1) != commit:
        raise Falha("%s's FetchContent example pins %s; tests/fixado.json's commit is %s"
                    % (pagina, achado.group(1), commit))
    if corre(["git", "-C", config.fonte, "rev-parse", "--is-inside-work-tree"]).estado != 0:
        raise Saltado("%s is not a git checkout" % config.fonte)
    if corre(["git", "-C", config.fonte, "merge-base", "--is-ancestor", commit,
              "HEAD"]).estado != 0:
        raise Falha("%s's FetchContent example pins %s, which is not a commit of this "
                    "repository's history" % (pagina, commit))
    lista = corre(["git", "-C", config.fonte, "show", commit + ":CMakeLists.txt"]).saida
    versao = re.search(r"project\(lista_e_pilha\s+VERSION (\S+)", lista)
    if not versao or versao.group(1) != config.versao:
        raise Falha("%s's FetchContent example pins %s, of version %s; the project's is %s"
                    % (pagina, commit, versao and versao.group(1), config.versao))
    # The library's headers the docs include, each where it is in this
    # tree, must be there at the pin.
    cabecalhos = {os.path.basename(c): c for c in
                  corre_bem(["git", "-C", config.fonte, "ls-files", "--", "lista", "pilha",
                             "vistas"]).saida.split() if c.endswith(".hpp")}
    fixados = set(corre_bem(["git", "-C", config.fonte, "ls-tree", "-r", "--name-only", commit,
                             "--", "lista", "pilha", "vistas"]).saida.split())
    incluidos = {nome: paginas for nome, paginas in _incluidos(config).items()
                 if nome in cabecalhos}
    if "lista_de_double.hpp" not in incluidos:
        raise Falha("found no page that includes lista_de_double.hpp: %s" % sorted(incluidos))
    faltam = ["%s (%s)" % (cabecalhos[n], ", ".join(sorted(p))) for n, p in incluidos.items()
              if cabecalhos[n] not in fixados]
    if faltam:
        raise Falha("%s pins %s, which lacks headers the docs include: %s"
                    % (pagina, commit, "; ".join(sorted(faltam))))
    print("%s pins %s, a commit of this history, of version %s, holding the %d headers the "
          "docs include: %s" % (pagina, commit, config.versao, len(incluidos),
                               ", ".join(sorted(cabecalhos[n] for n in incluidos))))


def ligacoes(config):
    """Every relative link of the Markdown files leads to a file of the
    tree (anchors aside)."""
    quebradas = []
    paginas = [os.path.relpath(os.path.join(r, f), config.fonte)
               for r, _, fs in os.walk(config.fonte) for f in fs
               if f.endswith(".md") and "build" not in os.path.relpath(r, config.fonte).split(os.sep)
               and ".git" not in r]
    for pagina in paginas:
        for alvo in re.findall(r"\]\(([^)#\s]+)(?:#[^)]*)?\)", _le(config, pagina)):
            if re.match(r"^[a-z]+:", alvo):
                continue
            caminho = os.path.normpath(os.path.join(config.fonte, os.path.dirname(pagina), alvo))
            if not os.path.exists(caminho):
                quebradas.append("%s: %s" % (pagina, alvo))
    if quebradas:
        raise Falha("links to files that do not exist:\n  " + "\n  ".join(quebradas))
    print("every relative link of %d pages leads to a file" % len(paginas))


def versao(config):
    achada = re.search(r"\n## ([0-9]+\.[0-9]+\.[0-9]+)", _le(config, "CHANGELOG.md"))
    if not achada or achada.group(1) != config.versao:
        raise Falha("CHANGELOG.md's newest version is %s; the project's is %s"
                    % (achada and achada.group(1), config.versao))
    print("CHANGELOG.md's newest version is %s" % config.versao)


def sessao_gdb(config):
    """Its "(gdb) " lines are the commands, and the other lines after each
    what that command must print, in order, "0x..." standing for any
    address."""
    (sessao,) = _blocos(_le(config, "doc/depuracao.md"), "<!-- sessao gdb -->\n", ("",),
                        "doc/depuracao.md")
    passos = [["break para_aqui"], ["run"], ["up"]]
    for linha in sessao.splitlines():
        if linha.startswith("(gdb) "):
            passos.append([linha[len("(gdb) "):]])
        elif linha:
            passos[-1] += [e for e in linha.split("0x...") if e]
    print(corre_passos(config, "gdb", passos + [["kill"]]))


def _mostra_bloco(config, pagina, linhas):
    """The page shows linhas as one sh block of their own."""
    bloco = "```sh\n" + "".join(linha + "\n" for linha in linhas) + "```\n"
    if bloco not in _le(config, pagina):
        raise Falha("%s does not show, as a block of its own:\n%s" % (pagina, bloco))


def _checkout(config, nome):
    """A folder that a command takes for the root of a checkout: a link
    to each of this one's files and folders, but build/, which is its own
    (build/default the build under test); and HOME a folder of its own."""
    pasta = os.path.join(config.trabalho, "documentos", nome)
    shutil.rmtree(pasta, ignore_errors=True)
    os.makedirs(os.path.join(pasta, "build"))
    os.makedirs(os.path.join(pasta, "casa"))
    for parte in os.listdir(config.fonte):
        if parte not in ("build", ".git"):
            os.symlink(os.path.join(config.fonte, parte), os.path.join(pasta, parte))
    os.symlink(config.construcao, os.path.join(pasta, "build", "default"))
    ambiente = dict(os.environ, HOME=os.path.join(pasta, "casa"))
    for variavel in ("CMAKE_PREFIX_PATH", "PKG_CONFIG_PATH", "LD_LIBRARY_PATH"):
        ambiente.pop(variavel, None)
    return pasta, ambiente


def _so_neste_sistema(config, o_que):
    if config.estilo != "gnu" or config.sistema != config.sistema_do_anfitriao:
        raise Saltado("%s runs on a build for this machine with g++ or clang++ (this one is "
                      "for %s with %s)" % (o_que, config.sistema, config.compilador))


def comandos(config, nome):
    caso = dados("documentos.json")["comandos"][nome]
    _mostra_bloco(config, caso["pagina"], caso["comandos"])
    _so_neste_sistema(config, "%s's commands" % caso["pagina"])
    if nome == "find_package" and (config.opcoes_de_compilacao or config.opcoes_de_ligacao):
        raise Saltado("the README's commands build a project with the compiler's own defaults; "
                      "this build's libraries need %s of a program that links them"
                      % " ".join(config.opcoes_de_compilacao + config.opcoes_de_ligacao))
    if nome in ("partilhadas", "pkg_config"):
        ferramenta(config, "pkg_config")
    pasta, ambiente = _checkout(config, nome)
    if nome in ("find_package", "partilhadas"):
        with manifesto_guardado(config):
            feito = corre(["sh", "-e", "-c", "\n".join(caso["comandos"])], cwd=pasta, env=ambiente,
                          limite=600)
        if feito.estado != 0 or not feito.saida.endswith(caso["imprime"]):
            raise Falha("%s's %s commands do not end printing %r:\n%s"
                        % (caso["pagina"], nome, caso["imprime"], feito.relato()))
        print(feito.saida)
    elif nome == "pkg_config":
        with manifesto_guardado(config):
            for comando in caso["antes"]:
                corre_bem(["sh", "-e", "-c", comando], cwd=pasta, env=ambiente, limite=600)
        feito = corre_bem(["sh", "-e", "-c", "\n".join(caso["comandos"])], cwd=pasta, env=ambiente)
        por_ordem(feito.saida, caso["imprime_com"], "pkg-config's output")
        print(feito.saida)
    elif nome == "fuzz":
        if not shutil.which("clang++"):
            raise Saltado("clang++ was not found (Debian: clang); the fuzz preset needs it")
        vistos = []
        for passo in caso["corre"]:
            corre_bem(["sh", "-e", "-c", passo["comando"]], cwd=pasta, env=ambiente, limite=600)
            construcao = os.path.join(pasta, passo["pasta"])
            with open(os.path.join(construcao, "CMakeCache.txt"), encoding="utf-8") as cache:
                valor = re.search(r"^LISTA_PILHA_FUZZ_SEGUNDOS:\w+=(.*)$", cache.read(), re.M)
            testes = corre_bem([config.ctest, "--test-dir", construcao, "-N", "-V"]).saida
            linhas = [linha for linha in testes.splitlines() if "Test command:" in linha]
            if not valor or valor.group(1) != str(passo["segundos"]) or not linhas or \
                    any('"%d"' % passo["segundos"] not in linha for linha in linhas):
                raise Falha("after %s, the fuzz tests do not run %d s:\ncache: %s\n%s" % (
                    " then ".join(vistos + [passo["comando"]]), passo["segundos"],
                    valor and valor.group(0), "\n".join(linhas)))
            vistos.append(passo["comando"])
            print("after %s the fuzz tests run %d s:\n%s" % (
                " then ".join(vistos), passo["segundos"], "\n".join(linhas)))
    else:
        raise Falha("documentos comandos: no case %s" % nome)


def requisitos(config):
    caso = dados("documentos.json")["requisitos"]
    with open(os.path.join(config.fonte, "CMakePresets.json"), encoding="utf-8") as texto:
        minimo = json.load(texto)["cmakeMinimumRequired"]
    frase = caso["cmake"].format(versao="%d.%d" % (minimo["major"], minimo["minor"]))
    if frase not in _le(config, caso["pagina"]):
        raise Falha("%s does not say %r, as CMakePresets.json requires" % (caso["pagina"], frase))
    print("%s says %r" % (caso["pagina"], frase))


def bt_de_falhas(config):
    caso = dados("documentos.json")["bt_de_falhas"]
    (bloco,) = _blocos(_le(config, caso["pagina"]), caso["marca"] + "\n", ("",), caso["pagina"])
    quadros = re.findall(r"^#\d+ +0x\.\.\. in (\S+) \(.*\) at \.\.\./(\S+):(\d+)$", bloco, re.M)
    if len(quadros) != len(bloco.strip().splitlines()):
        raise Falha("%s's backtrace has lines that are no frame:\n%s" % (caso["pagina"], bloco))
    saida = depurador.depura(config, "gdb", caso["comandos"], argumentos=caso["argumentos"])
    esperados = []
    for funcao, ficheiro, linha in quadros:
        esperados += [" in %s (" % funcao, "/%s:%s\n" % (ficheiro, linha)]
    por_ordem(saida, esperados, "gdb's output")
    print("%s: %d frames, as gdb prints them:\n%s" % (caso["pagina"], len(quadros), saida))


def uma_falha(config):
    caso = dados("documentos.json")["uma_falha"]
    pagina = _le(config, caso["pagina"])
    (bloco,) = _blocos(pagina, caso["bloco"] + "\n", ("",), caso["pagina"])
    seccao = pagina[pagina.index(caso["marca"]):]
    if "`%s`" % caso["troca"][0] not in seccao or caso["ficheiro"] not in seccao:
        raise Falha("%s does not have the reader change `%s` in %s" % (
            caso["pagina"], caso["troca"][0], caso["ficheiro"]))
    _so_neste_sistema(config, "%s's broken check" % caso["pagina"])
    pasta = os.path.join(config.trabalho, "documentos", "uma_falha")
    shutil.rmtree(pasta, ignore_errors=True)
    origem = os.path.dirname(os.path.join(config.fonte, caso["ficheiro"]))
    shutil.copytree(origem, os.path.join(pasta, os.path.basename(origem)))
    fonte = os.path.join(pasta, caso["ficheiro"])
    with open(fonte, encoding="utf-8") as texto:
        codigo = texto.read()
    if caso["troca"][0] not in codigo:
        raise Falha("%s has no %s" % (caso["ficheiro"], caso["troca"][0]))
    with open(fonte, "w", encoding="utf-8") as texto:
        texto.write(codigo.replace(caso["troca"][0], caso["troca"][1], 1))
    programa = os.path.join(pasta, caso["programa"])
    corre_bem([config.compilador, "-std=c++17"] + config.opcoes_de_compilacao
              + [fonte] + config.opcoes_de_ligacao + ["-o", programa])
    feito = corre([programa], cwd=pasta)
    esperado = bloco.splitlines()[0].replace("/path/to/", pasta + "/")
    if feito.estado == 0 or esperado not in feito.erro.splitlines():
        raise Falha("with that change, the self-test must abort saying\n%s\n%s" % (
            esperado, feito.relato()))
    print("%s's broken check, as the self-test reports it:\n%s" % (caso["pagina"], feito.erro))


def instalados(config):
    caso = dados("documentos.json")["instalados"]
    marca = caso["marca"]
    achada = re.search(r"<!-- %s -->(.*)<!-- fim dos %s -->" % (marca, marca),
                       _le(config, caso["pagina"]), re.S)
    if not achada:
        raise Falha("%s has no list between <!-- %s --> and its end" % (caso["pagina"], marca))
    nomeados = [c for c in re.findall(r"`([a-z]+/[^`]*)`", achada.group(1))]
    if config.sistema != config.sistema_do_anfitriao:
        nomeados = [c if not c.startswith("bin/teste_") else c + config.sufixo for c in nomeados]
    prefixo = config.instalado
    # A build of shared libraries installs them, with their links, where the
    # page names the static ones (and says so beside the list).
    partilhadas = glob.glob(os.path.join(prefixo, "lib*", "liblista_de_double.so"))
    if partilhadas:
        pasta = os.path.relpath(os.path.dirname(partilhadas[0]), prefixo)
        nomeados = [c for c in nomeados if not c.endswith(".a")] + [
            "%s/lib%s.so%s" % (pasta, biblioteca, fim) for biblioteca in ("lista_de_double", "pilha_de_int")
            for fim in ("", ".%s" % config.versao.split(".")[0], "." + config.versao)]
    faltam = [c for c in nomeados if not os.path.exists(os.path.join(prefixo, c))]
    if faltam:
        raise Falha("%s names what the install does not hold: %s" % (caso["pagina"], faltam))
    fora = []
    for raiz, _, ficheiros in os.walk(prefixo):
        for ficheiro in ficheiros:
            caminho = os.path.relpath(os.path.join(raiz, ficheiro), prefixo).replace(os.sep, "/")
            if not any(caminho == c or (c.endswith("/") and caminho.startswith(c))
                       for c in nomeados):
                fora.append(caminho)
    if fora:
        raise Falha("the install holds what %s does not name: %s" % (caso["pagina"], fora))
    print("%s names the %d paths of the install, which holds nothing else" % (
        caso["pagina"], len(nomeados)))


def _linha_de_nomes(linha):
    def celula(codigo):
        return "none" if codigo is None else ", ".join("`%s`" % c for c in codigo)
    nota = linha["nota"]
    if linha.get("em_vez"):
        nota += " (%s)" % celula(linha["em_vez"])
    return "| %s | %s | %s | %s |" % (linha["padrao"], celula(linha["lista"]),
                                      celula(linha["pilha"]), nota)


def nomes_padrao(config):
    """doc/api.md's table from the standard containers' names to the
    classes' is nomes_padrao.json's, and all its code compiles."""
    caso = dados("nomes_padrao.json")
    marca = caso["marca"]
    achada = re.search(r"<!-- %s -->\n(.*)<!-- fim dos %s -->" % (marca, marca),
                       _le(config, caso["pagina"]), re.S)
    if not achada:
        raise Falha("%s has no table between <!-- %s --> and its end" % (caso["pagina"], marca))
    # The rows after the heading (the separator starts "|-").
    linhas = [linha for linha in achada.group(1).splitlines() if linha.startswith("| ")][1:]
    esperadas = [_linha_de_nomes(linha) for linha in caso["linhas"]]
    if linhas != esperadas:
        raise Falha("%s's table of the standard names is not nomes_padrao.json's:\n"
                    "only on the page:\n  %s\nonly in the data:\n  %s" % (
                        caso["pagina"], "\n  ".join(l for l in linhas if l not in esperadas),
                        "\n  ".join(l for l in esperadas if l not in linhas)))
    if config.estilo != "gnu":
        raise Saltado("the table is the data's; its code is compiled by g++ or clang++ (this "
                      "build's compiler is %s)" % config.compilador)
    codigo = [c for linha in caso["linhas"] for chave in ("lista", "pilha", "em_vez")
              for c in linha.get(chave) or ()]
    fonte = os.path.join(config.trabalho, "nomes_padrao.cpp")
    with open(fonte, "w", encoding="utf-8") as escrito:
        escrito.write("#include <algorithm>\n#include <initializer_list>\n"
                      "#include \"lista_de_double.hpp\"\n#include \"pilha_de_int.hpp\"\n"
                      "void usa(ListaDeDouble& lista, ListaDeDouble& outra, PilhaDeInt& pilha,\n"
                      "         PilhaDeInt& outra_pilha, ListaDeDouble::Iterador i, double x)\n{\n"
                      + "".join("    {\n        %s;\n    }\n" % c for c in codigo) + "}\n")
    feito = corre([config.compilador, "-std=c++17", "-fsyntax-only"] + config.opcoes_de_compilacao
                  + ["-I" + os.path.join(config.fonte, pasta) for pasta in ("lista", "pilha")]
                  + [fonte])
    if feito.estado != 0:
        raise Falha("the table's code does not compile against the classes' headers:\n"
                    + feito.relato())
    print("%s's table: %d rows, as the data has them; its %d pieces of code compile:\n%s"
          % (caso["pagina"], len(linhas), len(codigo), "\n".join(codigo)))


def ligacao_em_falta(config):
    caso = dados("documentos.json")["ligacao_em_falta"]
    pagina = _le(config, caso["pagina"])
    inicio = pagina.find(caso["marca"])
    if inicio == -1:
        raise Falha("%s has no %s" % (caso["pagina"], caso["marca"]))
    for falta in caso["casos"]:
        if "```text\n%s\n```\n" % falta["erro"] not in pagina[inicio:]:
            raise Falha("%s does not show, after %s, as a text block: %s"
                        % (caso["pagina"], caso["marca"], falta["erro"]))
    _so_neste_sistema(config, "%s's link without a library" % caso["pagina"])
    pkg_config = ferramenta(config, "pkg_config")
    pcs = glob.glob(os.path.join(config.instalado, "**", "lista_de_double.pc"), recursive=True)
    if not pcs:
        raise Falha("the install has no lista_de_double.pc")
    ambiente = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pcs[0]))
    for falta in caso["casos"]:
        opcoes = corre_bem([pkg_config, "--cflags", "--libs", falta["liga"]], env=ambiente).saida
        programa = os.path.join(config.trabalho, "ligacao_so_com_" + falta["liga"])
        feito = corre([config.compilador, "-std=c++17", "-O2", "-DNDEBUG"]
                      + config.opcoes_de_compilacao
                      + [os.path.join(config.fonte, "tests", "exemplo", "exemplo.cpp")]
                      + opcoes.split() + config.opcoes_de_ligacao + ["-o", programa])
        if feito.estado == 0 or falta["erro"] not in feito.erro:
            raise Falha("linked with %s alone, the example's link must fail saying %r:\n%s"
                        % (falta["liga"], falta["erro"], feito.relato()))
        print("with %s alone:\n%s" % (falta["liga"], feito.erro))


def saltado(config, programa):
    caso = dados("documentos.json")["saltado"]
    pagina = " ".join(_le(config, caso["pagina"]).split())
    achada = re.search(caso["frase"], pagina)
    if not achada:
        raise Falha("%s quotes no skipped test's lines (%s)" % (caso["pagina"], caso["frase"]))
    ficheiro, linha, razao = achada.groups()
    ambiente = {k: v for k, v in os.environ.items() if k != caso["limpa"]}
    feito = corre(config.corre_programa(programa, "--gtest_filter=" + caso["filtro"]), env=ambiente)
    impressas = re.findall(r"^(\S+):(\d+): Skipped\n(.*)$", feito.saida, re.M)
    if feito.estado != 0 or len(impressas) != 1:
        raise Falha("expected status 0 and one skipped test:\n" + feito.relato())
    caminho, linha_vista, razao_vista = impressas[0]
    if os.path.basename(caminho.replace("\\", "/")) != ficheiro or linha_vista != linha or \
            razao_vista.strip() != razao:
        raise Falha("%s quotes %s:%s and %r; the test prints %s:%s and %r"
                    % (caso["pagina"], ficheiro, linha, razao, os.path.basename(caminho),
                       linha_vista, razao_vista.strip()))
    print("%s quotes %s:%s: Skipped, then %r, as the test prints them" % (
        caso["pagina"], ficheiro, linha, razao))


def principal(config, argumentos):
    modo = argumentos[0]
    if modo == "receita":
        receita(config, argumentos[1], argumentos[2])
    elif modo == "comandos":
        comandos(config, argumentos[1])
    elif modo == "saltado":
        saltado(config, argumentos[1])
    elif modo in ("algoritmos", "fixado", "versao", "sessao_gdb", "ligacoes", "requisitos",
                  "bt_de_falhas", "uma_falha", "instalados", "nomes_padrao", "ligacao_em_falta"):
        globals()[modo](config)
    else:
        raise Falha("documentos: no mode %s" % modo)
