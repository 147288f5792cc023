# Runs the program built for one problem of a sheet on the selections 1,
# 2, 3, 4 and 0, and writes the problem's answer to OUT: a line "== name
# ==", then what the program wrote with the menus and the prompts left
# out, that is the problem it says it was built for (ending in an empty
# line) and the reports of FIFO, SSTF, SCAN and C_SCAN, each with its
# table of steps and the empty line after it.  Beside it, to RECORDS, the
# records that sheet/report.awk reads in that output: the page and the
# chart read the answer through them, so that it is read once.  Stops,
# and writes nothing, when the program ends with a status other than 0,
# writes on standard error (whether or not an emulator runs it), or
# writes anything but that: a menu missing, text after the last prompt,
# or what sheet/report.awk, the reader of the reports, does not read as
# the statement of the problem and the reports of FIFO, SSTF, SCAN and
# C_SCAN in turn.  The
# statement must be that of the problem the program was built for, line
# for line: its disk, its queue, its start and every choice, so that a
# program built for another problem (the build folder configured again
# while it builds) gives no answer.  To FACTS goes a copy of the facts
# the run checked, for the page.  Each run works in a folder of its own.
#
#   cmake -DPROBLEM=file -DMENU=file -DOUT=file -DRECORDS=file -DFACTS=file
#         -DAWK=awk [-DEMULATED=1] -P sheet-run.cmake -- command...
#
# PROBLEM is the problem's facts (Sheet.cmake writes them): the lines
# "name<TAB>...", "tracks<TAB>...", "requests<TAB>...", "start<TAB>..." and,
# in the program's order, "said<TAB>..." for each choice's line of the
# statement as the program must write it; MENU the menu and the prompt
# exactly as the program writes them before each selection.  EMULATED
# says that the command is an emulator's, Wine's: its own messages
# (WINEDEBUG) are turned off for the run, so that standard error holds
# the program's.

cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/script-command.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/SheetText.cmake")
script_require(PROBLEM MENU OUT RECORDS FACTS AWK)
script_command(command)
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(REMOVE "${OUT}" "${RECORDS}" "${FACTS}")
string(RANDOM LENGTH 12 id)
set(run "${dir}/run-${id}")
file(MAKE_DIRECTORY "${run}")

# The facts as this run reads them, once: the answer's name, what the
# program is checked against and, kept beside the answer, what its page
# is drawn from are the same bytes, whatever a configure step writes in
# the meantime.
file(READ "${PROBLEM}" problem)
file(WRITE "${run}/answer.problem" "${problem}")
file(STRINGS "${run}/answer.problem" name LIMIT_COUNT 1 ENCODING UTF-8 REGEX "^name\t")
string(REGEX REPLACE "^name\t" "" name "${name}")
file(STRINGS "${run}/answer.problem" facts ENCODING UTF-8 REGEX "^(tracks|requests|start|said)\t")
set(said "")
foreach(fact IN LISTS facts)
  string(REGEX MATCH "^[a-z]+" key "${fact}")
  string(REGEX REPLACE "^[a-z]+\t" "" value "${fact}")
  if(key STREQUAL "said")
    list(APPEND said "${value}")
  else()
    set(${key} "${value}")
  endif()
endforeach()
foreach(key tracks requests start)
  if(NOT DEFINED ${key})
    message(FATAL_ERROR "sheet-run: ${PROBLEM} has no line '${key}<TAB>...'")
  endif()
endforeach()

set(input "${run}/selections.txt")
set(output "${run}/output.txt")
file(WRITE "${input}" "1\n2\n3\n4\n0\n")
set(writer "the program")
if(EMULATED)
  set(ENV{WINEDEBUG} -all)
  set(writer "the program, or the emulator that runs it,")
endif()
execute_process(COMMAND ${command}
  INPUT_FILE "${input}" OUTPUT_FILE "${output}" ERROR_VARIABLE errors
  RESULT_VARIABLE status TIMEOUT 60)
file(READ "${MENU}" menu)

# The run's folder is kept on a refusal, for the output to be read.
function(refuse)
  string(CONCAT why ${ARGV})
  file(REMOVE "${run}/answer.txt")
  message(FATAL_ERROR "${name}: ${why}\n"
    "the program's output is in ${output}")
endfunction()

if(NOT status STREQUAL "0")
  refuse("the program ended with status ${status}, not 0:\n${errors}")
endif()
if(NOT errors STREQUAL "")
  refuse("${writer} wrote on standard error:\n${errors}")
endif()
file(READ "${output}" text)
string(REPLACE "\r\n" "\n" text "${text}")

# Before each of the five selections a menu and a prompt, and nothing
# after the last prompt; what stands between them is the answer.
set(answer "")
foreach(i RANGE 1 5)
  disk_text_take(piece found text "${menu}")
  if(NOT found)
    refuse("menu ${i} of 5 is missing")
  endif()
  string(APPEND answer "${piece}")
endforeach()
if(NOT text STREQUAL "")
  refuse("the program wrote more after the last prompt")
endif()
file(WRITE "${run}/answer.txt" "${answer}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
    "${AWK}" -f "${CMAKE_CURRENT_LIST_DIR}/report.awk" "${run}/answer.txt"
  OUTPUT_VARIABLE records ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  refuse("sheet/report.awk cannot read what it wrote: ${errors}")
endif()
string(REGEX MATCHALL "(^|\n)report\t[A-Z_]+" reports "${records}")
list(TRANSFORM reports REPLACE "^\n?report\t" "")
list(JOIN reports " " reports)
if(NOT records MATCHES "^banner\t")
  refuse("the program did not say its problem before the first menu")
endif()
if(NOT reports STREQUAL "FIFO SSTF SCAN C_SCAN")
  refuse("its reports are '${reports}', not those of FIFO, SSTF, SCAN and C_SCAN in turn")
endif()

# The statement, line for line: its caption, the disk (the numbers of
# its line: the tracks, and 0 to the last), the queue, the start, then
# each choice as the problem's facts give it.
string(FIND "${answer}" "\n\n" end)
string(SUBSTRING "${answer}" 0 ${end} statement)
string(REPLACE ";" "\\;" statement "${statement}")
string(REPLACE "\n" ";" lines "${statement}")
math(EXPR last "${tracks} - 1")
set(expected "the disk of ${tracks} tracks" "the queue ${requests}"
  "the start ${start}" ${said})
list(LENGTH lines count)
list(LENGTH expected want)
math(EXPR want "${want} + 1")
if(NOT count EQUAL want)
  refuse("the program states its problem in ${count} lines, where the "
    "problem it was built for takes ${want}: a program built for another "
    "problem (was the build folder configured again as it built?)")
endif()
set(i 0)
foreach(line IN LISTS lines)
  math(EXPR i "${i} + 1")
  if(i EQUAL 1)
    continue()
  endif()
  math(EXPR k "${i} - 2")
  list(GET expected ${k} meant)
  string(FIND "${line}" "：" at)
  math(EXPR at "${at} + 3")
  string(SUBSTRING "${line}" ${at} -1 value)
  if(i EQUAL 2)
    string(REGEX MATCHALL "[0-9]+" numbers "${value}")
    set(same FALSE)
    if(numbers STREQUAL "${tracks};0;${last}")
      set(same TRUE)
    endif()
  elseif(i EQUAL 3)
    string(COMPARE EQUAL "${value}" "${requests}" same)
  elseif(i EQUAL 4)
    string(COMPARE EQUAL "${value}" "${start}" same)
  else()
    string(COMPARE EQUAL "${line}" "${meant}" same)
  endif()
  if(NOT same)
    refuse("the program says '${line}', where the problem it was built for "
      "has ${meant}: a program built for another problem (was the build "
      "folder configured again as it built?)")
  endif()
endforeach()

file(WRITE "${run}/answer.records" "${records}")
file(WRITE "${run}/answer.txt" "== ${name} ==\n${answer}")
file(RENAME "${run}/answer.records" "${RECORDS}")
file(RENAME "${run}/answer.problem" "${FACTS}")
file(RENAME "${run}/answer.txt" "${OUT}")
file(REMOVE_RECURSE "${run}")
