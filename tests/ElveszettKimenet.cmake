# A program with its standard output on /dev/full, run as `cmake -P` with
# PROGRAM, ARGS (a list), BEMENET, UZENET and EMULATOR (empty, or what runs
# the program): the output is lost, so the run
# must fail, with the message UZENET on standard error.
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
  INPUT_FILE "${BEMENET}"
  OUTPUT_FILE /dev/full
  ERROR_VARIABLE hibak
  RESULT_VARIABLE kilepes)
if(kilepes EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lost its output and exited with 0")
endif()
if(NOT hibak MATCHES "${UZENET}")
  message(FATAL_ERROR "no message '${UZENET}' on standard error: ${hibak}")
endif()
