# Writes the bytes that a build must write for a transcript, its
# placeholders replaced by the menu and by the problem's reports from
# REPORTS (empty or not set: none).
#
#   cmake -DSOURCE=case-stdout.txt -DOUT=file -DENCODING=UTF-8|GBK
#         -DNEWLINE=LF|CRLF [-DREPORTS=problems/name.txt]
#         -P convert-transcript.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript-functions.cmake")
transcript_expected("${SOURCE}" "${OUT}" "${ENCODING}" "${NEWLINE}" "${REPORTS}")
