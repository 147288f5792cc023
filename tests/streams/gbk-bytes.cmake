# Checks the GBK build's bytes for the characters that a wrong code page
# table gets wrong: the long dash of the menu's rules (A1 AA), the
# full-width colon (A3 BA) and the full-width comma (A3 AC).
#
#   cmake -DNEWLINE=LF|CRLF -DWORK=dir -P gbk-bytes.cmake -- command...
# The command runs the program, with any emulator in front.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")
script_command(command)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/stdin.txt" "9\n0\n")
execute_process(COMMAND ${command}
  INPUT_FILE "${WORK}/stdin.txt" OUTPUT_FILE "${WORK}/stdout.txt"
  ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status: expected 0, got ${status}\n"
    "standard error:\n${errors}")
endif()
file(READ "${WORK}/stdout.txt" actual HEX)

if(NEWLINE STREQUAL "CRLF")
  set(nl "0d0a")
else()
  set(nl "0a")
endif()
string(REPEAT "a1aa" 26 rule)
string(REPEAT "a1aa" 8 left)
string(REPEAT "a1aa" 12 right)
# 磁盘调度算法, 请输入您的操作：, 操作有误，请重新输入：
set(title "b4c5c5ccb5f7b6c8cbe3b7a8")
set(prompt "c7ebcae4c8ebc4fab5c4b2d9d7f7a3ba")
set(reply "b2d9d7f7d3d0cef3a3acc7ebd6d8d0c2cae4c8eba3ba${nl}")
set(menu "${rule}${nl}${left}${title}${right}${nl}${rule}${nl}")

foreach(part menu prompt reply)
  string(FIND "${actual}" "${${part}}" at)
  math(EXPR odd "${at} % 2")
  if(at EQUAL -1 OR odd)
    message(SEND_ERROR "the ${part} is not in the output as these GBK bytes:\n"
      "  ${${part}}\noutput:\n  ${actual}")
  endif()
endforeach()
string(FIND "${actual}" "${menu}" at)
if(NOT at EQUAL 0)
  message(SEND_ERROR "the output does not begin with the menu's rules")
endif()
