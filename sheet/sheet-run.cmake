# Runs the program built for one problem of a sheet on the selections 1,
# 2, 3, 4 and 0, and writes the problem's answer to OUT: a line "== name
# ==", then what the program wrote with the menus and the prompts left
# out, that is the problem it says it was built for (ending in an empty
# line) and the reports of FIFO, SSTF, SCAN and C_SCAN, each with its
# table of steps and the empty line after it.  Beside it, to RECORDS, the
# records that sheet/report.awk reads in that output: the page and the
# chart read the answer through them, so that it is read once.  Stops,
# and writes nothing, when the
# program ends with a status other than 0, writes on standard error
# (whether or not an emulator runs it), or writes anything but that: a
# menu missing, text after the last prompt, or what sheet/report.awk,
# the reader of the reports, does not read as the statement of the
# problem and the reports of FIFO, SSTF, SCAN and C_SCAN in turn.
#
#   cmake -DPROBLEM=file -DMENU=file -DOUT=file -DRECORDS=file -DAWK=awk
#         [-DEMULATED=1] -P sheet-run.cmake -- command...
#
# PROBLEM is the problem's facts (Sheet.cmake writes them; its line
# "name<TAB>..." gives the name), MENU the menu and the prompt exactly as
# the program writes them before each selection.  EMULATED says that the
# command is an emulator's, Wine's: its own messages (WINEDEBUG) are
# turned off for the run, so that standard error holds the program's.

cmake_minimum_required(VERSION 3.25)

foreach(var PROBLEM MENU OUT RECORDS AWK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sheet-run: ${var} is not set")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/script-command.cmake")
script_command(command)
file(STRINGS "${PROBLEM}" name LIMIT_COUNT 1 ENCODING UTF-8 REGEX "^name\t")
string(REGEX REPLACE "^name\t" "" name "${name}")

get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(REMOVE "${OUT}" "${RECORDS}")
set(input "${dir}/selections.txt")
set(output "${dir}/output.txt")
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

function(refuse why)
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
string(LENGTH "${menu}" length)
foreach(i RANGE 1 5)
  string(FIND "${text}" "${menu}" at)
  if(at EQUAL -1)
    refuse("menu ${i} of 5 is missing")
  endif()
  string(SUBSTRING "${text}" 0 ${at} piece)
  string(APPEND answer "${piece}")
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${text}" ${at} -1 text)
endforeach()
if(NOT text STREQUAL "")
  refuse("the program wrote more after the last prompt")
endif()
file(WRITE "${OUT}.new" "${answer}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
    "${AWK}" -f "${CMAKE_CURRENT_LIST_DIR}/report.awk" "${OUT}.new"
  OUTPUT_VARIABLE records ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}.new")
  refuse("sheet/report.awk cannot read what it wrote: ${errors}")
endif()
string(REGEX MATCHALL "(^|\n)report\t[A-Z_]+" reports "${records}")
list(TRANSFORM reports REPLACE "^\n?report\t" "")
list(JOIN reports " " reports)
if(NOT records MATCHES "^banner\t")
  file(REMOVE "${OUT}.new")
  refuse("the program did not say its problem before the first menu")
endif()
if(NOT reports STREQUAL "FIFO SSTF SCAN C_SCAN")
  file(REMOVE "${OUT}.new")
  refuse("its reports are '${reports}', not those of FIFO, SSTF, SCAN and C_SCAN in turn")
endif()
file(WRITE "${RECORDS}.new" "${records}")
file(WRITE "${OUT}.new" "== ${name} ==\n${answer}")
file(RENAME "${RECORDS}.new" "${RECORDS}")
file(RENAME "${OUT}.new" "${OUT}")
