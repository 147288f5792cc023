# sheet/chart.sh on its table of cases (chart-cases.sh): its limits, odd
# folder names, gnuplot missing or failing, a full disk, and programs that
# fail, hang or claim too large a disk.  The answers are written by hand,
# so no build of the program is needed; gnuplot is.
find_program(GNUPLOT gnuplot)
if(GNUPLOT)
  add_test(NAME docs/chart-cases
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/chart-cases.sh" "${work}/docs/chart-cases"
      "${CMAKE_BINARY_DIR}/source-facts.txt")
  set_tests_properties(docs/chart-cases PROPERTIES ENVIRONMENT "GNUPLOT=${GNUPLOT}")
else()
  message(STATUS "No docs/chart-cases test: gnuplot not found")
endif()
