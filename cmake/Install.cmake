# Installs the container's headers and a CMake package config for find_package(CsalFa).
include(CMakePackageConfigHelpers)

install(TARGETS csalfa EXPORT CsalFaTargets)
install(DIRECTORY include/csalfa/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/csalfa FILES_MATCHING PATTERN "*.h")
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
