# Family source: the build's reading of the program's source, on copies
# of the tree whose source is edited as a person may edit it (see
# source-reader.cmake).
set(source_reader_compile "")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(source_reader_compile "-DCOMPILE=${CMAKE_CXX_COMPILER}")
endif()
add_test(NAME source/reader
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/source/reader"
    "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DFACTS=${CMAKE_BINARY_DIR}/source-facts.txt"
    "-DMENU=${sessions}/menu.txt" "-DGENERATOR=${CMAKE_GENERATOR}"
    "-DCXX=${CMAKE_CXX_COMPILER}" ${source_reader_compile}
    -P "${CMAKE_CURRENT_LIST_DIR}/source-reader.cmake")
