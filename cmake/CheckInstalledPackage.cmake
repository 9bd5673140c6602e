# Installs a build into a fresh prefix, then configures, builds and runs a module of the product against
# that prefix alone (find_package(qdrum)).
#   cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DMODULE=<module source> -DGENERATOR=...
#         -DCXX=<compiler> -DBUILD_TYPE=... -DVERSION=<x.y.z> -DSOVERSION=<x.y> -P CheckInstalledPackage.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
# The libraries carry their SONAME (SOVERSION) and the headers the version they were built as.
foreach(library qdrum qdrplatform)
  if(NOT EXISTS ${prefix}/lib/lib${library}.so.${SOVERSION})
    message(FATAL_ERROR "no lib${library}.so.${SOVERSION} in ${prefix}/lib")
  endif()
endforeach()
file(STRINGS ${prefix}/include/qdrum/version.h version REGEX "define QDRUM_VERSION \"")
if(NOT version MATCHES "\"${VERSION}\"")
  message(FATAL_ERROR "the installed qdrum/version.h does not give ${VERSION}: ${version}")
endif()
run(${CMAKE_COMMAND} -S ${MODULE} -B ${WORK}/module -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${prefix})
# The package must come from the prefix, not from the build tree it was installed from.
file(STRINGS ${WORK}/module/CMakeCache.txt found REGEX "^qdrum_DIR:")
if(NOT found STREQUAL "qdrum_DIR:PATH=${prefix}/lib/cmake/qdrum")
  message(FATAL_ERROR "the module found another package: ${found}")
endif()
run(${CMAKE_COMMAND} --build ${WORK}/module)
run(${WORK}/module/table_module)
message("${out}")
