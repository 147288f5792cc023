# Reads what the build takes from the program's source, their one home:
# the value of each #define DISK_ line (the built-in problem), the limits
# MAX_NUM and MAX_ALL, the texts of the PHRASE_ lines, and the menu and
# the prompt written before each selection.  The source is read as the
# compiler reads it: blanks anywhere between the words, a comment after
# a value, a menu written by any number of put_text() calls.  A value
# that would build another problem than it says (053, which C++ reads in
# octal) stops the configure step with the source's file and line.
#
# Sets DISK_BUILTIN_REQUESTS (without blanks), DISK_BUILTIN_START and
# DISK_BUILTIN_TRACKS; DISK_MAX_REQUESTS and DISK_MAX_TRACKS; for each
# PHRASE_ line disk_phrase_text_<name>, its text; disk_source_menu and
# disk_source_prompt, the menu and the prompt as the program writes them;
# disk_source_headers, the standard headers it includes on every host
# (<name>, those outside any #if).
#
# disk_write_source_facts(file) writes these facts, with the table's
# words and labels in the program's Chinese, for the scripts in awk, sh
# and Python, one record a line, its fields separated by a tab:
#
#   limit   MAX_NUM|MAX_ALL  <number>
#   define  DISK_<option>    <value: the queue, start and disk as checked,
#                            any other as the source writes it>
#   phrase  PHRASE_<name>    <text>
#   label   DISK_<option>    <the label in the program's banner>  <english>
#   word    DISK_<option>    <word>  <the program's Chinese>  <english>
#
# A label is the program's PHRASE_LABEL_ text without its full-width
# colon; a word, one of the table's words that the program writes.  Lines
# that start with # are comments.

# The source's lines are held as a sheet's are (disk_sheet_encode()).
include("${CMAKE_CURRENT_LIST_DIR}/../sheet/SheetText.cmake")

set(disk_source "${CMAKE_CURRENT_LIST_DIR}/../磁盘调度算法实现.cpp")
get_filename_component(disk_source "${disk_source}" ABSOLUTE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${disk_source}")

# Sets out to code without its comments, /* ... */ (to the end of the
# line where it goes on) and // ..., and without the blanks around it.
function(disk_source_code out code)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " code "${code}")
  string(REGEX REPLACE "(/\\*|//).*$" "" code "${code}")
  string(STRIP "${code}" code)
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# Sets out to the text of the string literals in code, one after another
# as the compiler joins them, or stops where code is more than literals
# and calls of put_text() or holds an escape other than \n.  what names
# the place in the message.
function(disk_source_literals out what code)
  disk_source_code(code "${code}")
  string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" literals "${code}")
  string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "L" shape "${code}")
  string(REGEX REPLACE "[ \t\r\n]+" "" shape "${shape}")
  if(NOT shape MATCHES "^(put_text\\(L+\\);)+$")
    message(FATAL_ERROR "${disk_source}: ${what} writes more than string "
      "literals with put_text(), which the build cannot read")
  endif()
  set(text "")
  foreach(literal IN LISTS literals)
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" literal "${literal}")
    string(REPLACE "\\n" "\n" literal "${literal}")
    if(literal MATCHES "\\\\")
      message(FATAL_ERROR "${disk_source}: ${what} holds an escape other than \\n")
    endif()
    string(APPEND text "${literal}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(disk_read_source)
  file(READ "${disk_source}" source)
  string(REPLACE "\r\n" "\n" source "${source}")
  # The lines, each an element of a list once what CMake's lists take as
  # syntax is held (disk_sheet_encode()); only those that may be a
  # #define or a constant are looked at.
  disk_sheet_encode(encoded "${source}")
  string(REPLACE "\n" ";" lines "${encoded}")
  set(number 0)
  set(defines "")
  set(phrases "")
  set(headers "")
  set(depth 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*(#|static[ \t])")
      continue()
    endif()
    disk_sheet_decode(line "${line}")
    set(where "${disk_source}:${number}: ")
    if(line MATCHES "^[ \t]*#[ \t]*if")
      math(EXPR depth "${depth} + 1")
    elseif(line MATCHES "^[ \t]*#[ \t]*endif")
      math(EXPR depth "${depth} - 1")
    elseif(depth EQUAL 0 AND line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[a-z_]+>)")
      list(APPEND headers "${CMAKE_MATCH_1}")
    endif()
    if(line MATCHES "^[ \t]*#[ \t]*define[ \t]+(DISK_[A-Z_]+)(.*)$")
      set(name "${CMAKE_MATCH_1}")
      if(name IN_LIST defines)
        continue()
      endif()
      disk_source_code(value "${CMAKE_MATCH_2}")
      if(value MATCHES "\\\\$")
        message(FATAL_ERROR "${where}${name}: a value continued on the next "
          "line, which the build cannot read: write it on one line")
      endif()
      list(APPEND defines "${name}")
      set(define_${name} "${value}")
      set(line_${name} "${where}")
    elseif(line MATCHES "^[ \t]*static[ \t]+const[ \t]+int[ \t]+(MAX_NUM|MAX_ALL)[ \t]*=([^;]*);")
      set(name "${CMAKE_MATCH_1}")
      disk_source_code(value "${CMAKE_MATCH_2}")
      set(disk_where "${where}")
      disk_number(value "${name}" "${value}" 1 999999999 "more than the build can count")
      set(limit_${name} "${value}")
    elseif(line MATCHES "^[ \t]*static[ \t]+const[ \t]+char[ \t]+(PHRASE_[A-Z_]+)[ \t]*\\[[ \t]*\\][ \t]*=(.*)$")
      set(name "${CMAKE_MATCH_1}")
      disk_source_code(value "${CMAKE_MATCH_2}")
      if(NOT value MATCHES "^\"([^\"\\\\]*)\"[ \t]*;$")
        message(FATAL_ERROR "${where}${name}: not one string literal without "
          "escapes, which the build cannot read")
      endif()
      list(APPEND phrases "${name}")
      set(disk_phrase_text_${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    endif()
  endforeach()
  foreach(name MAX_NUM MAX_ALL)
    if(NOT DEFINED limit_${name})
      message(FATAL_ERROR "${disk_source}: no line 'static const int ${name} = <number>;'")
    endif()
  endforeach()
  set(DISK_MAX_REQUESTS "${limit_MAX_NUM}" PARENT_SCOPE)
  set(DISK_MAX_TRACKS "${limit_MAX_ALL}" PARENT_SCOPE)
  set(DISK_MAX_REQUESTS "${limit_MAX_NUM}")
  set(DISK_MAX_TRACKS "${limit_MAX_ALL}")

  # The built-in problem, checked as a build's own, each message after
  # the line of its option.
  set(args "")
  foreach(key REQUESTS START TRACKS)
    set(name DISK_${key})
    if(NOT name IN_LIST defines)
      message(FATAL_ERROR "${disk_source}: no line '#define DISK_${key} <value>'")
    endif()
    set(disk_where_DISK_${key} "${line_DISK_${key}}")
    list(APPEND args ${key} "${define_DISK_${key}}")
  endforeach()
  foreach(name IN LISTS disk_choice_names)
    list(APPEND args ${name} "${disk_default_${name}}")
  endforeach()
  set(disk_where "${disk_source}: ")
  disk_problem(builtin ${args})
  foreach(key REQUESTS START TRACKS)
    set(DISK_BUILTIN_${key} "${builtin_${key}}" PARENT_SCOPE)
  endforeach()

  # Every phrase the table of options names is a line of the source.
  set(named "")
  foreach(name IN LISTS disk_choice_names)
    foreach(word IN LISTS disk_choices_${name})
      list(APPEND named "${disk_phrase_${name}_${word}}")
    endforeach()
  endforeach()
  foreach(name IN LISTS disk_label_names)
    list(APPEND named "${disk_label_phrase_${name}}")
  endforeach()
  foreach(phrase IN LISTS named)
    if(phrase MATCHES "^PHRASE_" AND NOT phrase IN_LIST phrases)
      message(FATAL_ERROR "${disk_options_file}: the table names ${phrase}, which "
        "is no line 'static const char ${phrase}[] = \"...\";' of ${disk_source}")
    endif()
  endforeach()

  # The menu: the text meun() writes, then the prompt written after it.
  if(NOT source MATCHES "\n[ \t]*meun[ \t]*\\([ \t]*void[ \t]*\\)[ \t\n]*{([^}]*)}")
    message(FATAL_ERROR "${disk_source}: no function meun(void)")
  endif()
  disk_source_literals(menu "meun()" "${CMAKE_MATCH_1}")
  if(NOT source MATCHES "[ \t\n]meun[ \t]*\\([ \t]*\\)[ \t]*;(([ \t\n]|/\\*([^*]|\\*+[^*/])*\\*+/)*put_text[ \t]*\\([^;]*\\)[ \t]*;)")
    message(FATAL_ERROR "${disk_source}: no prompt written by put_text() after meun()")
  endif()
  disk_source_literals(prompt "the prompt after meun()" "${CMAKE_MATCH_1}")
  set(disk_source_menu "${menu}" PARENT_SCOPE)
  set(disk_source_prompt "${prompt}" PARENT_SCOPE)
  set(disk_source_defines "${defines}" PARENT_SCOPE)
  set(disk_source_headers "${headers}" PARENT_SCOPE)
  foreach(name IN LISTS defines)
    set(disk_source_define_${name} "${define_${name}}" PARENT_SCOPE)
  endforeach()
  set(disk_phrases "${phrases}" PARENT_SCOPE)
endfunction()
disk_read_source()

# Writes text to file, whole, beside it first and then renamed, unless
# file holds it already, so that what depends on it is not made again
# for nothing.
function(disk_write_whole file text)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  # A link planted at the temporary's path is removed, not written through.
  file(REMOVE "${file}.new")
  file(WRITE "${file}.new" "${text}")
  file(RENAME "${file}.new" "${file}")
endfunction()

# Writes the facts of the source, and the table's words and labels that
# the program writes, to file (see the header).
function(disk_write_source_facts file)
  set(text "# The facts of the program's source and of the table of options that\n")
  string(APPEND text "# the build's scripts read, written by cmake/Source.cmake when it is configured.\n")
  string(APPEND text "limit\tMAX_NUM\t${DISK_MAX_REQUESTS}\nlimit\tMAX_ALL\t${DISK_MAX_TRACKS}\n")
  foreach(name IN LISTS disk_source_defines)
    set(value "${disk_source_define_${name}}")
    string(REGEX REPLACE "^DISK_" "" key "${name}")
    if(DEFINED DISK_BUILTIN_${key})
      set(value "${DISK_BUILTIN_${key}}")
    endif()
    string(APPEND text "define\t${name}\t${value}\n")
  endforeach()
  foreach(name IN LISTS disk_phrases)
    string(APPEND text "phrase\t${name}\t${disk_phrase_text_${name}}\n")
  endforeach()
  foreach(name IN LISTS disk_label_names)
    set(phrase "${disk_label_phrase_${name}}")
    if(phrase MATCHES "^PHRASE_")
      string(REGEX REPLACE "：$" "" label "${disk_phrase_text_${phrase}}")
      string(APPEND text "label\tDISK_${name}\t${label}\t${disk_label_english_${name}}\n")
    endif()
  endforeach()
  foreach(name IN LISTS disk_choice_names)
    foreach(word IN LISTS disk_choices_${name})
      set(phrase "${disk_phrase_${name}_${word}}")
      if(phrase MATCHES "^PHRASE_")
        string(APPEND text "word\tDISK_${name}\t${word}\t${disk_phrase_text_${phrase}}\t${disk_english_${name}_${word}}\n")
      endif()
    endforeach()
  endforeach()
  disk_write_whole("${file}" "${text}")
endfunction()
