# Runs the host once and compares its output (standard output, then standard error) and exit status
# with what an example expects.
#   HOST      the host executable          ARGS   its arguments, separated by |
#   INPUT     a file for standard input    FRESH  files to remove first, separated by |
#   EXPECTED  the expected output          STATUS the expected exit status
#   DATA_HOME the data directory the host sees (emptied first), beside the repository files
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" fresh "${FRESH}")
foreach(file IN LISTS fresh)
  file(REMOVE ${file})
endforeach()
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})
set(ENV{XDG_DATA_HOME} ${DATA_HOME})
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
else()
  set(input_option INPUT_FILE /dev/null)
endif()
execute_process(COMMAND ${HOST} ${args} ${input_option}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
set(actual "${output}${errors}")
file(READ ${EXPECTED} expected)
if(NOT status STREQUAL STATUS OR NOT actual STREQUAL expected)
  get_filename_component(name ${EXPECTED} NAME)
  file(WRITE ${DATA_HOME}/actual-${name} "${actual}")
  message(FATAL_ERROR "exit status ${status} (expected ${STATUS}); output differs from ${EXPECTED}, "
                      "actual output in ${DATA_HOME}/actual-${name}:\n${actual}")
endif()
