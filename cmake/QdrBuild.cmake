# Helpers of the build.

# qdr_link_folder(<root> <folder>): an include root that holds a link to one source folder, so that
# "<name>/<file>.h" of that folder is found through <root> and nothing else is.
function(qdr_link_folder root folder)
  get_filename_component(name ${folder} NAME)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
endfunction()

# qdr_embed_catalogues(<target> <variable> <files...>): compiles the catalogue files into <target> as
# the GvCatalogue::Source array <variable>.
function(qdr_embed_catalogues target variable)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${variable}.cpp)
  list(SORT ARGN)
  string(REPLACE ";" "|" files "${ARGN}")
  set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogues.cmake)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DVARIABLE=${variable} "-DFILES=${files}" -P ${script}
    DEPENDS ${ARGN} ${script}
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/CatalogueEntries.cmake)

# qdr_catalogue_headers(<target> <root> <files...>): for each text catalogue among <files>, a header under
# <root> (qdrum/<folder>/<Name>Texts.h, see CatalogueEntries.cmake) whose class names the ids the
# catalogue names, seen by <target> and whatever links it, and installed with the headers. Made when
# the build is configured, and again when a catalogue changes.
function(qdr_catalogue_headers target root)
  foreach(file IN LISTS ARGN)
    if(NOT file MATCHES "\\.texts$")
      continue()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    qdr_catalogue_entries(${file} ids names)
    qdr_catalogue_header_path(${file} ${PROJECT_SOURCE_DIR} path class)
    file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${file})
    set(members)
    foreach(id name IN ZIP_LISTS ids names)
      if(name STREQUAL "-")
        continue()
      endif()
      if(DEFINED named_${name})
        message(FATAL_ERROR "${file}: the name ${name} is given to ${named_${name}} and to ${id}")
      endif()
      set(named_${name} ${id})
      string(APPEND members "  static constexpr unsigned long ${name} = ${id};\n")
    endforeach()
    foreach(id name IN ZIP_LISTS ids names)
      unset(named_${name})
    endforeach()
    set(header "#pragma once\n// Generated from ${source}; do not edit.\n\n")
    string(APPEND header "// The ids of the texts the catalogue names.\nstruct ${class} {\n${members}};\n")
    file(CONFIGURE OUTPUT ${root}/${path} CONTENT "${header}" @ONLY)
    get_filename_component(folder ${path} DIRECTORY)
    install(FILES ${root}/${path} DESTINATION include/${folder})
  endforeach()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()
