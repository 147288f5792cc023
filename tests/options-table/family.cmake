# The model's words (tests/model.py) against the build's table of options
# (cmake/options.txt), where python3 is found.
find_program(PYTHON3 python3)
if(PYTHON3)
  add_test(NAME options/model-words
    COMMAND "${PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/model-words.py"
      "${disk_options_file}")
endif()
