# Builds the source alone with a compiler line, as a person does without
# CMake, and checks what must happen:
#
#   EXPECT=compile  the compiler refuses the source, with a message that
#                   matches MESSAGE;
#   EXPECT=start    it builds, and the program refuses to start: status 1,
#                   nothing on standard output, and on standard error one
#                   line, "disk-scheduling: " and then MESSAGE;
#   EXPECT=run      it builds, and the program ends a session of 0 with
#                   status 0 and the menu and the prompt.
#
# EMULATOR runs the program, its words separated by "|" (empty: none; and
# then the program must write nothing on standard error where it runs),
# NEWLINE is the program's line end, LF or CRLF, and SUFFIX ends the
# name of a program, as .exe on Windows.
#
#   cmake -DEXPECT=... -DMESSAGE=regex -DWORK=dir -DSOURCE=file.cpp
#         -DEMULATOR=words -DNEWLINE=LF|CRLF -DSUFFIX=suffix
#         -P macro-build.cmake -- compiler args...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")
script_command(compile)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
list(JOIN compile " " line)
if(EXPECT STREQUAL "compile")
  expect_failure("${compile};-fsyntax-only;${SOURCE}" "${MESSAGE}")
  return()
endif()

execute_process(COMMAND ${compile} -o "${WORK}/program${SUFFIX}" "${SOURCE}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "'${line}' failed:\n${output}")
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(WRITE "${WORK}/stdin.txt" "0\n")
execute_process(COMMAND ${emulator} "${WORK}/program${SUFFIX}" INPUT_FILE "${WORK}/stdin.txt"
  OUTPUT_FILE "${WORK}/stdout.txt" ERROR_VARIABLE errors
  RESULT_VARIABLE status TIMEOUT 60)
file(READ "${WORK}/stdout.txt" output)
if(EXPECT STREQUAL "start")
  if(NOT status STREQUAL "1" OR NOT output STREQUAL ""
      OR NOT errors MATCHES "^disk-scheduling: ${MESSAGE}\r?\n$")
    message(FATAL_ERROR "the program of '${line}' should have refused to "
      "start with status 1 and the one line 'disk-scheduling: ${MESSAGE}'; "
      "it gave status ${status}, standard error:\n${errors}\n"
      "standard output:\n${output}")
  endif()
elseif(EXPECT STREQUAL "run")
  transcript_expected("${transcript_menu}" "${WORK}/expected.txt" UTF-8
    "${NEWLINE}" "")
  transcript_compare("${WORK}/expected.txt" "${WORK}/stdout.txt" same)
  if(NOT status STREQUAL "0" OR NOT same
      OR (EMULATOR STREQUAL "" AND NOT errors STREQUAL ""))
    message(FATAL_ERROR "the program of '${line}' should have shown the menu "
      "and ended on 0 with status 0; it gave status ${status}, standard "
      "error:\n${errors}")
  endif()
else()
  message(FATAL_ERROR "EXPECT is '${EXPECT}', not compile, start or run")
endif()
