# Functions of the transcript tests, for the cmake -P scripts that include
# this file.

# Sets out to the words that follow "-P script --" on cmake's command line
# (after "--" cmake reads none of them itself): the command that runs the
# program, with any emulator in front, as a list.
function(script_command out)
  set(words "")
  set(found FALSE)
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE 1 ${last})
    if(found)
      list(APPEND words "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
      set(found TRUE)
    endif()
  endforeach()
  if(words STREQUAL "")
    message(FATAL_ERROR "no command after '--'")
  endif()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# Runs command, a list, which must fail: its exit status must not be 0,
# and what it writes on either output must match the regular expression
# message.
function(expect_failure command message)
  execute_process(COMMAND ${command}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  list(JOIN command " " line)
  if(status STREQUAL "0")
    message(FATAL_ERROR "'${line}' succeeded, and should have failed:\n${output}")
  endif()
  if(NOT output MATCHES "${message}")
    message(FATAL_ERROR "'${line}' failed (${status}), but without the message "
      "'${message}':\n${output}")
  endif()
endfunction()

# Writes to out the bytes that a build in encoding (UTF-8 or GBK) with line
# ends newline (LF or CRLF) must write for the UTF-8, LF text in source.
function(transcript_expected source out encoding newline)
  if(encoding STREQUAL "GBK")
    find_program(ICONV iconv REQUIRED)
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t GBK
      INPUT_FILE "${source}" OUTPUT_FILE "${out}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "iconv cannot turn ${source} into GBK")
    endif()
  elseif(encoding STREQUAL "UTF-8")
    file(COPY_FILE "${source}" "${out}")
  else()
    message(FATAL_ERROR "unknown encoding '${encoding}'")
  endif()
  if(newline STREQUAL "CRLF")
    file(READ "${out}" text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${out}" "${text}")
  elseif(NOT newline STREQUAL "LF")
    message(FATAL_ERROR "unknown line end '${newline}'")
  endif()
endfunction()

# Sets out to the bytes of file as a list of hex digit pairs.  (A plain
# file(READ) would drop every CR.)
function(transcript_bytes out file)
  file(READ "${file}" hex HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

# Splits the bytes of file into lines, each with its line end, as strings
# of hex digit pairs; sets <prefix>_count and <prefix>_0, <prefix>_1, ...
function(transcript_lines file prefix)
  transcript_bytes(bytes "${file}")
  set(count 0)
  set(line "")
  foreach(byte IN LISTS bytes)
    string(APPEND line "${byte}")
    if(byte STREQUAL "0a")
      set(${prefix}_${count} "${line}" PARENT_SCOPE)
      math(EXPR count "${count} + 1")
      set(line "")
    endif()
  endforeach()
  if(NOT line STREQUAL "")
    set(${prefix}_${count} "${line}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endif()
  set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# Turns a line of hex digit pairs into text with its control bytes made
# visible: "\n" for the line end, "\r" and "\t" where they stand, "\xHH"
# for the others, and "<no line end>" after a last, unfinished line.
function(transcript_visible out hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(text "")
  foreach(byte IN LISTS bytes)
    math(EXPR code "0x${byte}")
    if(byte STREQUAL "0a")
      string(APPEND text "\\n")
    elseif(byte STREQUAL "0d")
      string(APPEND text "\\r")
    elseif(byte STREQUAL "09")
      string(APPEND text "\\t")
    elseif(byte STREQUAL "5c")
      string(APPEND text "\\\\")
    elseif(code LESS 32 OR code EQUAL 127)
      string(APPEND text "\\x${byte}")
    else()
      string(ASCII ${code} char)
      string(APPEND text "${char}")
    endif()
  endforeach()
  if(NOT hex MATCHES "0a$")
    string(APPEND text "<no line end>")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets same to TRUE when the files hold the same bytes; otherwise prints
# the lines around the first difference, expected ones marked '-' and
# actual ones '+', and sets it to FALSE.
function(transcript_compare expected actual same)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${expected}" "${actual}" RESULT_VARIABLE status)
  if(status EQUAL 0)
    set(${same} TRUE PARENT_SCOPE)
    return()
  endif()
  set(${same} FALSE PARENT_SCOPE)
  transcript_lines("${expected}" exp)
  transcript_lines("${actual}" act)
  set(first 0)
  while(first LESS exp_count AND first LESS act_count)
    if(NOT exp_${first} STREQUAL act_${first})
      break()
    endif()
    math(EXPR first "${first} + 1")
  endwhile()
  math(EXPR line_number "${first} + 1")
  message("output differs from line ${line_number} on "
    "(expected ${exp_count} lines, got ${act_count}):")
  math(EXPR from "${first} - 3")
  if(from LESS 0)
    set(from 0)
  endif()
  math(EXPR to "${first} + 4")
  foreach(i RANGE ${from} ${to})
    math(EXPR n "${i} + 1")
    if(i LESS first OR (i LESS exp_count AND i LESS act_count
        AND exp_${i} STREQUAL act_${i}))
      transcript_visible(text "${exp_${i}}")
      message("  ${n}| ${text}")
    else()
      if(i LESS exp_count)
        transcript_visible(text "${exp_${i}}")
        message("- ${n}| ${text}")
      endif()
      if(i LESS act_count)
        transcript_visible(text "${act_${i}}")
        message("+ ${n}| ${text}")
      endif()
    endif()
  endforeach()
endfunction()

# Runs command (a list: any emulator, then the program) on the session in
# input, in the folder work, and stops with a message when its exit status
# is not 0, when it writes anything on standard error (not checked when
# emulated is 1: the emulator may speak there itself), or when its output
# differs from the transcript expected.  Standard error is shown whenever
# the run fails.
function(transcript_run command input expected encoding newline work emulated)
  set(want "${work}/expected.txt")
  set(actual "${work}/actual.txt")
  set(errors "${work}/stderr.txt")
  transcript_expected("${expected}" "${want}" "${encoding}" "${newline}")
  execute_process(COMMAND ${command}
    INPUT_FILE "${input}" OUTPUT_FILE "${actual}" ERROR_FILE "${errors}"
    RESULT_VARIABLE status TIMEOUT 60)
  file(READ "${errors}" error_text)
  set(failed FALSE)
  if(NOT status STREQUAL "0")
    message("exit status: expected 0, got ${status}")
    set(failed TRUE)
  endif()
  if(NOT emulated AND NOT error_text STREQUAL "")
    message("standard error: expected nothing")
    set(failed TRUE)
  endif()
  transcript_compare("${want}" "${actual}" same)
  if(NOT same)
    set(failed TRUE)
  endif()
  if(failed)
    if(NOT error_text STREQUAL "")
      message("standard error of the run:\n${error_text}")
    endif()
    message(FATAL_ERROR "transcript differs: ${input}\n"
      "the output is in ${actual}, standard error in ${errors}")
  endif()
endfunction()
