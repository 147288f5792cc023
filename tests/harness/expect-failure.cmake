# Runs a command that must fail, as expect_failure() says, with the
# regular expression MESSAGE, in which \n stands for a line end.  With
# SHEET, the file SHEET is first made as INPUT says, the sheet's input of
# a row of bad-input.txt, and @SHEET@ in MESSAGE stands for its path.
# With MEMORY, the command runs under ulimit -v MEMORY (in KiB).
#
#   cmake -DMESSAGE=regex [-DSHEET=file -DINPUT=input] [-DMEMORY=kib]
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
  elseif(INPUT STREQUAL "@limit")
    string(REPEAT "#" 1048560 big)
    file(WRITE "${SHEET}" "${big}\nq DISK_START=x\n")
  elseif(INPUT STREQUAL "@proc")
    file(CREATE_LINK /proc/kallsyms "${SHEET}" SYMBOLIC)
  elseif(INPUT STREQUAL "@many")
    file(WRITE "${SHEET}" "")
    foreach(i RANGE 1 1001)
      file(APPEND "${SHEET}" "p${i}\n")
    endforeach()
  elseif(NOT INPUT STREQUAL "@none")
    execute_process(COMMAND sh -c "printf '%b' \"$1\" > \"$2\"" sh "${INPUT}" "${SHEET}"
      RESULT_VARIABLE status)
    # {N*text*} stands for N times text, made here, not by printf, whose
    # argument would be too long.
    if(status EQUAL 0 AND INPUT MATCHES "{[0-9]+\\*")
      file(READ "${SHEET}" input)
      while(input MATCHES "{([0-9]+)\\*(([^*]|\\*[^}])*)\\*}")
        string(REPEAT "${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} repeated)
        string(REPLACE "${CMAKE_MATCH_0}" "${repeated}" input "${input}")
      endwhile()
      file(WRITE "${SHEET}" "${input}")
    endif()
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot make the sheet ${SHEET} (${INPUT})")
  endif()
  string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" path "${SHEET}")
  string(REPLACE "@SHEET@" "${path}" message "${message}")
endif()
if(DEFINED MEMORY)
  list(PREPEND command sh -c "ulimit -v ${MEMORY} && exec \"$@\"" sh)
endif()
expect_failure("${command}" "${message}")
