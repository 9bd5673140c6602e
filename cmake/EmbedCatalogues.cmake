# Writes catalogue files (*.texts, *.messages) into one C++ source: the array VARIABLE of
# GvCatalogue::Source, one entry a file, ended by an entry without content.
#   cmake -DOUT=file.cpp -DVARIABLE=name -DFILES=a.texts|b.messages -P EmbedCatalogues.cmake
string(REPLACE "|" ";" files "${FILES}")
set(code "// Generated from catalogue files; do not edit.\n#include \"gavel/GvCatalogue.h\"\n\n")
string(APPEND code "extern const GvCatalogue::Source ${VARIABLE}[];\nconst GvCatalogue::Source ${VARIABLE}[] = {\n")
foreach(file IN LISTS files)
  file(READ ${file} content)
  if(file MATCHES "\\.texts$")
    set(kind texts)
  else()
    set(kind messages)
  endif()
  string(APPEND code "    {GvCatalogue::Kind::${kind}, R\"QDRCAT(${content})QDRCAT\"},\n")
endforeach()
string(APPEND code "    {GvCatalogue::Kind::texts, nullptr},\n};\n")
file(WRITE ${OUT} "${code}")
