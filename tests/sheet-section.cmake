# One problem's part of the answer page drawn from a recorded answer, with
# no program and no gnuplot: cmake/sheet-page.sh section on ANSWER (an
# answer.txt whose reports are placeholders, {banner}, {SCAN} and the
# others, read from the file of a problem's reports REPORTS, as a
# transcript's are) and PROBLEM (its facts), whose text (sheet-text.awk)
# must be EXPECTED, written by hand; FACTS is the build's
# source-facts.txt.  For what no sheet of the tests shows apart, such as
# the headings of LOOK and C-LOOK and the mark of a counted return.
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
file(WRITE "${WORK}/answer.txt" "${answer}")
execute_process(COMMAND "${SH}" "${SOURCE}/cmake/sheet-page.sh" section
    "${PROBLEM}" "${WORK}/answer.txt" "${WORK}" - "${AWK}" "${FACTS}"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "sheet-page.sh section failed (${status}):\n${errors}")
endif()
file(READ "${WORK}/answer.html" part)
file(WRITE "${WORK}/part.html" "<body>\n${part}")
sheet_page_text("${WORK}/part.html" "${WORK}/text.txt" "${EXPECTED}")
