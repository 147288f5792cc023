# Writes the folder it runs in, the one that a relative path is taken
# from, on standard error: CMake gives a script its working folder as
# its current folder.
#
#   cmake -P sheet-folder.cmake

message("${CMAKE_CURRENT_BINARY_DIR}")
