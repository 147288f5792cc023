# A sheet gives every figure that the build gives one problem at a time.
# SHEET is answered by the target answers; then each of its problems is
# built alone as the pages teach, its options given to the configure step
# as -D options, with DISK_STEPS=on, and that program is answered as the
# sheet answers each of its own (sheet-run.cmake).  The answers of the
# sheet must be theirs, one after another, byte for byte, after the
# header.  And where a
# comment line "# The book gives: FIFO 640, SSTF 236, ..." stands before a
# problem (after the one before it), its answer must give those totals.
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir -DSHEET=file
#         -DSUFFIX=.exe|"" -P sheet-one-at-a-time.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
sheet_build(sheet "${WORK}/sheet" answers "-DDISK_SHEET=${SHEET}" -DGNUPLOT=OFF)

disk_sheet_read("${SHEET}" rows)
# The book's totals of each problem, from the comment before its line.
file(STRINGS "${SHEET}" lines ENCODING UTF-8)
set(i 0)
set(pending "")
foreach(line IN LISTS lines)
  if(line MATCHES "^# The book gives: ([^.]*)\\.$")
    set(pending "${CMAKE_MATCH_1}")
  elseif(NOT line MATCHES "^[ \t]*(#|$)")
    math(EXPR i "${i} + 1")
    set(book_${i} "${pending}")
    set(pending "")
  endif()
endforeach()
set(alone "${WORK}/alone.txt")
get_filename_component(file "${SHEET}" NAME)
sheet_header(header "${file}" "")
file(WRITE "${alone}" "${header}")
foreach(i RANGE 1 ${rows_COUNT})
  set(options -DDISK_STEPS=on)
  foreach(key ${disk_option_names})
    if(DEFINED rows_${i}_${key} AND NOT key STREQUAL "STEPS")
      list(APPEND options "-DDISK_${key}=${rows_${i}_${key}}")
    endif()
  endforeach()
  sheet_build(built "${WORK}/${i}" disk-scheduling ${options})
  # Answered as the sheet answers its own problem, from the facts that its
  # build wrote (the name), and cut at the menu the tests expect.
  find_program(AWK NAMES awk gawk mawk nawk REQUIRED)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DAWK=${AWK}"
      "-DPROBLEM=${WORK}/sheet/sheet/${i}/problem.txt"
      "-DMENU=${SOURCE}/tests/sessions/menu.txt" "-DOUT=${WORK}/${i}/answer.txt"
      "-DRECORDS=${WORK}/${i}/answer.records" "-DFACTS=${WORK}/${i}/answer.problem"
      -P "${SOURCE}/sheet/sheet-run.cmake" --
      "${built_DIR}/disk-scheduling${SUFFIX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "problem ${i}, built alone, gave no answer:\n${said}")
  endif()
  file(READ "${WORK}/${i}/answer.txt" answer)
  file(APPEND "${alone}" "${answer}")
  if(NOT "${book_${i}}" STREQUAL "")
    sheet_records(records "${WORK}/${i}/answer.txt")
    string(REPLACE ", " ";" figures "${book_${i}}")
    foreach(figure IN LISTS figures)
      if(NOT figure MATCHES "^([A-Z_]+) ([0-9]+)$")
        message(FATAL_ERROR "${rows_${i}_WHERE}'${figure}' is not a policy and its total")
      endif()
      set(policy "${CMAKE_MATCH_1}")
      set(total "${CMAKE_MATCH_2}")
      set(at -1)
      foreach(record IN LISTS records)
        if(record MATCHES "^report\t${policy}\t[^\t]*\t${total}\t")
          set(at 0)
        endif()
      endforeach()
      if(at EQUAL -1)
        message(FATAL_ERROR "${rows_${i}_NAME}: the book gives ${figure}, and "
          "the answer does not:\n${answer}")
      endif()
    endforeach()
  endif()
endforeach()
transcript_compare("${alone}" "${sheet_DIR}/answers.txt" same)
if(NOT same)
  message(FATAL_ERROR "the answers of ${SHEET} (${sheet_DIR}/answers.txt) are "
    "not those of its problems built one at a time (${alone})")
endif()
