# The sheets of problems: the reader of a sheet (cmake/Problem.cmake).

# The sheet's reader, called twice with one prefix.
add_test(NAME sheet/reader
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/reader"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/sheet-reader.cmake")
