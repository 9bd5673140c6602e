# The example runs: what a person sees, compared line for line. Included by host/CMakeLists.txt. Where
# an example's standard output is a description, it is compared apart (OUTPUT) from standard error
# (ERRORS: what --import says it imported, in imported/).

# The README's main job: the sample repository (made in the data directory on first use), a table
# opened and shown.
qdrhost_example(readme-main-job INPUT readme-main.input EXPECTED readme-main-job.expected)
qdrhost_example(look-at-table SCRIPT look-at-table.script EXPECTED look-at-table.expected)

# Import, then dump: the sample design comes back as it was written.
qdrhost_example(import-dump REPOSITORY import-dump.qdr FRESH import-dump.qdr IMPORT sample-design.json
                INPUT dump.input OUTPUT sample-design.json ERRORS imported/sample-design.errors)

# Store in one run, read the file in the next.
qdrhost_example(delete-move-column REPOSITORY reopen.qdr FRESH reopen.qdr IMPORT sample-design.json
                SCRIPT delete-move-column.script EXPECTED delete-move-column.expected SETUP reopen)
qdrhost_example(reopen-dump REPOSITORY reopen.qdr SCRIPT reopen-dump.script EXPECTED reopen-dump.expected
                AFTER reopen)

qdrhost_example(new-table-naming REPOSITORY naming.qdr FRESH naming.qdr IMPORT sample-design.json
                SCRIPT new-table-naming.script EXPECTED new-table-naming.expected)
qdrhost_example(script-error REPOSITORY script-error.qdr FRESH script-error.qdr IMPORT sample-design.json
                SCRIPT script-error.script EXPECTED script-error.expected STATUS 1)
# A field only the page fills: the host says what fills it.
qdrhost_example(no-typing REPOSITORY no-typing.qdr FRESH no-typing.qdr IMPORT sample-design.json
                SCRIPT no-typing.script EXPECTED no-typing.expected STATUS 1)

# Refused starts: exit status 2, nothing changed.
qdrhost_example(bad-argument ARGS --colour EXPECTED bad-argument.expected STATUS 2)
qdrhost_example(not-a-repository ARGS --repository not-a-repository.txt EXPECTED not-a-repository.expected
                STATUS 2)
file(GLOB refused_designs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/refused/*.json)
foreach(design IN LISTS refused_designs)
  get_filename_component(name ${design} NAME_WE)
  qdrhost_example(refused-${name} REPOSITORY refused-${name}.qdr FRESH refused-${name}.qdr
                  IMPORT refused/${name}.json EXPECTED refused/${name}.expected STATUS 2)
endforeach()

# A design that clashes with what the repository holds is refused whole.
qdrhost_example(clash-setup REPOSITORY clash.qdr FRESH clash.qdr IMPORT sample-design.json
                EXPECTED imported/sample-design.errors SETUP clash)
qdrhost_example(clash-refused REPOSITORY clash.qdr IMPORT clash/existing-table.json
                EXPECTED clash/existing-table.expected STATUS 2 SETUP clash-refused AFTER clash)
qdrhost_example(clash-unchanged REPOSITORY clash.qdr INPUT dump.input OUTPUT sample-design.json
                AFTER clash clash-refused)
# The key pages: refusals, a unique key made and stored; a foreign key found by a search and a check
# constraint.
qdrhost_example(keys REPOSITORY keys.qdr FRESH keys.qdr IMPORT sample-design.json SCRIPT keys.script
                EXPECTED keys.expected)
qdrhost_example(foreign-key REPOSITORY foreign-key.qdr FRESH foreign-key.qdr IMPORT sample-design.json
                SCRIPT foreign-key.script EXPECTED foreign-key.expected)
# A save the foreign-keys page refuses leaves nothing for a later store; a column renamed onto a
# deleted column's name stands in the keys.
qdrhost_example(refused-save REPOSITORY refused-save.qdr FRESH refused-save.qdr IMPORT sample-design.json
                SCRIPT refused-save.script EXPECTED refused-save.expected)
qdrhost_example(renamed-onto-deleted REPOSITORY renamed-onto-deleted.qdr FRESH renamed-onto-deleted.qdr
                IMPORT sample-design.json SCRIPT renamed-onto-deleted.script
                EXPECTED renamed-onto-deleted.expected)
qdrhost_example(two-windows REPOSITORY two-windows.qdr FRESH two-windows.qdr IMPORT sample-design.json
                SCRIPT two-windows.script EXPECTED two-windows.expected)

# The end of the input, or quit, with windows still open: each run ends cleanly with its exit status.
# quit with unsaved edits is refused once, naming the designers; the end of the input with unsaved
# edits names them and exits with 1.
foreach(ending IN ITEMS end-in-store-options fail-in-store-options end-with-second-designer
                        quit-with-second-designer quit-with-unsaved-edits end-with-unsaved-edits)
  set(status 0)
  if(ending MATCHES "store-options" OR ending MATCHES "^end-with")
    set(status 1)
  endif()
  qdrhost_example(${ending} REPOSITORY ${ending}.qdr FRESH ${ending}.qdr IMPORT sample-design.json
                  SCRIPT ${ending}.script EXPECTED ${ending}.expected STATUS ${status})
endforeach()

# Renames refused, and Delete then OK on the stored name: nothing is stored, and the file dumps as the
# sample design it was made from.
qdrhost_example(rename-refused REPOSITORY rename-refused.qdr FRESH rename-refused.qdr IMPORT sample-design.json
                SCRIPT rename-refused.script EXPECTED rename-refused.expected SETUP rename-refused)
qdrhost_example(rename-refused-dump REPOSITORY rename-refused.qdr INPUT dump.input OUTPUT sample-design.json
                AFTER rename-refused)

# The column designer: a new table made from nothing and stored; a column linked to a shared data
# element in one run, opened, shown and cleared in the next; the elements, the columns' details and
# their statistics carried by the description.
qdrhost_example(new-table-from-nothing REPOSITORY new-table.qdr FRESH new-table.qdr IMPORT depot.json
                SCRIPT new-table-from-nothing.script EXPECTED new-table-from-nothing.expected)
qdrhost_example(import-dump-stock REPOSITORY stock-dump.qdr FRESH stock-dump.qdr IMPORT stock-design.json
                INPUT dump.input OUTPUT stock-design.json ERRORS imported/stock-design.errors)
# Texts with quotes, backslashes, line ends, control characters and letters beyond ASCII come back as
# they were written.
qdrhost_example(import-dump-texts REPOSITORY texts-dump.qdr FRESH texts-dump.qdr IMPORT texts-design.json
                INPUT dump.input OUTPUT texts-design.json ERRORS imported/texts-design.errors)
# Texts of two- and three-byte letters are measured in characters: at their limits they import and come
# back whole; typed, they are cut only at whole letters, and the host says what was cut.
qdrhost_example(import-dump-wide REPOSITORY wide-dump.qdr FRESH wide-dump.qdr IMPORT wide-texts.json
                INPUT dump.input OUTPUT wide-texts.json ERRORS imported/wide-texts.errors)
qdrhost_example(wide-typing REPOSITORY wide-typing.qdr FRESH wide-typing.qdr IMPORT wide-texts.json
                SCRIPT wide-typing.script EXPECTED wide-typing.expected STATUS 1)
qdrhost_example(link-element REPOSITORY stock.qdr FRESH stock.qdr IMPORT stock-design.json
                SCRIPT link-element.script EXPECTED link-element.expected SETUP stock)
qdrhost_example(reopen-element REPOSITORY stock.qdr SCRIPT reopen-element.script EXPECTED reopen-element.expected
                AFTER stock)

# Faults of the repository file, each on a copy: a read-only file (the store fails and says why; the
# run ends with the edit unstored, exit status 1), a damaged one (refused, left as it is) and one a
# killed store left with its journal (rolled back, then opened).
qdrhost_example(fault-setup REPOSITORY fault.qdr FRESH fault.qdr IMPORT sample-design.json
                EXPECTED imported/sample-design.errors SETUP fault)
function(qdrhost_fault name)
  cmake_parse_arguments(F "" "FAULT;SOURCE;SCRIPT;IMPORT;EXPECTED;STATUS" "" ${ARGN})
  set(script)
  if(F_SCRIPT)
    set(script ${EXAMPLES}/${F_SCRIPT})
  endif()
  set(design)
  if(F_IMPORT)
    set(design ${EXAMPLES}/${F_IMPORT})
  endif()
  add_test(NAME host.${name}
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:qdrhost> -DSOURCE=${F_SOURCE} -DFAULT=${F_FAULT}
                   -DREPOSITORY=${name}.qdr -DSCRIPT=${script} -DIMPORT=${design}
                   -DEXPECTED=${EXAMPLES}/${F_EXPECTED}
                   -DSTATUS=${F_STATUS} -DDATA_HOME=${EXAMPLE_WORK}/data-${name}
                   -P ${EXAMPLES}/run-fault.cmake
           WORKING_DIRECTORY ${EXAMPLE_WORK})
  set_tests_properties(host.${name} PROPERTIES FIXTURES_REQUIRED fault)
endfunction()
qdrhost_fault(fault-read-only FAULT read-only SOURCE fault.qdr SCRIPT fault/read-only.script
              EXPECTED fault/read-only.expected STATUS 1)
qdrhost_fault(fault-damaged FAULT damaged SOURCE fault.qdr EXPECTED fault/damaged.expected STATUS 2)
qdrhost_fault(fault-journal FAULT journal SOURCE ${EXAMPLES}/fault/interrupted.qdr
              SCRIPT fault/journal.script EXPECTED fault/journal.expected STATUS 0)
# Damage that opening does not meet is told by the command that meets it, which fails; an import
# into the file is refused. A flipped bit in a name is told at once. The file is left as it is.
qdrhost_fault(fault-swapped-index-tables FAULT swapped-index SOURCE fault.qdr SCRIPT fault/tables.script
              EXPECTED fault/swapped-index-tables.expected STATUS 1)
qdrhost_fault(fault-swapped-index-dump FAULT swapped-index SOURCE fault.qdr SCRIPT fault/dump.script
              EXPECTED fault/swapped-index-dump.expected STATUS 1)
qdrhost_fault(fault-swapped-index-import FAULT swapped-index SOURCE fault.qdr IMPORT sample-design.json
              EXPECTED fault/swapped-index-import.expected STATUS 2)
qdrhost_fault(fault-flipped-name FAULT flipped-name SOURCE fault.qdr SCRIPT fault/tables.script
              EXPECTED fault/flipped-name.expected STATUS 2)

# Where tables lie, their options, statistics extracted from a live database and the physical designs
# that contain them: set at the window and stored in one run, shown again and dumped in the next.
qdrhost_example(import-dump-storage REPOSITORY import-dump-storage.qdr FRESH import-dump-storage.qdr
                IMPORT storage-design.json INPUT dump.input OUTPUT storage-design.json
                ERRORS imported/storage-design.errors)
qdrhost_example(table-properties REPOSITORY properties.qdr FRESH properties.qdr IMPORT storage-design.json
                ARGS --live-database live-databases.json SCRIPT table-properties.script
                EXPECTED table-properties.expected SETUP properties)
qdrhost_example(table-properties-reopen REPOSITORY properties.qdr SCRIPT table-properties-reopen.script
                EXPECTED table-properties-reopen.expected AFTER properties)
qdrhost_example(indexes-page REPOSITORY indexes-page.qdr FRESH indexes-page.qdr IMPORT storage-design.json
                SCRIPT indexes-page.script EXPECTED indexes-page.expected)

# Partitions, their limit keys, data load and workload: set at the window, stored, read back; and a
# partitioned design imported and dumped as it was written, then stored again from its partitioned index.
qdrhost_example(partitions REPOSITORY partitions.qdr FRESH partitions.qdr IMPORT sample-design.json
                SCRIPT partitions.script EXPECTED partitions.expected)
qdrhost_example(partitioned-import-dump REPOSITORY partitioned.qdr FRESH partitioned.qdr
                IMPORT partitioned-design.json INPUT dump.input OUTPUT partitioned-design.json
                ERRORS imported/partitioned-design.errors
                SETUP partitioned)
qdrhost_example(partitioned-index REPOSITORY partitioned.qdr SCRIPT partitioned-index.script
                EXPECTED partitioned-index.expected AFTER partitioned)

# A new table made from nothing with everything the pages hold, stored; shown again in the next run; the
# file then dumps as written down here, and that description imports into an empty repository and
# dumps the same.
qdrhost_example(new-table-everything REPOSITORY everything.qdr FRESH everything.qdr IMPORT storage-design.json
                SCRIPT new-table-everything.script EXPECTED new-table-everything.expected SETUP everything)
qdrhost_example(new-table-everything-reopen REPOSITORY everything.qdr SCRIPT new-table-everything-reopen.script
                EXPECTED new-table-everything-reopen.expected SETUP everything-reopen AFTER everything)
qdrhost_example(new-table-everything-dump REPOSITORY everything.qdr INPUT dump.input
                OUTPUT new-table-everything.json AFTER everything everything-reopen)
qdrhost_example(new-table-everything-import REPOSITORY everything-import.qdr FRESH everything-import.qdr
                IMPORT new-table-everything.json INPUT dump.input OUTPUT new-table-everything.json
                ERRORS imported/new-table-everything.errors)

# What a person types and what each action says: a search that finds nothing says so and OK with
# nothing chosen is refused; a level spin's item chosen by its text and by its place, a bare number
# refused there; the dump on standard output stays a description while the transcript and the error,
# named by the script's line, go to standard error; help for one command, and the version.
qdrhost_example(nothing-chosen REPOSITORY nothing-chosen.qdr FRESH nothing-chosen.qdr IMPORT sample-design.json
                SCRIPT nothing-chosen.script EXPECTED nothing-chosen.expected STATUS 1)
qdrhost_example(level-by-text REPOSITORY level-by-text.qdr FRESH level-by-text.qdr IMPORT sample-design.json
                SCRIPT level-by-text.script EXPECTED level-by-text.expected STATUS 1)
qdrhost_example(dump-beside-error REPOSITORY dump-beside-error.qdr FRESH dump-beside-error.qdr
                ARGS --import=sample-design.json SCRIPT dump-beside-error.script OUTPUT sample-design.json
                ERRORS dump-beside-error.errors STATUS 1)
qdrhost_example(help-type INPUT help-type.input EXPECTED help-type.expected)
# The version the build gives, written where the example reads it.
file(WRITE ${EXAMPLE_WORK}/version.expected "qdrhost ${PROJECT_VERSION}\n")
qdrhost_example(version ARGS --version EXPECTED ${EXAMPLE_WORK}/version.expected)
