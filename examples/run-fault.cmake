# Runs the host on a repository file left as a fault leaves it and compares its output and exit status
# with what the example expects (run-example.cmake); then checks the file.
#   HOST      the host executable         SOURCE  the repository file to start from (copied)
#   FAULT     read-only: the copy loses its write permissions
#             damaged: a page of the copy is overwritten; the run must leave the copy as it was
#             swapped-index: the pages of the index of objects by name and of the links change places
#             (as SOURCE, a file the sample design was imported into, lays them out); left as it was
#             flipped-name: a bit of the name "columnName" flips in the names table; left as it was
#             journal: SOURCE-journal, the journal of a store that was killed, goes beside the copy;
#             the run must roll it back
#   REPOSITORY the copy (in the working directory, so the output names it alike everywhere)
#   SCRIPT    the script to run (copied beside the copy; none: standard input is empty)
#   IMPORT    a design to import (copied beside the copy, so the output names it alike everywhere)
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
elseif(FAULT STREQUAL "swapped-index")
  # Pages 7 and 8 of the file, counted from 0 as dd counts them: 6 and 7.
  foreach(pages IN ITEMS "6|7" "7|6")
    string(REPLACE "|" ";" pages ${pages})
    list(GET pages 0 from)
    list(GET pages 1 to)
    execute_process(COMMAND dd if=${SOURCE} of=${REPOSITORY} bs=4096 skip=${from} seek=${to} count=1 conv=notrunc
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed EQUAL 0)
      message(FATAL_ERROR "could not swap the pages of ${REPOSITORY}")
    endif()
  endforeach()
elseif(FAULT STREQUAL "flipped-name")
  # The first "columnName" of the file is the one of the names table, before that of its index.
  file(READ ${REPOSITORY} bytes HEX)
  string(FIND "${bytes}" "636f6c756d6e4e616d65" at)
  math(EXPR odd "${at} % 2")
  if(at LESS 0 OR odd)
    message(FATAL_ERROR "no name columnName in ${REPOSITORY}")
  endif()
  math(EXPR last "${at} / 2 + 9")
  file(WRITE ${REPOSITORY}.byte "d")
  execute_process(COMMAND dd if=${REPOSITORY}.byte of=${REPOSITORY} bs=1 seek=${last} conv=notrunc
                  RESULT_VARIABLE failed ERROR_QUIET)
  file(REMOVE ${REPOSITORY}.byte)
  if(failed)
    message(FATAL_ERROR "could not flip a bit of ${REPOSITORY}")
  endif()
elseif(FAULT STREQUAL "journal")
  file(COPY_FILE ${SOURCE}-journal ${REPOSITORY}-journal)
endif()
file(SHA256 ${REPOSITORY} before)

set(ARGS "--repository|${REPOSITORY}")
if(SCRIPT)
  # Copied beside the copy too: the error lines name the script alike everywhere.
  string(REGEX REPLACE "\\.qdr$" ".script" script ${REPOSITORY})
  file(COPY_FILE ${SCRIPT} ${script})
  set(ARGS "${ARGS}|--script|${script}")
endif()
if(IMPORT)
  get_filename_component(design ${IMPORT} NAME)
  string(REGEX REPLACE "\\.qdr$" "-${design}" design ${REPOSITORY})
  file(COPY_FILE ${IMPORT} ${design})
  set(ARGS "${ARGS}|--import|${design}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/run-example.cmake)

file(SHA256 ${REPOSITORY} after)
if(FAULT MATCHES "damaged|swapped-index|flipped-name" AND NOT before STREQUAL after)
  message(FATAL_ERROR "the damaged file ${REPOSITORY} was changed")
endif()
if(FAULT STREQUAL "journal" AND EXISTS ${REPOSITORY}-journal)
  message(FATAL_ERROR "the journal beside ${REPOSITORY} was not rolled back")
endif()
