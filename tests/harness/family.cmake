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

# The comparison's own faults: a stand-in for the program (sh, writing the
# menu as a session of 0 must end) that goes wrong in one way each, which
# the comparison must refuse with its own words for that way.  Each
# message is anchored, so that a control fails for its own reason alone.
# script is the stand-in's sh script, $1 in it the menu.
function(add_transcript_control name script message)
  add_test(NAME harness/transcript/${name}
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${message}"
      -P "${harness}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" "-DINPUT=${sessions}/zero-ends-stdin.txt"
        "-DEXPECTED=${sessions}/zero-ends-stdout.txt" "-DREPORTS=${builtin_reports}"
        -DENCODING=UTF-8 -DNEWLINE=LF "-DWORK=${work}/harness/transcript/${name}"
        -DEMULATED=0 -P "${harness}/run-transcript.cmake" --
        sh -c "${script}" sh "${sessions}/menu.txt")
endfunction()
add_transcript_control(line-ends "sed 's/$/\\r/' \"$1\""
  "^output differs from line 1 on \\(expected 9 lines, got 9\\):\n- 1\\| —[^\n]*—[\\\\]n\n\\+ 1\\| —[^\n]*—[\\\\]r[\\\\]n\n")
add_transcript_control(extra-line-end "cat \"$1\" && echo"
  "^output differs from line 9 on \\(expected 9 lines, got 9\\):[^\n]*\n- 9\\| [^\n]*：<no line end>\n\\+ 9\\| [^\n]*：[\\\\]n\n")
add_transcript_control(last-line-lost "sed '$d' \"$1\""
  "^output differs from line 9 on \\(expected 9 lines, got 8\\):[^\n]*\n- 9\\| [^\n]*：<no line end>\nCMake Error")
add_transcript_control(standard-error "cat \"$1\" && echo said >&2"
  "^standard error: expected nothing\nstandard error of the run:\nsaid\n\nCMake Error")
add_transcript_control(exit-status "cat \"$1\" && exit 3"
  "^exit status: expected 0, got 3\nCMake Error")
# The same stand-in, right: the controls above fail for their fault alone.
add_test(NAME harness/transcript/right
  COMMAND "${CMAKE_COMMAND}" "-DINPUT=${sessions}/zero-ends-stdin.txt"
    "-DEXPECTED=${sessions}/zero-ends-stdout.txt" "-DREPORTS=${builtin_reports}"
    -DENCODING=UTF-8 -DNEWLINE=LF "-DWORK=${work}/harness/transcript/right"
    -DEMULATED=0 -P "${harness}/run-transcript.cmake" --
    sh -c "cat \"$1\"" sh "${sessions}/menu.txt")

# The byte comparison of the shell tests, given the menu and a copy of it
# changed in one way: it must say where the bytes differ, and fail.
function(add_compare_control name script message)
  set(dir "${work}/harness/compare-bytes/${name}")
  add_test(NAME harness/compare-bytes/${name}
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${message}"
      -P "${harness}/expect-failure.cmake" --
      sh -c "mkdir -p \"$3\" && ${script} >\"$3/actual.txt\" && exec \"$4\" -DEXPECTED=\"$1\" -DACTUAL=\"$3/actual.txt\" -P \"$2\""
        sh "${sessions}/menu.txt" "${harness}/compare-bytes.cmake"
        "${dir}" "${CMAKE_COMMAND}")
endfunction()
add_compare_control(line-ends "sed '2s/$/\\r/' \"$1\""
  "^output differs from line 2 on \\(expected 9 lines, got 9\\): 1\\| [^\n]*\n- 2\\| —[^\n]*—[\\\\]n\n\\+ 2\\| —[^\n]*—[\\\\]r[\\\\]n 3\\| .*the bytes differ")
add_compare_control(one-byte "sed '5s/2/3/' \"$1\""
  "^output differs from line 5 on \\(expected 9 lines, got 9\\):[^\n]*\n- 5\\| \\[2\\] SSTF [^\n]*\n\\+ 5\\| \\[3\\] SSTF [^\n]*\n.*the bytes differ")
add_compare_control(empty ":"
  "^output differs from line 1 on \\(expected 9 lines, got 0\\):\n- 1\\| [^\n]*\n- 2\\| .*the bytes differ")

# The runner of the rows of bad input and of the controls above, itself: a command that succeeds, and one
# that fails without the message, must each make it fail with its own
# words.  The runner cannot judge itself, so each case is two tests that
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
