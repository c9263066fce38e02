# Install rules: the two libraries (static, or shared with their soname
# links) with their headers, the two programs
# (when they are built), the debuggers' printers, a
# CMake package (find_package(lista_e_pilha CONFIG)) with imported targets
# lista_e_pilha::lista_de_double and lista_e_pilha::pilha_de_int, and a
# pkg-config file for each library.  Every path is relative to the prefix,
# so the tree can be installed, or moved, anywhere.
include(CMakePackageConfigHelpers)

set(LISTA_PILHA_DIR_CABECALHOS ${CMAKE_INSTALL_INCLUDEDIR}/lista_e_pilha)
set(LISTA_PILHA_DIR_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/lista_e_pilha)
set(LISTA_PILHA_DIR_PKGCONFIG ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS lista_de_double pilha_de_int
  EXPORT lista_e_pilha_alvos
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${LISTA_PILHA_DIR_CABECALHOS})
install(FILES
  lista/lista_de_double.hpp lista/lista_de_double_impl.hpp
  pilha/pilha_de_int.hpp pilha/pilha_de_int_impl.hpp
  DESTINATION ${LISTA_PILHA_DIR_CABECALHOS})
# vista(lista), for C++20's std::ranges, beside the list's header.
install(FILES vistas/lista_de_double_vista.hpp DESTINATION ${LISTA_PILHA_DIR_CABECALHOS})
# The printers, for gdb's "source" and lldb's "command script import", and
# Visual Studio's natvis file.
set(LISTA_PILHA_DIR_DEPURACAO ${CMAKE_INSTALL_DATADIR}/lista_e_pilha)
install(FILES ${LISTA_PILHA_PASTA_DEPURADORES}/lista_e_pilha_gdb.py
  ${LISTA_PILHA_PASTA_DEPURADORES}/lista_e_pilha_lldb.py ${LISTA_PILHA_NATVIS}
  DESTINATION ${LISTA_PILHA_DIR_DEPURACAO})
install(FILES ${LISTA_PILHA_FICHEIROS_DO_PACOTE} DESTINATION ${LISTA_PILHA_DIR_DEPURACAO}/lista_e_pilha)

if(LISTA_PILHA_PROGRAMAS)
  install(TARGETS teste_lista_de_double teste_pilha_de_int
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The commands that explain a failed check and film a program's main; they
# find the package in ../share/lista_e_pilha, the second the first beside it.
install(PROGRAMS ${LISTA_PILHA_PASTA_DEPURADORES}/lista_e_pilha_explica
  ${LISTA_PILHA_PASTA_DEPURADORES}/lista_e_pilha_filma DESTINATION ${CMAKE_INSTALL_BINDIR})

install(EXPORT lista_e_pilha_alvos
  NAMESPACE lista_e_pilha::
  FILE lista_e_pilhaTargets.cmake
  DESTINATION ${LISTA_PILHA_DIR_CMAKE})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/lista_e_pilhaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/lista_e_pilhaConfig.cmake
  INSTALL_DESTINATION ${LISTA_PILHA_DIR_CMAKE})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/lista_e_pilhaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/lista_e_pilhaConfig.cmake
  ${PROJECT_BINARY_DIR}/lista_e_pilhaConfigVersion.cmake
  DESTINATION ${LISTA_PILHA_DIR_CMAKE})

# pkg-config finds the prefix from where the .pc file lies (${pcfiledir}):
# one ".." for each component of the pkgconfig directory.  Absolute
# directories stay as they are.
set(LISTA_PILHA_PREFIXO_PC "\${pcfiledir}")
string(REPLACE "/" ";" componentes "${LISTA_PILHA_DIR_PKGCONFIG}")
foreach(componente IN LISTS componentes)
  string(APPEND LISTA_PILHA_PREFIXO_PC "/..")
endforeach()
function(lista_pilha_caminho_pc variavel caminho)
  if(IS_ABSOLUTE "${caminho}")
    set(${variavel} "${caminho}" PARENT_SCOPE)
  else()
    set(${variavel} "\${prefix}/${caminho}" PARENT_SCOPE)
  endif()
endfunction()
lista_pilha_caminho_pc(LISTA_PILHA_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
lista_pilha_caminho_pc(LISTA_PILHA_PC_INCLUDEDIR ${LISTA_PILHA_DIR_CABECALHOS})
if(IS_ABSOLUTE "${LISTA_PILHA_DIR_PKGCONFIG}")
  set(LISTA_PILHA_PREFIXO_PC "${CMAKE_INSTALL_PREFIX}")
endif()
# The link of a pkg-config consumer takes the objects the libraries' own
# consumers take by a symbol too.
foreach(biblioteca lista_de_double pilha_de_int)
  set(LISTA_PILHA_BIBLIOTECA ${biblioteca})
  get_property(simbolos GLOBAL PROPERTY LISTA_PILHA_SIMBOLOS_LIGADOS_${biblioteca})
  set(LISTA_PILHA_PC_LIGACAO "")
  foreach(simbolo IN LISTS simbolos)
    if(APPLE)
      string(APPEND LISTA_PILHA_PC_LIGACAO " -Wl,-u,_${simbolo}")
    else()
      string(APPEND LISTA_PILHA_PC_LIGACAO " -Wl,--undefined=${simbolo}")
    endif()
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/biblioteca.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/${biblioteca}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${biblioteca}.pc
    DESTINATION ${LISTA_PILHA_DIR_PKGCONFIG})
endforeach()
