# The demonstration with its standard output on /dev/full, run as `cmake -P`
# with PROGRAM and BEMENET: every page is lost, so the run must fail, with a
# message on standard error.
execute_process(
  COMMAND "${PROGRAM}"
  INPUT_FILE "${BEMENET}"
  OUTPUT_FILE /dev/full
  ERROR_VARIABLE hibak
  RESULT_VARIABLE kilepes)
if(kilepes EQUAL 0)
  message(FATAL_ERROR "the demonstration lost its output and exited with 0")
endif()
if(NOT hibak MATCHES "csalfaproba: a kimenet nem irhato")
  message(FATAL_ERROR "no message on standard error: ${hibak}")
endif()
