# Family model: the program's figures checked apart from its sessions.
# model/problems: every problem's expected reports (problems/<row>.txt)
# agree with the separate model, model.py, written from the pages' rules
# (where python3 is found).  average: how an average is written, for any
# number of requests, by the source's own code.

find_program(PYTHON3 python3)
if(PYTHON3)
  add_test(NAME model/problems
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/model-check.sh" "${PYTHON3}"
      "${work}/model/problems")
  set_tests_properties(model/problems PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
else()
  message(STATUS "No model/problems test: python3 not found")
endif()

add_executable(average "${CMAKE_CURRENT_LIST_DIR}/average.cpp")
disk_compile(average "${DISK_ENCODING}")
add_test(NAME average COMMAND average)
