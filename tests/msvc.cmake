# The project configured for Windows with clang-cl, a driver of Visual
# Studio's kind (CMake sets MSVC for it), as far as this machine can go:
# configure and generate, then read every command the build would run
# (`ninja -t commands`).  No GCC-style option may stand in them, and the
# options the project sets must be there in MSVC's spelling.  The compiles
# themselves cannot run here: there are no Windows SDK headers.
#
# Variables: FONTE (the source tree), TRABALHO, CLANG_CL, LLVM_LIB, LLVM_RC,
# LLVM_MT, LLD_LINK.

cmake_minimum_required(VERSION 3.25)

# Configures into TRABALHO/nome with the given settings; the commands are
# in comandos.
function(configura nome)
  set(construcao "${TRABALHO}/${nome}")
  file(REMOVE_RECURSE "${construcao}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${FONTE}" -B "${construcao}" -G Ninja
      -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_BUILD_TYPE=Release
      "-DCMAKE_CXX_COMPILER=${CLANG_CL}" "-DCMAKE_C_COMPILER=${CLANG_CL}"
      -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
      "-DCMAKE_AR=${LLVM_LIB}" "-DCMAKE_RC_COMPILER=${LLVM_RC}"
      "-DCMAKE_MT=${LLVM_MT}" "-DCMAKE_LINKER=${LLD_LINK}"
      -DLISTA_PILHA_AVISOS_COMO_ERROS=ON -DLISTA_PILHA_BENCH=OFF ${ARGN}
    RESULT_VARIABLE estado OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
  if(NOT estado STREQUAL "0")
    message(FATAL_ERROR "configuring for clang-cl (${nome}) failed:\n${saida}${erro}")
  endif()
  execute_process(COMMAND ninja -C "${construcao}" -t commands
    OUTPUT_VARIABLE saida COMMAND_ERROR_IS_FATAL ANY)
  set(comandos "${saida}" PARENT_SCOPE)
endfunction()

# Not one of these, GCC's spelling, in any command.
set(proibidas
  " -W[a-z]" " -Werror" " -f[a-z]" " -std=" " -include " " -stdlib"
  " -static" " -l[a-z]" " -Wl," " -pthread" " -g( |$)" " -O[0-3sg]( |$)")
function(sem_opcoes_gcc nome)
  foreach(proibida IN LISTS proibidas)
    string(REGEX MATCH "[^\n]*${proibida}[^\n]*" linha "${comandos}")
    if(linha)
      message(FATAL_ERROR "${nome}: a GCC-style option (${proibida}) in a command for clang-cl:\n${linha}")
    endif()
  endforeach()
endfunction()

# Each of these, MSVC's spelling, in the compile of the given object.
function(com_opcoes nome objeto)
  string(REGEX MATCH "[^\n]*/Fo[^ ]*${objeto}[^\n]*" linha "${comandos}")
  if(NOT linha)
    message(FATAL_ERROR "${nome}: no compile of ${objeto}")
  endif()
  foreach(opcao IN LISTS ARGN)
    string(FIND "${linha}" " ${opcao}" posicao)
    if(posicao EQUAL -1)
      message(FATAL_ERROR "${nome}: expected ${opcao} in\n${linha}")
    endif()
  endforeach()
  message(STATUS "${nome}: ${linha}")
endfunction()

configura(avisos)
sem_opcoes_gcc(avisos)
com_opcoes(avisos lista_de_double.dir/lista/lista_de_double.cpp.obj /W4 /WX)
com_opcoes(avisos pilha_de_int_test.dir/pilha_de_int_test.cpp.obj /W4 /WX)
com_opcoes(avisos lista_de_double_contada.dir/__/__/lista/lista_de_double.cpp.obj
  /W4 /FI${FONTE}/tests/apoio/contagem_de_invariantes.hpp)
com_opcoes(avisos incluidor_sem_ndebug_test.dir/incluidor_test.cpp.obj /UNDEBUG)

configura(sanitizadores -DLISTA_PILHA_SANITIZADORES=ON)
sem_opcoes_gcc(sanitizadores)
com_opcoes(sanitizadores lista_de_double.dir/lista/lista_de_double.cpp.obj /W4 /fsanitize=address)

# Every program that links the libraries carries Visual Studio's view of
# the classes in its PDB: /NATVIS on its link line.
foreach(programa teste_lista_de_double.exe teste_pilha_de_int.exe lista_de_double_test.exe
    pilha_de_int_test.exe incluidor_com_ndebug_test.exe)
  string(REGEX MATCH "[^\n]*/out:bin[/\\]${programa}[^\n]*" linha "${comandos}")
  if(NOT linha)
    message(FATAL_ERROR "natvis: no link of ${programa}")
  endif()
  string(FIND "${linha}" "/NATVIS:${FONTE}/debug/lista_e_pilha.natvis" posicao)
  if(posicao EQUAL -1)
    message(FATAL_ERROR "natvis: no /NATVIS:${FONTE}/debug/lista_e_pilha.natvis in the link of ${programa}:\n${linha}")
  endif()
endforeach()
message(STATUS "natvis: on the link line of every program")
