# The problem the program solves is fixed when it is built: the queue of
# requests, the start track, the number of tracks, and the rules of the
# policies.  A bad value stops the configure step with a message that
# names it, after disk_where where that is set (a sheet's "file:line: ").
#
# The built-in queue, start track and number of tracks, and the limits of
# the requests and the tracks, are read from the program's source, their
# one home; a change there runs the configure step again.

set(disk_source "${CMAKE_CURRENT_LIST_DIR}/../磁盘调度算法实现.cpp")
get_filename_component(disk_source "${disk_source}" ABSOLUTE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${disk_source}")

# Sets out to the first group of regex on a line of the source.
function(disk_source_fact out regex)
  file(STRINGS "${disk_source}" line LIMIT_COUNT 1 REGEX "${regex}")
  if(NOT line MATCHES "${regex}")
    message(FATAL_ERROR "${disk_source}: no line matches '${regex}'")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

disk_source_fact(DISK_MAX_REQUESTS "^static const int MAX_NUM = ([0-9]+)")
disk_source_fact(DISK_MAX_TRACKS "^static const int MAX_ALL = ([0-9]+)")
disk_source_fact(DISK_BUILTIN_TRACKS "^#define DISK_TRACKS ([0-9]+)$")
disk_source_fact(DISK_BUILTIN_START "^#define DISK_START ([0-9]+)$")
disk_source_fact(DISK_BUILTIN_REQUESTS "^#define DISK_REQUESTS ([0-9, ]+)$")
string(REPLACE " " "" DISK_BUILTIN_REQUESTS "${DISK_BUILTIN_REQUESTS}")

# The options and their words, read from the table options.txt, their one
# home (see its header): disk_option_names lists every option without its
# DISK_ (REQUESTS, START, ...) and disk_choice_names those that take words.
# For each option, disk_help_<option> is its help; for each of those that
# take words, disk_choices_<option> lists the words, disk_default_<option>
# is the default (DISK_JUMP's is empty: it takes the value of DISK_TURN),
# and disk_phrase_<option>_<word> and disk_english_<option>_<word> are
# the word's PHRASE_ name (or -) and its English.
set(disk_options_file "${CMAKE_CURRENT_LIST_DIR}/options.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${disk_options_file}")
function(disk_read_options)
  file(STRINGS "${disk_options_file}" rows ENCODING UTF-8)
  set(names "")
  set(choices "")
  foreach(row IN LISTS rows)
    if(row MATCHES "^(#|$)")
      continue()
    endif()
    if(NOT row MATCHES "^DISK_([A-Z_]+)\t([a-z]*)\t(PHRASE_[A-Z_]+|-)\t([^\t]+)$")
      message(FATAL_ERROR "${disk_options_file}: a row out of shape "
        "(option, word, phrase, english, separated by tabs): ${row}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(word "${CMAKE_MATCH_2}")
    if(NOT name IN_LIST names)
      list(APPEND names "${name}")
    endif()
    if(word STREQUAL "help")
      set(disk_help_${name} "${CMAKE_MATCH_4}" PARENT_SCOPE)
      continue()
    endif()
    if(NOT name IN_LIST choices)
      list(APPEND choices "${name}")
      set(disk_default_${name} "${word}" PARENT_SCOPE)
      set(words_${name} "")
    endif()
    if(NOT word STREQUAL "")
      list(APPEND words_${name} "${word}")
    endif()
    set(disk_phrase_${name}_${word} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    set(disk_english_${name}_${word} "${CMAKE_MATCH_4}" PARENT_SCOPE)
  endforeach()
  foreach(name IN LISTS choices)
    set(disk_choices_${name} "${words_${name}}" PARENT_SCOPE)
  endforeach()
  set(disk_option_names "${names}" PARENT_SCOPE)
  set(disk_choice_names "${choices}" PARENT_SCOPE)
endfunction()
disk_read_options()

# Sets out to the decimal form of word, or stops when word is not a whole
# number from low to high; what names the setting in the message, and off
# says what a number beyond the range is.
function(disk_number out what word low high off)
  string(STRIP "${word}" word)
  if(word STREQUAL "")
    message(FATAL_ERROR "${disk_where}${what}: an empty value where a number belongs")
  endif()
  if(NOT word MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${disk_where}${what}: '${word}' is not a whole number")
  endif()
  string(REGEX MATCH "[1-9][0-9]*$" number "${word}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  # Longer than the limit's digits is beyond it, and too long for math().
  string(LENGTH "${number}" digits)
  string(LENGTH "${high}" most)
  if(digits GREATER most OR number GREATER high OR number LESS low)
    message(FATAL_ERROR "${disk_where}${what}: ${off}")
  endif()
  set(${out} "${number}" PARENT_SCOPE)
endfunction()

# Checks a whole problem and sets <prefix>_REQUESTS, _START, _TRACKS and
# one variable for each choice to their plain forms, <prefix>_DEFINES to
# the macros that build it, and <prefix>_ID to a name for it.
#
#   disk_problem(prefix REQUESTS r START s TRACKS t SSTF_FIRST f SSTF_TIE t
#                DIRECTION d TURN t JUMP j RETURN r STEPS s)
function(disk_problem prefix)
  set(one REQUESTS START TRACKS ${disk_choice_names})
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "${one}" "")
  disk_number(tracks DISK_TRACKS "${arg_TRACKS}" 1 ${DISK_MAX_TRACKS}
    "${arg_TRACKS} tracks, where a disk has 1 to ${DISK_MAX_TRACKS}")
  math(EXPR last "${tracks} - 1")
  set(disk "tracks 0 to ${last}")

  string(STRIP "${arg_REQUESTS}" requests)
  if(requests STREQUAL "")
    message(FATAL_ERROR "${disk_where}DISK_REQUESTS: the queue of requests is empty")
  endif()
  if(requests MATCHES ";")
    message(FATAL_ERROR
      "${disk_where}DISK_REQUESTS: '${requests}' holds a ';'; separate the tracks by commas")
  endif()
  string(REPLACE "," ";" words "${requests}")
  list(LENGTH words count)
  if(count GREATER DISK_MAX_REQUESTS)
    message(FATAL_ERROR "${disk_where}DISK_REQUESTS: ${count} requests, "
      "more than the ${DISK_MAX_REQUESTS} the program holds")
  endif()
  set(tracks_list "")
  foreach(word IN LISTS words)
    string(STRIP "${word}" word)
    disk_number(track DISK_REQUESTS "${word}" 0 ${last}
      "track ${word} is not on the disk (${disk})")
    list(APPEND tracks_list "${track}")
  endforeach()
  list(JOIN tracks_list "," requests)
  string(STRIP "${arg_START}" start)
  disk_number(start DISK_START "${start}" 0 ${last}
    "track ${start} is not on the disk (${disk})")

  # An empty DISK_JUMP follows DISK_TURN; the sweeps to both ends land
  # on the other edge.
  if("${arg_JUMP}" STREQUAL "")
    set(arg_JUMP "${arg_TURN}")
    if(arg_JUMP STREQUAL "ends")
      set(arg_JUMP edge)
    endif()
  endif()
  set(defines "DISK_REQUESTS=${requests}" "DISK_START=${start}"
    "DISK_TRACKS=${tracks}")
  set(id "${requests}|${start}|${tracks}")
  foreach(name IN LISTS disk_choice_names)
    set(value "${arg_${name}}")
    if(NOT value IN_LIST disk_choices_${name})
      list(JOIN disk_choices_${name} " nor " words)
      message(FATAL_ERROR "${disk_where}DISK_${name}: '${value}' is neither ${words}")
    endif()
    set(${prefix}_${name} "${value}" PARENT_SCOPE)
    list(APPEND defines "DISK_${name}=${value}")
    string(APPEND id "|${value}")
  endforeach()
  set(${prefix}_REQUESTS "${requests}" PARENT_SCOPE)
  set(${prefix}_START "${start}" PARENT_SCOPE)
  set(${prefix}_TRACKS "${tracks}" PARENT_SCOPE)
  set(${prefix}_DEFINES "${defines}" PARENT_SCOPE)
  string(MAKE_C_IDENTIFIER "${id}" id)
  set(${prefix}_ID "${id}" PARENT_SCOPE)
endfunction()

# Reads a sheet of problems: plain UTF-8 text, one problem a line, blank
# lines and lines that start with # left out.  A line is a name (letters,
# digits, - and _) and the options in the form NAME=value, separated by
# blanks; an option left out keeps its default.  Sets <prefix>_NAMES to
# the names in the order of the sheet and, for each name, <prefix>_<name>
# to the line's "file:line: " and <prefix>_<name>_<option> to the value
# of each option the line gives (REQUESTS, START, TRACKS and the choices);
# the options it leaves out are unset, whatever an earlier sheet read
# into the same prefix set.  A bad line stops the configure step with a
# message that gives the file and the line.
function(disk_sheet_read file prefix)
  if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
    message(FATAL_ERROR "DISK_SHEET: ${file}: no such file")
  endif()
  file(READ "${file}" head LIMIT 3 HEX)
  set(skip 0)
  if(head STREQUAL "efbbbf")
    set(skip 3)
  endif()
  file(READ "${file}" text OFFSET ${skip})
  set(options REQUESTS START TRACKS ${disk_choice_names})
  # The names read so far, and where each stands ("file:line"), by place;
  # kept here rather than in variables named after the problems, which
  # the caller's scope may hold from another sheet.
  set(names "")
  set(folded "")
  set(places "")
  set(number 0)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    math(EXPR number "${number} + 1")
    set(where "${file}:${number}: ")
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    # Characters that CMake would read as list syntax have no place in a
    # problem; each word is then an element of a list.
    if(line MATCHES "[][;\\\\]")
      message(FATAL_ERROR "${where}'${CMAKE_MATCH_0}' has no place in a sheet's line")
    endif()
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(POP_FRONT words name)
    if(name MATCHES "=")
      message(FATAL_ERROR "${where}the line has no name: it starts with the option ${name}")
    endif()
    if(NOT name MATCHES "^[A-Za-z0-9_-]+$")
      message(FATAL_ERROR "${where}'${name}' is not a name: "
        "a name is made of letters, digits, - and _")
    endif()
    list(FIND names "${name}" first)
    if(NOT first EQUAL -1)
      list(GET places ${first} first)
      message(FATAL_ERROR "${where}the name '${name}' is used twice; it names the problem at ${first}")
    endif()
    # A name is also a file's name, which some file systems cannot tell
    # from another in other case.
    string(TOLOWER "${name}" lower)
    list(FIND folded "${lower}" first)
    if(NOT first EQUAL -1)
      list(GET names ${first} other)
      list(GET places ${first} first)
      message(FATAL_ERROR "${where}the name '${name}' differs from '${other}' "
        "at ${first} only in case; names must differ in more than that")
    endif()
    # A problem's variables are <prefix>_<name>_<option>: the name NAMES,
    # or a name that is another's followed by _<option>, would take
    # another's place.
    if(name STREQUAL "NAMES")
      message(FATAL_ERROR "${where}'NAMES' cannot name a problem; choose another name")
    endif()
    foreach(key IN LISTS options)
      if(name MATCHES "^(.+)_${key}$" AND CMAKE_MATCH_1 IN_LIST names)
        message(FATAL_ERROR "${where}the name '${name}' cannot stand beside '${CMAKE_MATCH_1}' in one sheet; rename one")
      endif()
      if("${name}_${key}" IN_LIST names)
        message(FATAL_ERROR "${where}the name '${name}' cannot stand beside '${name}_${key}' in one sheet; rename one")
      endif()
    endforeach()
    list(APPEND names "${name}")
    list(APPEND folded "${lower}")
    list(APPEND places "${file}:${number}")
    set(${prefix}_${name} "${where}" PARENT_SCOPE)
    set(given "")
    foreach(word IN LISTS words)
      if(NOT word MATCHES "^([^=]*)=(.*)$")
        message(FATAL_ERROR "${where}'${word}' is not an option: "
          "an option is written NAME=value")
      endif()
      set(option "${CMAKE_MATCH_1}")
      set(value "${CMAKE_MATCH_2}")
      string(REGEX REPLACE "^DISK_" "" key "${option}")
      if(NOT option MATCHES "^DISK_" OR NOT key IN_LIST options)
        list(TRANSFORM options PREPEND DISK_ OUTPUT_VARIABLE known)
        list(JOIN known ", " known)
        message(FATAL_ERROR "${where}${option}: no such option; the options are ${known}")
      endif()
      if(key IN_LIST given)
        message(FATAL_ERROR "${where}${option}: given twice")
      endif()
      list(APPEND given "${key}")
      set(${prefix}_${name}_${key} "${value}" PARENT_SCOPE)
    endforeach()
    foreach(key IN LISTS options)
      if(NOT key IN_LIST given)
        unset(${prefix}_${name}_${key} PARENT_SCOPE)
      endif()
    endforeach()
  endwhile()
  if(names STREQUAL "")
    message(FATAL_ERROR "DISK_SHEET: ${file}: holds no problem")
  endif()
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
endfunction()

# Checks the problem name of a sheet that disk_sheet_read() read into
# sheet, as disk_problem() checks one, into prefix; an option the line
# leaves out takes the built-in problem's value or the choice's default,
# and STEPS, when given here, takes the place of the line's.  A bad value
# stops the configure step with the message of disk_problem() after the
# sheet's file and line.
#
#   disk_sheet_problem(sheet name prefix [STEPS s])
function(disk_sheet_problem sheet name prefix)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "STEPS" "")
  set(REQUESTS "${DISK_BUILTIN_REQUESTS}")
  set(START "${DISK_BUILTIN_START}")
  set(TRACKS "${DISK_BUILTIN_TRACKS}")
  foreach(choice IN LISTS disk_choice_names)
    set(${choice} "${disk_default_${choice}}")
  endforeach()
  set(disk_where "${${sheet}_${name}}")
  set(args "")
  foreach(key REQUESTS START TRACKS ${disk_choice_names})
    if(DEFINED ${sheet}_${name}_${key})
      set(${key} "${${sheet}_${name}_${key}}")
    endif()
    if(key STREQUAL "STEPS" AND DEFINED arg_STEPS)
      if(NOT STEPS IN_LIST disk_choices_STEPS)
        message(FATAL_ERROR "${disk_where}DISK_STEPS: '${STEPS}' is neither off nor on")
      endif()
      set(STEPS "${arg_STEPS}")
    endif()
    list(APPEND args ${key} "${${key}}")
  endforeach()
  disk_problem(problem ${args})
  foreach(key REQUESTS START TRACKS ${disk_choice_names} DEFINES ID)
    set(${prefix}_${key} "${problem_${key}}" PARENT_SCOPE)
  endforeach()
endfunction()
