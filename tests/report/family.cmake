# The one reader of the program's reports, sheet/report.awk: every
# problem's expected reports, the fixtures of report/, the refusals of
# report/bad-input.txt, and the whole session of the built-in problem's
# program in each encoding the compiler can write (refused by name, and
# each of its lines alone, when it writes GBK) and of a program that
# shows its steps.
foreach(encoding GBK UTF-8)
  disk_encoding_word(word "${encoding}")
  if(DEFINED builtin_${word})
    add_test(NAME report/reader/${word}
      COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/report-reader.sh"
        "${work}/report/reader/${word}" "${builtin_reports}" "${encoding}"
        ${disk_run} "$<TARGET_FILE:${builtin_${word}}>")
  endif()
endforeach()
disk_test_row(i steps)
disk_test_program(steps steps UTF-8 disk_row_${i})
add_test(NAME report/reader/steps
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/report-reader.sh"
    "${work}/report/reader/steps" "${problems}/steps.txt"
    UTF-8 ${disk_run} "$<TARGET_FILE:${steps}>")
