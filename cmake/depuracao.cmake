# The debugger's printers come with the libraries.  Built by GCC or Clang
# for ELF (Linux) or PE (MinGW-w64), each library carries the gdb script in
# a .debug_gdb_scripts section, so gdb loads it by itself from every program
# that links one of them (once the program is in gdb's auto-load safe path).  The section is in an object of
# its own, which a program would not otherwise take from the archive: each
# library asks its consumers' link to take it, by the symbol it defines.

set(LISTA_PILHA_SIMBOLO_GDB lista_e_pilha_gdb_scripts)
set(LISTA_PILHA_SCRIPT_GDB ${PROJECT_SOURCE_DIR}/debug/lista_e_pilha_gdb.py)
set(LISTA_PILHA_SCRIPT_LLDB ${PROJECT_SOURCE_DIR}/debug/lista_e_pilha_lldb.py)
# What both scripts share, which each imports from beside itself.
set(LISTA_PILHA_SCRIPT_COMUM ${PROJECT_SOURCE_DIR}/debug/lista_e_pilha_comum.py)
# Visual Studio's view of the same classes.
set(LISTA_PILHA_NATVIS ${PROJECT_SOURCE_DIR}/debug/lista_e_pilha.natvis)

if((CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR MINGW) AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(LISTA_PILHA_GDB_EMBUTIDO ON)
else()
  set(LISTA_PILHA_GDB_EMBUTIDO OFF)
endif()

if(LISTA_PILHA_GDB_EMBUTIDO)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${LISTA_PILHA_SCRIPT_GDB} ${LISTA_PILHA_SCRIPT_COMUM})
  # One script: the common module's text in place of its import.
  file(READ ${LISTA_PILHA_SCRIPT_GDB} script)
  file(READ ${LISTA_PILHA_SCRIPT_COMUM} comum)
  string(FIND "${script}" "# >>> lista_e_pilha_comum" inicio)
  string(FIND "${script}" "# <<< lista_e_pilha_comum\n" fim)
  if(inicio EQUAL -1 OR fim EQUAL -1)
    message(FATAL_ERROR "debug/lista_e_pilha_gdb.py has lost the marks around its import of lista_e_pilha_comum")
  endif()
  string(SUBSTRING "${script}" 0 ${inicio} antes)
  math(EXPR fim "${fim} + 26")
  string(SUBSTRING "${script}" ${fim} -1 depois)
  set(script "${antes}${comum}${depois}")
  # The linker pads the section to the array's alignment (32 bytes for a
  # large array on x86-64), and a PE program keeps that padding in the
  # section: gdb would read its null bytes as an entry, and warn "Invalid
  # entry in .debug_gdb_scripts section".  Trailing line ends make the
  # entry (kind byte, name line, script, null) a multiple of 64 bytes long.
  string(LENGTH "gdb.inlined-script.lista_e_pilha\n${script}" comprimento)
  math(EXPR falta "(64 - (${comprimento} + 2) % 64) % 64")
  string(REPEAT "\n" ${falta} enchimento)
  string(APPEND script "${enchimento}")
  # As a C string literal, a line of the script per line of source.
  string(REPLACE "\\" "\\\\" script "${script}")
  string(REPLACE "\"" "\\\"" script "${script}")
  string(REPLACE "\n" "\\n\"\n    \"" script "${script}")
  set(fonte ${PROJECT_BINARY_DIR}/lista_e_pilha_gdb_scripts.cpp)
  file(CONFIGURE OUTPUT ${fonte} CONTENT [[
// Generated from debug/lista_e_pilha_gdb.py by the build: gdb's printers
// for ListaDeDouble, its iterators and PilhaDeInt, as an inline Python
// script of the .debug_gdb_scripts section (kind 4, its name on the first
// line, ended by a null character).
extern "C" {
extern char const @LISTA_PILHA_SIMBOLO_GDB@[];
__attribute__((section(".debug_gdb_scripts"), used)) char const
    @LISTA_PILHA_SIMBOLO_GDB@[] =
    "\x04" "gdb.inlined-script.lista_e_pilha\n"
    "@script@";
}
]] @ONLY)
  add_library(lista_e_pilha_gdb OBJECT ${fonte})
  set_target_properties(lista_e_pilha_gdb PROPERTIES POSITION_INDEPENDENT_CODE ON)
  lista_pilha_opcoes(lista_e_pilha_gdb)
endif()

# Puts the script's object into a library, and its symbol into the link of
# whatever links that library, in this build and from the install; or into
# a program, directly.
function(lista_pilha_com_script_gdb alvo)
  if(LISTA_PILHA_GDB_EMBUTIDO)
    target_sources(${alvo} PRIVATE $<TARGET_OBJECTS:lista_e_pilha_gdb>)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo STREQUAL "STATIC_LIBRARY")
      target_link_options(${alvo} INTERFACE "LINKER:--undefined=${LISTA_PILHA_SIMBOLO_GDB}")
    endif()
  endif()
endfunction()
