# Runs the host on a repository file left as a fault leaves it and compares its output and exit status
# with what the example expects (run-example.cmake); then checks the file.
#   HOST      the host executable         SOURCE  the repository file to start from (copied)
#   FAULT     read-only: the copy loses its write permissions
#             damaged: a page of the copy is overwritten; the run must leave the copy as it was
#             journal: SOURCE-journal, the journal of a store that was killed, goes beside the copy;
#             the run must roll it back
#   REPOSITORY the copy (in the working directory, so the output names it alike everywhere)
#   SCRIPT    the script to run (none: standard input is empty)
#   EXPECTED  the expected output         STATUS  the expected exit status
#   DATA_HOME the data directory the host sees (emptied first)
file(REMOVE ${REPOSITORY} ${REPOSITORY}-journal)
file(COPY_FILE ${SOURCE} ${REPOSITORY})
if(FAULT STREQUAL "read-only")
  file(CHMOD ${REPOSITORY} PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
elseif(FAULT STREQUAL "damaged")
  # The page after the file header: the first page of the schema.
  file(SIZE ${REPOSITORY} size)
  execute_process(COMMAND dd if=/dev/zero of=${REPOSITORY} bs=100 seek=1 count=39 conv=notrunc
                  RESULT_VARIABLE damaged ERROR_QUIET)
  if(NOT damaged EQUAL 0)
    message(FATAL_ERROR "could not damage ${REPOSITORY}")
  endif()
elseif(FAULT STREQUAL "journal")
  file(COPY_FILE ${SOURCE}-journal ${REPOSITORY}-journal)
endif()
file(SHA256 ${REPOSITORY} before)

set(ARGS "--repository|${REPOSITORY}")
if(SCRIPT)
  set(ARGS "${ARGS}|--script|${SCRIPT}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/run-example.cmake)

file(SHA256 ${REPOSITORY} after)
if(FAULT STREQUAL "damaged" AND NOT before STREQUAL after)
  message(FATAL_ERROR "the damaged file ${REPOSITORY} was changed")
endif()
if(FAULT STREQUAL "journal" AND EXISTS ${REPOSITORY}-journal)
  message(FATAL_ERROR "the journal beside ${REPOSITORY} was not rolled back")
endif()
