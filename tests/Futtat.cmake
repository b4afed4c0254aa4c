# The helpers of the tests run as `cmake -P`: a command that must succeed.

# Runs the command ARGV; a failure stops the script, naming the command.
function(futtat)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    string(JOIN " " parancs ${ARGV})
    message(FATAL_ERROR "failed (${eredmeny}): ${parancs}")
  endif()
endfunction()
