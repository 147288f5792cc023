# A sheet's pages printed on A4 in a real browser, whole (sheet-print.sh),
# for the problems that strain them most: the sample sheet's, then each
# case of CASES (print-cases.txt, which says its columns), all in one
# sheet, under a title of its own, answered with gnuplot.
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir -DCASES=file
#         -DSHEET=file -DGNUPLOT=path -DCHROMIUM=path -P sheet-print.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../harness/cases.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(READ "${SHEET}" sample)
set(text "#! title 磁盘调度 打印练习 A sheet to print\n\n${sample}")
disk_read_cases("${CASES}" cases)
if(NOT cases_COLUMNS STREQUAL "name;requests;options;statement")
  message(FATAL_ERROR "${CASES}: the columns are '${cases_COLUMNS}', not "
    "name, requests, options and statement")
endif()
set(seed 20240601)
foreach(i RANGE 1 ${cases_ROWS})
  set(name "${cases_${i}_name}")
  set(requests "${cases_${i}_requests}")
  set(options "${cases_${i}_options}")
  set(statement "${cases_${i}_statement}")
  if(requests MATCHES "^random ([0-9]+)$")
    set(count ${CMAKE_MATCH_1})
    if(NOT options MATCHES "DISK_TRACKS=([0-9]+)")
      message(FATAL_ERROR "${CASES}:${cases_${i}_LINE}: ${name}: random requests need DISK_TRACKS")
    endif()
    set(tracks ${CMAKE_MATCH_1})
    set(requests "")
    foreach(k RANGE 1 ${count})
      math(EXPR seed "(${seed} * 1103515245 + 12345) % 2147483648")
      math(EXPR track "(${seed} / 65536) % ${tracks}")
      list(APPEND requests ${track})
    endforeach()
    list(JOIN requests "," requests)
  endif()
  string(REPLACE "\\n" "\n# " statement "${statement}")
  string(APPEND text "\n# ${statement}\n${name} DISK_REQUESTS=${requests} ${options}\n")
endforeach()
file(WRITE "${WORK}/sheet.txt" "${text}")

sheet_build(built "${WORK}/build" answers "-DDISK_SHEET=${WORK}/sheet.txt"
  "-DGNUPLOT=${GNUPLOT}")
execute_process(COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/sheet-print.sh"
    "${WORK}/print" "${built_DIR}" "${CHROMIUM}"
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
message(STATUS "${said}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the pages of ${WORK}/sheet.txt do not print whole "
    "(${built_DIR}):\n${said}")
endif()
