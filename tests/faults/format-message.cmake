# Runs the test program format-message, whose FormatMessageA fails, and
# checks what the program's fail_windows writes then: one line on standard
# error with the error's number in eight hexadecimal digits, and status 1.
# The program, with any emulator in front, follows "--".
#
#   cmake -P format-message.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")
script_command(command)
# No argument: error 0x8007000E; one: error 0x7B, its leading zeros kept.
foreach(case "0x8007000E;" "0x0000007B;1")
  list(GET case 0 number)
  list(SUBLIST case 1 -1 arguments)
  execute_process(COMMAND ${command} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(expected "disk-scheduling: write error: Windows error ${number}")
  if(NOT status EQUAL 1 OR NOT output STREQUAL "" OR
      NOT error MATCHES "^${expected}\r?\n$")
    message(FATAL_ERROR "format-message ${arguments}: expected status 1 and "
      "'${expected}' on standard error, got status ${status}, standard "
      "output '${output}' and standard error '${error}'")
  endif()
endforeach()
message(STATUS "format-message: the error's number in eight digits")
