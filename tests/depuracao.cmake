# The debuggers' view of the classes, on the program of tests/depuracao,
# built in Debug against the installed package (the install of
# consumidor.instala), one claim per MODO:
#   construcao  builds the program (a fixture of the others);
#   gdb_auto    gdb loads the printers by itself, from the program's
#               .debug_gdb_scripts section, once the program is in its
#               auto-load safe path, and prints every object in its form;
#   gdb_mi      what gdb's machine interface gives an IDE: the items of a
#               list and a stack as an array of children;
#   gdb_source  the same as gdb_auto, with auto-load off and the README's
#               "source" line;
#   gdb_xmetodos  the members gdb answers from memory, and the errors of
#               those whose checks would fail;
#   gdb_edicao  a list inside one of its members, mid-edit;
#   gdb_documento  doc/depuracao.md's gdb session, as written;
#   desenha_gdb, desenha_lldb  the desenha command's drawings, checked with
#               Graphviz's dot (PONTO);
#   gdb_custo   printing a long list costs what is shown, not its length;
#   lldb        lldb, with the README's "command script import" line;
#   chamador    a broken precondition under gdb: in the backtrace, the first
#               frame after the check's, outside the classes' files, is the
#               caller's line;
#   chamador_lldb  the same under lldb, with the README's command.
# Objects not yet constructed and lists damaged on purpose (a garbage count,
# a cycle, a null link) must print as damaged, without hanging or raising.
#
# Variables: MODO, FONTE (the source tree), TRABALHO, PREFIXO (the install),
# COMPILADOR, FLAGS (the build's, separated by |), GERADOR, DEPURADOR (gdb or
# lldb, for the modes that use one); for a Windows build, TOOLCHAIN, SUFIXO
# (.exe), EMULADOR (wine.sh) and GDBSERVER (gdbserver.exe), and DEPURADOR is
# MinGW-w64's gdb.

cmake_minimum_required(VERSION 3.25)

set(programa "${TRABALHO}/construcao/programa${SUFIXO}")
string(REPLACE "|" ";" FLAGS "${FLAGS}")
string(JOIN " " flags_cmake ${FLAGS})
# LeakSanitizer cannot run under a debugger; the other checks can.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")

# Runs the debugger with the given arguments; its output is in saida.
# With GDBSERVER (a Windows build), the program runs under wine through
# that gdbserver.exe, on a port of its own, and gdb's "run" is its
# attaching to it and continuing.
function(depura)
  if(GDBSERVER)
    string(MD5 porta "${TRABALHO}${MODO}")
    string(SUBSTRING "${porta}" 0 4 porta)
    math(EXPR porta "20000 + 0x${porta} % 30000")
    set(registo "${TRABALHO}/gdbserver.${MODO}.log")
    file(REMOVE "${registo}")
    get_filename_component(pasta "${programa}" DIRECTORY)
    get_filename_component(nome "${programa}" NAME)
    execute_process(COMMAND sh -c "timeout 200 \"$0\" \"$1\" localhost:$2 \"$3\" >\"$4\" 2>&1 &"
        "${EMULADOR}" "${GDBSERVER}" ${porta} "${nome}" "${registo}"
      WORKING_DIRECTORY "${pasta}" COMMAND_ERROR_IS_FATAL ANY)
    foreach(_ RANGE 600)
      if(EXISTS "${registo}")
        file(READ "${registo}" escuta)
        if(escuta MATCHES "Listening on port")
          break()
        endif()
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
    endforeach()
    if(NOT escuta MATCHES "Listening on port")
      message(FATAL_ERROR "gdbserver.exe did not start under wine in 60 s:\n${escuta}")
    endif()
    list(FIND ARGN "run" corre)
    list(REMOVE_AT ARGN ${corre})
    list(INSERT ARGN ${corre} "target remote localhost:${porta}" -ex continue)
  endif()
  # One variable for both streams: their lines in the order written.
  execute_process(COMMAND ${DEPURADOR} ${ARGN}
    RESULT_VARIABLE estado OUTPUT_VARIABLE saida_ ERROR_VARIABLE saida_
    TIMEOUT 120)
  set(saida "${saida_}" PARENT_SCOPE)
  if(estado MATCHES "timeout|Process terminated")
    message(FATAL_ERROR "${DEPURADOR} did not finish in 120 s:\n${saida_}")
  endif()
endfunction()

# The number of the first line of ficheiro that matches forma, in the
# variable named resultado (empty if none does).
function(linha_que_diz ficheiro forma resultado)
  file(STRINGS "${ficheiro}" linhas)
  set(numero 0)
  foreach(linha IN LISTS linhas)
    math(EXPR numero "${numero} + 1")
    if(linha MATCHES "${forma}")
      set(${resultado} ${numero} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${resultado} "" PARENT_SCOPE)
endfunction()

# Each of the given texts must stand in saida, in this order.
function(espera_por_ordem)
  set(resto "${saida}")
  foreach(esperado IN LISTS ARGN)
    string(FIND "${resto}" "${esperado}" posicao)
    if(posicao EQUAL -1)
      message(FATAL_ERROR "expected, after what came before it:\n  ${esperado}\n"
        "in the output of ${DEPURADOR}:\n${saida}")
    endif()
    string(LENGTH "${esperado}" comprimento)
    math(EXPR posicao "${posicao} + ${comprimento}")
    string(SUBSTRING "${resto}" ${posicao} -1 resto)
  endforeach()
  # gdb reports an xmethod's error, a GdbError, as a Python exception of
  # that class: that one is the error asked for, any other a fault.
  string(REPLACE "Python Exception <class 'gdb.GdbError'>: " "" sem_erros_pedidos "${saida}")
  foreach(proibido "Python Exception" "Traceback" "error: " "Invalid entry in")
    string(FIND "${sem_erros_pedidos}" "${proibido}" posicao)
    if(NOT posicao EQUAL -1)
      message(FATAL_ERROR "'${proibido}' in the output of ${DEPURADOR}:\n${saida}")
    endif()
  endforeach()
  message(STATUS "${DEPURADOR}:\n${saida}")
endfunction()

# Debian's lldb looks for its own Python module where it is not
# (`lldb -P` names a directory that does not exist): point it at the
# module beside its own installation when that is so (the environment is
# the whole script's).
function(lldb_com_python)
  execute_process(COMMAND ${DEPURADOR} -b -o "script import lldb.embedded_interpreter"
    RESULT_VARIABLE estado OUTPUT_VARIABLE so ERROR_VARIABLE se TIMEOUT 60)
  if(NOT estado STREQUAL "0" OR "${so}${se}" MATCHES "Error|error")
    get_filename_component(real "${DEPURADOR}" REALPATH)
    get_filename_component(raiz "${real}/../.." ABSOLUTE)
    file(GLOB modulos "${raiz}/lib/python3*/dist-packages/lldb")
    if(NOT modulos)
      message(FATAL_ERROR "${DEPURADOR} cannot load its Python module, and none is under ${raiz}/lib")
    endif()
    list(GET modulos 0 modulo)
    get_filename_component(pasta "${modulo}" DIRECTORY)
    set(ENV{PYTHONPATH} "${pasta}")
    message(STATUS "PYTHONPATH=${pasta}")
  endif()
endfunction()
if(DEPURADOR MATCHES "lldb")
  lldb_com_python()
endif()

# What the program's objects print as, in gdb.
set(formas_gdb
  "= ListaDeDouble of length 0\n"
  "= ListaDeDouble of length 3 = {1.5, 2.5, 3.5}\n"
  "= Iterador at inicio()\n"
  "= Iterador at item 1 of 3 = 1.5\n"
  "= Iterador at item 3 of 3 = 3.5\n"
  "= Iterador at fim()\n"
  "= IteradorConstante at item 2 of 3 = 2.5\n"
  "= IteradorConstante at fim()\n"
  "= PilhaDeInt of height 0, capacity 32\n"
  "= PilhaDeInt of height 2, capacity 32 = {7, 8}\n"
  "= PilhaDeInt of height 40, capacity 64 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}\n"
  "= ListaDeDouble (damaged: elo_final after 3 items, not 7) {numero_de_itens = 7, elo_inicial = 0x"
  "= ListaDeDouble (damaged: a cycle after 3 items) {numero_de_itens = 1000000, elo_inicial = 0x"
  "= Iterador (its list is damaged: a cycle after 3 items) {lista_associada = 0x"
  "= ListaDeDouble (damaged: null link after 0 items) {numero_de_itens = 1000000, elo_inicial = 0x")

# The gdb commands that print them: first, at the start of main, the
# objects not yet constructed (whatever they hold must print without an
# error); then, at para_aqui, the objects, and the list damaged three ways.
set(comandos_gdb
  -ex "break main" -ex run
  -ex "print lista" -ex "print primeiro" -ex "print pilha" -ex "print pilha_grande"
  -ex "break para_aqui" -ex continue -ex up -ex "echo ===\\n"
  -ex "print vazia" -ex "print lista" -ex "print no_inicio" -ex "print primeiro"
  -ex "print ultimo" -ex "print no_fim" -ex "print constante"
  -ex "print constante_no_fim" -ex "print pilha_vazia" -ex "print pilha"
  -ex "print pilha_grande"
  -ex "set var danificada.numero_de_itens = 7" -ex "print danificada"
  -ex "set var danificada.numero_de_itens = 1000000"
  -ex "set var danificada.elo_final->anterior->seguinte = danificada.elo_inicial->seguinte"
  -ex "print danificada"
  -ex "set var no_inicio.lista_associada = &danificada" -ex "print no_inicio"
  -ex "set var danificada.elo_inicial->seguinte = 0" -ex "print danificada"
  -ex kill)

if(MODO STREQUAL "construcao")
  file(REMOVE_RECURSE "${TRABALHO}/construcao")
  set(cadeia)
  if(TOOLCHAIN)
    set(cadeia "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${FONTE}/tests/depuracao"
      -B "${TRABALHO}/construcao" -G "${GERADOR}" -DCMAKE_BUILD_TYPE=Debug ${cadeia}
      "-DCMAKE_CXX_COMPILER=${COMPILADOR}" "-DCMAKE_PREFIX_PATH=${PREFIXO}"
      "-DCMAKE_CXX_FLAGS=${flags_cmake}" "-DCMAKE_EXE_LINKER_FLAGS=${flags_cmake}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${TRABALHO}/construcao"
    COMMAND_ERROR_IS_FATAL ANY)

elseif(MODO STREQUAL "gdb_auto")
  depura(-batch -nx -iex "add-auto-load-safe-path ${programa}" ${comandos_gdb}
    "${programa}")
  espera_por_ordem("===" ${formas_gdb})
  string(FIND "${saida}" "auto-loading has been declined" recusado)
  if(NOT recusado EQUAL -1)
    message(FATAL_ERROR "gdb declined the script:\n${saida}")
  endif()

elseif(MODO STREQUAL "gdb_mi")
  # What an IDE that drives gdb through its machine interface is given: the
  # items as an array of children.
  depura(-batch -nx -iex "add-auto-load-safe-path ${programa}"
    -ex "break para_aqui" -ex run -ex up
    -ex "interpreter-exec mi \"-enable-pretty-printing\""
    -ex "interpreter-exec mi \"-var-create v * lista\""
    -ex "interpreter-exec mi \"-var-list-children --all-values v\""
    -ex "interpreter-exec mi \"-var-create p * pilha\""
    -ex "interpreter-exec mi \"-var-list-children --all-values p\""
    -ex "set var danificada.numero_de_itens = 7"
    -ex "interpreter-exec mi \"-var-create d * danificada\""
    -ex "interpreter-exec mi \"-var-list-children --all-values d\""
    -ex kill "${programa}")
  # (No brackets in the texts: CMake's lists would take them for groups.)
  espera_por_ordem(
    "^done,name=\"v\",numchild=\"0\",value=\"{...}\",type=\"ListaDeDouble\""
    "displayhint=\"array\""
    "^done,numchild=\"3\",displayhint=\"array\",children="
    "value=\"1.5\",type=\"double\"" "value=\"2.5\",type=\"double\""
    "value=\"3.5\",type=\"double\"" "has_more=\"0\""
    "^done,name=\"p\",numchild=\"0\",value=\"{...}\",type=\"PilhaDeInt\""
    "^done,numchild=\"2\",displayhint=\"array\",children="
    "value=\"7\",type=\"double\"" "value=\"8\",type=\"double\""
    # A damaged list: its diagnosis as its value, no array, no children.
    "^done,name=\"d\",numchild=\"0\",value=\"ListaDeDouble (damaged: elo_final after 3 items, not 7) {numero_de_itens = 7, elo_inicial = 0x"
    "type=\"ListaDeDouble\""
    "^done,numchild=\"0\",has_more=\"0\"")
  string(REGEX MATCH "name=\"d\"[^\n]*" criado "${saida}")
  if(criado MATCHES "displayhint")
    message(FATAL_ERROR "a damaged list must not be shown as an array:\n${criado}")
  endif()

elseif(MODO STREQUAL "gdb_xmetodos")
  # The members answered from memory, also those the program never calls
  # (tras, altura), and each broken precondition an error of gdb's that
  # names the check; the program then runs on and ends normally.
  set(xmetodos
    "lista.comprimento()" "= 3"
    "vazia.estaVazia()" "= true"
    "lista.frente()" "= 1.5"
    "lista.tras()" "= 3.5"
    "pilha.altura()" "= 2"
    "pilha.topo()" "= 8"
    "pilha_vazia.estaVazia()" "= true"
    "*primeiro" "= 1.5"
    "*constante" "= 2.5"
    "primeiro == ultimo" "= false"
    "primeiro != ultimo" "= true"
    "constante == constante_no_fim" "= false"
    "vazia.frente()" "frente(): \"not estaVazia()\" does not hold"
    "vazia.tras()" "tras(): \"not estaVazia()\" does not hold"
    "pilha_vazia.topo()" "topo(): \"not estaVazia()\" does not hold"
    "*no_inicio" "operator*(): \"*this != lista_associada->inicio()\" does not hold"
    "*no_fim" "operator*(): \"*this != lista_associada->fim()\" does not hold"
    "primeiro == de_outra" "operator==(): \"lista_associada == outro_iterador.lista_associada\" does not hold")
  set(comandos)
  set(esperados)
  while(xmetodos)
    list(POP_FRONT xmetodos expressao esperado)
    list(APPEND comandos -ex "echo ${expressao}\\n" -ex "print ${expressao}")
    list(APPEND esperados "${expressao}\n" "${esperado}")
  endwhile()
  depura(-batch -nx -iex "add-auto-load-safe-path ${programa}"
    -ex "break para_aqui" -ex run -ex up ${comandos}
    # A damaged list, and an iterator of a list that is gone.
    -ex "set var danificada.numero_de_itens = 7" -ex "print danificada.comprimento()"
    -ex "set var danificada.numero_de_itens = 3"
    -ex "set var ultimo.lista_associada = (ListaDeDouble*)8" -ex "print *ultimo"
    -ex "delete" -ex continue "${programa}")
  espera_por_ordem(${esperados}
    "comprimento(): \"cumpreInvariante()\" does not hold (elo_final after 3 items, not 7)"
    "operator*(): \"cumpreInvariante()\" does not hold (unreadable"
    "exited normally")

elseif(MODO STREQUAL "gdb_documento")
  # doc/depuracao.md's gdb session, run as written: its "(gdb) " lines are
  # the commands, and every other line is what gdb must print, in order,
  # "0x..." standing for any address.
  file(READ "${FONTE}/doc/depuracao.md" documento)
  string(FIND "${documento}" "<!-- sessao gdb -->\n```\n" inicio)
  if(inicio EQUAL -1)
    message(FATAL_ERROR "doc/depuracao.md has no gdb session (<!-- sessao gdb --> and a block)")
  endif()
  string(SUBSTRING "${documento}" ${inicio} -1 resto)
  string(REGEX MATCH "```\n([^`]*)```" _ "${resto}")
  string(REPLACE ";" "\\;" sessao "${CMAKE_MATCH_1}")
  string(REPLACE "\n" ";" linhas "${sessao}")
  set(comandos)
  set(esperados)
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "^\\(gdb\\) (.*)$")
      list(APPEND comandos -ex "${CMAKE_MATCH_1}")
    elseif(NOT linha STREQUAL "")
      string(REPLACE "0x..." ";" partes "${linha}")
      list(APPEND esperados ${partes})
    endif()
  endforeach()
  depura(-batch -nx -iex "add-auto-load-safe-path ${programa}"
    -ex "break para_aqui" -ex run -ex up ${comandos} -ex kill "${programa}")
  espera_por_ordem(${esperados})

elseif(MODO MATCHES "^desenha_")
  # The desenha command in batch mode: a list with iterators at inicio(),
  # on an item and at fim(); an empty list and a stack; the list damaged
  # by a garbage count, then by a cycle; and -o with .svg.  Each drawing
  # must be DOT that Graphviz's dot (PONTO) takes, with the items in order
  # and the iterators' labels.
  set(pasta "${TRABALHO}/${MODO}")
  file(REMOVE_RECURSE "${pasta}")
  file(MAKE_DIRECTORY "${pasta}")
  set(pedidos
    "-o ${pasta}/lista.dot lista no_inicio primeiro no_fim"
    "-o ${pasta}/vazia_e_pilha.dot vazia pilha"
    "-o ${pasta}/iterador_so.dot constante"
    "-o ${pasta}/lista.svg lista primeiro")
  # Each request, as a command of the debugger's batch mode.
  if(MODO STREQUAL "desenha_lldb")
    set(opcao -o)
  else()
    set(opcao -ex)
  endif()
  set(comandos)
  foreach(pedido IN LISTS pedidos)
    list(APPEND comandos ${opcao} "desenha ${pedido}")
  endforeach()
  if(MODO STREQUAL "desenha_lldb")
    depura(-b
      -o "command script import ${PREFIXO}/share/lista_e_pilha/lista_e_pilha_lldb.py"
      -o "b para_aqui" -o run -o "frame select 1" ${comandos}
      -o "expr danificada.numero_de_itens = 7"
      -o "desenha -o ${pasta}/contagem.dot danificada"
      -o "expr danificada.numero_de_itens = 1000000"
      -o "expr danificada.elo_final->anterior->seguinte = danificada.elo_inicial->seguinte"
      -o "desenha -o ${pasta}/ciclo.dot danificada" -o kill "${programa}")
  else()
    depura(-batch -nx -iex "add-auto-load-safe-path ${programa}"
      -ex "break para_aqui" -ex run -ex up ${comandos}
      -ex "set var danificada.numero_de_itens = 7"
      -ex "desenha -o ${pasta}/contagem.dot danificada"
      -ex "set var danificada.numero_de_itens = 1000000"
      -ex "set var danificada.elo_final->anterior->seguinte = danificada.elo_inicial->seguinte"
      -ex "desenha -o ${pasta}/ciclo.dot danificada"
      # Without Graphviz's dot, the DOT goes beside the file asked for.
      -ex "python import os" -ex "python os.environ['PATH'] = '${pasta}'"
      -ex "desenha -o ${pasta}/sem_dot.svg lista" -ex kill "${programa}")
    espera_por_ordem("desenha: Graphviz's dot was not found (Debian: graphviz); wrote ${pasta}/sem_dot.dot instead")
  endif()
  espera_por_ordem("desenha: wrote ${pasta}/lista.dot" "desenha: wrote ${pasta}/vazia_e_pilha.dot"
    "desenha: wrote ${pasta}/iterador_so.dot" "desenha: wrote ${pasta}/lista.svg"
    "desenha: wrote ${pasta}/contagem.dot" "desenha: wrote ${pasta}/ciclo.dot")
  # Each drawing, as dot reads it, with what it must hold in this order.
  set(desenhos
    "lista|label=\"lista (ListaDeDouble)\"|elo_inicial|label=\"1.5\"|label=\"2.5\"|label=\"3.5\"|elo_final|label=\"no_inicio\"|label=\"primeiro\"|label=\"no_fim\""
    "vazia_e_pilha|label=\"vazia (ListaDeDouble)\"|elo_inicial|elo_final|pilha (PilhaDeInt): altura() = 2, capacidade_actual = 32|30 empty slots|>8<|>7<|topo()"
    "iterador_so|the list of constante (ListaDeDouble)|label=\"1.5\"|label=\"2.5\"|label=\"3.5\"|label=\"constante\""
    "contagem|label=\"1.5\"|label=\"2.5\"|label=\"3.5\"|damaged: elo_final after 3 items, not 7"
    "ciclo|label=\"1.5\"|label=\"2.5\"|label=\"3.5\"|damaged: a cycle after 3 items")
  foreach(desenho IN LISTS desenhos)
    string(REPLACE "|" ";" partes "${desenho}")
    list(POP_FRONT partes nome)
    execute_process(COMMAND "${PONTO}" -Tsvg -o "${pasta}/${nome}.dot.svg" "${pasta}/${nome}.dot"
      RESULT_VARIABLE estado ERROR_VARIABLE erro)
    file(READ "${pasta}/${nome}.dot" saida)
    if(NOT estado STREQUAL "0")
      message(FATAL_ERROR "dot refused ${nome}.dot: ${erro}\n${saida}")
    endif()
    espera_por_ordem(${partes})
  endforeach()
  file(READ "${pasta}/lista.svg" svg)
  if(NOT svg MATCHES "<svg" OR NOT svg MATCHES ">primeiro<")
    message(FATAL_ERROR "lista.svg is not the drawing as SVG:\n${svg}")
  endif()

elseif(MODO STREQUAL "gdb_edicao")
  # Inside a member, between two steps of an edit, the invariant does not
  # hold, and the list reads so, not as damaged.
  linha_que_diz("${PREFIXO}/include/lista_e_pilha/lista_de_double_impl.hpp"
    "^ *elo_anterior->seguinte = novo_elo;$" linha_da_edicao)
  if(NOT linha_da_edicao)
    message(FATAL_ERROR "lista_de_double_impl.hpp no longer links a new link by "
      "'elo_anterior->seguinte = novo_elo;': give this test another step of an edit")
  endif()
  depura(-batch -nx -iex "add-auto-load-safe-path ${programa}"
    -ex "break lista_de_double_impl.hpp:${linha_da_edicao}" -ex run -ex "print *this"
    -ex kill "${programa}")
  espera_por_ordem(
    "= ListaDeDouble (invariant not holding inside ListaDeDouble::poe, as during an edit: elo_final after 0 items, not 1) {numero_de_itens = 1")

elseif(MODO STREQUAL "gdb_custo")
  # Printing costs what it shows: 100,000 items under "print elements 10"
  # take at most 5 times as long as 100 items, each the fastest of 15
  # prints taken in turns, in one session.
  file(WRITE "${TRABALHO}/custo.py" [[
import time
melhores = {"curta": float("inf"), "longa": float("inf")}
for _ in range(15):
    for nome in melhores:
        inicio = time.perf_counter()
        gdb.execute("print " + nome, to_string=True)
        melhores[nome] = min(melhores[nome], time.perf_counter() - inicio)
print("curta %.6f s, longa %.6f s, razao %.2f" % (
    melhores["curta"], melhores["longa"], melhores["longa"] / melhores["curta"]))
]])
  depura(-batch -nx -iex "add-auto-load-safe-path ${programa}"
    -ex "break para_aqui" -ex run -ex up -ex "set print elements 10"
    -ex "print longa" -ex "source ${TRABALHO}/custo.py" -ex kill "${programa}")
  espera_por_ordem("= ListaDeDouble of length 100000 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9...}")
  if(NOT saida MATCHES "razao ([0-9.]+)")
    message(FATAL_ERROR "no ratio in the output of ${DEPURADOR}:\n${saida}")
  endif()
  if(CMAKE_MATCH_1 GREATER 5)
    message(FATAL_ERROR "printing 100,000 items costs ${CMAKE_MATCH_1} times printing 100:\n${saida}")
  endif()

elseif(MODO STREQUAL "gdb_source")
  depura(-batch -nx -iex "set auto-load python-scripts off"
    -ex "source ${PREFIXO}/share/lista_e_pilha/lista_e_pilha_gdb.py"
    ${comandos_gdb} "${programa}")
  espera_por_ordem("===" ${formas_gdb})

elseif(MODO STREQUAL "lldb")
  file(WRITE "${TRABALHO}/conta_percursos.py" [[
# Counts the walks of a list the lldb script makes.
import lista_e_pilha_lldb as formatadores
original = formatadores._percurso_da_lista
feitos = [0]


def contado(lista):
    feitos[0] += 1
    return original(lista)


formatadores._percurso_da_lista = contado
]])
  depura(-b
    -o "command script import ${PREFIXO}/share/lista_e_pilha/lista_e_pilha_lldb.py"
    -o "b main" -o run
    -o "frame variable lista primeiro pilha pilha_grande"
    -o "b para_aqui" -o continue -o "frame select 1" -o "script print('===')"
    -o "frame variable vazia lista no_inicio primeiro ultimo no_fim constante constante_no_fim pilha_vazia pilha pilha_grande"
    -o "expr danificada.numero_de_itens = 7" -o "frame variable danificada"
    -o "expr danificada.numero_de_itens = 1000000"
    -o "expr danificada.elo_final->anterior->seguinte = danificada.elo_inicial->seguinte"
    -o "frame variable danificada"
    -o "expr danificada.elo_inicial->seguinte = 0" -o "frame variable danificada"
    # One walk of a list per display, its summary's and its children's.
    -o "command script import ${TRABALHO}/conta_percursos.py"
    -o "frame variable lista" -o "script print('walks:', conta_percursos.feitos[0])"
    -o kill "${programa}")
  espera_por_ordem("===\n"
    "(ListaDeDouble) vazia = ListaDeDouble of length 0"
    "(ListaDeDouble) lista = ListaDeDouble of length 3 {\n  [0] = 1.5\n  [1] = 2.5\n  [2] = 3.5\n}"
    "(ListaDeDouble::Iterador) no_inicio = Iterador at inicio()\n"
    "(ListaDeDouble::Iterador) primeiro = Iterador at item 1 of 3 = 1.5\n"
    "(ListaDeDouble::Iterador) ultimo = Iterador at item 3 of 3 = 3.5\n"
    "(ListaDeDouble::Iterador) no_fim = Iterador at fim()\n"
    "(ListaDeDouble::IteradorConstante) constante = IteradorConstante at item 2 of 3 = 2.5\n"
    "(ListaDeDouble::IteradorConstante) constante_no_fim = IteradorConstante at fim()\n"
    "(PilhaDeInt) pilha_vazia = PilhaDeInt of height 0, capacity 32"
    "(PilhaDeInt) pilha = PilhaDeInt of height 2, capacity 32 {\n  [0] = 7\n  [1] = 8\n}"
    "(PilhaDeInt) pilha_grande = PilhaDeInt of height 40, capacity 64 {\n  [0] = 0\n"
    "  [39] = 39\n}"
    "(ListaDeDouble) danificada = ListaDeDouble (damaged: elo_final after 3 items, not 7) {numero_de_itens = 7, elo_inicial = 0x"
    "(ListaDeDouble) danificada = ListaDeDouble (damaged: a cycle after 3 items) {numero_de_itens = 1000000, elo_inicial = 0x"
    "(ListaDeDouble) danificada = ListaDeDouble (damaged: null link after 0 items) {numero_de_itens = 1000000, elo_inicial = 0x")
  espera_por_ordem("(ListaDeDouble) lista = ListaDeDouble of length 3 {" "walks: 1\n")
  # A damaged object has no children: nothing after its summary.
  if(saida MATCHES "} {}")
    message(FATAL_ERROR "a stray {} after a summary:\n${saida}")
  endif()

elseif(MODO MATCHES "^chamador")
  # The README's two commands, with gdb and with lldb.
  if(MODO STREQUAL "chamador_lldb")
    depura(-b -o run -k bt -- "${programa}" --quebra-contrato)
    set(forma_do_quadro "\n[ *]*frame #[0-9]+: [^\n]* at [^\n]*:[0-9]+:[0-9]+")
    set(forma_do_sitio " at ([^\n :]*):([0-9]+):[0-9]+$")
  else()
    depura(-batch -nx -ex run -ex bt --args "${programa}" --quebra-contrato)
    set(forma_do_quadro "\n#[0-9]+ [^\n]* at [^\n]*:[0-9]+")
    set(forma_do_sitio " at ([^\n]*):([0-9]+)$")
  endif()
  linha_que_diz("${FONTE}/tests/depuracao/programa.cpp" "// the caller's broken call$"
    linha_do_chamador)
  # The frames, in order, with the file and line each stands at.
  string(REGEX MATCHALL "${forma_do_quadro}" quadros "${saida}")
  # Inside out: the C library's frames, the check's frame in the classes'
  # files, and the first frame after it outside them, the caller.
  set(primeiro_de_fora "")
  set(na_classe OFF)
  foreach(quadro IN LISTS quadros)
    string(REGEX MATCH "${forma_do_sitio}" _ "${quadro}")
    get_filename_component(ficheiro "${CMAKE_MATCH_1}" NAME)
    set(numero_da_linha "${CMAKE_MATCH_2}")
    if(ficheiro MATCHES "^(lista_de_double|pilha_de_int)(_impl)?\\.(hpp|cpp)$")
      set(na_classe ON)
    elseif(na_classe)
      set(primeiro_de_fora "${ficheiro}:${numero_da_linha}")
      break()
    endif()
  endforeach()
  if(NOT primeiro_de_fora STREQUAL "programa.cpp:${linha_do_chamador}"
      OR NOT saida MATCHES "lista_de_double_impl\\.hpp:[0-9]+")
    message(FATAL_ERROR "expected the check's frame in lista_de_double_impl.hpp, "
      "then the caller at programa.cpp:${linha_do_chamador}; the first frame "
      "outside the classes' files is '${primeiro_de_fora}':\n${saida}")
  endif()
  message(STATUS "the caller: ${primeiro_de_fora}\n${saida}")

else()
  message(FATAL_ERROR "MODO must be construcao, gdb_auto, gdb_mi, gdb_source, gdb_xmetodos, gdb_documento, desenha_gdb, desenha_lldb, gdb_edicao, gdb_custo, lldb, chamador or chamador_lldb")
endif()
