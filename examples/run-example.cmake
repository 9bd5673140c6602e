# Runs the host once and compares what it printed, and its exit status, with what an example expects.
# By default the two streams are read as a person at the terminal sees them, in the order written, and
# compared with EXPECTED; an example that names OUTPUT or ERRORS has each stream compared apart: standard
# output with OUTPUT and standard error with ERRORS (a stream whose file is not named must stay empty).
#   HOST      the host executable          ARGS   its arguments, separated by |
#   INPUT     a file for standard input    FRESH  files to remove first, separated by |
#   EXPECTED  the expected transcript      STATUS the expected exit status
#   OUTPUT    the expected standard output ERRORS the expected standard error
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

set(failures)
# Compares what a stream printed with its file (none: the stream must be empty).
function(compare what printed file)
  set(expected "")
  set(name ${what}.empty)
  if(file)
    file(READ ${file} expected)
    get_filename_component(name ${file} NAME)
  endif()
  if(NOT printed STREQUAL expected)
    file(WRITE ${DATA_HOME}/actual-${name} "${printed}")
    set(failures "${failures}${what} differs from ${name}, actual ${what} in ${DATA_HOME}/actual-${name}:\n${printed}\n"
        PARENT_SCOPE)
  endif()
endfunction()

if(OUTPUT OR ERRORS)
  execute_process(COMMAND ${HOST} ${args} ${input_option}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  compare("standard-output" "${output}" "${OUTPUT}")
  compare("standard-error" "${errors}" "${ERRORS}")
else()
  # One variable for both: the host's two streams share one pipe, in the order they were written.
  execute_process(COMMAND ${HOST} ${args} ${input_option}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  compare("output" "${output}" "${EXPECTED}")
endif()
if(NOT status STREQUAL STATUS)
  string(PREPEND failures "exit status ${status} (expected ${STATUS})\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
