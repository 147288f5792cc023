# The text of a sheet: a regular file of UTF-8 of at most 1 MB, read
# whole, and its lines held as elements of a CMake list.

set(disk_sheet_most_bytes 1048576)

# Takes from the text held in the variable named disk_rest its part up
# to the first disk_separator, into disk_part, and leaves in disk_rest
# what follows that; sets disk_found to whether there was one (where
# there was none, the part is the whole text and the rest is empty).  The
# text is taken as text, not as a list; the three names may be any but
# the four of the function's own.
function(disk_text_take disk_part disk_found disk_rest disk_separator)
  set(text "${${disk_rest}}")
  string(FIND "${text}" "${disk_separator}" at)
  if(at EQUAL -1)
    set(${disk_part} "${text}" PARENT_SCOPE)
    set(${disk_rest} "" PARENT_SCOPE)
    set(${disk_found} FALSE PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" 0 ${at} head)
  string(LENGTH "${disk_separator}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${text}" ${at} -1 tail)
  set(${disk_part} "${head}" PARENT_SCOPE)
  set(${disk_rest} "${tail}" PARENT_SCOPE)
  set(${disk_found} TRUE PARENT_SCOPE)
endfunction()

# Sets out to the text of the sheet file, without its byte order mark,
# or stops with a message that names the file when it is no such text:
# a path that CMake would read as its own syntax, no file or not a
# regular one, more than 1 MB, UTF-16, a NUL byte, or lines that end
# in a carriage return alone.
function(disk_sheet_text out file)
  if(file MATCHES "(;|\\$<|\n|\r)")
    set(odd "${CMAKE_MATCH_1}")
    if(odd MATCHES "[\n\r]")
      set(odd "a line end")
    else()
      set(odd "'${odd}'")
    endif()
    message(FATAL_ERROR "DISK_SHEET: the path of the sheet holds ${odd}, "
      "which CMake would read as syntax of its own; rename the file or its folder")
  endif()
  # Make reads a quote in a path of CMake's own rules as the end of a
  # word, and the pages are UTF-8.
  if(CMAKE_GENERATOR MATCHES "Makefiles" AND file MATCHES "\"")
    message(FATAL_ERROR "DISK_SHEET: the path of the sheet holds a double "
      "quote ('\"'), which Make cannot take in a path: rename the file or its "
      "folder, or configure with -G Ninja")
  endif()
  string(REGEX REPLACE "${disk_utf8_wide}" "" narrow "${file}")
  if(narrow MATCHES "${disk_high}")
    string(HEX "${CMAKE_MATCH_0}" odd)
    string(TOUPPER "${odd}" odd)
    message(FATAL_ERROR "DISK_SHEET: the path of the sheet holds bytes that are "
      "not UTF-8 (the first 0x${odd}), as a name saved in a code page such as "
      "GBK: the pages are UTF-8; rename the file or its folder")
  endif()
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "DISK_SHEET: ${file}: no such file")
  endif()
  if(IS_DIRECTORY "${file}")
    message(FATAL_ERROR "DISK_SHEET: ${file}: a folder, not a sheet: "
      "give the path of the sheet's file")
  endif()
  # A FIFO or a device would be read for ever; only a file is read.
  if(CMAKE_HOST_UNIX)
    execute_process(COMMAND test -f "${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "DISK_SHEET: ${file}: not a regular file "
        "(a FIFO or a device?): a sheet is a file of text")
    endif()
  endif()
  file(SIZE "${file}" size)
  if(size GREATER disk_sheet_most_bytes)
    message(FATAL_ERROR "DISK_SHEET: ${file}: ${size} bytes, where a sheet "
      "holds at most 1 MB (${disk_sheet_most_bytes} bytes)")
  endif()
  file(READ "${file}" head LIMIT 4 HEX)
  set(skip 0)
  if(head MATCHES "^(fffe|feff)")
    message(FATAL_ERROR "DISK_SHEET: ${file}: UTF-16 text (it starts with "
      "the byte order mark ${CMAKE_MATCH_1}), where a sheet is UTF-8: save it as UTF-8")
  elseif(head MATCHES "^efbbbf")
    set(skip 3)
  endif()
  # What the file holds is what is read, whatever its size said: one byte
  # beyond the limit is read, to see that it is there.
  math(EXPR most "${disk_sheet_most_bytes} - ${skip}")
  math(EXPR beyond "${most} + 1")
  file(READ "${file}" text OFFSET ${skip} LIMIT ${beyond})
  string(LENGTH "${text}" length)
  if(length GREATER most)
    message(FATAL_ERROR "DISK_SHEET: ${file}: more than ${disk_sheet_most_bytes} "
      "bytes, where a sheet holds at most 1 MB (${disk_sheet_most_bytes} bytes)")
  endif()
  # A NUL byte, which the string keeps but its regular expressions take
  # for its end, found in the bytes (pairs of hex digits, each after a
  # blank, where any pair is 00).
  string(HEX "${text}" hex)
  string(FIND "${hex}" "00" at)
  if(NOT at EQUAL -1)
    string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
    string(FIND "${hex}" " 00" at)
  endif()
  if(NOT at EQUAL -1)
    math(EXPR byte "${at} / 3 + ${skip}")
    string(SUBSTRING "${hex}" 0 ${at} before)
    string(REGEX MATCHALL " 0a" ends "${before}")
    list(LENGTH ends number)
    math(EXPR number "${number} + 1")
    if(byte LESS_EQUAL 1)
      message(FATAL_ERROR "DISK_SHEET: ${file}: NUL bytes from its start: "
        "UTF-16 text without a byte order mark (or no text at all), where a sheet is UTF-8: save it as UTF-8")
    endif()
    message(FATAL_ERROR "${file}:${number}: a NUL byte (U+0000): a sheet is text, "
      "and nothing after it on this line would be read")
  endif()
  unset(hex)
  if(text MATCHES "\r" AND NOT text MATCHES "\n")
    string(FIND "${text}" "\r" at)
    math(EXPR at "${at} + 1")
    string(LENGTH "${text}" length)
    if(at LESS length)
      message(FATAL_ERROR "DISK_SHEET: ${file}: its lines end in a carriage "
        "return alone (U+000D, as on old Macs): save it with LF or CR LF line ends")
    endif()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets out to text with the characters that CMake's lists take as syntax,
# ; [ ] and \, each held as two bytes, the first 1 (the byte 1 itself as
# 1 a): a line of the text is then an element of a list.
# disk_sheet_decode() gives them back.
function(disk_sheet_encode out text)
  string(REPLACE "${disk_byte_1}" "${disk_byte_1}a" text "${text}")
  string(REPLACE ";" "${disk_byte_1}b" text "${text}")
  string(REPLACE "[" "${disk_byte_1}c" text "${text}")
  string(REPLACE "]" "${disk_byte_1}d" text "${text}")
  string(REPLACE "\\" "${disk_byte_1}e" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets out to text with the characters that disk_sheet_encode() held
# given back.
function(disk_sheet_decode out text)
  string(REPLACE "${disk_byte_1}b" ";" text "${text}")
  string(REPLACE "${disk_byte_1}c" "[" text "${text}")
  string(REPLACE "${disk_byte_1}d" "]" text "${text}")
  string(REPLACE "${disk_byte_1}e" "\\" text "${text}")
  string(REPLACE "${disk_byte_1}a" "${disk_byte_1}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
