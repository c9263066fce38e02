# The example project of tests/exemplo built as an outside project would
# build it, in Release (so with NDEBUG), one way per MODO:
#   instala           cmake --install of this build, then the installed tree
#                     moved elsewhere: what the other two use must not depend
#                     on where it was installed;
#   add_subdirectory  this source tree inside the example, which must stay
#                     light: the two libraries only, no programs, no tests,
#                     no benchmarks, no test tools looked for, nothing to
#                     install; and with LISTA_PILHA_PROGRAMAS and
#                     LISTA_PILHA_INSTALAR on, the programs built where the
#                     parent puts them and installed with the libraries;
#   FetchContent      this repository's last commit, fetched by git (the
#                     working tree's changes are not in it); skipped where
#                     the source tree is not a git checkout;
#   find_package      the installed package, through CMAKE_PREFIX_PATH;
#   pkg-config        the installed .pc files and a plain compiler call.
# Each built example must show its own assert off and still stop at the
# list's check of an empty front.
#
# Variables: MODO, FONTE (this source tree), CONSTRUCAO (this build),
# TRABALHO (a directory of its own), COMPILADOR, FLAGS (the build's
# standard library and sanitizer flags, separated by |), GERADOR, CONFERE
# (confere_diagnostico), PKG_CONFIG (for MODO pkg-config), SUFIXO (the
# programs' file name suffix, .exe on Windows), EMULADOR (what runs the
# programs when they are built for another system, its words separated by
# |; empty otherwise), TOOLCHAIN (the build's toolchain file, for the
# nested builds), CRLF (ON where reports end their lines with CR LF).

set(exemplo_fonte "${FONTE}/tests/exemplo")
set(prefixo "${TRABALHO}/../instalado")
string(REPLACE "|" ";" FLAGS "${FLAGS}")
string(JOIN " " flags_cmake ${FLAGS})
string(REPLACE "|" ";" EMULADOR "${EMULADOR}")

function(corre)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()


# Configures and builds the example in TRABALHO/construcao with the given
# cache settings.
function(constroi_exemplo)
  set(cadeia)
  if(TOOLCHAIN)
    set(cadeia "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
  endif()
  corre(${CMAKE_COMMAND} -S "${exemplo_fonte}" -B "${TRABALHO}/construcao"
    -G "${GERADOR}" -DCMAKE_BUILD_TYPE=Release ${cadeia}
    "-DCMAKE_CXX_COMPILER=${COMPILADOR}"
    "-DCMAKE_CXX_FLAGS=${flags_cmake}" "-DCMAKE_EXE_LINKER_FLAGS=${flags_cmake}"
    ${ARGN})
  corre(${CMAKE_COMMAND} --build "${TRABALHO}/construcao")
endfunction()

# The two runs every built example must pass; programa is named without
# its suffix.
function(confere_exemplo programa)
  string(APPEND programa "${SUFIXO}")
  execute_process(COMMAND ${EMULADOR} "${programa}"
    RESULT_VARIABLE estado OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
  if(NOT estado STREQUAL "0" OR NOT saida MATCHES "own asserts: off\n")
    message(FATAL_ERROR "${programa}: expected status 0 and 'own asserts: off' (NDEBUG); "
      "got status '${estado}'\nstdout: [${saida}]\nstderr: [${erro}]")
  endif()
  message(STATUS "${programa}:\n${saida}")

  # The broken precondition, held to its report as the program tests are.
  string(JOIN "|" comando ${EMULADOR} "${programa}" --quebra-contrato)
  string(JOIN "|" emulador ${EMULADOR})
  corre(${CMAKE_COMMAND} -DESPERADO=falha "-DCOMANDO=${comando}"
    "-DEMULADOR=${emulador}" -DCRLF=${CRLF}
    "-DCONFERE=${CONFERE}" -DFICHEIRO=lista_de_double_impl.hpp
    "-DEXPRESSAO=not estaVazia()" "-DTRABALHO=${TRABALHO}"
    -P "${CMAKE_CURRENT_LIST_DIR}/corre_programa.cmake")
endfunction()

file(REMOVE_RECURSE "${TRABALHO}")
file(MAKE_DIRECTORY "${TRABALHO}")

if(MODO STREQUAL "instala")
  set(provisorio "${TRABALHO}/provisorio")
  corre(${CMAKE_COMMAND} --install "${CONSTRUCAO}" --prefix "${provisorio}")
  file(REMOVE_RECURSE "${prefixo}")
  file(RENAME "${provisorio}" "${prefixo}")
  foreach(esperado
      include/lista_e_pilha/lista_de_double.hpp
      include/lista_e_pilha/lista_de_double_impl.hpp
      include/lista_e_pilha/pilha_de_int.hpp
      include/lista_e_pilha/pilha_de_int_impl.hpp
      bin/teste_lista_de_double${SUFIXO} bin/teste_pilha_de_int${SUFIXO})
    if(NOT EXISTS "${prefixo}/${esperado}")
      message(FATAL_ERROR "the install has no ${esperado}")
    endif()
  endforeach()
  # The installed programs are the self-tests: silent, status 0.
  foreach(programa teste_lista_de_double teste_pilha_de_int)
    corre(${EMULADOR} "${prefixo}/bin/${programa}${SUFIXO}")
  endforeach()

elseif(MODO STREQUAL "add_subdirectory")
  constroi_exemplo("-DLISTA_E_PILHA_FONTE=${FONTE}")
  set(construcao "${TRABALHO}/construcao")
  file(READ "${construcao}/CMakeCache.txt" cache)
  foreach(alheio GTest_DIR GTEST_INCLUDE_DIR benchmark_DIR LISTA_PILHA_VALGRIND
      LISTA_PILHA_FUZZ_SEGUNDOS LISTA_PILHA_FONTES_GOOGLETEST)
    if(cache MATCHES "(^|\n)${alheio}:")
      message(FATAL_ERROR "as a subproject it looked for or set ${alheio}")
    endif()
  endforeach()
  file(GLOB_RECURSE alvos_de_teste "${construcao}/*_test${SUFIXO}" "${construcao}/*_bench${SUFIXO}"
    "${construcao}/*_reproduz${SUFIXO}" "${construcao}/*confere_diagnostico${SUFIXO}"
    "${construcao}/*teste_lista_de_double${SUFIXO}" "${construcao}/*teste_pilha_de_int${SUFIXO}")
  if(alvos_de_teste)
    message(FATAL_ERROR "as a subproject it built programs or test targets: ${alvos_de_teste}")
  endif()
  if(EXISTS "${construcao}/bin" OR NOT EXISTS "${construcao}/exemplo${SUFIXO}")
    message(FATAL_ERROR "as a subproject it moved the parent's programs to bin/")
  endif()
  corre(${CMAKE_COMMAND} --install "${construcao}" --prefix "${TRABALHO}/nada")
  if(EXISTS "${TRABALHO}/nada")
    file(GLOB_RECURSE instalados "${TRABALHO}/nada/*")
    message(FATAL_ERROR "as a subproject it installed: ${instalados}")
  endif()
  confere_exemplo("${construcao}/exemplo")

  # Asked for, the programs are built beside the parent's and installed
  # with the libraries.
  corre(${CMAKE_COMMAND} -DLISTA_PILHA_PROGRAMAS=ON -DLISTA_PILHA_INSTALAR=ON "${construcao}")
  corre(${CMAKE_COMMAND} --build "${construcao}")
  corre(${CMAKE_COMMAND} --install "${construcao}" --prefix "${TRABALHO}/tudo")
  foreach(programa teste_lista_de_double teste_pilha_de_int)
    if(NOT EXISTS "${construcao}/lista_e_pilha/${programa}${SUFIXO}")
      message(FATAL_ERROR "with LISTA_PILHA_PROGRAMAS=ON it did not build ${programa}")
    endif()
    corre(${EMULADOR} "${TRABALHO}/tudo/bin/${programa}${SUFIXO}")
  endforeach()
  if(NOT EXISTS "${TRABALHO}/tudo/include/lista_e_pilha/lista_de_double.hpp")
    message(FATAL_ERROR "with LISTA_PILHA_INSTALAR=ON it did not install the headers")
  endif()

elseif(MODO STREQUAL "FetchContent")
  execute_process(COMMAND git -C "${FONTE}" rev-parse --verify HEAD
    RESULT_VARIABLE estado OUTPUT_VARIABLE revisao ERROR_QUIET
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT estado STREQUAL "0")
    message("skipped: ${FONTE} is not a git checkout with a commit")
    return()
  endif()
  constroi_exemplo("-DLISTA_E_PILHA_GIT=${FONTE}" "-DLISTA_E_PILHA_GIT_TAG=${revisao}")
  confere_exemplo("${TRABALHO}/construcao/exemplo")

elseif(MODO STREQUAL "find_package")
  constroi_exemplo("-DCMAKE_PREFIX_PATH=${prefixo}")
  confere_exemplo("${TRABALHO}/construcao/exemplo")

elseif(MODO STREQUAL "pkg-config")
  file(GLOB_RECURSE pcs "${prefixo}/*/lista_de_double.pc")
  if(NOT pcs)
    message(FATAL_ERROR "the install has no lista_de_double.pc")
  endif()
  list(GET pcs 0 pc)
  get_filename_component(pasta_pc "${pc}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} "${pasta_pc}")
  foreach(parte cflags libs)
    execute_process(COMMAND "${PKG_CONFIG}" --${parte} lista_de_double pilha_de_int
      OUTPUT_VARIABLE ${parte} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(${parte} UNIX_COMMAND "${${parte}}")
  endforeach()
  set(compilacao "${COMPILADOR}" -std=c++17 -O2 -DNDEBUG ${FLAGS} ${cflags}
    "${exemplo_fonte}/exemplo.cpp" ${libs} -o "${TRABALHO}/exemplo${SUFIXO}")
  string(JOIN " " linha ${compilacao})
  message(STATUS "${linha}")
  corre(${compilacao})
  confere_exemplo("${TRABALHO}/exemplo")

else()
  message(FATAL_ERROR "MODO must be instala, add_subdirectory, FetchContent, find_package or pkg-config")
endif()
