# Runs a program and holds it to one of two outcomes:
#   ESPERADO=silencio  status 0, nothing on standard output or error;
#   ESPERADO=falha     a non-zero status, nothing on standard output, and a
#                      standard error that confere_diagnostico (CONFERE)
#                      accepts as the failed check EXPRESSAO held in FICHEIRO
#                      (its report is kept in TRABALHO).
#
# The program is COMANDO (its words separated by |), or, given FONTE, a copy
# of that source with the line ORIGINAL changed to ALTERADO (an expectation
# "assert(EXPR);", which sets EXPRESSAO), written to TRABALHO/RELATIVO and
# compiled there by COMPILADOR with NDEBUG defined and FLAGS (separated by
# |): a plain compiler call, with none of the build's own settings, spelled
# for the driver (ESTILO gnu or msvc), the program named with SUFIXO and run
# through EMULADOR (its words separated by |) when given.
#
# With CRLF=ON the report's lines must end in CR LF, as Windows programs
# write them.
#
# Usage: cmake -DESPERADO=... [-D...] -P corre_programa.cmake


if(DEFINED FONTE)
  file(READ "${FONTE}" fonte)
  string(FIND "${fonte}" "${ORIGINAL}" posicao)
  if(posicao EQUAL -1)
    message(FATAL_ERROR "${RELATIVO} no longer holds the line\n    ${ORIGINAL}\n"
      "This test changes that expectation of main to ${ALTERADO} and requires "
      "the program to stop there. Put the line back, or give the test another "
      "expectation of main to change in tests/CMakeLists.txt "
      "(lista_pilha_programa_alterado).")
  endif()
  if(NOT ALTERADO MATCHES "^assert\\((.*)\\);$")
    message(FATAL_ERROR "ALTERADO must be an expectation assert(EXPR); got '${ALTERADO}'")
  endif()
  set(EXPRESSAO "${CMAKE_MATCH_1}")

  # Only the first occurrence changes: the one a reader finds first.
  string(LENGTH "${ORIGINAL}" comprimento)
  string(SUBSTRING "${fonte}" 0 ${posicao} antes)
  math(EXPR resto "${posicao} + ${comprimento}")
  string(SUBSTRING "${fonte}" ${resto} -1 depois)
  file(WRITE "${TRABALHO}/${RELATIVO}" "${antes}${ALTERADO}${depois}")

  # Compiled from TRABALHO by its relative name, so that the report names it
  # as the project does; its own headers come from the source tree.
  get_filename_component(pasta_original "${FONTE}" DIRECTORY)
  string(REPLACE "|" ";" FLAGS "${FLAGS}")
  if(ESTILO STREQUAL "msvc")
    set(ARGUMENTOS /nologo /std:c++17 /EHsc /O1 /DNDEBUG ${FLAGS} /I "${pasta_original}")
  else()
    set(ARGUMENTOS -std=c++17 -O1 -DNDEBUG ${FLAGS} -I "${pasta_original}")
  endif()
  set(FONTES "${RELATIVO}")
  set(PROGRAMA "${TRABALHO}/programa_alterado${SUFIXO}")
  set(DIRECTORIO "${TRABALHO}")
  set(SO_COMPILA ON)
  include("${CMAKE_CURRENT_LIST_DIR}/compila_e_corre.cmake")
  string(JOIN "|" COMANDO ${EMULADOR} "${PROGRAMA}")
endif()

string(REPLACE "|" ";" COMANDO "${COMANDO}")
if(ESPERADO STREQUAL "falha")
  # The report goes to a file as the program wrote it: CMake's own capture
  # would drop the CR of CR LF line ends.
  set(relatorio "${TRABALHO}/relatorio.txt")
  execute_process(COMMAND ${COMANDO}
    RESULT_VARIABLE estado
    OUTPUT_VARIABLE saida
    ERROR_FILE "${relatorio}")
  file(READ "${relatorio}" erro)
else()
  execute_process(COMMAND ${COMANDO}
    RESULT_VARIABLE estado
    OUTPUT_VARIABLE saida
    ERROR_VARIABLE erro)
endif()

string(JOIN " " linha ${COMANDO})
if(ESPERADO STREQUAL "silencio")
  if(NOT estado STREQUAL "0" OR NOT saida STREQUAL "" OR NOT erro STREQUAL "")
    message(FATAL_ERROR "${linha}\nexpected status 0 and no output; got status '${estado}'\n"
      "stdout: [${saida}]\nstderr: [${erro}]")
  endif()
elseif(ESPERADO STREQUAL "falha")
  if(CRLF)
    file(READ "${relatorio}" bytes HEX)
    if(NOT bytes MATCHES "^(..)*0d0a")
      message(FATAL_ERROR "${linha}\nexpected a report with CR LF line ends; got\n[${erro}]")
    endif()
  endif()
  string(REPLACE "|" ";" EMULADOR "${EMULADOR}")
  execute_process(COMMAND ${EMULADOR} "${CONFERE}" "${FICHEIRO}" "${EXPRESSAO}"
    INPUT_FILE "${relatorio}"
    RESULT_VARIABLE conferido
    ERROR_VARIABLE porque)
  if(estado STREQUAL "0" OR NOT saida STREQUAL "" OR NOT conferido STREQUAL "0")
    message(FATAL_ERROR "${linha}\nexpected a failed check `${EXPRESSAO}' in ${FICHEIRO}; "
      "got status '${estado}'\n${porque}stdout: [${saida}]\nstderr: [${erro}]")
  endif()
  message(STATUS "stopped as expected:\n${erro}")
else()
  message(FATAL_ERROR "ESPERADO must be silencio or falha")
endif()
