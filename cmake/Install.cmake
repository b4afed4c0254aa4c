# Installs the package: the container's headers, the person record and the
# GEDCOM reader (where they are built) as its components, a CMake package
# config for find_package(CsalFa [COMPONENTS szemely gedcom genealogia]), and a
# pkg-config file for each.
include(CMakePackageConfigHelpers)

set(CSALFA_KOMPONENSEK csalfa szemely)
if(TARGET gedcom)
  list(APPEND CSALFA_KOMPONENSEK gedcom)
endif()
if(TARGET genealogia)
  list(APPEND CSALFA_KOMPONENSEK genealogia)
endif()
install(TARGETS ${CSALFA_KOMPONENSEK} EXPORT CsalFaTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/csalfa/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/csalfa FILES_MATCHING PATTERN "*.h")
install(DIRECTORY include/szemely/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/szemely FILES_MATCHING PATTERN "*.h")
if(TARGET gedcom)
  install(DIRECTORY include/gedcom/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gedcom FILES_MATCHING PATTERN "*.h")
endif()
if(TARGET genealogia)
  install(DIRECTORY include/genealogia/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/genealogia FILES_MATCHING PATTERN "*.h")
endif()

# pkg-config: csalfa (the header-only container), csalfa-szemely, csalfa-gedcom,
# csalfa-genealogia;
# relocatable, their prefix found from where the file lies, as the package
# may be installed with --prefix anywhere.
string(REGEX REPLACE "[^/]+" ".." PC_FEL "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
foreach(komponens IN LISTS CSALFA_KOMPONENSEK)
  set(PC_NEV csalfa)
  set(PC_LEIRAS "CsalFa: a generic family-tree container")
  set(PC_KONYVTAR "")
  set(PC_IGENYEL "")
  set(PC_PRIVAT "")
  if(komponens STREQUAL "szemely")
    set(PC_NEV csalfa-szemely)
    set(PC_LEIRAS "CsalFa: the person record")
    set(PC_KONYVTAR "-L\${libdir} -lcsalfa_szemely")
    set(PC_IGENYEL "csalfa = ${PROJECT_VERSION}")
  elseif(komponens STREQUAL "gedcom")
    set(PC_NEV csalfa-gedcom)
    set(PC_LEIRAS "CsalFa: the GEDCOM reader and writer")
    set(PC_KONYVTAR "-L\${libdir} -lcsalfa_gedcom")
    set(PC_IGENYEL "csalfa-szemely = ${PROJECT_VERSION}")
    set(PC_KONYVTAR "${PC_KONYVTAR} -pthread")
  elseif(komponens STREQUAL "genealogia")
    set(PC_NEV csalfa-genealogia)
    set(PC_LEIRAS "CsalFa: the genealogy library (kinship, search, the families of a drawing, the layout)")
    set(PC_KONYVTAR "-L\${libdir} -lcsalfa_genealogia")
    set(PC_IGENYEL "csalfa-gedcom = ${PROJECT_VERSION}")
  endif()
  configure_file(cmake/csalfa.pc.in ${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/${PC_NEV}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/${PC_NEV}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/include/csalfa/Verzio.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/csalfa)

set(CSALFA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/CsalFa)
install(EXPORT CsalFaTargets NAMESPACE CsalFa:: DESTINATION ${CSALFA_CMAKE_DIR})

configure_package_config_file(cmake/CsalFaConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/CsalFaConfig.cmake
  INSTALL_DESTINATION ${CSALFA_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/CsalFaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/CsalFaConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/CsalFaConfigVersion.cmake
  DESTINATION ${CSALFA_CMAKE_DIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/csalfa)
