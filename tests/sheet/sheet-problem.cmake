# One problem of a sheet built alone (DISK_SHEET and DISK_PROBLEM), in one
# build folder configured again for each step, as a teacher goes from one
# problem to the next.  Each step's program, run on 1, 2, 3, 4 and 0,
# must answer the row of problems.txt that it is built for, with that
# row's reports written by hand (problems/<row>.txt):
#
# - first the built-in problem, configured with no sheet, so that the
#   cache holds every default;
# - steps, whose line sets most options, STEPS=on among them (its banner
#   says its problem): the defaults in the cache give way to the line;
# - textbook: what the line of steps set goes back to its default;
# - textbook again with DISK_START=53 given anew, the line's own value;
# - disk-100 with DISK_STEPS=on given, which its line leaves out: the
#   row steps-turn-request-jump-edge, disk-100 with its steps shown;
# - no sheet and no problem, DISK_STEPS=off: the built-in problem again,
#   every option that disk-100's line set back to its default.
#
# And no step that builds one problem has the target answers.
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir
#         -DSUFFIX=.exe|"" -P sheet-problem.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(rows "${CMAKE_CURRENT_LIST_DIR}/../problems.txt")
set(build "${WORK}/build")
set(session "${CMAKE_CURRENT_LIST_DIR}/../sessions/each-policy")

# Configures the build folder with the options given, builds the
# program, and compares its session with the reports of the row.
function(answers_row step row)
  sheet_build(built "${build}" disk-scheduling ${ARGN})
  set(work "${WORK}/${step}")
  file(MAKE_DIRECTORY "${work}")
  transcript_run("${built_DIR}/disk-scheduling${SUFFIX}" "${session}-stdin.txt"
    "${session}-stdout.txt" "${CMAKE_CURRENT_LIST_DIR}/../problems/${row}.txt"
    UTF-8 LF "${work}" 0)
  set(built_DIR "${built_DIR}" PARENT_SCOPE)
endfunction()

# Stops when the build folder has the target answers.
function(no_answers step)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target answers
      --config "${CONFIG}"
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(status EQUAL 0)
    message(FATAL_ERROR "${step}: a build of one problem has the target answers:\n${said}")
  endif()
endfunction()

answers_row(1-plain builtin)
answers_row(2-steps steps "-DDISK_SHEET=${rows}" -DDISK_PROBLEM=steps)
no_answers(2-steps)
answers_row(3-textbook textbook -DDISK_PROBLEM=textbook)
answers_row(4-start-given textbook -UDISK_START -DDISK_START=53)
answers_row(5-steps-given steps-turn-request-jump-edge -DDISK_PROBLEM=disk-100
  -DDISK_STEPS=on)
no_answers(5-steps-given)
answers_row(6-no-sheet builtin -DDISK_PROBLEM= -DDISK_SHEET= -DDISK_STEPS=off)
