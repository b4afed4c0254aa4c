# The csalfa tool's exit statuses as a shell sees them, run as `cmake -P` with
# PROGRAM, MUNKA (a scratch directory) and EMULATOR (empty, or what runs the
# program): 0 for success, 1 for a faulty file, 2 for a wrong command line.
file(REMOVE_RECURSE "${MUNKA}")
file(MAKE_DIRECTORY "${MUNKA}")
file(WRITE "${MUNKA}/jo.csfa" "2 1\r\n61 Kis Anna\r\n35 Bela\r\n2 1\r\n")
file(WRITE "${MUNKA}/hibas.csfa" "2 1\na\nb\n1 1\n")

function(vart kilepes)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
                  WORKING_DIRECTORY "${MUNKA}" INPUT_FILE "${MUNKA}/jo.csfa"
                  OUTPUT_VARIABLE ki ERROR_VARIABLE hiba RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL kilepes)
    message(FATAL_ERROR "csalfa ${ARGN}: exited with ${eredmeny}, not ${kilepes}\n${ki}${hiba}")
  endif()
  set(ki "${ki}" PARENT_SCOPE)
endfunction()

vart(0 adatok jo.csfa)
string(REPLACE "\r\n" "\n" ki "${ki}")
if(NOT ki STREQUAL "tagok: 2\nkapcsolatok: 1\nösszefüggő csoportok: 1\nnemzedékek: 2\nlegnagyobb csoport: 2 tag, őse: 1\n")
  message(FATAL_ERROR "csalfa adatok jo.csfa printed:\n${ki}")
endif()
vart(1 adatok --nevfa hibas.csfa)
vart(1 lista nincs.csfa)
vart(2 adatok)
vart(2 kozos jo.csfa 1 3)
vart(2 nincs-ilyen-parancs)
# Standard input redirected from the output itself: refused, the file kept.
if(NOT EMULATOR)
  file(SHA256 "${MUNKA}/jo.csfa" elotte)
  vart(2 gedcomba - jo.csfa)
  file(SHA256 "${MUNKA}/jo.csfa" utana)
  if(NOT elotte STREQUAL utana)
    message(FATAL_ERROR "csalfa gedcomba - jo.csfa < jo.csfa replaced its input")
  endif()
endif()
