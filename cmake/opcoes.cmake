# Options applied to every target of the project, one target at a time:
# nothing here reaches a parent project or the targets it defines.

set(LISTA_PILHA_SANITIZACAO "")
if(LISTA_PILHA_SANITIZADORES)
  set(LISTA_PILHA_SANITIZACAO -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(LISTA_PILHA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LISTA_PILHA_FUZZ needs clang++ (libFuzzer)")
  endif()
  set(LISTA_PILHA_SANITIZACAO -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(LISTA_PILHA_LIBCXX AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "LISTA_PILHA_LIBCXX needs clang++")
endif()

# The standard library's flag, compiling and linking, for this project's
# targets and those it builds from other sources (GoogleTest).
function(lista_pilha_biblioteca_padrao alvo)
  if(LISTA_PILHA_LIBCXX)
    target_compile_options(${alvo} PRIVATE -stdlib=libc++)
    target_link_options(${alvo} PRIVATE -stdlib=libc++)
  endif()
endfunction()

function(lista_pilha_opcoes alvo)
  target_compile_features(${alvo} PRIVATE cxx_std_17)
  set_target_properties(${alvo} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${alvo} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(LISTA_PILHA_AVISOS_COMO_ERROS)
    target_compile_options(${alvo} PRIVATE -Werror)
  endif()
  lista_pilha_biblioteca_padrao(${alvo})
  if(LISTA_PILHA_SANITIZACAO)
    target_compile_options(${alvo} PRIVATE ${LISTA_PILHA_SANITIZACAO} -fno-omit-frame-pointer)
    target_link_options(${alvo} PRIVATE ${LISTA_PILHA_SANITIZACAO})
  endif()
  if(LISTA_PILHA_FUZZ)
    # Coverage for libFuzzer in every unit; only the fuzz targets link its main.
    target_compile_options(${alvo} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
