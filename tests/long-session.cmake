# Runs a session far longer than the program's output buffer, read from a
# file: the each-policy session repeated, then 0.  Its expected transcript
# is that session's, repeated the same number of times.
#
#   cmake -DCASES=transcripts/default -DTIMES=n -DPROGRAM=exe
#         -DENCODING=UTF-8|GBK -DNEWLINE=LF|CRLF -DWORK=dir
#         [-DEMULATOR=cmd|arg|...] -P long-session.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript.cmake")

file(READ "${CASES}/each-policy-stdin.txt" input)
file(READ "${CASES}/each-policy-stdout.txt" output)
file(READ "${CASES}/zero-ends-stdout.txt" ending)
# The session is four selections and a 0; what the 0 leaves on the screen,
# the menu and the prompt, ends the transcript once.
string(LENGTH "${output}" all)
string(LENGTH "${ending}" last)
math(EXPR cut "${all} - ${last}")
string(SUBSTRING "${output}" ${cut} -1 tail)
if(NOT input MATCHES "\n0\n$" OR NOT tail STREQUAL ending)
  message(FATAL_ERROR "each-policy no longer ends with 0 and the menu")
endif()
string(SUBSTRING "${output}" 0 ${cut} output)
string(REGEX REPLACE "0\n$" "" input "${input}")
string(REPEAT "${input}" ${TIMES} input)
string(REPEAT "${output}" ${TIMES} output)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/long-stdin.txt" "${input}0\n")
file(WRITE "${WORK}/long-stdout.txt" "${output}${ending}")
transcript_run("${PROGRAM}" "${WORK}/long-stdin.txt"
  "${WORK}/long-stdout.txt" "${ENCODING}" "${NEWLINE}" "${WORK}" "${EMULATOR}")
