# Family harness: the shared harness's own tests.  harness/cases: the two
# readers of the tables of cases, cases.cmake and cases.awk, read a table
# into the cases written by hand and refuse every table out of shape.
# harness/transcript/..., harness/compare-bytes/... and
# harness/expect-failure/...: the negative controls of the comparisons
# and of the runner of the cases that must fail, each a case that must
# fail, for its own reason, so that a helper that can no longer fail
# breaks the suite.

add_test(NAME harness/cases
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/cases-check.sh" "${work}/harness/cases"
    "${CMAKE_COMMAND}")

# The comparisons' own faults, on each case of controls.txt: a stand-in
# that goes wrong in one way, refused by the comparison with its own
# words for that way; and the same stand-in, right, which passes.
set(controls "${CMAKE_CURRENT_LIST_DIR}/controls.txt")
disk_read_cases("${controls}" controls)
foreach(i RANGE 1 ${controls_ROWS})
  set(name "${controls_${i}_helper}/${controls_${i}_name}")
  set(dir "${work}/harness/${name}")
  if(controls_${i}_helper STREQUAL "transcript")
    set(run "${CMAKE_COMMAND}" "-DINPUT=${sessions}/zero-ends-stdin.txt"
      "-DEXPECTED=${sessions}/zero-ends-stdout.txt" "-DREPORTS=${builtin_reports}"
      -DENCODING=UTF-8 -DNEWLINE=LF "-DWORK=${dir}" -DEMULATED=0
      -P "${harness}/run-transcript.cmake" --
      sh -c "${controls_${i}_script}" sh "${sessions}/menu.txt")
  elseif(controls_${i}_helper STREQUAL "compare-bytes")
    set(run sh -c "mkdir -p \"$3\" && (${controls_${i}_script}) >\"$3/actual.txt\" && exec \"$4\" -DEXPECTED=\"$1\" -DACTUAL=\"$3/actual.txt\" -P \"$2\""
      sh "${sessions}/menu.txt" "${harness}/compare-bytes.cmake" "${dir}"
      "${CMAKE_COMMAND}")
  else()
    message(FATAL_ERROR "${controls}:${controls_${i}_LINE}: no helper "
      "'${controls_${i}_helper}' (transcript or compare-bytes)")
  endif()
  add_test(NAME harness/${name}
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${controls_${i}_message}"
      -P "${harness}/expect-failure.cmake" -- ${run})
endforeach()
add_test(NAME harness/transcript/right
  COMMAND "${CMAKE_COMMAND}" "-DINPUT=${sessions}/zero-ends-stdin.txt"
    "-DEXPECTED=${sessions}/zero-ends-stdout.txt" "-DREPORTS=${builtin_reports}"
    -DENCODING=UTF-8 -DNEWLINE=LF "-DWORK=${work}/harness/transcript/right"
    -DEMULATED=0 -P "${harness}/run-transcript.cmake" --
    sh -c "cat \"$1\"" sh "${sessions}/menu.txt")

# The runner of the rows of bad input and of the controls above, itself:
# a command that succeeds, and one that fails without the message, must
# each make it fail with its own words.  The runner cannot judge itself, so each case is two tests that
# CTest judges: one by the runner's status alone, one by its words alone.
function(add_runner_control name said)
  add_test(NAME harness/expect-failure/${name}/status
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=never said" -P "${harness}/expect-failure.cmake" --
      ${ARGN})
  set_tests_properties(harness/expect-failure/${name}/status PROPERTIES
    WILL_FAIL TRUE)
  add_test(NAME harness/expect-failure/${name}/message
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=never said" -P "${harness}/expect-failure.cmake" --
      ${ARGN})
  set_tests_properties(harness/expect-failure/${name}/message PROPERTIES
    PASS_REGULAR_EXPRESSION "${said}")
endfunction()
# CMake may break the runner's words at any blank.
add_runner_control(succeeds "succeeded,[ \n]+and[ \n]+should[ \n]+have[ \n]+failed:"
  "${CMAKE_COMMAND}" -E true)
add_runner_control(other-message
  "failed[ \n]+\\(1\\),[ \n]+but[ \n]+without[ \n]+the[ \n]+message[ \n]+'never[ \n]+said':[ \n]+said"
  sh -c "echo said && exit 1")
