# Options applied to every target of the project, one target at a time:
# nothing here reaches a parent project or the targets it defines.  Each is
# spelled for the driver that receives it: GCC-style (g++, clang++, MinGW's
# g++) or MSVC-style (cl, clang-cl, for which CMake sets MSVC).

set(LISTA_PILHA_SANITIZACAO "")
if(LISTA_PILHA_SANITIZADORES)
  if(MSVC)
    # The only sanitizer of Visual Studio's drivers.
    set(LISTA_PILHA_SANITIZACAO /fsanitize=address)
  else()
    set(LISTA_PILHA_SANITIZACAO -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endif()
if(LISTA_PILHA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR MSVC)
    message(FATAL_ERROR "LISTA_PILHA_FUZZ needs clang++ (libFuzzer)")
  endif()
  set(LISTA_PILHA_SANITIZACAO -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(LISTA_PILHA_LIBCXX AND (NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR MSVC))
  message(FATAL_ERROR "LISTA_PILHA_LIBCXX needs clang++")
endif()

# The options every unit and every link of the build takes, since they
# change what the objects are: the standard library (libc++), the
# sanitizers, and MinGW's static runtime (so that the programs run, under
# wine or on Windows, without its DLLs beside them).  Known here once: the
# targets take them through lista_pilha_opcoes, the nested builds of the
# tests through the tests' configuration.
set(LISTA_PILHA_OPCOES_DE_COMPILACAO ${LISTA_PILHA_SANITIZACAO})
set(LISTA_PILHA_OPCOES_DE_LIGACAO)
if(LISTA_PILHA_LIBCXX)
  list(APPEND LISTA_PILHA_OPCOES_DE_COMPILACAO -stdlib=libc++)
  list(APPEND LISTA_PILHA_OPCOES_DE_LIGACAO -stdlib=libc++)
endif()
if(LISTA_PILHA_SANITIZACAO AND NOT MSVC)
  list(APPEND LISTA_PILHA_OPCOES_DE_COMPILACAO -fno-omit-frame-pointer)
  list(APPEND LISTA_PILHA_OPCOES_DE_LIGACAO ${LISTA_PILHA_SANITIZACAO})
endif()
if(MINGW)
  list(APPEND LISTA_PILHA_OPCOES_DE_LIGACAO -static)
endif()

# Those options alone, for the targets built from other sources (GoogleTest).
function(lista_pilha_biblioteca_padrao alvo)
  target_compile_options(${alvo} PRIVATE ${LISTA_PILHA_OPCOES_DE_COMPILACAO})
  target_link_options(${alvo} PRIVATE ${LISTA_PILHA_OPCOES_DE_LIGACAO})
endfunction()

function(lista_pilha_opcoes alvo)
  target_compile_features(${alvo} PRIVATE cxx_std_17)
  set_target_properties(${alvo} PROPERTIES CXX_EXTENSIONS OFF)
  if(MSVC)
    target_compile_options(${alvo} PRIVATE /W4)
  else()
    target_compile_options(${alvo} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  endif()
  lista_pilha_biblioteca_padrao(${alvo})
  if(LISTA_PILHA_FUZZ)
    # Coverage for libFuzzer in every unit; only the fuzz targets link its main.
    target_compile_options(${alvo} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A header forced into every unit of a target: -include, or /FI.
function(lista_pilha_inclusao_forcada alvo cabecalho)
  if(MSVC)
    target_compile_options(${alvo} PUBLIC /FI${cabecalho})
  else()
    target_compile_options(${alvo} PUBLIC -include ${cabecalho})
  endif()
endfunction()

# Leaves NDEBUG undefined in a target, whatever the build type defines.
function(lista_pilha_sem_ndebug alvo)
  if(MSVC)
    target_compile_options(${alvo} PRIVATE /UNDEBUG)
  else()
    target_compile_options(${alvo} PRIVATE -UNDEBUG)
  endif()
endfunction()

# A symbol of a library's that the link of whatever links the library must
# take, in this build and from the install (and in the pkg-config files'
# link, LISTA_PILHA_SIMBOLOS_LIGADOS), so that its object, which nothing
# else asks for, is in the program.
function(lista_pilha_simbolo_ligado biblioteca simbolo)
  if(APPLE)
    set(opcao "LINKER:-u,_${simbolo}")
  else()
    set(opcao "LINKER:--undefined=${simbolo}")
  endif()
  target_link_options(${biblioteca} INTERFACE "${opcao}")
  set_property(GLOBAL APPEND PROPERTY LISTA_PILHA_SIMBOLOS_LIGADOS_${biblioteca} ${simbolo})
endfunction()
