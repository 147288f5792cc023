# Family docs: the teaching pages and the chart script against the
# program.  docs/page: the pages and their chart agree with the built-in
# problem's reports, and the READMEs' console figure with the program of
# the row steps (tests/docs/docs-check.sh); docs/guards: that check catches a
# wrong figure (each case a row of guards.txt).  docs/chart-marks/<row>: sheet/chart.sh on the program of a
# row of problems.txt puts the turn and the jump where the head turns and
# jumps, on a disk of its size, and refuses options that misname the
# build (chart-marks.txt holds what each row must give, worked by hand).

if(DEFINED builtin_utf8)
  # The READMEs' console figure is the report of the row steps.
  disk_test_row(i steps)
  disk_test_program(figure_program steps UTF-8 disk_row_${i})
  add_test(NAME docs/page
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/docs-check.sh"
      -f "$<TARGET_FILE:${figure_program}>" "${DISK_BUILTIN_START}"
      "${work}/docs/page" ${disk_run} "$<TARGET_FILE:${builtin_utf8}>")
  add_test(NAME docs/guards
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/docs-guards.sh"
      "$<TARGET_FILE:${figure_program}>"
      "${DISK_BUILTIN_START}" "${work}/docs/guards"
      ${disk_run} "$<TARGET_FILE:${builtin_utf8}>")
endif()

# The rows in DISK_ENCODING, where that is UTF-8; and natively a row that
# says its problem (DISK_STEPS=on), in UTF-8, on which chart.sh also runs
# without its options.
set(chart_rows "")
if(DISK_ENCODING STREQUAL "UTF-8")
  list(APPEND chart_rows builtin-edge-down-uncounted textbook-5000 disk-100)
endif()
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND chart_rows steps-turn-request-jump-edge)
endif()
foreach(name IN LISTS chart_rows)
  disk_test_row(i ${name})
  set(encoding "${DISK_ENCODING}")
  if(name STREQUAL "steps-turn-request-jump-edge")
    set(encoding UTF-8)
  endif()
  disk_test_program(program ${name} ${encoding} disk_row_${i})
  add_test(NAME "docs/chart-marks/${name}"
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/chart-marks.sh" ${name}
      "${work}/docs/chart-marks/${name}" ${disk_run} "$<TARGET_FILE:${program}>")
endforeach()
