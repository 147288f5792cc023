# Family model: the program's figures checked apart from its sessions.
# model/problems: every problem's expected reports (problems/<row>.txt)
# agree with the separate model, model.py, written from the pages' rules
# (where python3 is found).  The target update-reports writes them from
# the model, each file that differs, for git diff to show.  average: how
# an average is written, for any number of requests, by the source's own
# code.

find_program(PYTHON3 python3)
if(PYTHON3)
  add_test(NAME model/problems
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/model-check.sh" "${PYTHON3}"
      "${work}/model/problems")
  set_tests_properties(model/problems PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  add_custom_target(update-reports
    COMMAND "${CMAKE_COMMAND}" -E env "CMAKE=${CMAKE_COMMAND}"
      sh "${CMAKE_CURRENT_SOURCE_DIR}/model-check.sh" -u "${PYTHON3}"
      "${work}/model/update"
    COMMENT "Writing tests/problems/ from the model"
    USES_TERMINAL VERBATIM)
else()
  message(STATUS "No model/problems test: python3 not found")
endif()

add_executable(average average.cpp)
disk_compile(average "${DISK_ENCODING}")
add_test(NAME average COMMAND average)
