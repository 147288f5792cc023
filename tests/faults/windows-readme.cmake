# The zip's README.txt of a Windows build, configured with OPTIONS, must
# be, whole, the text EXPECTED written by hand (UTF-8 with its byte order
# mark), with CR LF line ends.  In EXPECTED, "{options after DISK_<NAME>:
# zh}", "...: en}" and "...: -D}" stand for the lines, in Chinese and in
# English, and the -D options of the options that cmake/options.txt has
# after DISK_<NAME>, each at its default, which OPTIONS must leave alone:
# an option added to the table is then at its default here, in the
# table's words, and the text by hand needs no new line for it.
#
#   cmake -DSOURCE_DIR=dir -DWORK=dir -DTOOLCHAIN=file -DGENERATOR=name
#         "-DOPTIONS=-DDISK_...=...;..." -DEXPECTED=file -P windows-readme.cmake

cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR WORK TOOLCHAIN GENERATOR OPTIONS EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows-readme: ${var} is not set")
  endif()
endforeach()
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
if(wanted MATCHES "{options after DISK_([A-Z_]+): zh}")
  set(last "${CMAKE_MATCH_1}")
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
  foreach(kind zh en -D)
    set(later_${kind} "")
  endforeach()
  foreach(list labels choices)
    if(list STREQUAL "labels")
      set(names ${disk_label_names})
    else()
      set(names ${disk_choice_names})
    endif()
    list(FIND names "${last}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "windows-readme: DISK_${last} is no option of the table")
    endif()
    math(EXPR at "${at} + 1")
    list(LENGTH names count)
    if(at LESS count)
      list(SUBLIST names ${at} -1 names)
    else()
      set(names "")
    endif()
    foreach(name IN LISTS names)
      set(word "${disk_default_${name}}")
      if(OPTIONS MATCHES "-DDISK_${name}=" OR word STREQUAL ""
          OR disk_english_${name}_${word} MATCHES "{(ahead|behind)}")
        message(FATAL_ERROR "windows-readme: write the line of DISK_${name} "
          "in ${EXPECTED} by hand")
      endif()
      if(list STREQUAL "labels")
        table_chinese(label "${disk_label_phrase_${name}}")
        table_chinese(value "${disk_phrase_${name}_${word}}")
        string(APPEND later_zh "\n- ${label}${value}")
        string(APPEND later_en "\n- ${disk_label_english_${name}}: ${disk_english_${name}_${word}}")
      else()
        string(APPEND later_-D " -DDISK_${name}=${word}")
      endif()
    endforeach()
  endforeach()
  foreach(kind zh en -D)
    string(REPLACE "{options after DISK_${last}: ${kind}}" "${later_${kind}}"
      wanted "${wanted}")
  endforeach()
  if(wanted MATCHES "{options after")
    message(FATAL_ERROR "windows-readme: ${EXPECTED} names the options after "
      "more than one option")
  endif()
endif()
if(NOT got STREQUAL wanted)
  message(FATAL_ERROR "windows-readme: ${readme} is not ${EXPECTED}")
endif()
