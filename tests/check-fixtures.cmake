# Guards bytes that an editor or git may change unseen.  Expected output is
# UTF-8 with LF line ends only and no byte order mark, the CR LF session
# keeps a CR before every LF, and the session of bytes outside ASCII keeps
# them raw.  The program's source and the Windows README.txt begin with a
# UTF-8 byte order mark, so that Visual Studio and Notepad read them as
# UTF-8.
#
#   cmake -DDIR=transcripts -DSOURCE=file.cpp -DREADME=file.txt
#         -P check-fixtures.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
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

foreach(file IN ITEMS "${SOURCE}" "${README}")
  file(READ "${file}" head LIMIT 4 HEX)
  if(NOT head MATCHES "^efbbbf" OR head STREQUAL "efbbbfef")
    message("${file}: does not begin with one UTF-8 byte order mark")
    set(failed TRUE)
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "the fixtures' bytes are not as committed")
endif()
