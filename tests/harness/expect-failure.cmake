# Runs a command that must fail, as expect_failure() says, with the
# regular expression MESSAGE, in which \n stands for a line end.  With
# SHEET, the file SHEET is first made as INPUT says, the sheet's input of
# a row of bad-input.txt, and @SHEET@ in MESSAGE stands for its path.
#
#   cmake -DMESSAGE=regex [-DSHEET=file -DINPUT=input]
#         -P expect-failure.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
script_command(command)
string(REPLACE "\\n" "\n" message "${MESSAGE}")
if(DEFINED SHEET)
  file(REMOVE_RECURSE "${SHEET}")
  get_filename_component(folder "${SHEET}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  set(status 0)
  if(INPUT STREQUAL "@folder")
    file(MAKE_DIRECTORY "${SHEET}")
  elseif(INPUT STREQUAL "@fifo")
    execute_process(COMMAND mkfifo "${SHEET}" RESULT_VARIABLE status)
  elseif(INPUT STREQUAL "@big")
    string(REPEAT "#" 1048576 big)
    file(WRITE "${SHEET}" "${big}\n")
  elseif(INPUT STREQUAL "@many")
    file(WRITE "${SHEET}" "")
    foreach(i RANGE 1 1001)
      file(APPEND "${SHEET}" "p${i}\n")
    endforeach()
  elseif(NOT INPUT STREQUAL "@none")
    execute_process(COMMAND sh -c "printf '%b' \"$1\" > \"$2\"" sh "${INPUT}" "${SHEET}"
      RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot make the sheet ${SHEET} (${INPUT})")
  endif()
  string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" path "${SHEET}")
  string(REPLACE "@SHEET@" "${path}" message "${message}")
endif()
expect_failure("${command}" "${message}")
