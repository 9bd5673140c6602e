# The designer library and the platform it runs on, as installed: qdrum::qdrum (libqdrum) and
# qdrum::platform (libqdrplatform), each with its include folder and what it links.
include("${CMAKE_CURRENT_LIST_DIR}/qdrumTargets.cmake")
