# The example runs: what a person sees, compared line for line. Included by host/CMakeLists.txt.

# The README's main job: the sample repository (made in the data directory on first use), a table
# opened and shown.
qdrhost_example(readme-main-job INPUT readme-main.input EXPECTED readme-main-job.expected)
qdrhost_example(look-at-table SCRIPT look-at-table.script EXPECTED look-at-table.expected)

# Import, then dump: the sample design comes back as it was written.
qdrhost_example(import-dump REPOSITORY import-dump.qdr FRESH import-dump.qdr IMPORT sample-design.json
                INPUT dump.input EXPECTED sample-design.json)

# Store in one run, read the file in the next.
qdrhost_example(delete-move-column REPOSITORY reopen.qdr FRESH reopen.qdr IMPORT sample-design.json
                SCRIPT delete-move-column.script EXPECTED delete-move-column.expected SETUP reopen)
qdrhost_example(reopen-dump REPOSITORY reopen.qdr SCRIPT reopen-dump.script EXPECTED reopen-dump.expected
                AFTER reopen)

qdrhost_example(new-table-naming REPOSITORY naming.qdr FRESH naming.qdr IMPORT sample-design.json
                SCRIPT new-table-naming.script EXPECTED new-table-naming.expected)
qdrhost_example(script-error REPOSITORY script-error.qdr FRESH script-error.qdr IMPORT sample-design.json
                SCRIPT script-error.script EXPECTED script-error.expected STATUS 1)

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
                EXPECTED empty.expected SETUP clash)
qdrhost_example(clash-refused REPOSITORY clash.qdr IMPORT clash/existing-table.json
                EXPECTED clash/existing-table.expected STATUS 2 SETUP clash-refused AFTER clash)
qdrhost_example(clash-unchanged REPOSITORY clash.qdr INPUT dump.input EXPECTED sample-design.json
                AFTER clash clash-refused)
qdrhost_example(two-windows REPOSITORY two-windows.qdr FRESH two-windows.qdr IMPORT sample-design.json
                SCRIPT two-windows.script EXPECTED two-windows.expected)

# The end of the input, or quit, with windows still open: each run ends cleanly with its exit status.
foreach(ending IN ITEMS end-in-store-options fail-in-store-options end-with-second-designer
                        quit-with-second-designer)
  set(status 0)
  if(ending MATCHES "store-options")
    set(status 1)
  endif()
  qdrhost_example(${ending} REPOSITORY ${ending}.qdr FRESH ${ending}.qdr IMPORT sample-design.json
                  SCRIPT ${ending}.script EXPECTED ${ending}.expected STATUS ${status})
endforeach()

# Renames refused, and Delete then OK on the stored name: nothing is stored, and the file dumps as the
# sample design it was made from.
qdrhost_example(rename-refused REPOSITORY rename-refused.qdr FRESH rename-refused.qdr IMPORT sample-design.json
                SCRIPT rename-refused.script EXPECTED rename-refused.expected SETUP rename-refused)
qdrhost_example(rename-refused-dump REPOSITORY rename-refused.qdr INPUT dump.input EXPECTED sample-design.json
                AFTER rename-refused)

# Partitions, their limit keys, data load and workload: set at the window, stored, read back; and a
# partitioned design imported and dumped as it was written, then stored again from its partitioned index.
qdrhost_example(partitions REPOSITORY partitions.qdr FRESH partitions.qdr IMPORT sample-design.json
                SCRIPT partitions.script EXPECTED partitions.expected)
qdrhost_example(partitioned-import-dump REPOSITORY partitioned.qdr FRESH partitioned.qdr
                IMPORT partitioned-design.json INPUT dump.input EXPECTED partitioned-design.json
                SETUP partitioned)
qdrhost_example(partitioned-index REPOSITORY partitioned.qdr SCRIPT partitioned-index.script
                EXPECTED partitioned-index.expected AFTER partitioned)
