# Tests of the layering: a source of a platform layer or of a floor of the system that includes a header
# of a higher layer or floor (or of a floor beside it) does not compile, because that header is not under
# its include roots. Each case builds a target left out of the normal build and expects the compiler to
# miss that header. A case is: the lower layer or floor, its target, the header it must not find.
set(forbidden_includes
    gavel qdr_gavel "qdrum/repository/YvRepository.h"
    repository qdr_repository "qdrum/model/ZEMTable.h"
    model qdr_model "qdrum/pagekit/KData.h"
    pagekit qdr_pagekit "qdrum/kit/YvPushButton.h"
    kit qdr_kit "qdrum/presentation/FLRView.h"
    presentation qdr_presentation "qdrum/framework/ZEMGAction.h"
    framework qdr_framework "qdrum/services/HVException.h"
    services qdr_services "qdrum/driver/UserDriver.h"
    driver qdr_driver "qdrum/table_designer/shared/PageCheck.h"
    shared qdrum_shared "qdrum/storage_pages/rows/PartitionRow.h"
    rows qdrum_rows "qdrum/column_designer/QdrumcnwWin.h"
    rows qdrum_rows "qdrum/key_pages/QdrumtpsPnl.h"
    rows qdrum_rows "qdrum/detail_windows/QdrumtxdWin.h"
    column_designer qdrum_column_designer "qdrum/key_pages/QdrumtpsPnl.h"
    column_designer qdrum_column_designer "qdrum/detail_windows/QdrumtxdWin.h"
    key_pages qdrum_key_pages "qdrum/column_designer/QdrumcnwWin.h"
    key_pages qdrum_key_pages "qdrum/detail_windows/QdrumtxdWin.h"
    detail_windows qdrum_detail_windows "qdrum/column_designer/QdrumcnwWin.h"
    detail_windows qdrum_detail_windows "qdrum/key_pages/QdrumtpsPnl.h"
    column_designer qdrum_column_designer "qdrum/storage_pages/QdrumtpdPnl.h"
    key_pages qdrum_key_pages "qdrum/storage_pages/QdrumtpdPnl.h"
    detail_windows qdrum_detail_windows "qdrum/storage_pages/QdrumtpdPnl.h"
    storage_pages qdrum_storage_pages "qdrum/table_designer/QdrumtnwWin.h"
    # The description's reader and writer stand on the platform, beside the designer library, under the
    # host.
    description qdrdescription "host/HostSession.h"
    description qdrdescription "qdrum/table_designer/shared/PageCheck.h")
while(forbidden_includes)
  list(POP_FRONT forbidden_includes lower target header)
  # The higher floor is named by the last folder of the header's path.
  get_filename_component(above ${header} DIRECTORY)
  get_filename_component(above ${above} NAME)
  set(case ${lower}-cannot-include-${above})
  # A header that exists nowhere would pass the case without proving anything.
  string(REGEX REPLACE "^qdrum/" "" relative ${header})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${relative} AND NOT EXISTS ${PROJECT_SOURCE_DIR}/platform/${relative})
    message(FATAL_ERROR "layering case ${case}: no header ${header}")
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/layering/${case}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"qdrum/gavel/GvString.h\"\n#include \"${header}\"\n")
  add_library(qdr_layering_${case} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(qdr_layering_${case} PRIVATE ${target})
  add_test(NAME layering.${case}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target qdr_layering_${case})
  string(REPLACE "." "\\." pattern "${header}")
  # The build must fail on that header, not on anything else; builds of one tree run one at a time.
  set_tests_properties(layering.${case} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${pattern}: No such file" RESOURCE_LOCK build-tree)
endwhile()

# An include spelt relative to the including file ("../repository/...") would get past the include roots:
# none may stand in the sources, the tests, the host, the benchmarks or the examples.
set(checked_folders platform table_designer column_designer key_pages storage_pages detail_windows description
                    host tests bench examples)
list(TRANSFORM checked_folders PREPEND ${PROJECT_SOURCE_DIR}/)
string(REPLACE ";" "|" checked_folders "${checked_folders}")
set(relative_check ${PROJECT_SOURCE_DIR}/cmake/CheckRelativeIncludes.cmake)
add_test(NAME layering.no-relative-include
         COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${checked_folders}" -P ${relative_check})
# ... and the check refuses one.
set(relative_sample ${CMAKE_CURRENT_BINARY_DIR}/layering/relative/gavel)
file(CONFIGURE OUTPUT ${relative_sample}/Relative.cpp
     CONTENT "#include \"qdrum/gavel/GvString.h\"\n  #  include \"../repository/YvRepository.h\"\n")
add_test(NAME layering.relative-include-is-refused
         COMMAND ${CMAKE_COMMAND} -DFOLDERS=${relative_sample} -P ${relative_check})
set(refusal "Relative\\.cpp: relative include \"\\.\\./repository/YvRepository\\.h\"")
set_tests_properties(layering.relative-include-is-refused PROPERTIES PASS_REGULAR_EXPRESSION "${refusal}")
