# The sheets of problems (sheet/Sheet.cmake): the reader of a sheet, the
# answers of a sheet, and the tables of conditions that the tests of the
# pages' texts make from the table of options (sheet/conditions).
# Each test of the answers configures and builds the project again, in a
# folder of its own, as a person answers a sheet, with this build's
# generator, compiler and flags.  The programs run where they are built,
# so a cross build has only the tests of the reader and of the tables of
# conditions.

# The sheet's reader, called twice with one prefix.
add_test(NAME sheet/reader
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/reader"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-reader.cmake")

# The tables of conditions of the pages' texts below, made from a
# statement and the table of options: on a statement written by hand,
# and refused where a statement is not the table's.
set(conditions "${CMAKE_CURRENT_LIST_DIR}/sheet-conditions.cmake")
add_test(NAME sheet/conditions
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/conditions"
    -P "${conditions}")
disk_read_cases("${CMAKE_CURRENT_LIST_DIR}/conditions.txt" spoilt)
foreach(i RANGE 1 ${spoilt_ROWS})
  set(case "${spoilt_${i}_name}")
  add_test(NAME sheet/conditions/${case}
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${spoilt_${i}_message}"
      -P "${harness}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/conditions-${case}"
      "-DFROM=${spoilt_${i}_from}" "-DTO=${spoilt_${i}_to}" -P "${conditions}")
endforeach()

if(CMAKE_CROSSCOMPILING)
  message(STATUS "No tests of a sheet's answers here: a cross build cannot run their programs")
  return()
endif()

# The first step of an answer, fed by a stub in place of the program,
# on each case of steps.txt.
set(steps "${CMAKE_CURRENT_LIST_DIR}/steps.txt")
disk_read_cases("${steps}" steps)
foreach(i RANGE 1 ${steps_ROWS})
  set(name "${steps_${i}_name}")
  if(NOT name MATCHES "^[^ ]+$" OR NOT steps_${i}_status MATCHES "^[0-9]+$"
      OR NOT steps_${i}_emulated MATCHES "^[01]$")
    message(FATAL_ERROR "${steps}:${steps_${i}_LINE}: a case out of shape")
  endif()
  set(message "${steps_${i}_message}")
  if(message STREQUAL "-")
    set(message "")
  endif()
  add_test(NAME "sheet/steps/${name}"
    COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/steps/${name}"
      "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DMENU=${sessions}/menu.txt"
      "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems/steps.txt" "-DLAYOUT=${steps_${i}_pieces}"
      "-DERROR=${steps_${i}_stderr}" "-DSTATUS=${steps_${i}_status}"
      "-DMESSAGE=${message}" "-DEMULATED=${steps_${i}_emulated}"
      -P "${CMAKE_CURRENT_LIST_DIR}/sheet-steps.cmake")
endforeach()

# A good run of a program built for another problem than its facts say,
# on each case of other-problems.txt.
set(others "${CMAKE_CURRENT_LIST_DIR}/other-problems.txt")
disk_read_cases("${others}" others)
foreach(i RANGE 1 ${others_ROWS})
  set(name "${others_${i}_name}")
  string(REPLACE "\\n" "\n" from "${others_${i}_from}")
  add_test(NAME "sheet/steps/${name}"
    COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/steps/${name}"
      "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DMENU=${sessions}/menu.txt"
      "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems/steps.txt"
      "-DLAYOUT=banner menu FIFO menu SSTF menu SCAN menu C_SCAN menu"
      -DERROR= -DSTATUS=0 "-DMESSAGE=${others_${i}_message}" "-DFROM=${from}"
      "-DTO=${others_${i}_to}" -P "${CMAKE_CURRENT_LIST_DIR}/sheet-steps.cmake")
endforeach()

get_property(multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT multi)
  set(multi 0)
endif()
set(sheet_build "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
  "-DGENERATOR=${CMAKE_GENERATOR}" "-DCOMPILER=${CMAKE_CXX_COMPILER}"
  "-DBUILD_TYPE=${CMAKE_BUILD_TYPE}" "-DCONFIG=$<CONFIG>" "-DMULTI=${multi}"
  "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
  "-DWARNINGS_AS_ERRORS=${CMAKE_COMPILE_WARNING_AS_ERROR}"
  "-DVERSION=${PROJECT_VERSION}")
set(sheet_script "${CMAKE_CURRENT_LIST_DIR}/sheet-answers.cmake")
find_program(GNUPLOT gnuplot)
# gnuplot for the sheets' builds: its path, or OFF where there is none.
if(GNUPLOT)
  set(charts "${GNUPLOT}")
else()
  set(charts OFF)
endif()

# The page in a real browser, printed to PDF.  Where the browser or the
# PDF tools are missing the test is not added, unless DISK_PAGE_TEST is
# ON: then the configure step stops.
set(DISK_PAGE_TEST AUTO CACHE STRING
  "Whether sheet/page, Chromium printing the sheet's page, must run: AUTO (where Chromium, gnuplot and poppler-utils are found) or ON")
set_property(CACHE DISK_PAGE_TEST PROPERTY STRINGS AUTO ON)
if(DEFINED ENV{CHROMIUM} AND NOT CHROMIUM)
  set(CHROMIUM "$ENV{CHROMIUM}" CACHE FILEPATH "Chromium, for sheet/page")
endif()
find_program(CHROMIUM NAMES chromium chromium-browser google-chrome-stable google-chrome)
find_program(PDFIMAGES pdfimages)
find_program(PDFTOTEXT pdftotext)
find_program(PDFTOPPM pdftoppm)
set(missing "")
foreach(tool CHROMIUM GNUPLOT PDFIMAGES PDFTOTEXT PDFTOPPM)
  if(NOT ${tool})
    string(TOLOWER "${tool}" tool)
    list(APPEND missing ${tool})
  endif()
endforeach()
list(JOIN missing ", " missing)
if(DISK_PAGE_TEST STREQUAL "ON" AND NOT missing STREQUAL "")
  message(FATAL_ERROR "DISK_PAGE_TEST=ON, and sheet/page needs what is not "
    "found: ${missing}")
endif()

# The problems of the tests that show their steps, answered as a sheet:
# answers.txt must be their reports as the tests expect them, with and
# without gnuplot (and then in a build whose own program writes GBK); the
# page, with the charts, goes on to the browser.
set(problems_file "${CMAKE_CURRENT_SOURCE_DIR}/problems.txt")
if(EXISTS "${problems_file}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${problems_file}")
  set(answered "${work}/sheet/answers")
  add_test(NAME sheet/answers
    COMMAND ${sheet_build} "-DWORK=${answered}" "-DPROBLEMS=${problems_file}"
      "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems" "-DGNUPLOT=${charts}"
      -P "${sheet_script}")
  set_tests_properties(sheet/answers PROPERTIES FIXTURES_SETUP sheet)
  # In a build whose own program writes GBK, where the compiler can.
  disk_charset_flags(flags GBK)
  set(encoding "")
  if(DEFINED flags)
    set(encoding -DENCODING=GBK)
  endif()
  add_test(NAME sheet/no-gnuplot
    COMMAND ${sheet_build} "-DWORK=${work}/sheet/no-gnuplot"
      "-DPROBLEMS=${problems_file}" "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems"
      -DGNUPLOT=OFF ${encoding} -P "${sheet_script}")

  if(missing STREQUAL "")
    add_test(NAME sheet/page
      COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/sheet-page.sh" "${work}/sheet/page"
        "${answered}/build$<$<BOOL:${multi}>:/$<CONFIG>>"
        "${answered}/sheet.txt" "${CMAKE_CURRENT_SOURCE_DIR}/problems" -
        "${CHROMIUM}")
    set_tests_properties(sheet/page PROPERTIES FIXTURES_REQUIRED sheet)
  else()
    message(STATUS "No sheet/page test (the page in a browser): not found: ${missing}")
  endif()
else()
  message(STATUS "No sheet/answers, sheet/no-gnuplot or sheet/page test: no ${problems_file}")
endif()

# A teacher's sheet for print: ten problems of nine requests, each with a
# statement of two lines, the sweeps to the edge where they have the most
# rows, must print on at most 10 pages of A4 each, answers and questions,
# with no table cut.  And the pages of the problems that strain them most
# (print-cases.txt), measured as they print: nothing clipped, over
# another or cut.
if(missing STREQUAL "")
  add_test(NAME sheet/print
    COMMAND ${sheet_build} "-DWORK=${work}/sheet/print"
      "-DCASES=${CMAKE_CURRENT_LIST_DIR}/print-cases.txt"
      "-DSHEET=${PROJECT_SOURCE_DIR}/docs/sheet-example.txt"
      "-DGNUPLOT=${GNUPLOT}" "-DCHROMIUM=${CHROMIUM}"
      -P "${CMAKE_CURRENT_LIST_DIR}/sheet-print.cmake")
  set(ten "")
  set(queue 98,183,37,122,14,124,65,67,150)
  foreach(options
      "DISK_START=53"
      "DISK_START=53 DISK_TURN=edge"
      "DISK_START=53 DISK_DIRECTION=down DISK_TURN=edge DISK_RETURN=uncounted"
      "DISK_START=53 DISK_SSTF_FIRST=nearest DISK_TURN=edge DISK_JUMP=request"
      "DISK_START=100 DISK_SSTF_TIE=onward DISK_DIRECTION=down"
      "DISK_START=0 DISK_TURN=edge"
      "DISK_START=199 DISK_DIRECTION=down DISK_TURN=edge"
      "DISK_START=143 DISK_TRACKS=5000 DISK_REQUESTS=86,1470,913,1774,948,1509,1022,1750,130 DISK_TURN=edge"
      "DISK_START=60 DISK_TURN=edge DISK_RETURN=uncounted"
      "DISK_START=125 DISK_SSTF_FIRST=nearest DISK_DIRECTION=down DISK_TURN=edge")
    list(LENGTH ten n)
    math(EXPR n "${n} + 1")
    if(NOT options MATCHES "DISK_REQUESTS")
      string(APPEND options " DISK_REQUESTS=${queue}")
    endif()
    list(APPEND ten "# Exercise ${n} of a sheet to print: the head on a disk, nine requests.\n# Give each policy's table of steps, its total and its average.\n第${n}题 ${options} DISK_STEPS=on\n")
  endforeach()
  list(JOIN ten "\n" ten)
  file(WRITE "${work}/sheet/ten.txt" "${ten}")
  add_test(NAME sheet/ten
    COMMAND ${sheet_build} "-DWORK=${work}/sheet/ten"
      "-DPROBLEMS=${work}/sheet/ten.txt" "-DGNUPLOT=${GNUPLOT}"
      -P "${sheet_script}")
  set_tests_properties(sheet/ten PROPERTIES FIXTURES_SETUP sheet-ten)
  add_test(NAME sheet/page-ten
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/sheet-page.sh" "${work}/sheet/page-ten"
      "${work}/sheet/ten/build$<$<BOOL:${multi}>:/$<CONFIG>>"
      "${work}/sheet/ten/sheet.txt" - 10 "${CHROMIUM}")
  set_tests_properties(sheet/page-ten PROPERTIES FIXTURES_REQUIRED sheet-ten)
endif()

# The pages' text, written by hand, for a sheet whose names and statement
# need escaping, and for a sheet of one problem, with gnuplot and without;
# the build needs no TMPDIR, given one that names no folder (with
# gnuplot), and one that names a file (without).  Their tables of
# conditions come from the model's statements, where python3 is found.
set(texts "${CMAKE_CURRENT_LIST_DIR}/sheet-text")
find_program(PYTHON3 python3)
set(withs OFF)
if(charts)
  list(PREPEND withs "${charts}")
endif()
if(NOT PYTHON3)
  message(STATUS "No sheet/text tests: python3 not found")
  set(withs "")
endif()
foreach(with IN LISTS withs)
  foreach(folder "" one)
    set(name sheet/text)
    set(dir "${texts}")
    if(NOT folder STREQUAL "")
      string(APPEND name "-${folder}")
      string(APPEND dir "/${folder}")
    endif()
    if(NOT with)
      string(APPEND name "-no-gnuplot")
    endif()
    add_test(NAME ${name}
      COMMAND ${sheet_build} "-DWORK=${work}/${name}"
        "-DPROBLEMS=${dir}/sheet.txt" "-DTEXTS=${dir}" "-DPYTHON3=${PYTHON3}"
        "-DGNUPLOT=${with}" -P "${sheet_script}")
    if(with)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "TMPDIR=${work}/sheet/no-such-folder")
    else()
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "TMPDIR=${texts}/sheet.txt")
    endif()
  endforeach()
endforeach()

# A part of the answer page drawn from the sweeps of a row whose sweeps
# turn at the last request: the titles say LOOK and C-LOOK, and a counted
# return is marked.
add_test(NAME sheet/text-look
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/text-look"
    "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DFACTS=${CMAKE_BINARY_DIR}/source-facts.txt"
    "-DPROBLEM=${texts}/look-problem.txt"
    "-DANSWER=${texts}/look-answer.txt"
    "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems/steps-arrived-onward.txt"
    "-DEXPECTED=${texts}/look-answers.txt"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-section.cmake")

# The sample sheet of the pages, answered, gives what each of its problems
# gives built alone.
add_test(NAME sheet/one-at-a-time
  COMMAND ${sheet_build} "-DWORK=${work}/sheet/one-at-a-time"
    "-DSHEET=${PROJECT_SOURCE_DIR}/docs/sheet-example.txt"
    "-DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-one-at-a-time.cmake")

# One problem of a sheet built alone, problem after problem in one build
# folder: each program answers its own row of problems.txt.
add_test(NAME sheet/one-problem
  COMMAND ${sheet_build} "-DWORK=${work}/sheet/one-problem"
    "-DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-problem.cmake")

# The pages' command in a copy of the tree without tests/, in a folder
# whose path holds a quote and a blank; the pages drawn again
# when sheet/chart.sh changes; no answers left by a failed last step or a
# failed configure step.
add_test(NAME sheet/tree
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/tree"
    "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DGNUPLOT=${charts}"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-tree.cmake")

# A sheet that loses its first problem leaves neither the answers of
# before nor a folder of a number it no longer has.
add_test(NAME sheet/shrink
  COMMAND ${sheet_build} "-DWORK=${work}/sheet/shrink"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-shrink.cmake")

# Published problems with their books' answers: each printed figure's
# verdict, and only the programs it needs built, in a folder whose path
# holds a quote and a blank.
add_test(NAME sheet/book
  COMMAND ${sheet_build} "-DWORK=${work}/sheet/book's answers" "-DGNUPLOT=${charts}"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-book.cmake")

# The file DISK_SHEET names, read as the system reads it: through a link
# before "..", a backslash kept, and a name that CMake takes for false.
if(CMAKE_HOST_UNIX)
  add_test(NAME sheet/paths
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/sheet-paths.sh" "${work}/sheet/paths"
      "${CMAKE_COMMAND}" "${PROJECT_SOURCE_DIR}" "${CMAKE_GENERATOR}"
      "${CMAKE_CXX_COMPILER}")
endif()

# A sheet of 1,000 problems: every command of its steps fits cmd.exe, and
# the configure step says that the answer page draws 100 charts alone.
add_test(NAME sheet/many
  COMMAND ${sheet_build} "-DWORK=${work}/sheet/many"
    -P "${CMAKE_CURRENT_LIST_DIR}/sheet-many.cmake")

# A route too long to draw: the page says why, in place of the chart, and
# the answers are written all the same.  And the page's charts ending
# after its first problems.
if(GNUPLOT)
  add_test(NAME sheet/beyond
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/sheet-beyond.sh" "${work}/sheet/beyond"
      "${CMAKE_BINARY_DIR}/source-facts.txt" "${GNUPLOT}")
  string(REPEAT "7,150," 21 queue)
  set(queue "${queue}30")
  file(WRITE "${work}/sheet/long-route.txt" "long-route DISK_REQUESTS=${queue} DISK_STEPS=on\n")
  add_test(NAME sheet/long-route
    COMMAND ${sheet_build} "-DWORK=${work}/sheet/long-route"
      "-DPROBLEMS=${work}/sheet/long-route.txt" "-DGNUPLOT=${GNUPLOT}"
      "-DNOTE=No chart: FIFO moves the head 43 times; a chart shows at most 40 moves readably"
      "-DROUTE=${queue}" -P "${sheet_script}")
endif()
