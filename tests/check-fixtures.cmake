# Guards the transcripts' own bytes against an editor or git that changes
# line ends or re-encodes text: expected output is UTF-8 with LF line ends
# only and no byte order mark, the CR LF session keeps a CR before every LF, and the session of
# bytes outside ASCII keeps them raw.
#
#   cmake -DDIR=transcripts -P check-fixtures.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript.cmake")
set(failed FALSE)

file(GLOB_RECURSE outputs "${DIR}/*-stdout.txt")
foreach(file IN LISTS outputs)
  transcript_bytes(bytes "${file}")
  list(FIND bytes "0d" at)
  if(NOT at EQUAL -1)
    message("${file}: holds a CR; expected output keeps LF line ends")
    set(failed TRUE)
  endif()
  file(READ "${file}" head LIMIT 3 HEX)
  if(head STREQUAL "efbbbf")
    message("${file}: begins with a byte order mark")
    set(failed TRUE)
  endif()
endforeach()

file(GLOB_RECURSE sessions "${DIR}/*crlf*-stdin.txt")
foreach(file IN LISTS sessions)
  transcript_bytes(bytes "${file}")
  list(JOIN bytes " " text)
  string(REPLACE "0d 0a" "" rest "${text}")
  string(FIND "${rest}" "0a" lone)
  if(text STREQUAL rest OR NOT lone EQUAL -1)
    message("${file}: expected CR LF at every line end")
    set(failed TRUE)
  endif()
endforeach()

file(READ "${DIR}/default/non-ascii-words-stdin.txt" hex HEX)
if(NOT hex STREQUAL "e4ba8c20a0ff852034a00a300a")
  message("non-ascii-words-stdin.txt: its bytes have changed: ${hex}")
  set(failed TRUE)
endif()

if(failed)
  message(FATAL_ERROR "the transcripts' bytes are not as committed")
endif()
