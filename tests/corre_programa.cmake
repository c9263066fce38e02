# Runs COMANDO (its words separated by |) and holds it to one of two outcomes:
#   ESPERADO=silencio  status 0, nothing on standard output or error;
#   ESPERADO=falha     a non-zero status, nothing on standard output, and
#                      standard error matching the regular expression PADRAO.
# Usage: cmake -DESPERADO=... [-DPADRAO=...] -DCOMANDO=... -P corre_programa.cmake
string(REPLACE "|" ";" COMANDO "${COMANDO}")
execute_process(COMMAND ${COMANDO}
  RESULT_VARIABLE estado
  OUTPUT_VARIABLE saida
  ERROR_VARIABLE erro)

string(JOIN " " linha ${COMANDO})
if(ESPERADO STREQUAL "silencio")
  if(NOT estado STREQUAL "0" OR NOT saida STREQUAL "" OR NOT erro STREQUAL "")
    message(FATAL_ERROR "${linha}\nexpected status 0 and no output; got status '${estado}'\n"
      "stdout: [${saida}]\nstderr: [${erro}]")
  endif()
elseif(ESPERADO STREQUAL "falha")
  if(estado STREQUAL "0" OR NOT saida STREQUAL "" OR NOT erro MATCHES "${PADRAO}")
    message(FATAL_ERROR "${linha}\nexpected a failed check matching '${PADRAO}'; got status '${estado}'\n"
      "stdout: [${saida}]\nstderr: [${erro}]")
  endif()
else()
  message(FATAL_ERROR "ESPERADO must be silencio or falha")
endif()
