# Guards bytes that an editor or git may change unseen.  The expected
# transcripts (sessions/*-stdout.txt), the menu (sessions/menu.txt) and the
# problems' reports (problems/*.txt) are UTF-8 with LF line ends only and
# no byte order mark, and the menu ends in the prompt, with no line end.
# No session begins with a byte order mark; the sessions end their lines
# with LF alone, but the CR LF session keeps a CR before every LF, and the
# sessions of white space and of bytes outside ASCII keep their bytes
# exactly.  The program's source and the Windows README.txt begin with a
# UTF-8 byte order mark, so that Visual Studio and Notepad read them as
# UTF-8.
#
#   cmake -DDIR=tests -DSOURCE=file.cpp -DREADME=file.txt
#         -P check-fixtures.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")
set(failed FALSE)

# Whether file holds the byte, given as two hex digits.
function(fixture_holds file byte out)
  transcript_bytes(bytes "${file}")
  list(FIND bytes "${byte}" at)
  if(at EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB outputs "${DIR}/sessions/*-stdout.txt" "${DIR}/sessions/*/*-stdout.txt"
  "${DIR}/problems/*.txt")
file(GLOB inputs "${DIR}/sessions/*-stdin.txt" "${DIR}/sessions/*/*-stdin.txt")
set(exact "${DIR}/sessions/crlf-stdin.txt" "${DIR}/sessions/white-space-stdin.txt"
  "${DIR}/sessions/non-ascii-words-stdin.txt")
foreach(file IN LISTS outputs inputs ITEMS "${DIR}/sessions/menu.txt")
  file(READ "${file}" head LIMIT 3 HEX)
  if(head STREQUAL "efbbbf")
    message("${file}: begins with a byte order mark")
    set(failed TRUE)
  endif()
  if(file IN_LIST exact)
    continue()
  endif()
  fixture_holds("${file}" "0d" cr)
  if(cr)
    message("${file}: holds a CR; it keeps LF line ends")
    set(failed TRUE)
  endif()
endforeach()

file(READ "${DIR}/sessions/menu.txt" hex HEX)
# "请输入您的操作：" at the end.
if(NOT hex MATCHES "e8afb7e8be93e585a5e682a8e79a84e6938de4bd9cefbc9a$")
  message("sessions/menu.txt: does not end in the prompt without a line end")
  set(failed TRUE)
endif()

file(GLOB sessions "${DIR}/sessions/*crlf*-stdin.txt")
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

foreach(session IN ITEMS
    "white-space 090b0c20340d0a0a0a203109320b330c300a"
    "non-ascii-words e4ba8c20a0ff852034a00a300a")
  string(REPLACE " " ";" session "${session}")
  list(GET session 0 name)
  list(GET session 1 bytes)
  file(READ "${DIR}/sessions/${name}-stdin.txt" hex HEX)
  if(NOT hex STREQUAL bytes)
    message("${name}-stdin.txt: its bytes have changed: ${hex}")
    set(failed TRUE)
  endif()
endforeach()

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
