# Builds the program as a person does without CMake: the source file alone
# in a folder, and one compiler line typed there, which must build it
# without a word from the compiler.  A session test then runs what it built.
#
#   cmake -DSOURCE=file.cpp -DWORK=dir -P plain-build.cmake -- compiler args...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")

script_command(compile)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE}" DESTINATION "${WORK}")
execute_process(COMMAND ${compile} WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
list(JOIN compile " " line)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "'${line}' failed:\n${output}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "'${line}' warns:\n${output}")
endif()
