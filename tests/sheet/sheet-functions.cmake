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

# Sets out to the rows of a page's table of conditions, as sheet-text.awk
# writes them, for banner, the statement of a problem that the program
# prints (a problem's reports hold it): "| label english | value english |"
# for each of its lines, in order.  The lines' options, their labels and
# the English of labels and words come from facts, the build's
# source-facts.txt, the one table's: line i is the option of the table's
# label i, and its value one of that option's words (after the track of
# an edge where its English names one), the disk, or a number or a queue,
# which have no English.  Stops on a line that is none of these.
function(sheet_conditions out banner facts)
  file(STRINGS "${facts}" records ENCODING UTF-8)
  set(labels "")
  foreach(record IN LISTS records)
    if(record MATCHES "^label\t(DISK_[A-Z_]+)\t([^\t]*)\t([^\t]*)$")
      list(APPEND labels "${CMAKE_MATCH_1}")
      set(label_zh_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
      set(label_en_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    elseif(record MATCHES "^word\t(DISK_[A-Z_]+)\t([a-z]*)\t([^\t]*)\t([^\t]*)$")
      list(APPEND words_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
      set(zh_${CMAKE_MATCH_1}_${CMAKE_MATCH_2} "${CMAKE_MATCH_3}")
      set(en_${CMAKE_MATCH_1}_${CMAKE_MATCH_2} "${CMAKE_MATCH_4}")
    endif()
  endforeach()
  set(caption "本程序按以下条件构建：\n")
  string(FIND "${banner}" "${caption}" at)
  if(NOT at EQUAL 0 OR NOT banner MATCHES "\n\n$")
    message(FATAL_ERROR "not a statement of a problem:\n${banner}")
  endif()
  string(LENGTH "${caption}" skip)
  string(SUBSTRING "${banner}" ${skip} -1 lines)
  string(REGEX REPLACE "\n\n$" "" lines "${lines}")
  string(REPLACE "\n" ";" lines "${lines}")
  list(LENGTH lines count)
  list(LENGTH labels wanted)
  if(NOT count EQUAL wanted)
    message(FATAL_ERROR "the statement has ${count} lines and ${facts} "
      "${wanted} labels:\n${banner}")
  endif()
  set(rows "")
  set(i 0)
  foreach(line IN LISTS lines)
    list(GET labels ${i} option)
    math(EXPR i "${i} + 1")
    set(label "${label_zh_${option}}")
    string(LENGTH "${label}：" skip)
    string(SUBSTRING "${line}" 0 ${skip} head)
    if(NOT head STREQUAL "${label}：")
      message(FATAL_ERROR "line ${i} of the statement, '${line}', is not the "
        "line of ${option}, '${label}：'")
    endif()
    string(SUBSTRING "${line}" ${skip} -1 value)
    set(english "")
    set(found FALSE)
    if(value MATCHES "^([0-9]+)(.*)$")
      set(track "${CMAKE_MATCH_1}")
      set(rest "${CMAKE_MATCH_2}")
    else()
      set(track "")
      set(rest "")
    endif()
    foreach(word IN LISTS words_${option})
      set(text "${en_${option}_${word}}")
      if(value STREQUAL zh_${option}_${word} AND NOT text MATCHES "{(ahead|behind)}")
        set(english "${text}")
        set(found TRUE)
      elseif(NOT track STREQUAL "" AND rest STREQUAL zh_${option}_${word}
          AND text MATCHES "{(ahead|behind)}")
        string(REGEX REPLACE "{(ahead|behind)}" "${track}" english "${text}")
        set(found TRUE)
      endif()
    endforeach()
    if(option STREQUAL "DISK_TRACKS"
        AND value MATCHES "^([0-9]+) 个磁道（0～([0-9]+) 号）$")
      set(english "${CMAKE_MATCH_1} tracks, 0 to ${CMAKE_MATCH_2}")
    elseif(NOT found AND (DEFINED words_${option} OR NOT value MATCHES "^[0-9,]+$"))
      message(FATAL_ERROR "line ${i} of the statement, '${line}': "
        "'${value}' is no word of ${option} in ${facts}")
    endif()
    if(NOT english STREQUAL "")
      string(PREPEND english " ")
    endif()
    string(APPEND rows "| ${label} ${label_en_${option}} | ${value}${english} |\n")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Writes to out the text expected, with each line "{conditions}" replaced
# by the next of the tables of conditions given after it, in order;
# stops unless there are as many lines as tables.
function(sheet_expand_conditions out expected)
  file(READ "${expected}" text)
  set(tables ${ARGN})
  foreach(table IN LISTS tables)
    string(FIND "${text}" "\n{conditions}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${expected}: fewer lines {conditions} than problems")
    endif()
    math(EXPR after "${at} + 14")
    string(SUBSTRING "${text}" 0 ${at} before)
    string(SUBSTRING "${text}" ${after} -1 rest)
    set(text "${before}\n${table}${rest}")
  endforeach()
  string(FIND "${text}" "{conditions}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${expected}: more lines {conditions} than problems")
  endif()
  file(WRITE "${out}" "${text}")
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
