# Functions of the sheet tests, for the cmake -P scripts that include this
# file, which are given the build to copy: -DSOURCE=dir -DGENERATOR=g
# -DCOMPILER=c -DBUILD_TYPE=t -DCONFIG=c -DMULTI=0|1 -DCXX_FLAGS=f
# -DLINKER_FLAGS=f -DWARNINGS_AS_ERRORS=b.
# With them come the transcripts' functions and the sheet's reader.

include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Problem.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../sheet/SheetRead.cmake")

# Sets out to the records that the reader of the program's reports,
# sheet/report.awk, gives for an answer written to file (a line
# "== name ==" names the problem, after the header of answers.txt where
# it has one, and its reports follow), one element a record; stops when
# the reader refuses them.
function(sheet_records out file)
  file(READ "${file}" text)
  if(NOT text MATCHES "^== " AND text MATCHES "\n== ")
    string(FIND "${text}" "\n== " at)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${text}" ${at} -1 text)
  endif()
  string(FIND "${text}" "\n" at)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${text}" ${at} -1 text)
  file(WRITE "${file}.reports" "${text}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
      awk -f "${SOURCE}/sheet/report.awk" "${file}.reports"
    RESULT_VARIABLE status OUTPUT_VARIABLE records ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sheet/report.awk refuses the reports of ${file}: ${said}")
  endif()
  string(REGEX REPLACE "\n$" "" records "${records}")
  string(REPLACE "\n" ";" records "${records}")
  set(${out} "${records}" PARENT_SCOPE)
endfunction()

# Configures the project in the folder build with this generator,
# compiler and flags and the options given, without its tests, builds
# target, and sets <out> to what the build said and <out>_DIR to the
# folder of its configuration, where it writes its programs and answers.
# Stops when either step fails.  The date of the answers is fixed, as
# sheet_header() writes it.
function(sheet_build out build target)
  # Every answer is dated 1 January 2026.
  set(ENV{SOURCE_DATE_EPOCH} 1767225600)
  set(options -DBUILD_TESTING=OFF "-DCMAKE_CXX_COMPILER=${COMPILER}"
    "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" ${ARGN})
  if(NOT WARNINGS_AS_ERRORS STREQUAL "")
    list(APPEND options "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${build}"
      -G "${GENERATOR}" ${options}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the configure step in ${build} failed (${status}):\n${said}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target ${target}
      --config "${CONFIG}" --parallel 4
    RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build of ${target} in ${build} failed (${status}):\n${built}")
  endif()
  set(${out} "${built}" PARENT_SCOPE)
  if(MULTI)
    set(${out}_DIR "${build}/${CONFIG}" PARENT_SCOPE)
  else()
    set(${out}_DIR "${build}" PARENT_SCOPE)
  endif()
endfunction()

# Writes to out the text of the page html (sheet-text.awk), and stops
# unless it is, byte for byte, the text of the file expected.
function(sheet_page_text html out expected)
  find_program(AWK NAMES awk gawk mawk nawk REQUIRED)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${AWK}"
      -f "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sheet-text.awk" "${html}"
    OUTPUT_FILE "${out}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sheet-text.awk failed on ${html}")
  endif()
  transcript_compare("${expected}" "${out}" same)
  if(NOT same)
    message(FATAL_ERROR "the text of ${html} (${out}) is not the one "
      "written by hand, ${expected}")
  endif()
endfunction()

# Sets out to the header of answers.txt for a sheet whose file is named
# file and whose title is title ("": none), answered by a build of
# sheet_build() of the program of version VERSION.
function(sheet_header out file title)
  if(title STREQUAL "")
    set(named "${file}")
  else()
    set(named "${title} (${file})")
  endif()
  set(${out} "磁盘调度习题答案 Answers to the disk-scheduling problems\n习题单 Sheet: ${named}\n程序 Program: disk-scheduling ${VERSION}\n答题日期 Answered on: 2026-01-01\n\n" PARENT_SCOPE)
endfunction()
