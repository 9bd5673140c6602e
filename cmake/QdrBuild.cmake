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
