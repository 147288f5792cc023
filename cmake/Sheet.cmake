# A whole sheet of problems answered by one build: DISK_SHEET names a file
# with one problem a line, a name and the options that differ from the
# defaults (see disk_sheet_read() in Problem.cmake).  Each problem is one
# build of the program, with its tables of steps, so that the builds
# compile side by side and a changed line rebuilds that problem alone.
# The target answers runs each on the selections 1, 2, 3, 4 and 0 and
# writes, into the build folder (into its folder of the configuration
# with a multi-config generator):
#
#   answers.txt   each problem's line "== name ==", then the program's own
#                 output without its menus and prompts: the problem it
#                 says it was built for and its four reports with their
#                 tables of steps
#   answers.html  one page, for a browser or for A4: each problem's
#                 conditions, a table of the four policies, the tables of
#                 steps and the chart of the head's movement, drawn by
#                 docs/chart.sh with gnuplot
#
# Included before project(): every line is read and checked first, so
# that a bad line stops the configure step, before anything is built,
# with the line and the option's own message.  disk_sheet_answers() then
# adds the programs and the target.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${DISK_SHEET}")
disk_sheet_read("${DISK_SHEET}" disk_sheet)
foreach(i RANGE 1 ${disk_sheet_COUNT})
  disk_sheet_problem(disk_sheet ${i} disk_sheet_${i}_problem STEPS on)
endforeach()

function(disk_sheet_answers)
  find_program(GNUPLOT gnuplot)
  find_program(DISK_SH NAMES sh bash)
  mark_as_advanced(DISK_SH)
  if(NOT DISK_SH)
    message(FATAL_ERROR "DISK_SHEET: the answer page and its charts need a POSIX "
      "shell (sh), and there is none on PATH")
  endif()
  if(GNUPLOT)
    set(gnuplot "${GNUPLOT}")
    set(note -)
  else()
    set(gnuplot -)
    set(note "answers.html has no charts: gnuplot was not found (configure with -DGNUPLOT=<its path>)")
    message(STATUS "DISK_SHEET: ${note}")
  endif()
  list(LENGTH disk_sheet_NAMES count)
  message(STATUS "DISK_SHEET: ${DISK_SHEET}, problems: ${count}")

  get_property(multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi)
    set(answers "${PROJECT_BINARY_DIR}/$<CONFIG>")
    set(config "/$<CONFIG>")
  else()
    set(answers "${PROJECT_BINARY_DIR}")
    set(config "")
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulated 1)
  else()
    set(emulated 0)
  endif()

  set(texts "")
  set(pages "")
  foreach(i RANGE 1 ${disk_sheet_COUNT})
    # The name as written; in a command, a generator expression's "$<"
    # kept as text.
    set(name "${disk_sheet_${i}_NAME}")
    string(REPLACE "$<" "$<1:$><" text "${name}")
    set(target sheet-${i})
    set(dir "${PROJECT_BINARY_DIR}/sheet/${i}")
    set(work "${dir}${config}")
    add_disk_program(${target} UTF-8 disk_sheet_${i}_problem)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE
      RUNTIME_OUTPUT_DIRECTORY "${dir}")
    set(program ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:${target}>")
    add_custom_command(OUTPUT "${work}/answer.txt"
      COMMAND "${CMAKE_COMMAND}" "-DNAME=${text}" "-DOUT=${work}/answer.txt"
        "-DEMULATED=${emulated}"
        -P "${PROJECT_SOURCE_DIR}/cmake/sheet-run.cmake" -- ${program}
      DEPENDS ${target} "${PROJECT_SOURCE_DIR}/cmake/sheet-run.cmake"
        "${PROJECT_SOURCE_DIR}/tests/transcript-functions.cmake"
        "${PROJECT_SOURCE_DIR}/tests/sessions/menu.txt"
      COMMENT "Answering ${name}"
      VERBATIM)
    add_custom_command(OUTPUT "${work}/answer.html"
      COMMAND "${DISK_SH}" "${PROJECT_SOURCE_DIR}/cmake/sheet-page.sh" section
        "${text}" "${work}/answer.txt" "${work}/answer.html" "${work}/page"
        "${gnuplot}" ${program}
      DEPENDS ${target} "${work}/answer.txt"
        "${PROJECT_SOURCE_DIR}/cmake/sheet-page.sh"
        "${PROJECT_SOURCE_DIR}/docs/chart.sh"
        "${PROJECT_SOURCE_DIR}/docs/head-movement.gp"
        "${PROJECT_SOURCE_DIR}/cmake/report.awk"
      COMMENT "Drawing the page of ${name}"
      VERBATIM)
    list(APPEND texts "${work}/answer.txt")
    list(APPEND pages "${work}/answer.html")
  endforeach()

  add_custom_command(OUTPUT "${answers}/answers.txt"
    COMMAND "${CMAKE_COMMAND}" "-DOUT=${answers}/answers.txt"
      -P "${PROJECT_SOURCE_DIR}/cmake/sheet-join.cmake" -- ${texts}
    DEPENDS ${texts} "${PROJECT_SOURCE_DIR}/cmake/sheet-join.cmake"
    COMMENT "Writing answers.txt"
    VERBATIM)
  set(echo "")
  if(NOT note STREQUAL "-")
    set(echo COMMAND "${CMAKE_COMMAND}" -E echo "${note}")
  endif()
  add_custom_command(OUTPUT "${answers}/answers.html"
    COMMAND "${DISK_SH}" "${PROJECT_SOURCE_DIR}/cmake/sheet-page.sh" page
      "${answers}/answers.html" "${DISK_SHEET}" "${note}"
      ${pages}
    ${echo}
    DEPENDS ${pages} "${PROJECT_SOURCE_DIR}/cmake/sheet-page.sh"
    COMMENT "Writing answers.html"
    VERBATIM)
  add_custom_target(answers
    DEPENDS "${answers}/answers.txt" "${answers}/answers.html")
endfunction()
