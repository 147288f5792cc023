# Writes the three files of a sheet's answers into OUT, from the folders
# of its problems that LIST names, one a line, in the sheet's order:
#
#   answers.txt     each problem's answer.txt, one after another, as it is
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
#         -P sheet-join.cmake
#
# SHEET is the facts of the sheet that Sheet.cmake writes; with MULTI,
# each folder LIST names is one configuration's, in the problem's folder.

cmake_minimum_required(VERSION 3.25)
foreach(var LIST SHEET OUT MULTI SH AWK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sheet-join: ${var} is not set")
  endif()
endforeach()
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

file(STRINGS "${LIST}" parts ENCODING UTF-8)
file(WRITE "${join}/answers.txt" "")
set(number 0)
foreach(part IN LISTS parts)
  math(EXPR number "${number} + 1")
  set(facts "${part}/problem.txt")
  if(MULTI)
    set(facts "${part}/../problem.txt")
  endif()
  file(READ "${part}/answer.problem" answered)
  file(READ "${facts}" now)
  if(NOT answered STREQUAL now)
    clean_up()
    message(FATAL_ERROR "problem ${number} was answered for facts that "
      "${facts} no longer holds (was the build folder configured again as "
      "it built?): build again")
  endif()
  file(READ "${part}/answer.txt" text)
  file(APPEND "${join}/answers.txt" "${text}")
endforeach()
foreach(kind answers questions)
  execute_process(COMMAND "${SH}" "${page}" page ${kind} "${LIST}" "${SHEET}"
      "${join}/${kind}.html" "${AWK}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status STREQUAL "0" OR NOT errors STREQUAL "")
    clean_up()
    message(FATAL_ERROR "sheet-page.sh could not write ${kind}.html "
      "(status ${status}):\n${errors}")
  endif()
endforeach()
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
