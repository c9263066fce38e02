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

# The standard library's flag, compiling and linking, for this project's
# targets and those it builds from other sources (GoogleTest).  MinGW's
# programs link its runtime statically, so that they run, under wine or on
# Windows, without its DLLs beside them.
function(lista_pilha_biblioteca_padrao alvo)
  if(LISTA_PILHA_LIBCXX)
    target_compile_options(${alvo} PRIVATE -stdlib=libc++)
    target_link_options(${alvo} PRIVATE -stdlib=libc++)
  endif()
  if(MINGW)
    target_link_options(${alvo} PRIVATE -static)
  endif()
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
  if(LISTA_PILHA_SANITIZACAO)
    target_compile_options(${alvo} PRIVATE ${LISTA_PILHA_SANITIZACAO})
    if(NOT MSVC)
      target_compile_options(${alvo} PRIVATE -fno-omit-frame-pointer)
      target_link_options(${alvo} PRIVATE ${LISTA_PILHA_SANITIZACAO})
    endif()
  endif()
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
