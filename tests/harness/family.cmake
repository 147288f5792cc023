# Family harness: the shared harness's own tests.  harness/cases: the two
# readers of the tables of cases, cases.cmake and cases.awk, read a table
# into the cases written by hand and refuse every table out of shape.

add_test(NAME harness/cases
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/cases-check.sh" "${work}/harness/cases"
    "${CMAKE_COMMAND}")
