# Configures the project with a bad sheet, which must stop the configure
# step with a status other than 0 and the message TEXT, where @SHEET@
# stands for the sheet's path.  CMake breaks a long message into indented
# lines; it is compared as one line.
#
#   cmake -DSHEET=file -DTEXT=text -P bad-sheet.cmake -- cmake -S ... -B ...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
script_command(command)
execute_process(COMMAND ${command} "-DDISK_SHEET=${SHEET}" -DBUILD_TESTING=OFF
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "@SHEET@" "${SHEET}" text "${TEXT}")
string(REGEX REPLACE "\n +" " " flat "${output}")
string(FIND "${flat}" "${text}" at)
if(status STREQUAL "0")
  message(FATAL_ERROR "the configure step with ${SHEET} succeeded, and should have failed:\n${output}")
endif()
if(at EQUAL -1)
  message(FATAL_ERROR "the configure step with ${SHEET} failed (${status}), "
    "but without the message\n  ${text}\n${output}")
endif()
