# Installs the package from the build tree BUILD into a scratch prefix, then
# configures, builds and runs the consumer project against it. Run as `cmake -P`
# with BUILD, MUNKA (scratch directory), FOGYASZTO (consumer sources),
# GENERATOR and CXX.
file(REMOVE_RECURSE "${MUNKA}")

function(futtat)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    string(JOIN " " parancs ${ARGV})
    message(FATAL_ERROR "failed (${eredmeny}): ${parancs}")
  endif()
endfunction()

futtat("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${MUNKA}/prefix")
futtat("${CMAKE_COMMAND}" -S "${FOGYASZTO}" -B "${MUNKA}/build" -G "${GENERATOR}"
       "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_PREFIX_PATH=${MUNKA}/prefix")
futtat("${CMAKE_COMMAND}" --build "${MUNKA}/build")
futtat("${MUNKA}/build/fogyaszto")
