# A sheet of 1,000 problems configured, not built, as under an emulator
# (CMAKE_CROSSCOMPILING_EMULATOR, as for Wine): no command of its answers
# may be longer than cmd.exe takes (8,191 characters), as the step that
# writes the pages reads the problems' folders from a file; and each run
# of a problem's program goes through the emulator and tells the step so
# (-DEMULATED=1), so that the emulator's own messages are turned off.
# Configured with a gnuplot (that is never run), the step says that the
# answer page draws the charts of the first 100 problems alone.
# Looks at every command line that runs a step of the sheet, in the
# generated files of Ninja (COMMAND = …) and of make (a line of a recipe,
# after a tab).
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir -P sheet-many.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(sheet "")
foreach(i RANGE 1 1000)
  math(EXPR start "${i} % 200")
  string(APPEND sheet "problem-number-${i} DISK_START=${start}\n")
endforeach()
file(WRITE "${WORK}/sheet.txt" "${sheet}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}/build"
    -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}" -DBUILD_TESTING=OFF
    "-DDISK_SHEET=${WORK}/sheet.txt" "-DGNUPLOT=${WORK}/a-gnuplot"
    "-DCMAKE_CROSSCOMPILING_EMULATOR=${WORK}/an-emulator"
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the configure step of 1,000 problems failed:\n${said}")
endif()
if(NOT said MATCHES "DISK_SHEET: answers.html draws the charts of the first 100 problems")
  message(FATAL_ERROR "the configure step of 1,000 problems does not say that "
    "answers.html draws the charts of the first 100 alone:\n${said}")
endif()
file(GLOB_RECURSE generated "${WORK}/build/*.ninja" "${WORK}/build/*.make")
set(steps 0)
set(runs 0)
set(emulated 0)
foreach(file IN LISTS generated)
  file(STRINGS "${file}" lines REGEX "^(  COMMAND = |\t).*sheet-(join|page|run)")
  foreach(line IN LISTS lines)
    math(EXPR steps "${steps} + 1")
    if(line MATCHES "sheet-run")
      math(EXPR runs "${runs} + 1")
      string(FIND "${line}" " -DEMULATED=1 " said)
      string(FIND "${line}" "sheet-run.cmake" run)
      string(FIND "${line}" "an-emulator" through)
      if(NOT said EQUAL -1 AND through GREATER run)
        math(EXPR emulated "${emulated} + 1")
      endif()
    endif()
    string(LENGTH "${line}" length)
    if(length GREATER 8191)
      message(FATAL_ERROR "${file} runs a step of the sheet in a line of "
        "${length} characters, more than cmd.exe takes")
    endif()
  endforeach()
endforeach()
if(steps LESS 1000)
  message(FATAL_ERROR "found ${steps} lines that run a step of the sheet in "
    "${WORK}/build, fewer than its 1,000 problems")
endif()
if(runs LESS 1000 OR NOT emulated EQUAL runs)
  message(FATAL_ERROR "of the ${runs} lines that run a problem's program in "
    "${WORK}/build, ${emulated} go through the emulator and say so "
    "(-DEMULATED=1); all of them, one for each of its 1,000 problems, must")
endif()
