# The pages' command that answers a sheet, in a copy of the source tree
# without its tests, in a folder whose path holds a quote, a blank and
# Chinese (a teacher's folder 作业): cmake --preset sheet, then cmake
# --build --preset sheet.
#
# - The three answer files are written (the build never reads tests/).
# - A change of sheet/chart.sh draws each problem's page again, and runs
#   no program again: its answer.txt stays; nor does a configure step
#   again on an unchanged sheet.
# - A last step that fails (a folder stands where questions.html must
#   go) leaves the three files as they were, not one new beside old ones.
# - A configure step that fails, on a bad sheet, leaves none of them.
#
#   cmake -DWORK=dir -DSOURCE=dir -DGNUPLOT=path|OFF -P sheet-tree.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
# CMake reads a backslash in a path as a separator of folders, and a
# double quote breaks its own compiler checks: neither can name a build.
set(tree "${WORK}/it's 作业/src")
file(MAKE_DIRECTORY "${tree}")
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(top IN LISTS tops)
  if(NOT top MATCHES "^(tests|build|\\.git)$")
    file(COPY "${SOURCE}/${top}" DESTINATION "${tree}")
  endif()
endforeach()
set(build "${tree}/build/sheet")
set(files answers.txt answers.html questions.html)

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${tree}"
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  set(status "${status}" PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
  if(what STREQUAL "must" AND NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}) in ${tree}:\n${said}")
  endif()
endfunction()
# Stops unless each of the three files exists (state "all") or none does
# ("none").
function(expect state why)
  foreach(file IN LISTS files)
    if(state STREQUAL "all" AND NOT EXISTS "${build}/${file}")
      message(FATAL_ERROR "${why}: there is no ${build}/${file}")
    elseif(state STREQUAL "none" AND EXISTS "${build}/${file}")
      message(FATAL_ERROR "${why}: ${build}/${file} is left")
    endif()
  endforeach()
endfunction()

run(must "${CMAKE_COMMAND}" --preset sheet "-DGNUPLOT=${GNUPLOT}")
run(must "${CMAKE_COMMAND}" --build --preset sheet --parallel 4)
expect(all "the sheet answered in ${tree}")
file(READ "${build}/answers.txt" text)
if(NOT text MATCHES "^== builtin ==\n本程序按以下条件构建：\n")
  message(FATAL_ERROR "${build}/answers.txt does not begin with the sample sheet's first problem")
endif()

file(TIMESTAMP "${build}/sheet/1/answer.txt" answered "%s")
file(TIMESTAMP "${build}/sheet/1/answer.html" drawn "%s")
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(TOUCH "${tree}/sheet/chart.sh")
run(must "${CMAKE_COMMAND}" --build --preset sheet --parallel 4)
file(TIMESTAMP "${build}/sheet/1/answer.txt" answered_again "%s")
file(TIMESTAMP "${build}/sheet/1/answer.html" drawn_again "%s")
if(drawn_again STREQUAL drawn)
  message(FATAL_ERROR "sheet/chart.sh changed, and the page of problem 1 was not drawn again")
endif()
if(NOT answered_again STREQUAL answered)
  message(FATAL_ERROR "sheet/chart.sh changed, and problem 1's program was run again")
endif()

# The sheet touched but not changed: configured again, its problems are
# not answered again.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(TOUCH "${tree}/docs/sheet-example.txt")
run(must "${CMAKE_COMMAND}" --build --preset sheet --parallel 4)
expect(all "the sheet configured again")
file(TIMESTAMP "${build}/sheet/1/answer.txt" answered_again "%s")
if(NOT answered_again STREQUAL answered)
  message(FATAL_ERROR "the sheet was configured again, unchanged, and problem 1's program was run again")
endif()

# The last step on its own, as a build that make or ninja would not clean
# up after: where questions.html cannot be written, the three files stay
# as they were, all old, though problem 1's answer has changed.
foreach(file IN LISTS files)
  file(SHA256 "${build}/${file}" old_${file})
endforeach()
file(READ "${build}/sheet/1/answer.txt" answer)
file(APPEND "${build}/sheet/1/answer.txt" "changed\n")
file(MAKE_DIRECTORY "${build}/questions.html.new")
find_program(AWK NAMES awk gawk mawk nawk REQUIRED)
find_program(SH NAMES sh bash REQUIRED)
run(may "${CMAKE_COMMAND}" "-DLIST=${build}/sheet/parts.txt"
  "-DSHEET=${build}/sheet/sheet.txt" "-DOUT=${build}" "-DSH=${SH}" "-DAWK=${AWK}"
  -P "${tree}/sheet/sheet-join.cmake")
if(status EQUAL 0)
  message(FATAL_ERROR "sheet-join.cmake succeeded where questions.html cannot be written")
endif()
file(REMOVE_RECURSE "${build}/questions.html.new")
file(WRITE "${build}/sheet/1/answer.txt" "${answer}")
foreach(file IN LISTS files)
  file(SHA256 "${build}/${file}" now)
  if(NOT now STREQUAL old_${file})
    message(FATAL_ERROR "the last step failed, and changed ${file}, which "
      "now stands new beside old ones")
  endif()
  if(EXISTS "${build}/${file}.new")
    message(FATAL_ERROR "the last step failed, and left ${file}.new behind")
  endif()
endforeach()

file(WRITE "${WORK}/bad.txt" "a DISK_START=oops\n")
run(may "${CMAKE_COMMAND}" --preset sheet "-DDISK_SHEET=${WORK}/bad.txt")
if(status EQUAL 0)
  message(FATAL_ERROR "the configure step took a bad sheet")
endif()
expect(none "the configure step failed")
