# Golden-transcript check of the demonstration, run as `cmake -P`:
#   PROGRAM   the demonstration executable
#   MUNKA     a scratch directory, made anew as the working directory
#   FAJLOK    tree files to copy there (a list; empty for none)
#   VART      expected transcripts without extension: VART.out and VART.err
#   BEMENET   standard input, read from this file
#   EMULATOR  what runs the program in a cross build (wine), or empty
#   CRLF      ON where the program's text output ends lines with CR LF (Windows)
# Standard output and standard error must equal the expected files byte for
# byte, but for the line ends where CRLF is ON.
file(REMOVE_RECURSE "${MUNKA}")
file(MAKE_DIRECTORY "${MUNKA}")
foreach(fajl IN LISTS FAJLOK)
  file(COPY "${fajl}" DESTINATION "${MUNKA}")
endforeach()

execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" elso "masodik argumentum"
  WORKING_DIRECTORY "${MUNKA}"
  INPUT_FILE "${BEMENET}"
  OUTPUT_FILE "${MUNKA}/kimenet.out"
  ERROR_FILE "${MUNKA}/kimenet.err"
  RESULT_VARIABLE kilepes)
if(NOT kilepes EQUAL 0)
  message(FATAL_ERROR "the demonstration exited with ${kilepes}")
endif()

set(sorvegek "")
if(CRLF)
  set(sorvegek --ignore-eol)
endif()
foreach(ag out err)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files ${sorvegek} "${VART}.${ag}" "${MUNKA}/kimenet.${ag}"
                  RESULT_VARIABLE elter)
  if(elter)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND "${DIFF}" -u "${VART}.${ag}" "${MUNKA}/kimenet.${ag}")
    endif()
    message(FATAL_ERROR "standard ${ag} differs from ${VART}.${ag}")
  endif()
endforeach()
