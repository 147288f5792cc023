# A sheet of published problems with their books' answers, and of keys
# made for the test where no book's answer gives a verdict
# (book/sheet.txt), answered as a person answers it: answers.txt must
# open, after its header, with the summary written by hand
# (book/summary.txt) and hold each verdict line of book/lines.txt, the
# build's console must show the summary, and the answer page must hold
# the rows of book/page-rows.txt.  The same sheet with the book's answers
# of one line alone, all of them right, must build no program of another
# convention, and give the same answers, the verdicts left out.
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir -DGNUPLOT=path|OFF
#         -P sheet-book.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")
set(book "${CMAKE_CURRENT_LIST_DIR}/book")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Sets out to text without the summary and the verdicts of each problem.
function(without_verdicts out text)
  string(REGEX REPLACE "^== 教材的答案一览[^\n]*\n([^\n]+\n)*\n" "" text "${text}")
  string(REGEX REPLACE "教材的答案 / The book's answers:\n([^\n]+\n)*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

sheet_build(built "${WORK}/all" answers "-DDISK_SHEET=${book}/sheet.txt"
  "-DGNUPLOT=${GNUPLOT}")
# answers.txt after its header, which ends at its first empty line.
function(after_header out file)
  file(READ "${file}" text)
  string(FIND "${text}" "\n\n" at)
  math(EXPR at "${at} + 2")
  string(SUBSTRING "${text}" ${at} -1 text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

after_header(answers "${built_DIR}/answers.txt")
file(READ "${book}/summary.txt" summary)
string(FIND "${answers}" "${summary}" at)
if(NOT at EQUAL 0)
  string(SUBSTRING "${answers}" 0 4000 head)
  message(FATAL_ERROR "${built_DIR}/answers.txt does not open, after its header, with ${book}/summary.txt:\n${head}")
endif()
string(REPLACE "\n" ";" lines "${answers}")
file(STRINGS "${book}/lines.txt" expected ENCODING UTF-8)
foreach(line IN LISTS expected)
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "${built_DIR}/answers.txt has no line\n${line}")
  endif()
endforeach()
file(STRINGS "${book}/summary.txt" shown ENCODING UTF-8)
foreach(line IN LISTS shown)
  string(FIND "${built}" "${line}\n" at)
  if(NOT at GREATER -1)
    message(FATAL_ERROR "the build did not show\n${line}\n${built}")
  endif()
endforeach()

# The page: the table of every verdict before the first problem, and
# each problem's verdicts in its part (rows of book/page-rows.txt).
file(READ "${built_DIR}/answers.html" page)
string(FIND "${page}" "<section class=\"problem\">" first)
string(FIND "${page}" "<caption>教材的答案一览" table)
if(table EQUAL -1 OR NOT table LESS first)
  message(FATAL_ERROR "${built_DIR}/answers.html has no table of the verdicts before its first problem")
endif()
string(REGEX MATCHALL "<(t[hd]|caption)>[^<]*[^ -~<][^<]*</(t[hd]|caption)>"
  alone "${page}")
if(NOT alone STREQUAL "")
  list(JOIN alone "\n" alone)
  message(FATAL_ERROR "the page has Chinese with no English beside it:\n${alone}")
endif()
string(REPLACE "\n" ";" page_lines "${page}")
file(STRINGS "${book}/page-rows.txt" rows ENCODING UTF-8)
foreach(row IN LISTS rows)
  if(NOT row IN_LIST page_lines)
    message(FATAL_ERROR "${built_DIR}/answers.html has no line\n${row}")
  endif()
endforeach()

# The sheet with the right answers of one line alone.
file(READ "${book}/sheet.txt" text)
string(REGEX REPLACE " BOOK_[A-Z_]+=[0-9.]+" "" text "${text}")
string(REPLACE "tanenbaum DISK_REQUESTS=10,22,20,2,40,6,38 DISK_START=20"
  "tanenbaum DISK_REQUESTS=10,22,20,2,40,6,38 DISK_START=20 BOOK_FIFO=146 BOOK_SCAN=58"
  text "${text}")
file(WRITE "${WORK}/agreeing.txt" "${text}")
sheet_build(agreeing "${WORK}/agreeing" answers "-DDISK_SHEET=${WORK}/agreeing.txt"
  "-DGNUPLOT=${GNUPLOT}")
if(EXISTS "${WORK}/agreeing/sheet/book-sheet")
  message(FATAL_ERROR "a sheet whose book's answers all agree built the programs "
    "of other conventions, in ${WORK}/agreeing/sheet/book-sheet")
endif()
after_header(agreed "${agreeing_DIR}/answers.txt")
set(summary "== 教材的答案一览 / The book's answers at a glance ==
tanenbaum BOOK_FIFO=146：一致 / agrees
tanenbaum BOOK_SCAN=58：一致 / agrees

")
string(FIND "${agreed}" "${summary}" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "${agreeing_DIR}/answers.txt does not open, after its header, with\n${summary}")
endif()
without_verdicts(plain_all "${answers}")
without_verdicts(plain_agreed "${agreed}")
if(NOT plain_all STREQUAL plain_agreed)
  file(WRITE "${WORK}/all.txt" "${plain_all}")
  file(WRITE "${WORK}/agreed.txt" "${plain_agreed}")
  message(FATAL_ERROR "the answers differ beyond the verdicts: ${WORK}/all.txt, ${WORK}/agreed.txt")
endif()
if(plain_all MATCHES "教材|BOOK_")
  message(FATAL_ERROR "verdicts are left in ${WORK}/all.txt")
endif()

# Only what is needed is built, and a program serves every policy whose
# options it takes.  On the built-in queue from 100, the nearest request
# first gives SSTF 248 and the turn at the edge SCAN 280, each one change:
# SCAN's three single changes (the way, two turns) need three programs,
# which hold SSTF's two (its first request, its tie).  SSTF's figure 1
# that no order gives, on the second line, needs its five other orders:
# the first request and the tie each way, and the way only for a tie
# broken onward, as a tie broken low goes the same way in both.
file(WRITE "${WORK}/needed.txt" "one-change BOOK_SSTF=248 BOOK_SCAN=280
none DISK_START=60 BOOK_SSTF=1
")
sheet_build(needed "${WORK}/needed" answers "-DDISK_SHEET=${WORK}/needed.txt"
  "-DGNUPLOT=OFF")
file(GLOB_RECURSE programs "${WORK}/needed/sheet/book-sheet/build/sheet/*/answer.records")
list(LENGTH programs count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "the sheet ${WORK}/needed.txt built ${count} programs of other conventions, not 3 + 5")
endif()
after_header(needed "${needed_DIR}/answers.txt")
foreach(line
    "one-change BOOK_SSTF=248：另一种约定 / another convention：DISK_SSTF_FIRST=nearest"
    "one-change BOOK_SCAN=280：另一种约定 / another convention：DISK_TURN=edge"
    "none BOOK_SSTF=1：任何约定都得不到 / no convention（本程序 / the program：")
  string(FIND "${needed}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${needed_DIR}/answers.txt has no line starting\n${line}")
  endif()
endforeach()
