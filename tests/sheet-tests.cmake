# The sheets of problems (cmake/Sheet.cmake): the reader of a sheet and
# the answers of a sheet.
# Each test of the answers configures and builds the project again, in a
# folder of its own, as a person answers a sheet, with this build's
# generator, compiler and flags.  The programs run where they are built,
# so a cross build has only the reader's test.

# The sheet's reader, called twice with one prefix.
add_test(NAME sheet/reader
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/reader"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/sheet-reader.cmake")

if(CMAKE_CROSSCOMPILING)
  message(STATUS "No tests of a sheet's answers here: a cross build cannot run their programs")
  return()
endif()

get_property(multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT multi)
  set(multi 0)
endif()
set(sheet_build "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
  "-DGENERATOR=${CMAKE_GENERATOR}" "-DCOMPILER=${CMAKE_CXX_COMPILER}"
  "-DBUILD_TYPE=${CMAKE_BUILD_TYPE}" "-DCONFIG=$<CONFIG>" "-DMULTI=${multi}"
  "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
  "-DWARNINGS_AS_ERRORS=${CMAKE_COMPILE_WARNING_AS_ERROR}")
set(sheet_script "${CMAKE_CURRENT_SOURCE_DIR}/sheet-answers.cmake")
find_program(GNUPLOT gnuplot)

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
# without gnuplot; the page, with the charts, goes on to the browser.
set(problems_file "${CMAKE_CURRENT_SOURCE_DIR}/problems.txt")
if(EXISTS "${problems_file}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${problems_file}")
  set(answered "${work}/sheet/answers")
  if(GNUPLOT)
    set(charts "${GNUPLOT}")
  else()
    set(charts OFF)
  endif()
  add_test(NAME sheet/answers
    COMMAND ${sheet_build} "-DWORK=${answered}" "-DPROBLEMS=${problems_file}"
      "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems" "-DGNUPLOT=${charts}"
      -P "${sheet_script}")
  set_tests_properties(sheet/answers PROPERTIES FIXTURES_SETUP sheet)
  add_test(NAME sheet/no-gnuplot
    COMMAND ${sheet_build} "-DWORK=${work}/sheet/no-gnuplot"
      "-DPROBLEMS=${problems_file}" "-DREPORTS=${CMAKE_CURRENT_SOURCE_DIR}/problems"
      -DGNUPLOT=OFF -P "${sheet_script}")

  if(missing STREQUAL "")
    add_test(NAME sheet/page
      COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/sheet-page.sh" "${work}/sheet/page"
        "${answered}/build$<$<BOOL:${multi}>:/$<CONFIG>>/answers.html"
        "${answered}/sheet.txt" "${CMAKE_CURRENT_SOURCE_DIR}/problems"
        "${CHROMIUM}")
    set_tests_properties(sheet/page PROPERTIES FIXTURES_REQUIRED sheet)
  else()
    message(STATUS "No sheet/page test (the page in a browser): not found: ${missing}")
  endif()
else()
  message(STATUS "No sheet/answers, sheet/no-gnuplot or sheet/page test: no ${problems_file}")
endif()

# The sample sheet of the pages, answered, gives what each of its problems
# gives built alone.
add_test(NAME sheet/one-at-a-time
  COMMAND ${sheet_build} "-DWORK=${work}/sheet/one-at-a-time"
    "-DSHEET=${PROJECT_SOURCE_DIR}/docs/sheet-example.txt"
    "-DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/sheet-one-at-a-time.cmake")

# A route too long to draw: the page says why, in place of the chart, and
# the answers are written all the same.
if(GNUPLOT)
  string(REPEAT "7,150," 21 queue)
  set(queue "${queue}30")
  file(WRITE "${work}/sheet/long-route.txt" "long-route DISK_REQUESTS=${queue} DISK_STEPS=on\n")
  add_test(NAME sheet/long-route
    COMMAND ${sheet_build} "-DWORK=${work}/sheet/long-route"
      "-DPROBLEMS=${work}/sheet/long-route.txt" "-DGNUPLOT=${GNUPLOT}"
      "-DNOTE=No chart: FIFO moves the head 43 times; a chart shows at most 40 moves readably"
      "-DROUTE=${queue}" -P "${sheet_script}")
endif()
