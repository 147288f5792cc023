# Runs the program built for one problem of a sheet on the selections 1,
# 2, 3, 4 and 0, and writes the problem's answer: a line "== name ==",
# then what the program wrote with the menus and the prompts left out,
# that is the problem it says it was built for (ending in an empty line)
# and the reports of FIFO, SSTF, SCAN and C_SCAN, each with its table of
# steps and the empty line after it.  Stops, and writes nothing, when the
# program ends with a status other than 0, writes on standard error
# (whether or not an emulator runs it), or writes anything but that: a
# menu missing, a report out of its place.
#
#   cmake -DPROBLEM=file -DMENU=file -DOUT=file -P sheet-run.cmake -- command...
#
# PROBLEM is the problem's facts (Sheet.cmake writes them; its line
# "name<TAB>..." gives the name), MENU the menu and the prompt exactly as
# the program writes them before each selection.

cmake_minimum_required(VERSION 3.25)

foreach(var PROBLEM MENU OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sheet-run: ${var} is not set")
  endif()
endforeach()
set(command "")
set(found FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
  if(found)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(found TRUE)
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "sheet-run: no command after '--'")
endif()
file(STRINGS "${PROBLEM}" name LIMIT_COUNT 1 REGEX "^name\t")
string(REGEX REPLACE "^name\t" "" name "${name}")

get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(REMOVE "${OUT}")
set(input "${dir}/selections.txt")
set(output "${dir}/output.txt")
file(WRITE "${input}" "1\n2\n3\n4\n0\n")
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
  refuse("the program wrote on standard error:\n${errors}")
endif()
file(READ "${output}" text)
string(REPLACE "\r\n" "\n" text "${text}")

# Before each of the five selections a menu and a prompt; before the
# first menu the problem, and after every menu but the last one report
# and its empty line; nothing after the last prompt.
set(answer "")
set(labels - FIFO SSTF SCAN C_SCAN)
string(LENGTH "${menu}" length)
foreach(i RANGE 0 5)
  if(i EQUAL 5)
    if(NOT text STREQUAL "")
      refuse("the program wrote more after the last prompt")
    endif()
    break()
  endif()
  string(FIND "${text}" "${menu}" at)
  if(at EQUAL -1)
    math(EXPR n "${i} + 1")
    refuse("menu ${n} of 5 is missing")
  endif()
  string(SUBSTRING "${text}" 0 ${at} piece)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${text}" ${at} -1 text)
  list(GET labels ${i} label)
  if(i EQUAL 0)
    if(NOT piece MATCHES "^本程序按以下条件构建：\n.*\n\n$")
      refuse("the program did not say its problem before the first menu")
    endif()
  elseif(NOT piece MATCHES "^最终寻道序列为：[^\n]*\n${label} 寻道总长度为[0-9]+,平均寻道距离为[0-9.]+\n(.*\n)?\n$")
    refuse("what came after selection ${i} is not ${label}'s report and an empty line:\n${piece}")
  endif()
  string(APPEND answer "${piece}")
endforeach()
file(WRITE "${OUT}.new" "== ${name} ==\n${answer}")
file(RENAME "${OUT}.new" "${OUT}")
