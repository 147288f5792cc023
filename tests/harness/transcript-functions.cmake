# Functions of the transcript tests, for the cmake -P scripts that include
# this file.

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/script-command.cmake")

# Runs command, a list, which must fail: its exit status must not be 0
# (nor may it run for more than two minutes), and what it writes on either
# output, CMake's breaking of a long message into indented lines undone,
# must match the regular expression message.
function(expect_failure command message)
  execute_process(COMMAND ${command} TIMEOUT 120
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  list(JOIN command " " line)
  if(status STREQUAL "0")
    message(FATAL_ERROR "'${line}' succeeded, and should have failed:\n${output}")
  endif()
  string(REGEX REPLACE "\n +" " " flat "${output}")
  if(NOT flat MATCHES "${message}")
    message(FATAL_ERROR "'${line}' failed (${status}), but without the message "
      "'${message}':\n${output}")
  endif()
endfunction()

# An expected transcript is UTF-8 text with LF line ends, in which
# placeholders stand for what many transcripts share: {menu} for the menu
# and the prompt (sessions/menu.txt), and for the problem's reports, read
# from its file in problems/, {banner} for what the program says of its
# problem before its first menu (nothing, unless it shows its steps) and
# {FIFO}, {SSTF}, {SCAN} and {C_SCAN} for each policy's report, without
# the empty line that follows it.
set(transcript_menu "${CMAKE_CURRENT_LIST_DIR}/../sessions/menu.txt")
set(transcript_placeholders {menu} {banner} {FIFO} {SSTF} {SCAN} {C_SCAN})

# Reads file, a problem's reports: exactly what the program writes for the
# session 1, 2, 3, 4, 0 without its menus and prompts, that is its banner
# (it ends in an empty line) when it has one, then each policy's report,
# each followed by one empty line.  A report begins with the line that
# starts with "最终寻道序列为：".  Sets <prefix>_banner and <prefix>_FIFO,
# <prefix>_SSTF, <prefix>_SCAN and <prefix>_C_SCAN; stops when the file is
# not in that shape.
function(transcript_reports file prefix)
  if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
    message(FATAL_ERROR "${file}: no such file of a problem's reports")
  endif()
  file(READ "${file}" text)
  set(mark "最终寻道序列为：")
  string(FIND "\n${text}" "\n${mark}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file}: no line starts with '${mark}', as a report does")
  endif()
  string(SUBSTRING "${text}" 0 ${at} banner)
  if(NOT banner STREQUAL "" AND NOT banner MATCHES "\n\n$")
    message(FATAL_ERROR "${file}: the banner does not end in an empty line")
  endif()
  string(SUBSTRING "${text}" ${at} -1 rest)
  foreach(name FIFO SSTF SCAN C_SCAN)
    if(rest STREQUAL "")
      message(FATAL_ERROR "${file}: no report of ${name}")
    endif()
    string(SUBSTRING "${rest}" 1 -1 after)
    string(FIND "${after}" "\n${mark}" next)
    if(next EQUAL -1)
      set(report "${rest}")
      set(rest "")
    else()
      math(EXPR next "${next} + 2")
      string(SUBSTRING "${rest}" 0 ${next} report)
      string(SUBSTRING "${rest}" ${next} -1 rest)
    endif()
    if(NOT report MATCHES "^[^\n]*\n${name} 寻道总长度为")
      message(FATAL_ERROR "${file}: the report where ${name}'s belongs is not "
        "its own:\n${report}")
    endif()
    if(NOT report MATCHES "[^\n]\n\n$")
      message(FATAL_ERROR "${file}: ${name}'s report is not followed by exactly "
        "one empty line")
    endif()
    string(REGEX REPLACE "\n$" "" report "${report}")
    set(${prefix}_${name} "${report}" PARENT_SCOPE)
  endforeach()
  if(NOT rest STREQUAL "")
    message(FATAL_ERROR "${file}: more after the four policies' reports:\n${rest}")
  endif()
  set(${prefix}_banner "${banner}" PARENT_SCOPE)
endfunction()

# Sets out to the text of the transcript source with its placeholders
# replaced, the reports taken from the file reports (empty: a test whose
# problem has no reports here).  Stops on a placeholder it does not know,
# on one that needs reports where there are none, and on a brace that is
# no placeholder: the program writes no brace.
function(transcript_text out source reports)
  file(READ "${source}" text)
  string(REGEX MATCHALL "{[^{}]*}" used "${text}")
  list(REMOVE_DUPLICATES used)
  foreach(placeholder IN LISTS used)
    if(NOT placeholder IN_LIST transcript_placeholders)
      list(JOIN transcript_placeholders " " known)
      message(FATAL_ERROR "${source}: no such placeholder as ${placeholder} "
        "(there are ${known})")
    endif()
  endforeach()
  if("{menu}" IN_LIST used)
    file(READ "${transcript_menu}" menu)
    string(REPLACE "{menu}" "${menu}" text "${text}")
    list(REMOVE_ITEM used "{menu}")
  endif()
  if(NOT used STREQUAL "")
    if(reports STREQUAL "")
      list(JOIN used " " used)
      message(FATAL_ERROR "${source}: ${used} stand for a problem's reports, "
        "and this test has no file of them")
    endif()
    transcript_reports("${reports}" report)
    foreach(part banner FIFO SSTF SCAN C_SCAN)
      string(REPLACE "{${part}}" "${report_${part}}" text "${text}")
    endforeach()
  endif()
  if(text MATCHES "[{}]")
    message(FATAL_ERROR "${source}: a brace that is no placeholder")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes to out the bytes that a build in encoding (UTF-8 or GBK) with line
# ends newline (LF or CRLF) must write for the transcript source, its
# placeholders replaced, the reports taken from the file reports (empty:
# none).
function(transcript_expected source out encoding newline reports)
  transcript_text(text "${source}" "${reports}")
  if(newline STREQUAL "CRLF")
    string(REPLACE "\n" "\r\n" text "${text}")
  elseif(NOT newline STREQUAL "LF")
    message(FATAL_ERROR "unknown line end '${newline}'")
  endif()
  if(encoding STREQUAL "UTF-8")
    file(WRITE "${out}" "${text}")
  elseif(encoding STREQUAL "GBK")
    find_program(ICONV iconv REQUIRED)
    file(WRITE "${out}.utf-8" "${text}")
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t GBK
      INPUT_FILE "${out}.utf-8" OUTPUT_FILE "${out}" RESULT_VARIABLE status)
    file(REMOVE "${out}.utf-8")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "iconv cannot turn ${source} into GBK")
    endif()
  else()
    message(FATAL_ERROR "unknown encoding '${encoding}'")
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
# differs from the transcript expected, with the problem's reports from the
# file reports.  Standard error is shown whenever the run fails.
function(transcript_run command input expected reports encoding newline work
    emulated)
  set(want "${work}/expected.txt")
  set(actual "${work}/actual.txt")
  set(errors "${work}/stderr.txt")
  transcript_expected("${expected}" "${want}" "${encoding}" "${newline}"
    "${reports}")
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
