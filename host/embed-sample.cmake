# Writes the shipped sample design into a C++ source, so the host carries it wherever it runs.
file(READ ${SAMPLE} content)
file(WRITE ${OUT} "// Generated from examples/sample-design.json; do not edit.\n")
file(APPEND ${OUT} "extern const char* const qdrhostSampleDesign;\n")
file(APPEND ${OUT} "const char* const qdrhostSampleDesign = R\"QDRSAMPLE(${content})QDRSAMPLE\";\n")
