# Compiles one program by a plain compiler call and runs it, which must
# return 0; or, given RECUSA, holds the compile to failing with an error that
# matches that regular expression.
#
# Variables: COMPILADOR, ARGUMENTOS (the compile's words before the sources,
# separated by |), FONTES (separated by |), PROGRAMA (the program to write),
# ESTILO (optional: msvc for cl's spelling of the output, /Fe),
# EMULADOR (optional: runs the program, its words separated by |), RECUSA
# (optional), SO_COMPILA (optional: compile only, nothing to run), SAIDA
# (optional: the standard output the program must write, line ends aside),
# DIRECTORIO (optional: where the compiler runs, for sources named relative
# to it).
#
# Usage: cmake -D... -P compila_e_corre.cmake, or include() it from another
# script with those variables set.

string(REPLACE "|" ";" ARGUMENTOS "${ARGUMENTOS}")
string(REPLACE "|" ";" FONTES "${FONTES}")
string(REPLACE "|" ";" EMULADOR "${EMULADOR}")
get_filename_component(pasta "${PROGRAMA}" DIRECTORY)
file(MAKE_DIRECTORY "${pasta}")

if(ESTILO STREQUAL "msvc")
  set(compilacao "${COMPILADOR}" ${ARGUMENTOS} ${FONTES} "/Fe:${PROGRAMA}")
else()
  set(compilacao "${COMPILADOR}" ${ARGUMENTOS} ${FONTES} -o "${PROGRAMA}")
endif()
string(JOIN " " linha ${compilacao})
if(NOT DIRECTORIO)
  set(DIRECTORIO "${pasta}")
endif()
execute_process(COMMAND ${compilacao} WORKING_DIRECTORY "${DIRECTORIO}"
  RESULT_VARIABLE estado OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
if(DEFINED RECUSA)
  if(estado STREQUAL "0" OR NOT "${saida}${erro}" MATCHES "${RECUSA}")
    message(FATAL_ERROR "${linha}\nexpected the compile to fail with '${RECUSA}'; "
      "got status '${estado}'\n${saida}${erro}")
  endif()
  message(STATUS "${linha}: refused, as expected")
  return()
endif()
if(NOT estado STREQUAL "0" OR NOT erro STREQUAL "")
  message(FATAL_ERROR "${linha}\nexpected a clean compile; got status '${estado}'\n${saida}${erro}")
endif()
message(STATUS "${linha}: clean")
if(SO_COMPILA)
  return()
endif()

execute_process(COMMAND ${EMULADOR} "${PROGRAMA}"
  RESULT_VARIABLE estado OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
if(NOT estado STREQUAL "0")
  message(FATAL_ERROR "${PROGRAMA}: expected status 0; got '${estado}'\n${saida}${erro}")
endif()
# Windows programs end their lines with CR LF.
string(REPLACE "\r\n" "\n" saida "${saida}")
if(DEFINED SAIDA AND NOT saida STREQUAL SAIDA)
  message(FATAL_ERROR "${PROGRAMA}: expected the output\n[${SAIDA}]\ngot\n[${saida}]")
endif()
