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
# One join at a time writes the answers of a build folder: a second waits
# for the first, under a lock in the sheet's folder, for up to ten
# minutes, and is then refused.  All three are first written whole in a
# folder of their own made afresh beside the sheet's facts, and only
# then put in place: answers.txt is removed first, the pages renamed into
# place, and answers.txt last, so that answers.txt, where it stands,
# always stands beside the pages of the same answers.  A failure before
# that leaves the old files as they were; a failure or a kill among the
# renames leaves no answers.txt, and the build writes it all again.
#
# Each problem's answer must have been checked against the facts its
# folder holds now (answer.problem, the facts its run read, against
# problem.txt): a folder configured again as it built, whose answers are
# partly another sheet's, is refused, and the next build answers again.
#
#   cmake -DLIST=file -DSHEET=file -DOUT=dir -DMULTI=0|1 -DSH=sh -DAWK=awk
#         [-DBOOK=dir] -P sheet-join.cmake
#
# SHEET is the facts of the sheet that Sheet.cmake writes; with MULTI,
# each folder LIST names is one configuration's, in the problem's folder.
# The date is today's, or that of SOURCE_DATE_EPOCH (in UTC) where it is
# set, so that a build can be made again byte for byte.  BOOK, where the
# sheet gives a book's answers, is the folder of their verdicts
# (book-run.cmake): its summary.txt goes after the header of answers.txt,
# and each problem's verdicts, <n>.txt, after its answer; on the page,
# book-html.awk puts them in from its verdicts.tsv.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/script-command.cmake")
script_require(LIST SHEET OUT MULTI SH AWK)
set(page "${CMAKE_CURRENT_LIST_DIR}/sheet-page.sh")
set(files answers.txt answers.html questions.html)
get_filename_component(top "${SHEET}" DIRECTORY)

set(lock "${top}/join.lock")
if(IS_SYMLINK "${lock}")
  file(REMOVE "${lock}")
endif()
file(LOCK "${lock}" GUARD PROCESS TIMEOUT 600 RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
  message(FATAL_ERROR "another build has been writing the answers in ${OUT} "
    "for ten minutes (${locked}): let it end, then build again")
endif()

set(join "${top}/join")
function(clean_up)
  file(REMOVE_RECURSE "${join}")
endfunction()
clean_up()
file(MAKE_DIRECTORY "${join}")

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
file(WRITE "${join}/answers.txt"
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
  file(APPEND "${join}/answers.txt" "${text}")
endif()
set(number 0)
foreach(part IN LISTS parts)
  math(EXPR number "${number} + 1")
  set(problem "${part}/problem.txt")
  if(MULTI)
    set(problem "${part}/../problem.txt")
  endif()
  file(READ "${part}/answer.problem" answered)
  file(READ "${problem}" now)
  if(NOT answered STREQUAL now)
    clean_up()
    message(FATAL_ERROR "problem ${number} was answered for facts that "
      "${problem} no longer holds (was the build folder configured again as "
      "it built?): build again")
  endif()
  file(READ "${part}/answer.txt" text)
  if(DEFINED BOOK AND EXISTS "${BOOK}/${number}.txt")
    file(READ "${BOOK}/${number}.txt" verdicts)
    string(APPEND text "${verdicts}")
  endif()
  file(APPEND "${join}/answers.txt" "${text}")
endforeach()
foreach(kind answers questions)
  execute_process(COMMAND "${SH}" "${page}" page ${kind} "${LIST}" "${SHEET}"
      "${join}/${kind}.html" "${AWK}" "${date}"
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
      "${BOOK}/verdicts.tsv" "${join}/answers.html"
    OUTPUT_FILE "${join}/answers-book.html" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    clean_up()
    message(FATAL_ERROR "book-html.awk could not write answers.html (status ${status})")
  endif()
  file(RENAME "${join}/answers-book.html" "${join}/answers.html")
endif()
file(REMOVE "${OUT}/answers.txt")
foreach(file answers.html questions.html answers.txt)
  file(RENAME "${join}/${file}" "${OUT}/${file}" RESULT status)
  if(NOT status STREQUAL "0")
    clean_up()
    message(FATAL_ERROR "cannot put ${file} in ${OUT} (${status}); "
      "answers.txt is left out until the answers are written whole")
  endif()
endforeach()
clean_up()
