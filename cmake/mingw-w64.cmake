# Cross-building for 64-bit Windows with MinGW-w64's g++ (posix thread
# model), the programs run under wine: Debian's g++-mingw-w64-x86-64 and
# wine64.  Used by the mingw preset, and by the nested builds of its tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LISTA_PILHA_TRIPLO x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${LISTA_PILHA_TRIPLO}-g++-posix REQUIRED)
# GoogleTest's project enables C too.
find_program(CMAKE_C_COMPILER NAMES ${LISTA_PILHA_TRIPLO}-gcc-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${LISTA_PILHA_TRIPLO}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${LISTA_PILHA_TRIPLO})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages also where CMAKE_PREFIX_PATH says, such as an install of this
# project's own Windows build.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Every test program, gtest's discovery included, runs through wine, quietly
# (see wine.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
