# Runs a command that must fail: its exit status must not be 0, and what it
# writes must match the regular expression MESSAGE.
#
#   cmake -DMESSAGE=regex -P expect-failure.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
script_command(command)
expect_failure("${command}" "${MESSAGE}")
