# Family model: the program's figures checked apart from its sessions.
# model/problems: every problem's expected reports (problems/<row>.txt)
# agree with the separate model, model.py, written from the pages' rules
# (where python3 is found), and the model gives the figures worked out by
# hand in model-figures.txt (model/wrong-figure: a wrong one is refused;
# model/edited-report: so is a reports file edited by hand).
# The target update-reports writes them from
# the model, each file that differs, for git diff to show.  average: how
# an average is written, for any number of requests, by the source's own
# code.

find_program(PYTHON3 python3)
if(PYTHON3)
  add_test(NAME model/problems
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/model-check.sh" "${PYTHON3}"
      "${work}/model/problems")
  set_tests_properties(model/problems PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  # A figure the model does not give, which the check must refuse.
  file(READ "${CMAKE_CURRENT_LIST_DIR}/model-figures.txt" model_figures)
  string(REGEX REPLACE "\nbuiltin\tFIFO\t([^\t]*)\t498\t" "\nbuiltin\tFIFO\t\\1\t497\t"
    model_wrong "${model_figures}")
  if(model_wrong STREQUAL model_figures)
    message(FATAL_ERROR "model-figures.txt: no line of builtin's FIFO, 498 tracks")
  endif()
  file(WRITE "${work}/model/wrong-figures.txt" "${model_wrong}")
  add_test(NAME model/wrong-figure
    COMMAND "${CMAKE_COMMAND}"
      "-DMESSAGE=builtin.tFIFO.t55,58,39,18,90,160,150,38,184.t498.*the model does not give the figures worked out by hand"
      -P "${harness}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" -E env "CMAKE=${CMAKE_COMMAND}"
      sh "${CMAKE_CURRENT_LIST_DIR}/model-check.sh"
      -f "${work}/model/wrong-figures.txt" "${PYTHON3}" "${work}/model/wrong-figure")
  # A reports file edited by hand, which the model does not agree with.
  set(model_edited "${work}/model/edited-reports")
  file(REMOVE_RECURSE "${model_edited}")
  file(GLOB model_reports "${CMAKE_CURRENT_SOURCE_DIR}/problems/*.txt")
  file(COPY ${model_reports} DESTINATION "${model_edited}")
  file(READ "${model_edited}/textbook.txt" model_text)
  string(REPLACE "\nFIFO 寻道总长度为640," "\nFIFO 寻道总长度为641," model_changed "${model_text}")
  if(model_changed STREQUAL model_text)
    message(FATAL_ERROR "problems/textbook.txt: FIFO's total is not 640")
  endif()
  file(WRITE "${model_edited}/textbook.txt" "${model_changed}")
  add_test(NAME model/edited-report
    COMMAND "${CMAKE_COMMAND}"
      "-DMESSAGE=FIFO 寻道总长度为640,.*model-check: textbook: the model's reports differ from .*/textbook.txt"
      -P "${harness}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" -E env "CMAKE=${CMAKE_COMMAND}"
      sh "${CMAKE_CURRENT_LIST_DIR}/model-check.sh" -r "${model_edited}"
      "${PYTHON3}" "${work}/model/edited-report")
  add_custom_target(update-reports
    COMMAND "${CMAKE_COMMAND}" -E env "CMAKE=${CMAKE_COMMAND}"
      sh "${CMAKE_CURRENT_LIST_DIR}/model-check.sh" -u "${PYTHON3}"
      "${work}/model/update"
    COMMENT "Writing tests/problems/ from the model"
    USES_TERMINAL VERBATIM)
else()
  message(STATUS "No model/problems test: python3 not found")
endif()

add_executable(average "${CMAKE_CURRENT_LIST_DIR}/average.cpp")
disk_compile(average "${DISK_ENCODING}")
add_test(NAME average COMMAND average)
