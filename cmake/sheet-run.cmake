# Runs the program built for one problem of a sheet on the selections 1,
# 2, 3, 4 and 0, and writes the problem's answer: a line "== name ==",
# then what the program wrote with the menus and the prompts left out,
# that is the problem it says it was built for (ending in an empty line)
# and the reports of FIFO, SSTF, SCAN and C_SCAN, each with its table of
# steps and the empty line after it.  Stops, and writes nothing, when the
# program ends with a status other than 0, writes on standard error
# (unless an emulator runs it, which may speak there itself), or writes
# anything but that: a menu missing, a report out of its place.
#
#   cmake -DNAME=name -DOUT=file -DEMULATED=0|1 -P sheet-run.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../tests/transcript-functions.cmake")

foreach(var NAME OUT EMULATED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sheet-run: ${var} is not set")
  endif()
endforeach()
script_command(command)
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(REMOVE "${OUT}")
set(input "${dir}/selections.txt")
set(output "${dir}/output.txt")
file(WRITE "${input}" "1\n2\n3\n4\n0\n")
execute_process(COMMAND ${command}
  INPUT_FILE "${input}" OUTPUT_FILE "${output}" ERROR_VARIABLE errors
  RESULT_VARIABLE status TIMEOUT 60)

# The menu and the prompt, as the program writes them before each
# selection it reads: the tests' own copy, held once.
file(READ "${transcript_menu}" menu)

function(refuse why)
  message(FATAL_ERROR "${NAME}: ${why}\n"
    "the program's output is in ${output}")
endfunction()

if(NOT status STREQUAL "0")
  refuse("the program ended with status ${status}, not 0:\n${errors}")
endif()
if(NOT EMULATED AND NOT errors STREQUAL "")
  refuse("the program wrote on standard error:\n${errors}")
endif()
file(READ "${output}" text)
string(REPLACE "\r\n" "\n" text "${text}")

# Before each of the five selections a menu and a prompt; before the
# first menu the problem, and after every menu but the last one report
# and its empty line; nothing after the last prompt.
set(answer "")
set(labels - FIFO SSTF SCAN C_SCAN)
foreach(i RANGE 0 5)
  string(FIND "${text}" "${menu}" at)
  if(i LESS 5 AND at EQUAL -1)
    math(EXPR n "${i} + 1")
    refuse("menu ${n} of 5 is missing")
  endif()
  if(i EQUAL 5)
    if(NOT text STREQUAL "")
      refuse("the program wrote more after the last prompt")
    endif()
    break()
  endif()
  string(SUBSTRING "${text}" 0 ${at} piece)
  string(LENGTH "${menu}" length)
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
file(WRITE "${OUT}.new" "== ${NAME} ==\n${answer}")
file(RENAME "${OUT}.new" "${OUT}")
