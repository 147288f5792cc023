# disk_sheet_read() reads each sheet alone, whatever the caller's scope
# holds: a second sheet read into the same prefix, in a scope that sees
# the first one's variables, may use the first one's names, and a problem
# of it has only the options its own line gives.
#
#   cmake -DWORK=dir -P sheet-reader.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/Problem.cmake")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/first.txt" "twice DISK_START=53 DISK_DIRECTION=down\nfirst\n")
file(WRITE "${WORK}/second.txt" "second DISK_TRACKS=300\ntwice\n")
disk_sheet_read("${WORK}/first.txt" sheet)

function(read_second)
  disk_sheet_read("${WORK}/second.txt" sheet)
  if(NOT sheet_NAMES STREQUAL "second;twice")
    message(FATAL_ERROR "the second sheet's names are '${sheet_NAMES}', not 'second;twice'")
  endif()
  if(NOT sheet_twice STREQUAL "${WORK}/second.txt:2: ")
    message(FATAL_ERROR "twice is at '${sheet_twice}', not at ${WORK}/second.txt:2")
  endif()
  foreach(key START DIRECTION)
    if(DEFINED sheet_twice_${key})
      message(FATAL_ERROR "twice of the second sheet has DISK_${key}=${sheet_twice_${key}} "
        "from the first sheet, where its line gives none")
    endif()
  endforeach()
  disk_sheet_problem(sheet twice problem)
  if(NOT problem_START EQUAL DISK_BUILTIN_START OR NOT problem_DIRECTION STREQUAL "up")
    message(FATAL_ERROR "twice of the second sheet starts on ${problem_START} "
      "going ${problem_DIRECTION}, not on the built-in ${DISK_BUILTIN_START} going up")
  endif()
endfunction()
read_second()
