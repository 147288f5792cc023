# The pages' command that answers a sheet, in a copy of the source tree
# without its tests, in a folder whose path holds a quote, a blank and
# Chinese (a teacher's folder 作业): cmake --preset sheet, then cmake
# --build --preset sheet.
#
# - The three answer files are written (the build never reads tests/).
# - A change of sheet/chart.sh draws each problem's page again, and runs
#   no program again: its answer.txt stays; nor does a configure step
#   again on an unchanged sheet.
# - No temporary is written through a link planted where it goes.
# - A sheet changed with an old time stops the build, which removes the
#   old answers, and the next build answers it.
# - A last step that fails (a part of questions.html is a folder) leaves
#   the three files as they were, not one new beside old ones; one that
#   cannot put questions.html in place leaves no answers.txt.
# - A configure step that fails, on a bad sheet, leaves none of them.
#
#   cmake -DWORK=dir -DSOURCE=dir -DGNUPLOT=path|OFF -P sheet-tree.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/tree.cmake")
file(REMOVE_RECURSE "${WORK}")
# CMake reads a backslash in a path as a separator of folders, and a
# double quote breaks its own compiler checks: neither can name a build.
set(tree "${WORK}/it's 作业/src")
disk_copy_tree("${SOURCE}" "${tree}")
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

# Links planted where the build writes its temporaries, before it first
# runs, as a zip of a tree may carry them: none is written through.
set(victim "${WORK}/victim")
file(MAKE_DIRECTORY "${victim}/folder")
file(WRITE "${victim}/file" "victim\n")
set(planted answers.txt.new answers.html.new questions.html.new
  sheet/menu.txt.new sheet/sheet.txt.new sheet/sheet.sha256.new sheet/join.lock
  sheet/1/problem.txt.new sheet/1/answer.html.new sheet/1/question.html.new)
foreach(link IN LISTS planted)
  get_filename_component(folder "${build}/${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${victim}/file" "${build}/${link}" SYMBOLIC)
endforeach()
file(CREATE_LINK "${victim}/folder" "${build}/sheet/join" SYMBOLIC)

run(must "${CMAKE_COMMAND}" --preset sheet "-DGNUPLOT=${GNUPLOT}")
run(must "${CMAKE_COMMAND}" --build --preset sheet --parallel 4)
expect(all "the sheet answered in ${tree}")
file(READ "${victim}/file" text)
file(GLOB written "${victim}/folder/*")
if(NOT text STREQUAL "victim\n" OR NOT written STREQUAL "")
  message(FATAL_ERROR "the build wrote through a link planted in ${build}: "
    "${victim} holds '${text}' and ${written}")
endif()
file(READ "${build}/answers.txt" text)
if(NOT text MATCHES "\n\n== builtin ==\n本程序按以下条件构建：\n")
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

# The sheet changed with a time older than the build's, as a copy or an
# unpacked file may keep: the build stops and takes the old answers away,
# and the next answers the sheet as it is.
if(CMAKE_HOST_UNIX)
  file(APPEND "${tree}/docs/sheet-example.txt" "extra DISK_START=7\n")
  execute_process(COMMAND touch -d 2020-01-01 "${tree}/docs/sheet-example.txt"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "touch -d cannot make the sheet old")
  endif()
  run(may "${CMAKE_COMMAND}" --build --preset sheet --parallel 4)
  string(REGEX REPLACE "\n +" " " flat "${said}")
  if(status EQUAL 0 OR NOT flat MATCHES "is no longer the sheet the configure step read")
    message(FATAL_ERROR "the sheet changed, with an old time, and the build "
      "did not stop on it (${status}):\n${said}")
  endif()
  expect(none "the sheet changed under the build")
  run(must "${CMAKE_COMMAND}" --build --preset sheet --parallel 4)
  file(READ "${build}/answers.txt" text)
  if(NOT text MATCHES "\n== extra ==\n")
    message(FATAL_ERROR "the sheet changed, with an old time, and the next "
      "build did not answer its new problem")
  endif()
endif()

# The last step on its own, as a build that make or ninja would not clean
# up after: where questions.html cannot be written (a part of it is a
# folder), the three files stay as they were, all old, though problem 1's
# answer has changed; where it cannot be put in place, answers.txt is
# left out, not left old beside new pages.
foreach(file IN LISTS files)
  file(SHA256 "${build}/${file}" old_${file})
endforeach()
file(READ "${build}/sheet/1/answer.txt" answer)
file(APPEND "${build}/sheet/1/answer.txt" "changed\n")
file(RENAME "${build}/sheet/1/question.html" "${build}/sheet/1/question.html.kept")
file(MAKE_DIRECTORY "${build}/sheet/1/question.html")
find_program(AWK NAMES awk gawk mawk nawk REQUIRED)
find_program(SH NAMES sh bash REQUIRED)
set(join "${CMAKE_COMMAND}" "-DLIST=${build}/sheet/parts.txt"
  "-DSHEET=${build}/sheet/sheet.txt" "-DOUT=${build}" -DMULTI=0 "-DSH=${SH}" "-DAWK=${AWK}"
  -P "${tree}/sheet/sheet-join.cmake")
run(may ${join})
if(status EQUAL 0)
  message(FATAL_ERROR "sheet-join.cmake succeeded where questions.html cannot be written")
endif()
# Nor where a problem's facts changed after its answer (a folder
# configured again as it built): the step refuses, and changes nothing.
file(READ "${build}/sheet/1/problem.txt" facts)
file(APPEND "${build}/sheet/1/problem.txt" "said\tanother problem\n")
run(may ${join})
string(REGEX REPLACE "\n +" " " flat "${said}")
if(status EQUAL 0 OR NOT flat MATCHES "problem 1 was answered for facts that .* no longer holds")
  message(FATAL_ERROR "sheet-join.cmake took an answer of facts that changed "
    "since (${status}):\n${said}")
endif()
file(WRITE "${build}/sheet/1/problem.txt" "${facts}")
file(REMOVE_RECURSE "${build}/sheet/1/question.html")
file(RENAME "${build}/sheet/1/question.html.kept" "${build}/sheet/1/question.html")
foreach(file IN LISTS files)
  file(SHA256 "${build}/${file}" now)
  if(NOT now STREQUAL old_${file})
    message(FATAL_ERROR "the last step failed, and changed ${file}, which "
      "now stands new beside old ones")
  endif()
endforeach()
if(EXISTS "${build}/sheet/join")
  message(FATAL_ERROR "the last step failed, and left its folder ${build}/sheet/join behind")
endif()
file(REMOVE "${build}/questions.html")
file(MAKE_DIRECTORY "${build}/questions.html/in-the-way")
run(may ${join})
if(status EQUAL 0)
  message(FATAL_ERROR "sheet-join.cmake succeeded where questions.html cannot be put in place")
endif()
if(EXISTS "${build}/answers.txt")
  message(FATAL_ERROR "questions.html could not be put in place, and answers.txt "
    "stands beside pages that are not its own")
endif()
file(REMOVE_RECURSE "${build}/questions.html")
file(WRITE "${build}/sheet/1/answer.txt" "${answer}")
run(must ${join})
expect(all "the last step run again")

# The last step waits for another that holds the lock: a holder takes it,
# says so, keeps it three seconds and says it lets go; the step, started
# once the lock is taken, must end after that.
set(held "${WORK}/held")
file(REMOVE "${held}" "${held}.released")
file(WRITE "${WORK}/hold-lock.cmake" "file(LOCK \"\${LOCK}\" GUARD PROCESS)
file(WRITE \"\${HELD}\" \"\")
execute_process(COMMAND \"\${CMAKE_COMMAND}\" -E sleep 3)
file(WRITE \"\${HELD}.released\" \"\")
")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DLOCK=${build}/sheet/join.lock" "-DHELD=${held}"
    -P "${WORK}/hold-lock.cmake"
  COMMAND sh -c "while [ ! -e \"$1\" ]; do sleep 0.1; done; shift; \"$@\" >/dev/null 2>&1 && test -e \"$0.released\"" "${held}" "${held}" ${join}
  RESULTS_VARIABLE status)
if(NOT status STREQUAL "0;0")
  message(FATAL_ERROR "the last step did not wait for the lock another held, "
    "or failed (${status})")
endif()
expect(all "the last step run after another's")

# Two builds at once in the folder, each drawing every page again: both
# end well, and the three files are whole, answers.txt its header and
# every answer.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(TOUCH "${tree}/sheet/chart.sh")
execute_process(
  COMMAND sh -c "\"$0\" --build --preset sheet --parallel 4 >\"$1.1\" 2>&1 & first=$!
\"$0\" --build --preset sheet --parallel 4 >\"$1.2\" 2>&1; second=$?
wait $first; echo $? $second" "${CMAKE_COMMAND}" "${WORK}/both"
  WORKING_DIRECTORY "${tree}" OUTPUT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status STREQUAL "0 0")
  file(READ "${WORK}/both.1" first)
  file(READ "${WORK}/both.2" second)
  message(FATAL_ERROR "two builds at once in ${build} ended with ${status}:\n"
    "${first}\n${second}")
endif()
expect(all "two builds at once")
file(STRINGS "${build}/sheet/parts.txt" parts ENCODING UTF-8)
set(all "")
foreach(part IN LISTS parts)
  file(READ "${part}/answer.txt" text)
  string(APPEND all "${text}")
endforeach()
file(READ "${build}/answers.txt" text)
file(READ "${build}/questions.html" page)
# Its header, then every answer.
string(LENGTH "${text}" length)
string(LENGTH "${all}" tail)
set(answered "")
if(length GREATER tail)
  math(EXPR at "${length} - ${tail}")
  string(SUBSTRING "${text}" ${at} -1 answered)
endif()
if(NOT answered STREQUAL all OR NOT text MATCHES "^磁盘调度习题答案 "
    OR NOT page MATCHES "</html>\n$")
  message(FATAL_ERROR "two builds at once left answers.txt or questions.html not whole")
endif()

file(WRITE "${WORK}/bad.txt" "a DISK_START=oops\n")
run(may "${CMAKE_COMMAND}" --preset sheet "-DDISK_SHEET=${WORK}/bad.txt")
if(status EQUAL 0)
  message(FATAL_ERROR "the configure step took a bad sheet")
endif()
expect(none "the configure step failed")
