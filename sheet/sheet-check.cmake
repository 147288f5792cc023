# Checks, before a build answers a sheet, that the sheet is still the one
# the configure step read: the SHA-256 of its bytes, whatever its time
# says (a copy or an unpacked file may keep an older time than the
# build's, which the build system alone would take for unchanged).  Where
# it differs, the answers of the sheet as it was are removed from OUT,
# STAMP, which the build system watches, is touched, so that the next
# build configures again and answers the sheet as it is, and the build
# stops.
#
#   cmake -DSHEET=file -DHASH=sha256 -DSTAMP=file -DOUT=dir -P sheet-check.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/script-command.cmake")
script_require(SHEET HASH STAMP OUT)
set(now "")
if(EXISTS "${SHEET}" AND NOT IS_DIRECTORY "${SHEET}")
  file(SHA256 "${SHEET}" now)
endif()
if(now STREQUAL HASH)
  return()
endif()
foreach(file answers.txt answers.html questions.html)
  file(REMOVE "${OUT}/${file}")
endforeach()
file(TOUCH "${STAMP}")
message(FATAL_ERROR "DISK_SHEET: ${SHEET} is no longer the sheet the "
  "configure step read, whatever its time says; build again, and it is "
  "read and answered anew")
