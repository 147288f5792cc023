# Runs the program on one session and compares what it writes, byte for
# byte, with the expected transcript.
#
#   cmake -DPROGRAM=exe -DINPUT=case-stdin.txt -DEXPECTED=case-stdout.txt
#         -DENCODING=UTF-8|GBK -DNEWLINE=LF|CRLF -DWORK=dir
#         [-DEMULATOR=cmd|arg|...] -P run-transcript.cmake
#
# The expected transcript is kept in UTF-8 with LF line ends; it is turned
# into the bytes that the build under test must write.  EMULATOR, with its
# words separated by '|', is put in front of the program.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript.cmake")

foreach(var PROGRAM INPUT EXPECTED ENCODING NEWLINE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run-transcript: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" emulator "${EMULATOR}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(expected "${WORK}/expected.txt")
set(actual "${WORK}/actual.txt")
set(errors "${WORK}/stderr.txt")

transcript_expected("${EXPECTED}" "${expected}" "${ENCODING}" "${NEWLINE}")

execute_process(COMMAND ${emulator} "${PROGRAM}"
  INPUT_FILE "${INPUT}" OUTPUT_FILE "${actual}" ERROR_FILE "${errors}"
  RESULT_VARIABLE status TIMEOUT 60)

set(failed FALSE)
if(NOT status STREQUAL "0")
  message("exit status: expected 0, got ${status}")
  set(failed TRUE)
endif()
if(emulator STREQUAL "")
  file(SIZE "${errors}" error_size)
  if(NOT error_size EQUAL 0)
    file(READ "${errors}" text)
    message("standard error: expected nothing, got:\n${text}")
    set(failed TRUE)
  endif()
endif()
transcript_compare("${expected}" "${actual}" same)
if(NOT same)
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "transcript differs: ${INPUT}")
endif()
