# Writes the three files of a sheet's answers into OUT, from the folders
# of its problems that LIST names, one a line, in the sheet's order:
#
#   answers.txt     a header that says what answered the sheet (its
#                   title, the file's name, the program's version and
#                   the date), then each problem's answer.txt, one after
#                   another, as it is
#   answers.html    the answer page, sheet-page.sh page answers
#   questions.html  the questions, sheet-page.sh page questions
#
# All three are first written to temporaries beside them, and renamed
# only when all three are whole, so that they are all old or all new; on
# a failure the temporaries are removed and the old files left.
#
#   cmake -DLIST=file -DSHEET=file -DOUT=dir -DSH=sh -DAWK=awk [-DBOOK=dir] -P sheet-join.cmake
#
# SHEET is the facts of the sheet that Sheet.cmake writes.  The date is
# today's, or that of SOURCE_DATE_EPOCH (in UTC) where it is set, so that
# a build can be made again byte for byte.  BOOK, where the sheet gives a
# book's answers, is the folder of their verdicts (book-run.cmake): its
# summary.txt goes after the header, and each problem's verdicts,
# <n>.txt, after its answer; on the page, book-html.awk puts them in
# from its verdicts.tsv.

cmake_minimum_required(VERSION 3.25)
foreach(var LIST SHEET OUT SH AWK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sheet-join: ${var} is not set")
  endif()
endforeach()
set(page "${CMAKE_CURRENT_LIST_DIR}/sheet-page.sh")
set(files answers.txt answers.html questions.html)

function(clean_up)
  foreach(file IN LISTS files)
    file(REMOVE "${OUT}/${file}.new")
  endforeach()
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP date "%Y-%m-%d" UTC)
else()
  string(TIMESTAMP date "%Y-%m-%d")
endif()
file(STRINGS "${SHEET}" facts ENCODING UTF-8)
foreach(fact IN LISTS facts)
  if(fact MATCHES "^([a-z]+)\t(.*)$")
    set(fact_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
foreach(key sheet title program version)
  if(NOT DEFINED fact_${key})
    message(FATAL_ERROR "sheet-join: ${SHEET} gives no ${key}")
  endif()
endforeach()
if(fact_title STREQUAL fact_sheet)
  set(named "${fact_sheet}")
else()
  set(named "${fact_title} (${fact_sheet})")
endif()
file(STRINGS "${LIST}" parts ENCODING UTF-8)
file(WRITE "${OUT}/answers.txt.new"
  "磁盘调度习题答案 Answers to the disk-scheduling problems
"
  "习题单 Sheet: ${named}
"
  "程序 Program: ${fact_program} ${fact_version}
"
  "答题日期 Answered on: ${date}

")
if(DEFINED BOOK)
  file(READ "${BOOK}/summary.txt" text)
  file(APPEND "${OUT}/answers.txt.new" "${text}")
endif()
set(n 0)
foreach(part IN LISTS parts)
  file(READ "${part}/answer.txt" text)
  math(EXPR n "${n} + 1")
  if(DEFINED BOOK AND EXISTS "${BOOK}/${n}.txt")
    file(READ "${BOOK}/${n}.txt" verdicts)
    string(APPEND text "${verdicts}")
  endif()
  file(APPEND "${OUT}/answers.txt.new" "${text}")
endforeach()
foreach(kind answers questions)
  execute_process(COMMAND "${SH}" "${page}" page ${kind} "${LIST}" "${SHEET}"
      "${OUT}/${kind}.html.new" "${AWK}" "${date}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status STREQUAL "0" OR NOT errors STREQUAL "")
    clean_up()
    message(FATAL_ERROR "sheet-page.sh could not write ${kind}.html "
      "(status ${status}):\n${errors}")
  endif()
endforeach()
if(DEFINED BOOK)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${AWK}"
      -f "${CMAKE_CURRENT_LIST_DIR}/sheet-html.awk"
      -f "${CMAKE_CURRENT_LIST_DIR}/book-html.awk"
      "${BOOK}/verdicts.tsv" "${OUT}/answers.html.new"
    OUTPUT_FILE "${OUT}/answers.html.book" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    clean_up()
    file(REMOVE "${OUT}/answers.html.book")
    message(FATAL_ERROR "book-html.awk could not write answers.html (status ${status})")
  endif()
  file(RENAME "${OUT}/answers.html.book" "${OUT}/answers.html.new")
endif()
foreach(file IN LISTS files)
  file(RENAME "${OUT}/${file}.new" "${OUT}/${file}")
endforeach()
