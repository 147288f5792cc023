# Bad input (bad-input.txt, see its header): each row is the test
# bad-<family>/<name> (a macro's bad-macro/<name>/<mode>), which must stop
# the configure step, the compiler or the program with its message.  And
# for every word of every option in cmake/options.txt, that word misspelt
# (its last letter twice) as a -D setting and in a sheet, which must be
# refused with "did you mean" the word, and as a macro of a build without
# CMake, which the compiler must refuse naming the misspelt word.

set(bad_input "${CMAKE_CURRENT_LIST_DIR}/bad-input.txt")
string(REPEAT "7," ${DISK_MAX_REQUESTS} most)
string(REGEX REPLACE ",$" "" most "${most}")
set(every_option "")
foreach(name IN LISTS disk_option_names)
  list(APPEND every_option DISK_${name})
endforeach()
list(JOIN every_option ", " every_option)
set(configure "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}" -G "${CMAKE_GENERATOR}"
  "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}" -DBUILD_TESTING=OFF)
set(expect_failure "${harness}/expect-failure.cmake")

# The programs that build run as the build's own do, with any emulator;
# MinGW links the C++ runtime in, as a person must for a bare Windows.
string(REPLACE ";" "|" emulator "${disk_run}")
set(static "")
if(MINGW)
  set(static -static)
endif()

# Adds the test of a -D setting: words, the NAME=value words as one
# string; a value's ; is kept as one argument.
function(add_bad_setting name words message)
  disk_sheet_encode(words "${words}")
  separate_arguments(words UNIX_COMMAND "${words}")
  set(options "")
  foreach(word IN LISTS words)
    disk_sheet_decode(word "${word}")
    string(REPLACE "{problems}" "${CMAKE_CURRENT_SOURCE_DIR}/problems.txt" word "${word}")
    string(REPLACE ";" "\\;" word "${word}")
    list(APPEND options "-D${word}")
  endforeach()
  add_test(NAME "bad-setting/${name}"
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${message}" -P "${expect_failure}" --
      ${configure} -B "${work}/bad-setting/${name}" ${options})
endfunction()

# Adds the test of a sheet; with SMALL, the configure step runs in an
# address space of 1 GB.
function(add_bad_sheet name input message)
  cmake_parse_arguments(PARSE_ARGV 3 arg "SMALL" "SHEET;BUILD" "")
  set(build "${work}/bad-sheet/${name}")
  if(DEFINED arg_BUILD)
    set(build "${arg_BUILD}")
  endif()
  set(sheet "${work}/bad-sheet/${name}.txt")
  if(DEFINED arg_SHEET)
    set(sheet "${arg_SHEET}")
  endif()
  set(memory "")
  if(arg_SMALL)
    set(memory -DMEMORY=1000000)
  endif()
  add_test(NAME "bad-sheet/${name}"
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${message}" "-DSHEET=${sheet}"
      "-DINPUT=${input}" ${memory} -P "${expect_failure}" --
      ${configure} -B "${build}" "-DDISK_SHEET=${sheet}")
endfunction()

function(add_bad_macro name input message)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  separate_arguments(words UNIX_COMMAND "${input}")
  list(POP_FRONT words modes expect)
  string(REPLACE "," ";" modes "${modes}")
  set(flags "")
  foreach(word IN LISTS words)
    if(word MATCHES "^-")
      list(APPEND flags "${word}")
    else()
      list(APPEND flags "-D${word}")
    endif()
  endforeach()
  foreach(mode IN LISTS modes)
    add_test(NAME "bad-macro/${name}/${mode}"
      COMMAND "${CMAKE_COMMAND}" "-DEXPECT=${expect}" "-DMESSAGE=${message}"
        "-DWORK=${work}/bad-macro/${name}/${mode}"
        "-DSOURCE=${PROJECT_SOURCE_DIR}/磁盘调度算法实现.cpp"
        "-DEMULATOR=${emulator}" "-DNEWLINE=${disk_newline}"
        "-DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
        -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/macro-build.cmake" --
        "${CMAKE_CXX_COMPILER}" -std=${mode} ${static} ${flags})
  endforeach()
endfunction()

disk_read_cases("${bad_input}" bad)
foreach(i RANGE 1 ${bad_ROWS})
  if(bad_${i}_name STREQUAL "")
    message(FATAL_ERROR "${bad_input}:${bad_${i}_LINE}: a case with no name")
  endif()
  if(NOT bad_${i}_family MATCHES "^(setting|macro|sheet)(/posix|/gnu|/small)?$")
    message(FATAL_ERROR "${bad_input}:${bad_${i}_LINE}: the family "
      "'${bad_${i}_family}' is none of setting, macro and sheet")
  endif()
  set(family "${CMAKE_MATCH_1}")
  set(only "${CMAKE_MATCH_2}")
  set(name "${bad_${i}_name}")
  string(REPLACE "{most}" "${most}" input "${bad_${i}_input}")
  string(REPLACE "{options}" "${every_option}" message "${bad_${i}_message}")
  if((only STREQUAL "/posix" AND WIN32)
      OR (only STREQUAL "/gnu" AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      OR (only STREQUAL "/small" AND NOT CMAKE_HOST_UNIX))
    continue()
  endif()
  if(family STREQUAL "sheet" AND input STREQUAL "@proc"
      AND (NOT EXISTS /proc/kallsyms OR CMAKE_HOST_WIN32))
    continue()
  endif()
  if(family STREQUAL "sheet" AND input STREQUAL "@fifo")
    find_program(MKFIFO mkfifo)
    if(NOT MKFIFO)
      continue()
    endif()
  endif()
  if(family STREQUAL "setting")
    add_bad_setting("${name}" "${input}" "${message}")
  elseif(family STREQUAL "macro")
    add_bad_macro("${name}" "${input}" "${message}")
  else()
    set(small "")
    if(only STREQUAL "/small")
      set(small SMALL)
    endif()
    add_bad_sheet("${name}" "${input}" "${message}" ${small})
  endif()
endforeach()

# Each word of each option misspelt.
foreach(option IN LISTS disk_choice_names)
  foreach(word IN LISTS disk_choices_${option})
    string(REGEX MATCH ".$" last "${word}")
    set(slip "${word}${last}")
    set(said "DISK_${option}: '${slip}' is neither .*; did you mean '${word}'\\?")
    add_bad_setting(misspelt-${option}-${word} "DISK_${option}=${slip}" "${said}")
    add_bad_sheet(misspelt-${option}-${word} "q DISK_${option}=${slip}" "@SHEET@:1: ${said}")
    # Each word names a constant of its enum, <option>_<word> in lower
    # case; a slip names none.
    string(TOLOWER "${option}_${slip}" constant)
    add_bad_macro(misspelt-${option}-${word} "c++98,c++17 compile DISK_${option}=${slip}" "${constant}")
  endforeach()
endforeach()

# A sheet whose path holds what CMake reads as its own syntax: a ; or a
# generator expression (in add_test, $<1:$> gives the $ of "$<").
add_bad_sheet(path-semicolon "q\\n" "DISK_SHEET: the path of the sheet holds ';'"
  SHEET "${work}/bad-sheet/a;b.txt")
add_bad_sheet(path-generator-expression "q\\n"
  "DISK_SHEET: the path of the sheet holds '\\$<'" SHEET "${work}/bad-sheet/$<1:$><1:x>.txt")

# A sheet whose path Make cannot take, or the pages cannot show, and a
# build folder that CMake cannot name.
if(NOT CMAKE_HOST_WIN32)
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    add_bad_sheet(path-double-quote "q\\n"
      "DISK_SHEET: the path of the sheet holds a double quote \\('\"'\\), which Make cannot take"
      SHEET "${work}/bad-sheet/a\"b.txt")
  endif()
  string(ASCII 181 218 210 187 gbk)
  add_bad_sheet(path-gbk "q\\n"
    "DISK_SHEET: the path of the sheet holds bytes that are not UTF-8 \\(the first 0xB5\\)"
    SHEET "${work}/bad-sheet/${gbk}.txt")
endif()
add_bad_sheet(build-folder-hash "q\\n"
  "DISK_SHEET: the build folder's path, [^\n]*/a#b, holds '#'"
  BUILD "${work}/bad-sheet/a#b")

# A compiler that cannot write GBK stops the configure step of a GBK build.
disk_charset_flags(flags GBK)
if(NOT DEFINED flags)
  add_test(NAME encoding/gbk-unsupported
    COMMAND "${CMAKE_COMMAND}"
      "-DMESSAGE=cannot write the program's string literals in GBK"
      -P "${harness}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}" -B "${work}/gbk-unsupported"
      "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}" -DDISK_ENCODING=GBK)
endif()
