# Runs the program on one session and compares what it writes, byte for
# byte, with the expected transcript.
#
#   cmake -DPROGRAM=exe -DINPUT=case-stdin.txt -DEXPECTED=case-stdout.txt
#         -DENCODING=UTF-8|GBK -DNEWLINE=LF|CRLF -DWORK=dir
#         [-DEMULATOR=cmd|arg|...] -P run-transcript.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript.cmake")

foreach(var PROGRAM INPUT EXPECTED ENCODING NEWLINE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run-transcript: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
transcript_run("${PROGRAM}" "${INPUT}" "${EXPECTED}" "${ENCODING}"
  "${NEWLINE}" "${WORK}" "${EMULATOR}")
