# Holds the project's documents to the code, one claim per MODO:
#   receita       the README's recipe NOME (the cpp block after the line
#                 "<!-- receita: NOME -->"), compiled by the command of the sh
#                 block before it (run from the source tree, warnings as
#                 errors), prints the text block that follows it;
#   algoritmos    the algorithms the README lists as taking the iterators
#                 are the ones the algorithms test runs, no more, no fewer;
#   fixado        the commit the README's FetchContent example pins is one
#                 of this repository's (skipped outside a git checkout);
#   versao        the changelog's newest heading is the project's version.
#
# Variables: MODO, FONTE (the source tree); for receita NOME, TRABALHO and
# the variables of compila_e_corre.cmake but FONTES and PROGRAMA; for versao
# VERSAO.

cmake_minimum_required(VERSION 3.25)

file(READ "${FONTE}/README.md" readme)

if(MODO STREQUAL "receita")
  # After the mark: the sh block of the command that compiles and runs the
  # recipe, the cpp block of the recipe, and the text block of its output.
  set(marca "<!-- receita: ${NOME} -->\n")
  string(FIND "${readme}" "${marca}" inicio)
  if(inicio EQUAL -1)
    message(FATAL_ERROR "README.md has no recipe ${NOME} (the line <!-- receita: ${NOME} -->)")
  endif()
  string(SUBSTRING "${readme}" ${inicio} -1 resto)
  foreach(bloco comando codigo saida)
    if(bloco STREQUAL "comando")
      set(abertura "```sh\n")
    elseif(bloco STREQUAL "codigo")
      set(abertura "```cpp\n")
    else()
      set(abertura "```text\n")
    endif()
    string(FIND "${resto}" "${abertura}" inicio)
    if(inicio EQUAL -1)
      message(FATAL_ERROR "README.md: recipe ${NOME} has no ${abertura} block after its mark "
        "(the command that compiles it, the recipe, and its output, in this order)")
    endif()
    string(LENGTH "${abertura}" comprimento)
    math(EXPR inicio "${inicio} + ${comprimento}")
    string(SUBSTRING "${resto}" ${inicio} -1 resto)
    string(FIND "${resto}" "```\n" fim)
    string(SUBSTRING "${resto}" 0 ${fim} ${bloco})
    string(SUBSTRING "${resto}" ${fim} -1 resto)
  endforeach()
  set(SAIDA "${saida}")
  file(WRITE "${TRABALHO}/${NOME}.cpp" "${codigo}\n")
  set(PROGRAMA "${TRABALHO}/${NOME}${SUFIXO}")

  # The command, as a reader runs it from the root of a checkout with the
  # recipe saved there: the compiler is this build's, with the build's own
  # flags and its warnings as errors after the command's.
  string(STRIP "${comando}" comando)
  if(NOT comando MATCHES "^g\\+\\+ (.+) -o ${NOME} && \\./${NOME}$")
    message(FATAL_ERROR "README.md: recipe ${NOME}'s command must read "
      "'g++ ... ${NOME}.cpp ... -o ${NOME} && ./${NOME}'; it reads\n${comando}")
  endif()
  separate_arguments(palavras UNIX_COMMAND "${CMAKE_MATCH_1}")
  list(FIND palavras "${NOME}.cpp" posicao)
  if(posicao EQUAL -1)
    message(FATAL_ERROR "README.md: recipe ${NOME}'s command does not compile ${NOME}.cpp:\n${comando}")
  endif()
  if(ESTILO STREQUAL "msvc")
    # Visual Studio's drivers take none of g++'s words: the same sources,
    # with the options spelled for them.
    set(FONTES "${TRABALHO}/${NOME}.cpp|lista/lista_de_double.cpp|pilha/pilha_de_int.cpp")
  else()
    set(FONTES)
    set(opcoes)
    foreach(palavra IN LISTS palavras)
      if(palavra STREQUAL "${NOME}.cpp")
        list(APPEND FONTES "${TRABALHO}/${NOME}.cpp")
      elseif(palavra MATCHES "\\.cpp$")
        list(APPEND FONTES "${palavra}")
      else()
        list(APPEND opcoes "${palavra}")
      endif()
    endforeach()
    string(JOIN "|" FONTES ${FONTES})
    string(REPLACE ";" "|" opcoes "${opcoes}")
    set(ARGUMENTOS "${opcoes}|${ARGUMENTOS}")
  endif()
  set(DIRECTORIO "${FONTE}")
  include("${CMAKE_CURRENT_LIST_DIR}/compila_e_corre.cmake")

elseif(MODO STREQUAL "algoritmos")
  string(REGEX MATCH "<!-- algoritmos aceites -->(.*)<!-- fim dos algoritmos aceites -->" lista "${readme}")
  string(REGEX MATCHALL "`std::[a-z_]+`" nomes "${CMAKE_MATCH_1}")
  list(TRANSFORM nomes REPLACE "`std::([a-z_]+)`" "\\1")
  if(NOT nomes)
    message(FATAL_ERROR "README.md lists no algorithms between its two markers")
  endif()
  file(READ "${FONTE}/tests/lista_de_double_algoritmos_test.cpp" teste)
  string(REGEX MATCHALL "std::[a-z_]+[(<]" chamados "${teste}")
  list(TRANSFORM chamados REPLACE "std::([a-z_]+)[(<]" "\\1")
  foreach(nome IN LISTS nomes)
    if(NOT nome IN_LIST chamados)
      message(FATAL_ERROR "README.md lists std::${nome}, which the algorithms test never calls")
    endif()
  endforeach()
  # Every case of the test's table, by its name, is in the README's list.
  string(REGEX MATCHALL "algoritmo\\([ \n]*\"[^\"]+\"" casos "${teste}")
  list(LENGTH casos quantos_casos)
  foreach(caso IN LISTS casos)
    string(REGEX REPLACE "algoritmo\\([ \n]*\"([^\"]+)\"" "\\1" caso "${caso}")
    string(REGEX MATCHALL "[a-z_]+" partes "${caso}")
    foreach(parte IN LISTS partes)
      if(NOT parte IN_LIST nomes)
        message(FATAL_ERROR "the algorithms test runs std::${parte}, which README.md does not list")
      endif()
    endforeach()
  endforeach()
  list(LENGTH nomes quantos)
  message(STATUS "README.md lists ${quantos} algorithms, each run by the test, "
    "and the test's ${quantos_casos} cases run only listed ones")

elseif(MODO STREQUAL "fixado")
  string(REGEX MATCH "FetchContent_Declare\\(lista_e_pilha[^)]*GIT_TAG ([0-9a-f]+)" fixado "${readme}")
  if(NOT fixado)
    message(FATAL_ERROR "README.md's FetchContent example pins no commit (GIT_TAG <hash>)")
  endif()
  set(commit "${CMAKE_MATCH_1}")
  execute_process(COMMAND git -C "${FONTE}" rev-parse --is-inside-work-tree
    RESULT_VARIABLE estado OUTPUT_QUIET ERROR_QUIET)
  if(NOT estado STREQUAL "0")
    message("skipped: ${FONTE} is not a git checkout")
    return()
  endif()
  execute_process(COMMAND git -C "${FONTE}" merge-base --is-ancestor "${commit}" HEAD
    RESULT_VARIABLE estado)
  if(NOT estado STREQUAL "0")
    message(FATAL_ERROR "README.md's FetchContent example pins ${commit}, which is not a commit of this repository's history")
  endif()
  message(STATUS "README.md pins ${commit}, a commit of this history")

elseif(MODO STREQUAL "versao")
  file(READ "${FONTE}/CHANGELOG.md" changelog)
  string(REGEX MATCH "\n## ([0-9]+\\.[0-9]+\\.[0-9]+)" titulo "${changelog}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSAO)
    message(FATAL_ERROR "CHANGELOG.md's newest version is '${CMAKE_MATCH_1}'; the project's is ${VERSAO}")
  endif()

else()
  message(FATAL_ERROR "MODO must be receita, algoritmos, fixado or versao")
endif()
