# Builds the program as a person does without CMake: the source file alone
# in a folder, and one compiler line typed there.  Then runs a session on
# what it built.
#
#   cmake -DSOURCE=file.cpp -DCOMPILE=compiler|arg|... -DPROGRAM=name
#         -DINPUT=... -DEXPECTED=... -DENCODING=... -DNEWLINE=... -DWORK=dir
#         [-DEMULATOR=cmd|arg|...] -P plain-build.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/session")
file(COPY "${SOURCE}" DESTINATION "${WORK}")
string(REPLACE "|" ";" compile "${COMPILE}")
execute_process(COMMAND ${compile} WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
list(JOIN compile " " line)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "'${line}' failed:\n${output}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "'${line}' warns:\n${output}")
endif()
transcript_run("${WORK}/${PROGRAM}" "${INPUT}" "${EXPECTED}" "${ENCODING}"
  "${NEWLINE}" "${WORK}/session" "${EMULATOR}")
