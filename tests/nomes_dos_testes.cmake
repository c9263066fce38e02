# Every test of the build in CONSTRUCAO is named in at most 120 characters,
# with no dump of a parameter (GoogleTest's "# GetParam() = ..."), so that
# ctest's lines stay readable.
#
# Usage: cmake -DCONSTRUCAO=... -DCTEST=... -P nomes_dos_testes.cmake

execute_process(COMMAND "${CTEST}" --test-dir "${CONSTRUCAO}" -N
  RESULT_VARIABLE estado OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
if(NOT estado STREQUAL "0")
  message(FATAL_ERROR "ctest -N failed:\n${saida}${erro}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" linhas "${saida}")
set(longos)
foreach(linha IN LISTS linhas)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" nome "${linha}")
  string(LENGTH "${nome}" comprimento)
  if(comprimento GREATER 120 OR nome MATCHES "GetParam|TypeParam")
    list(APPEND longos "${nome}")
  endif()
endforeach()
list(LENGTH linhas quantos)
if(longos)
  list(JOIN longos "\n  " longos)
  message(FATAL_ERROR "test names over 120 characters, or with a parameter's dump:\n  ${longos}")
endif()
message(STATUS "${quantos} tests, each named in at most 120 characters")
