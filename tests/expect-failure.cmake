# Runs a command that must fail: its exit status must not be 0, and what it
# writes must match the regular expression MESSAGE.
#
#   cmake -DMESSAGE=regex -P expect-failure.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
script_command(command)
execute_process(COMMAND ${command}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
list(JOIN command " " line)
if(status STREQUAL "0")
  message(FATAL_ERROR "'${line}' succeeded, and should have failed:\n${output}")
endif()
if(NOT output MATCHES "${MESSAGE}")
  message(FATAL_ERROR "'${line}' failed (${status}), but without the message "
    "'${MESSAGE}':\n${output}")
endif()
