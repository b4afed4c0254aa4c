# The whole programs of doc/konyvtar.md, each built as printed against the
# installed package, through find_package, with strict warnings as errors,
# and run in a folder holding data/csalad.ged: each must print what the page
# shows under it. A program is the ```cpp block after a line
# "<!-- pelda: NAME -->", its output the ```text block after
# "<!-- kimenet: NAME -->". Run as `cmake -P` with BUILD, MUNKA (scratch
# directory), FORRAS (the source tree), GENERATOR, CXX and CXXFLAGS.
file(REMOVE_RECURSE "${MUNKA}")

include(${CMAKE_CURRENT_LIST_DIR}/Futtat.cmake)

# The block of kind `fajta` after the marker `jel` in `szoveg`, into `ki`.
function(blokk szoveg jel fajta ki)
  string(FIND "${szoveg}" "${jel}" hol)
  if(hol LESS 0)
    message(FATAL_ERROR "doc/konyvtar.md has no ${jel}")
  endif()
  string(SUBSTRING "${szoveg}" ${hol} -1 utana)
  string(FIND "${utana}" "```${fajta}\n" eleje)
  if(eleje LESS 0)
    message(FATAL_ERROR "no ```${fajta} block after ${jel}")
  endif()
  string(LENGTH "```${fajta}\n" jelhossz)
  math(EXPR eleje "${eleje} + ${jelhossz}")
  string(SUBSTRING "${utana}" ${eleje} -1 utana)
  string(FIND "${utana}" "```" vege)
  string(SUBSTRING "${utana}" 0 ${vege} tartalom)
  set(${ki} "${tartalom}" PARENT_SCOPE)
endfunction()

file(READ "${FORRAS}/doc/konyvtar.md" dokumentum)
string(REGEX MATCHALL "<!-- pelda: [a-z0-9_]+ -->" jelek "${dokumentum}")
if(NOT jelek)
  message(FATAL_ERROR "doc/konyvtar.md holds no program")
endif()
set(peldak "")
file(MAKE_DIRECTORY "${MUNKA}/forras")
foreach(jel IN LISTS jelek)
  string(REGEX REPLACE "<!-- pelda: ([a-z0-9_]+) -->" "\\1" nev "${jel}")
  blokk("${dokumentum}" "${jel}" cpp kod)
  file(WRITE "${MUNKA}/forras/${nev}.cpp" "${kod}")
  list(APPEND peldak ${nev})
endforeach()
set(lista "")
foreach(nev IN LISTS peldak)
  string(APPEND lista "add_executable(${nev} ${nev}.cpp)\n"
                      "target_link_libraries(${nev} PRIVATE CsalFa::csalfa CsalFa::szemely CsalFa::gedcom CsalFa::genealogia)\n"
                      "set_target_properties(${nev} PROPERTIES NO_SYSTEM_FROM_IMPORTED ON)\n"
                      "if(NOT MSVC)\n  target_compile_options(${nev} PRIVATE -Wall -Wextra -Wpedantic -Wconversion "
                      "-Wsign-conversion -Wshadow -Werror)\nendif()\n")
endforeach()
file(WRITE "${MUNKA}/forras/CMakeLists.txt"
     "cmake_minimum_required(VERSION 3.21)\nproject(CsalFaPeldak LANGUAGES CXX)\nset(CMAKE_CXX_STANDARD 20)\n"
     "find_package(CsalFa 1.0 CONFIG REQUIRED COMPONENTS csalfa szemely gedcom genealogia)\n${lista}")

futtat("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${MUNKA}/prefix")
futtat("${CMAKE_COMMAND}" -S "${MUNKA}/forras" -B "${MUNKA}/build" -G "${GENERATOR}"
       "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXXFLAGS}" "-DCMAKE_PREFIX_PATH=${MUNKA}/prefix")
futtat("${CMAKE_COMMAND}" --build "${MUNKA}/build")

file(MAKE_DIRECTORY "${MUNKA}/futas")
foreach(nev IN LISTS peldak)
  configure_file("${FORRAS}/data/csalad.ged" "${MUNKA}/futas/csalad.ged" COPYONLY)
  execute_process(COMMAND "${MUNKA}/build/${nev}" WORKING_DIRECTORY "${MUNKA}/futas"
                  OUTPUT_VARIABLE kapott ERROR_VARIABLE hiba RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "the program '${nev}' of doc/konyvtar.md exited with ${eredmeny}\n${hiba}")
  endif()
  blokk("${dokumentum}" "<!-- kimenet: ${nev} -->" text vart)
  if(NOT kapott STREQUAL vart)
    message(FATAL_ERROR "the program '${nev}' of doc/konyvtar.md printed\n${kapott}\ninstead of\n${vart}")
  endif()
endforeach()
list(LENGTH peldak db)
message(STATUS "doc/konyvtar.md: ${db} programs built and run as printed")
