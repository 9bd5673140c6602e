# Reading the catalogue files (*.texts, *.messages), for the build's scripts. A catalogue holds one entry a
# line, "KEY = TEXT", '#' starting a comment line. A text entry may name its id for the code:
# "42669 newTableName = NEWTABLE"; the code then asks for the text by that name (a header made from the
# catalogue), and the look-up at run time still goes by the id alone.

# qdr_catalogue_entries(<file> <keys-var> <names-var>): the keys of the file's entries in order, and for
# each its name ("-" for none). A name is refused on a message, or when it is not a C++ identifier.
function(qdr_catalogue_entries file keys_var names_var)
  file(STRINGS ${file} lines REGEX "^[^#= \t][^=]*=")
  set(keys)
  set(names)
  foreach(line IN LISTS lines)
    # A text holding ';' comes as more than one element; only the first has the key.
    if(NOT line MATCHES "^[^#= \t][^=]*=")
      continue()
    endif()
    string(REGEX REPLACE "^([^=]*[^= \t])[ \t]*=.*$" "\\1" head "${line}")
    if(head MATCHES "^([^ \t]+)[ \t]+([^ \t]+)$")
      set(key ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      if(NOT key MATCHES "^[0-9]+$" OR NOT file MATCHES "\\.texts$")
        message(FATAL_ERROR "${file}: \"${head}\": only a text id takes a name")
      endif()
      if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "${file}: \"${head}\": the name ${name} is not an identifier")
      endif()
    elseif(head MATCHES "^[^ \t]+$")
      set(key ${head})
      set(name -)
    else()
      message(FATAL_ERROR "${file}: \"${head}\" is not a key and at most a name")
    endif()
    list(APPEND keys ${key})
    list(APPEND names ${name})
  endforeach()
  set(${keys_var} ${keys} PARENT_SCOPE)
  set(${names_var} ${names} PARENT_SCOPE)
endfunction()

# qdr_catalogue_header_path(<file> <source-root> <path-var> <class-var>): where the header of a text
# catalogue is included from and the class that names its ids: platform/resources/services.texts gives
# qdrum/resources/ServicesTexts.h and ServicesTexts, table_designer/resources/table_designer.texts
# qdrum/table_designer/resources/TableDesignerTexts.h and TableDesignerTexts.
function(qdr_catalogue_header_path file root path_var class_var)
  file(RELATIVE_PATH relative ${root} ${file})
  get_filename_component(folder ${relative} DIRECTORY)
  string(REGEX REPLACE "^platform/" "" folder ${folder})
  get_filename_component(stem ${file} NAME_WE)
  string(REPLACE "_" ";" words ${stem})
  set(class)
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND class ${first}${rest})
  endforeach()
  string(APPEND class Texts)
  set(${path_var} qdrum/${folder}/${class}.h PARENT_SCOPE)
  set(${class_var} ${class} PARENT_SCOPE)
endfunction()
