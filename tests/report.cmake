# The one reader of the program's reports, cmake/report.awk: every
# problem's expected reports, the fixtures of report/, the refusals of
# report/bad-input.txt, and the whole session of the default program
# (refused by name when it writes GBK) and of a program that shows its
# steps.
disk_encoding_word(word "${DISK_ENCODING}")
add_test(NAME report/reader/${word}
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/report-reader.sh"
    "${work}/report/reader/${word}" "${builtin_reports}" "${DISK_ENCODING}"
    ${disk_run} "$<TARGET_FILE:disk-scheduling>")
if(TARGET disk-steps-utf8)
  add_test(NAME report/reader/steps
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/report-reader.sh"
      "${work}/report/reader/steps" "${CMAKE_CURRENT_SOURCE_DIR}/problems/steps.txt"
      UTF-8 ${disk_run} "$<TARGET_FILE:disk-steps-utf8>")
endif()
# Under Wine, the tests above run as every other test does: in the prefix
# and with the environment that the tests' Wine server sets up.
if(disk_wine)
  get_test_property(wine/stop ENVIRONMENT wine_environment)
  foreach(test report/reader/${word} report/reader/steps)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine
        ENVIRONMENT "${wine_environment}")
    endif()
  endforeach()
endif()
