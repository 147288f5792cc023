# The first step of a sheet's answer, sheet/sheet-run.cmake, fed by a
# stub in place of the program: the stub writes on standard output the
# pieces LAYOUT names, in order, writes ERROR on standard error and ends
# with STATUS.  The pieces: menu (the menu and the prompt, MENU), banner,
# FIFO, SSTF, SCAN, C_SCAN (the parts of the problem's reports, REPORTS),
# and junk (a line the program never writes).  With EMULATED 1 the stub
# stands for a program under Wine, and the step is told so: the lines of
# ERROR that start with err: are Wine's, written unless WINEDEBUG is
# -all.  With MESSAGE empty the step
# must succeed and write "== stub ==" and then the reports, as they are,
# and beside them the records that sheet/report.awk reads in the reports
# and the facts it was given; otherwise it must fail with MESSAGE and
# write none of them.  FROM and TO (\t
# in them a tab) change the problem's facts, so that the stub's program
# was built for another problem.
#
#   cmake -DWORK=dir -DSOURCE=dir -DMENU=file -DREPORTS=file -DLAYOUT="piece ..."
#         -DERROR=text -DSTATUS=n -DMESSAGE=text -DEMULATED=0|1
#         [-DFROM=text -DTO=text] -P sheet-steps.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${MENU}" menu_text)
transcript_reports("${REPORTS}" part)
# The program writes an empty line after each report, before the menu.
foreach(policy FIFO SSTF SCAN C_SCAN)
  string(APPEND part_${policy} "\n")
endforeach()
set(part_menu "${menu_text}")
set(part_junk "a line the program never writes\n")
set(output "")
string(REPLACE " " ";" layout "${LAYOUT}")
foreach(piece IN LISTS layout)
  string(APPEND output "${part_${piece}}")
endforeach()
file(WRITE "${WORK}/stdout.txt" "${output}")
file(WRITE "${WORK}/stderr.txt" "${ERROR}")
# The facts of the problem of the reports (tests/problems/steps.txt), as
# Sheet.cmake writes them, with FROM replaced by TO where they are given:
# a problem other than the one the stub's program was built for.  The
# lines it says of its choices are those of the reports' statement after
# the caption, the disk, the queue and the start.
set(facts "name\tstub\nnumber\t1\nstart\t100\ntracks\t200\nway\tdown\n")
string(APPEND facts "requests\t55,58,39,18,90,160,150,38,184\n")
string(REGEX REPLACE "\n\n$" "" said "${part_banner}")
string(REPLACE "\n" ";" said "${said}")
list(LENGTH said count)
if(count LESS 5)
  message(FATAL_ERROR "${REPORTS}: no statement of the choices")
endif()
list(SUBLIST said 4 -1 said)
math(EXPR fewer "${count} - 1")
string(REPLACE "@LINES@" "${count}" MESSAGE "${MESSAGE}")
string(REPLACE "@FEWER@" "${fewer}" MESSAGE "${MESSAGE}")
foreach(line IN LISTS said)
  string(APPEND facts "said\t${line}\n")
endforeach()
if(DEFINED FROM)
  string(REPLACE "\\t" "\t" FROM "${FROM}")
  string(REPLACE "\\t" "\t" TO "${TO}")
  string(FIND "${facts}" "${FROM}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the facts hold no '${FROM}' to replace")
  endif()
  string(REPLACE "${FROM}" "${TO}" facts "${facts}")
endif()
file(WRITE "${WORK}/problem.txt" "${facts}")

find_program(AWK NAMES awk gawk mawk nawk REQUIRED)
unset(ENV{WINEDEBUG})
set(emulated "")
if(EMULATED)
  set(emulated -DEMULATED=1)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROBLEM=${WORK}/problem.txt" "-DAWK=${AWK}"
    "-DMENU=${MENU}" "-DOUT=${WORK}/answer/answer.txt"
    "-DRECORDS=${WORK}/answer/answer.records" "-DFACTS=${WORK}/answer/answer.problem"
    ${emulated}
    -P "${SOURCE}/sheet/sheet-run.cmake" --
    sh -c "cat \"$1\" || exit 1
      if [ \"$\{WINEDEBUG-\}\" = -all ]; then sed '/^err:/d' \"$2\"; else cat \"$2\"; fi >&2 || exit 1
      exit \"$3\"" stub
    "${WORK}/stdout.txt" "${WORK}/stderr.txt" "${STATUS}"
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)

if(MESSAGE STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sheet-run.cmake refused a good run (${status}):\n${said}")
  endif()
  file(READ "${REPORTS}" reports)
  file(WRITE "${WORK}/expected.txt" "== stub ==\n${reports}")
  transcript_compare("${WORK}/expected.txt" "${WORK}/answer/answer.txt" same)
  if(NOT same)
    message(FATAL_ERROR "the answer is not the stub's reports after its name")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
      "${AWK}" -f "${SOURCE}/sheet/report.awk" "${REPORTS}"
    OUTPUT_FILE "${WORK}/expected.records" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sheet/report.awk cannot read ${REPORTS}")
  endif()
  transcript_compare("${WORK}/expected.records" "${WORK}/answer/answer.records" same)
  if(NOT same)
    message(FATAL_ERROR "answer.records are not the records of the stub's reports")
  endif()
  transcript_compare("${WORK}/problem.txt" "${WORK}/answer/answer.problem" same)
  if(NOT same)
    message(FATAL_ERROR "answer.problem is not the facts the run was given")
  endif()
  return()
endif()
string(REGEX REPLACE "\n +" " " flat "${said}")
string(FIND "${flat}" "${MESSAGE}" at)
if(status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "sheet-run.cmake must fail (it ended with ${status}) "
    "and say\n  ${MESSAGE}\nand it said:\n${said}")
endif()
if(EXISTS "${WORK}/answer/answer.txt" OR EXISTS "${WORK}/answer/answer.records"
    OR EXISTS "${WORK}/answer/answer.problem")
  message(FATAL_ERROR "sheet-run.cmake failed, and left an answer behind")
endif()
