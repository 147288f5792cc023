# Family terminal: a person at a Windows console, under Wine in a real
# terminal (tmux, driven by tmux.sh): the GBK .exe and the .exe built from
# the source alone with no flags, on a console whose code page is not 936;
# a long session read from a file and written to the console; and the
# console's other paths (standard input from NUL or from the console's
# output, standard error to a file, Ctrl+Z, a line longer than the
# reader's buffer), with keys typed ahead at the console by type-keys.exe;
# and a build that shows its steps, whose table and head-movement figure
# must stand on the console column for column.
# Natively, in a UTF-8 build, the build that shows its steps in a real
# terminal too.  Where tmux is missing, none.

find_program(TMUX tmux)
if(TMUX AND disk_wine)
  add_executable(type-keys "${CMAKE_CURRENT_LIST_DIR}/type-keys.cpp")
  disk_compile(type-keys UTF-8)
  add_test(NAME terminal/wine/console
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/console.sh"
      "${work}/wine-terminal/console" "${sessions}" "${builtin_reports}"
      "${DISK_ENCODING}" "${disk_newline}" "$<TARGET_FILE:type-keys>"
      ${disk_run} "$<TARGET_FILE:disk-scheduling>")
  set_tests_properties(terminal/wine/console PROPERTIES
    ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  add_test(NAME terminal/wine/disk-scheduling
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/terminal.sh"
      "${work}/wine-terminal/disk-scheduling" "${sessions}" "${builtin_reports}"
      ${disk_run} "$<TARGET_FILE:disk-scheduling>")
  add_test(NAME terminal/wine/long-session
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/terminal.sh"
      -l "${work}/wine-terminal/long-session" "${sessions}" "${builtin_reports}"
      ${disk_run} "$<TARGET_FILE:disk-scheduling>")
  if(TEST plain/build)
    add_test(NAME terminal/wine/plain
      COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/terminal.sh"
        "${work}/wine-terminal/plain" "${sessions}" "${builtin_reports}"
        ${disk_run} "${work}/plain/build/a.exe")
    set_tests_properties(terminal/wine/plain PROPERTIES
      FIXTURES_REQUIRED plain/build)
  endif()
  disk_test_row(i steps)
  disk_test_program(steps steps "${DISK_ENCODING}" disk_row_${i})
  add_test(NAME terminal/wine/steps
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/terminal.sh"
      -s "${work}/wine-terminal/steps" "${sessions}" "${problems}/steps.txt"
      ${disk_run} "$<TARGET_FILE:${steps}>")
  set_tests_properties(terminal/wine/disk-scheduling terminal/wine/long-session
    terminal/wine/steps PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  if(TEST terminal/wine/plain)
    set_tests_properties(terminal/wine/plain PROPERTIES
      ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  endif()
endif()

# Natively, the build that shows its steps in a UTF-8 terminal.
if(TMUX AND NOT disk_wine AND NOT CMAKE_CROSSCOMPILING AND DISK_ENCODING STREQUAL "UTF-8")
  disk_test_row(i steps)
  disk_test_program(steps steps UTF-8 disk_row_${i})
  add_test(NAME terminal/steps
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/terminal.sh"
      -s "${work}/terminal/steps" "${sessions}" "${problems}/steps.txt"
      "$<TARGET_FILE:${steps}>")
  set_tests_properties(terminal/steps PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
endif()

# The width check, itself, on a stand-in whose figure is 80 columns wide
# and one whose figure is 81 (wide-figure.sh): the screen's report is
# read by sheet/report.awk, which measures the figure and refuses it.
if(TMUX)
  add_test(NAME harness/terminal/width-80
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/wide-figure.sh" 80
      "${work}/harness/terminal/width-80" "${sessions}" "${problems}/steps.txt")
  add_test(NAME harness/terminal/width-81
    COMMAND "${CMAKE_COMMAND}"
      "-DMESSAGE=a line of the head-movement figure wider than 80 columns\n+terminal: the screen's report is not one that sheet/report.awk reads\n"
      -P "${harness}/expect-failure.cmake" --
      sh "${CMAKE_CURRENT_LIST_DIR}/wide-figure.sh" 81
        "${work}/harness/terminal/width-81" "${sessions}" "${problems}/steps.txt")
  set_tests_properties(harness/terminal/width-80 harness/terminal/width-81
    PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
endif()
