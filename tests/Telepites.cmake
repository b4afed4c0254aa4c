# Installs the package from the build tree BUILD into a scratch prefix, then
# configures, builds and runs the consumer project against it through
# find_package, and builds and runs it again with the flags of its pkg-config
# files, the same strict warnings as errors. Run as `cmake -P` with BUILD,
# MUNKA (scratch directory), FOGYASZTO (consumer sources), GENERATOR, CXX and
# CXXFLAGS (the build's own flags, such as a sanitizer's, which its
# libraries need of whoever links them).
file(REMOVE_RECURSE "${MUNKA}")

include(${CMAKE_CURRENT_LIST_DIR}/Futtat.cmake)

futtat("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${MUNKA}/prefix")
futtat("${CMAKE_COMMAND}" -S "${FOGYASZTO}" -B "${MUNKA}/build" -G "${GENERATOR}"
       "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXXFLAGS}" "-DCMAKE_PREFIX_PATH=${MUNKA}/prefix")
futtat("${CMAKE_COMMAND}" --build "${MUNKA}/build")
execute_process(COMMAND "${MUNKA}/build/fogyaszto" WORKING_DIRECTORY "${MUNKA}/build" RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
  message(FATAL_ERROR "the consumer built through find_package failed (${eredmeny})")
endif()

# pkg-config, where the machine has it (CI always does).
find_program(PKG_CONFIG NAMES pkg-config pkgconf)
if(NOT PKG_CONFIG)
  if(DEFINED ENV{CI})
    message(FATAL_ERROR "pkg-config is missing, which CI installs")
  endif()
  message(STATUS "pkg-config is missing: the package's pkg-config files are not tried")
  return()
endif()
file(GLOB_RECURSE pc_fajlok "${MUNKA}/prefix/*/csalfa-genealogia.pc")
list(GET pc_fajlok 0 pc_fajl)
get_filename_component(pc_mappa "${pc_fajl}" DIRECTORY)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${pc_mappa}" "${PKG_CONFIG}" --cflags --libs
                        csalfa-gedcom csalfa-genealogia
                OUTPUT_VARIABLE jelzok OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know csalfa-gedcom and csalfa-genealogia")
endif()
separate_arguments(jelzok UNIX_COMMAND "${jelzok}")
separate_arguments(sajat UNIX_COMMAND "${CXXFLAGS}")
file(MAKE_DIRECTORY "${MUNKA}/pc")
futtat("${CXX}" ${sajat} -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror "${FOGYASZTO}/main.cpp"
       ${jelzok} -o "${MUNKA}/pc/fogyaszto")
execute_process(COMMAND "${MUNKA}/pc/fogyaszto" WORKING_DIRECTORY "${MUNKA}/pc" RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
  message(FATAL_ERROR "the consumer built through pkg-config failed (${eredmeny})")
endif()
