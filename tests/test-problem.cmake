# The options of the test problem that DISK_TEST_PROBLEM names, a row of
# problems.txt: included by the project's CMakeLists.txt before it sets
# the problem's options, it makes each option the row gives the cache's
# value wherever the command line or an earlier run has not set it.  An
# option the row leaves out keeps its default.  tests/CMakeLists.txt then
# checks that the build's problem is that row's, so that a setting given
# beside DISK_TEST_PROBLEM that builds another problem stops the configure
# step.

include("${CMAKE_CURRENT_LIST_DIR}/../sheet/SheetRead.cmake")

function(disk_test_problem_options)
  disk_sheet_read("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/problems.txt" rows)
  list(FIND rows_NAMES "${DISK_TEST_PROBLEM}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "DISK_TEST_PROBLEM: ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/"
      "problems.txt has no row ${DISK_TEST_PROBLEM}")
  endif()
  math(EXPR i "${i} + 1")
  foreach(key REQUESTS START TRACKS ${disk_choice_names})
    set(var rows_${i}_${key})
    if(DEFINED ${var} AND NOT DEFINED CACHE{DISK_${key}})
      set(DISK_${key} "${${var}}" CACHE STRING
        "Taken from the row ${DISK_TEST_PROBLEM} of tests/problems.txt (DISK_TEST_PROBLEM)")
    endif()
  endforeach()
endfunction()
disk_test_problem_options()
