# Compares two files byte for byte and, where they differ, shows the lines
# around the first difference with CR, tab and the line end made visible;
# exits with an error then.  For the shell tests, so that every test shows
# a difference the same way.
#
#   cmake -DEXPECTED=file -DACTUAL=file -P compare-bytes.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
transcript_compare("${EXPECTED}" "${ACTUAL}" same)
if(NOT same)
  message(FATAL_ERROR "the bytes differ")
endif()
