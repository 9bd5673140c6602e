# Tests of the check that each id is named once (cmake/CheckNamedIds.cmake, which the build runs on the
# sources): on small samples it refuses an id that its catalogue names and a constant names again, and
# one that two constants name, and lets a platform source name a number that only the system's
# catalogues hold, as a window of its own.
set(id_check ${PROJECT_SOURCE_DIR}/cmake/CheckNamedIds.cmake)
set(samples ${CMAKE_CURRENT_BINARY_DIR}/named_ids)
file(CONFIGURE OUTPUT ${samples}/resources/sample.texts
     CONTENT "# Sample texts\n9901 sampleTitle = Sample title\n9902 = Sample window\n")
file(CONFIGURE OUTPUT ${samples}/twice/Named.h
     CONTENT "class Named {\n public:\n  static constexpr unsigned long title = 9901;  // again\n};\n")
file(CONFIGURE OUTPUT ${samples}/two/Window.h
     CONTENT "struct Window {\n  static constexpr unsigned long windowId = 9902;\n};\n")
file(CONFIGURE OUTPUT ${samples}/one/Window.h
     CONTENT "struct Window {\n  static constexpr unsigned long windowId = 9902;\n};\n")
file(CONFIGURE OUTPUT ${samples}/two/Other.cpp CONTENT "enum Ids {\n  otherWindow = 9902,\n  next\n};\n")
file(CONFIGURE OUTPUT ${samples}/platform/Frame.h
     CONTENT "#define FRAME_ID 9902\n")

function(id_case name folders pattern)
  add_test(NAME ids.${name}
           COMMAND ${CMAKE_COMMAND} -DCATALOGUES=${samples}/resources/sample.texts "-DFOLDERS=${folders}"
                   -DPLATFORM=${samples}/platform -P ${id_check})
  if(pattern)
    set_tests_properties(ids.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
  endif()
endfunction()
id_case(a-catalogue-name-and-a-constant-are-refused ${samples}/twice
        "text id 9901 is named more than once: sampleTitle in [^,]*sample\\.texts, title in [^\n]*Named\\.h")
id_case(two-constants-are-refused ${samples}/two
        "text id 9902 is named more than once: (windowId|otherWindow) in [^,]*, (windowId|otherWindow) in ")
# The platform's FRAME_ID is a window of its own, not the system's text: the check passes.
id_case(a-platform-number-of-a-system-text-is-its-own "${samples}/platform|${samples}/one" "")
