# The zip's README.txt of a Windows build, configured with OPTIONS, must
# be, whole, the text EXPECTED written by hand (UTF-8 with its byte order
# mark), with CR LF line ends.  In EXPECTED, "{options after DISK_<NAME>:
# zh}", "...: en}" and "...: -D}" stand for the lines, in Chinese and in
# English, and the -D options of the options that cmake/options.txt has
# after DISK_<NAME> up to the next one EXPECTED writes by hand, each at
# its default, which OPTIONS must leave alone: an option added to the
# table is then at its default here, in the table's words, and the text
# by hand needs no new line for it.
#
#   cmake -DSOURCE_DIR=dir -DWORK=dir -DTOOLCHAIN=file -DGENERATOR=name
#         "-DOPTIONS=-DDISK_...=...;..." -DEXPECTED=file -P windows-readme.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/script-command.cmake")
script_require(SOURCE_DIR WORK TOOLCHAIN GENERATOR OPTIONS EXPECTED)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF ${OPTIONS}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windows-readme: the configure step failed:\n${output}")
endif()
set(readme "${WORK}/README.txt")
file(READ "${readme}" bytes HEX)
string(REGEX REPLACE "(..)" " \\1" bytes "${bytes}")
string(REGEX REPLACE " 0d 0a" "" bare "${bytes}")
if(bare MATCHES " 0a| 0d")
  message(FATAL_ERROR "windows-readme: ${readme} has a line end other than CR LF")
endif()
# file(READ) gives CR LF as LF.
file(READ "${readme}" got)
file(READ "${EXPECTED}" wanted)
if(wanted MATCHES "{options after DISK_")
  include("${SOURCE_DIR}/cmake/Problem.cmake")
  # The Chinese of a phrase of the table: a PHRASE_ line's text, or the
  # table's own words.
  function(table_chinese out phrase)
    if(phrase MATCHES "^PHRASE_")
      set(${out} "${disk_phrase_text_${phrase}}" PARENT_SCOPE)
    else()
      set(${out} "${phrase}" PARENT_SCOPE)
    endif()
  endfunction()
  # Sets out to what the place "{options after DISK_<last>: <kind>}"
  # stands for in text: the options that follow last in the table (in
  # the order of its labels, or for -D of its options) up to the first
  # that text writes by hand, each at its default.
  function(later out last kind text)
    if(kind STREQUAL "-D")
      set(names ${disk_choice_names})
    else()
      set(names ${disk_label_names})
    endif()
    list(FIND names "${last}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "windows-readme: DISK_${last} is no option of the table")
    endif()
    math(EXPR at "${at} + 1")
    list(LENGTH names count)
    set(lines "")
    while(at LESS count)
      list(GET names ${at} name)
      math(EXPR at "${at} + 1")
      table_chinese(label "${disk_label_phrase_${name}}")
      if(kind STREQUAL "-D")
        set(by_hand " -DDISK_${name}=")
      elseif(kind STREQUAL "zh")
        set(by_hand "\n- ${label}")
      else()
        set(by_hand "\n- ${disk_label_english_${name}}: ")
      endif()
      string(FIND "${text}" "${by_hand}" found)
      if(NOT found EQUAL -1)
        break()
      endif()
      set(word "${disk_default_${name}}")
      if(OPTIONS MATCHES "-DDISK_${name}=" OR word STREQUAL ""
          OR disk_english_${name}_${word} MATCHES "{(ahead|behind)}")
        message(FATAL_ERROR "windows-readme: write the line of DISK_${name} "
          "in ${EXPECTED} by hand")
      endif()
      if(kind STREQUAL "-D")
        string(APPEND lines " -DDISK_${name}=${word}")
      elseif(kind STREQUAL "zh")
        table_chinese(value "${disk_phrase_${name}_${word}}")
        string(APPEND lines "\n- ${label}${value}")
      else()
        string(APPEND lines "\n- ${disk_label_english_${name}}: ${disk_english_${name}_${word}}")
      endif()
    endwhile()
    set(${out} "${lines}" PARENT_SCOPE)
  endfunction()
  set(text "${wanted}")
  while(text MATCHES "{options after DISK_([A-Z_]+): (zh|en|-D)}")
    set(place "${CMAKE_MATCH_0}")
    later(lines "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${wanted}")
    string(REPLACE "${place}" "${lines}" text "${text}")
  endwhile()
  set(wanted "${text}")
endif()
if(NOT got STREQUAL wanted)
  message(FATAL_ERROR "windows-readme: ${readme} is not ${EXPECTED}")
endif()
