# Runs the host once (HOST, with the repository REPOSITORY and the commands in INPUT) and checks, from
# the dynamic loader's report, that it unloaded libqdrum before the platform library went.
file(REMOVE ${REPOSITORY})
set(ENV{LD_DEBUG} files)
execute_process(COMMAND ${HOST} --repository ${REPOSITORY} --import ${DESIGN} INPUT_FILE ${INPUT}
                OUTPUT_QUIET ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the host ended with status ${status}")
endif()
string(FIND "${report}" "calling init: ${LIBRARY}" loaded)
string(FIND "${report}" "calling fini: ${LIBRARY}" unloaded)
string(FIND "${report}" "calling fini: ${PLATFORM}" platformGone)
if(loaded EQUAL -1 OR unloaded EQUAL -1 OR platformGone EQUAL -1)
  message(FATAL_ERROR "the loader's report does not show libqdrum loaded and unloaded:\n${report}")
endif()
if(NOT unloaded LESS platformGone)
  message(FATAL_ERROR "libqdrum was unloaded after the platform library")
endif()
