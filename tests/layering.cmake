# Tests of the platform's layering: a source of a layer that includes a header of the layer above it
# (or, for the top layer, of the system) does not compile, because that header is not under the layer's
# include roots. Each case builds a target left out of the normal build and expects the compiler to
# miss that header.
set(forbidden_includes
    gavel "repository/YvRepository.h"
    repository "model/ZEMTable.h"
    model "pagekit/KData.h"
    pagekit "kit/YvPushButton.h"
    kit "presentation/FLRView.h"
    presentation "framework/ZEMGAction.h"
    framework "services/HVException.h"
    services "driver/UserDriver.h"
    driver "table_designer/QdrumtnwWin.h")
while(forbidden_includes)
  list(POP_FRONT forbidden_includes layer header)
  string(REGEX REPLACE "/.*" "" above ${header})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/layering/${layer}-includes-${above}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"gavel/GvString.h\"\n#include \"${header}\"\n")
  add_library(qdr_layering_${layer} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(qdr_layering_${layer} PRIVATE qdr_${layer})
  add_test(NAME layering.${layer}-cannot-include-${above}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target qdr_layering_${layer})
  string(REPLACE "." "\\." pattern "${header}")
  # The build must fail on that header, not on anything else; builds of one tree run one at a time.
  set_tests_properties(layering.${layer}-cannot-include-${above} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${pattern}: No such file" RESOURCE_LOCK build-tree)
endwhile()
