# Accents through the system's doors, run as `cmake -P` with PROGRAM, MUNKA (a
# scratch directory) and EMULATOR (empty, or what runs the program, wine for
# the Windows build): a name with ő as an argument reaches keres whole, a path
# with ő opens and is written, and what the tool prints is UTF-8.
file(REMOVE_RECURSE "${MUNKA}")
file(MAKE_DIRECTORY "${MUNKA}")
file(WRITE "${MUNKA}/fa-ő.ged"
     "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jenő /Erdős/\n1 BIRT\n2 DATE 1901\n"
     "0 @I2@ INDI\n1 NAME Anna /Kovács/\n0 TRLR\n")

function(fut)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN} WORKING_DIRECTORY "${MUNKA}"
                  OUTPUT_VARIABLE ki ERROR_VARIABLE hiba RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "csalfa ${ARGN}: exited with ${eredmeny}\n${ki}${hiba}")
  endif()
  string(REPLACE "\r\n" "\n" ki "${ki}")
  set(ki "${ki}" PARENT_SCOPE)
endfunction()

fut(keres fa-ő.ged Erdős)
if(NOT ki STREQUAL "1 @I1@ Jenő Erdős (*1901)\ntalálatok: 1\n")
  message(FATAL_ERROR "csalfa keres fa-ő.ged Erdős printed:\n${ki}")
endif()
fut(gedcom fa-ő.ged ki-ő.csfa)
if(NOT EXISTS "${MUNKA}/ki-ő.csfa")
  message(FATAL_ERROR "csalfa gedcom fa-ő.ged ki-ő.csfa wrote no ki-ő.csfa")
endif()
file(READ "${MUNKA}/ki-ő.csfa" fa)
string(REPLACE "\r\n" "\n" fa "${fa}")
if(NOT fa STREQUAL "2 0\n1901 Jenő Erdős\n0 Anna Kovács\n")
  message(FATAL_ERROR "ki-ő.csfa holds:\n${fa}")
endif()
fut(adatlap ki-ő.csfa 1)
if(NOT ki STREQUAL "személy: 1 nev:' Jenő Erdős' (1901) \n")
  message(FATAL_ERROR "csalfa adatlap ki-ő.csfa 1 printed:\n${ki}")
endif()
