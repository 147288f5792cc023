# The table of conditions that a page's expected text takes from a
# statement (sheet_conditions() of sheet-functions.cmake), on facts, a
# statement and its rows written by hand (conditions-*.txt): the rows must
# be those.  With FROM, the statement's line FROM is first made TO (an
# empty TO leaves it out), a case of conditions.txt, which must be refused.
#
#   cmake -DWORK=dir [-DFROM=line -DTO=line] -P sheet-conditions.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")
set(here "${CMAKE_CURRENT_LIST_DIR}")
file(READ "${here}/conditions-banner.txt" banner)
if(DEFINED FROM)
  if(NOT TO STREQUAL "")
    string(APPEND TO "\n")
  endif()
  string(REPLACE "\n${FROM}\n" "\n${TO}" spoilt "${banner}")
  if(spoilt STREQUAL banner)
    message(FATAL_ERROR "no line '${FROM}' in ${here}/conditions-banner.txt")
  endif()
  set(banner "${spoilt}")
endif()
sheet_conditions(rows "${banner}" "${here}/conditions-facts.txt")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/rows.txt" "${rows}")
transcript_compare("${here}/conditions-rows.txt" "${WORK}/rows.txt" same)
if(NOT same)
  message(FATAL_ERROR "the rows of ${here}/conditions-banner.txt are not those "
    "of ${here}/conditions-rows.txt, written by hand: ${WORK}/rows.txt")
endif()
