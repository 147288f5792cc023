# One problem's part of the answer page drawn from a recorded answer, with
# no program and no gnuplot: sheet/sheet-page.sh section on the records
# that sheet/report.awk reads in ANSWER (an answer.txt whose reports are
# placeholders, {banner}, {SCAN} and the others, read from the file of a
# problem's reports REPORTS, as a transcript's are) and on PROBLEM (its
# facts), whose text (sheet-text.awk) must be EXPECTED, written by hand,
# where a line "{conditions}" stands for the table of conditions of the
# statement in REPORTS (sheet_conditions()); FACTS is the build's
# source-facts.txt.  For what no sheet of the tests
# shows apart, such as the headings of LOOK and C-LOOK and the mark of a
# counted return.
#
#   cmake -DWORK=dir -DSOURCE=dir -DFACTS=file -DPROBLEM=file -DANSWER=file
#         -DREPORTS=file -DEXPECTED=file -P sheet-section.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")
find_program(AWK NAMES awk gawk mawk nawk REQUIRED)
find_program(SH NAMES sh bash REQUIRED)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
transcript_text(answer "${ANSWER}" "${REPORTS}")
if(NOT answer MATCHES "^== [^\n]* ==\n")
  message(FATAL_ERROR "${ANSWER} does not start with the line of its name")
endif()
string(FIND "${answer}" "\n" at)
math(EXPR at "${at} + 1")
string(SUBSTRING "${answer}" ${at} -1 output)
file(WRITE "${WORK}/output.txt" "${output}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
    "${AWK}" -f "${SOURCE}/sheet/report.awk" "${WORK}/output.txt"
  OUTPUT_FILE "${WORK}/answer.records" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sheet/report.awk cannot read ${ANSWER}:\n${errors}")
endif()
execute_process(COMMAND "${SH}" "${SOURCE}/sheet/sheet-page.sh" section
    "${PROBLEM}" "${WORK}/answer.records" "${WORK}" - "${AWK}" "${FACTS}" 1
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "sheet-page.sh section failed (${status}):\n${errors}")
endif()
file(READ "${WORK}/answer.html" part)
file(WRITE "${WORK}/part.html" "<body>\n${part}")
transcript_reports("${REPORTS}" reports)
sheet_conditions(table "${reports_banner}" "${FACTS}")
sheet_expand_conditions("${WORK}/expected.txt" "${EXPECTED}" "${table}")
sheet_page_text("${WORK}/part.html" "${WORK}/text.txt" "${WORK}/expected.txt")
