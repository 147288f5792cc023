# The problem the program solves is fixed when it is built: the queue of
# requests, the start track, the number of tracks, and the rules of the
# policies.  A bad value stops the configure step with a message that
# names it, after disk_where where that is set (a sheet's "file:line: ").
# The numbers are checked by Number.cmake, and the slips of what a person
# types named by Slips.cmake; a sheet of problems is read by
# sheet/SheetRead.cmake.
#
# The built-in queue, start track and number of tracks, and the limits of
# the requests and the tracks, are read from the program's source by
# Source.cmake, included at the end.

# The options and their words, read from the table options.txt, their one
# home (see its header): disk_option_names lists every option without its
# DISK_ (REQUESTS, START, ...) and disk_choice_names those that take words.
# For each option, disk_help_<option> is its help; for each of those that
# take words, disk_choices_<option> lists the words, disk_default_<option>
# is the default (DISK_JUMP's is empty: it takes the value of DISK_TURN),
# and disk_phrase_<option>_<word> and disk_english_<option>_<word> are
# the word's PHRASE_ name (or its Chinese, or -) and its English.
set(disk_options_file "${CMAKE_CURRENT_LIST_DIR}/options.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${disk_options_file}")
function(disk_read_options)
  file(STRINGS "${disk_options_file}" rows ENCODING UTF-8)
  set(names "")
  set(choices "")
  set(labels "")
  foreach(row IN LISTS rows)
    if(row MATCHES "^(#|$)")
      continue()
    endif()
    if(NOT row MATCHES "^DISK_([A-Z_]+)\t([a-z]*)\t([^\t]+)\t([^\t]+)$")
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
    if(word STREQUAL "label")
      list(APPEND labels "${name}")
      set(disk_label_phrase_${name} "${CMAKE_MATCH_3}" PARENT_SCOPE)
      set(disk_label_english_${name} "${CMAKE_MATCH_4}" PARENT_SCOPE)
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
  set(disk_label_names "${labels}" PARENT_SCOPE)
endfunction()
disk_read_options()

include("${CMAKE_CURRENT_LIST_DIR}/Slips.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Number.cmake")

# Stops on a bad value with the message, after disk_where, or after
# disk_where_<option> where that is set for the option the message
# starts with (each #define line of the source has its own).  While a
# sheet is read (the global property disk_collect is on), the message is
# shown alone (unless disk_collect is QUIET: enough have been shown) and
# the property disk_failed is set, and the caller returns, so that the
# next line is read.  A function, so that the text is a value and never
# read as code.
function(disk_fail text)
  set(at "${disk_where}")
  if(text MATCHES "^(DISK_[A-Z_]+):")
    if(DEFINED disk_where_${CMAKE_MATCH_1})
      set(at "${disk_where_${CMAKE_MATCH_1}}")
    endif()
  endif()
  get_property(collect GLOBAL PROPERTY disk_collect)
  if(collect)
    if(NOT collect STREQUAL "QUIET")
      message(NOTICE "${at}${text}")
    endif()
    set_property(GLOBAL PROPERTY disk_failed TRUE)
    return()
  endif()
  message(FATAL_ERROR "${at}${text}")
endfunction()

# Sets bad to whether text, the value of the option what, holds a
# character that no value has (a full-width comma or digit from an input
# method, an invisible space, a letter beyond ASCII), after disk_fail()
# with the character's name.
function(disk_check_characters bad what text)
  disk_odd_named(odd fix "${text}" "a value is written in ASCII")
  set(${bad} FALSE PARENT_SCOPE)
  if(NOT odd STREQUAL "")
    set(${bad} TRUE PARENT_SCOPE)
    disk_fail("${what}: ${odd} has no place in a value: ${fix}")
  endif()
endfunction()

# Checks a whole problem and sets <prefix>_REQUESTS, _START, _TRACKS and
# one variable for each choice to their plain forms, <prefix>_DEFINES to
# the macros that build it, and <prefix>_ID to a name for it.  Blanks
# around the commas of the queue are left out.  It takes one keyword for
# each option of the table, its name without DISK_, and the value:
#
#   disk_problem(prefix REQUESTS r START s TRACKS t <CHOICE> value ...)
function(disk_problem prefix)
  set(one ${disk_option_names})
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "${one}" "")
  disk_number(tracks DISK_TRACKS "${arg_TRACKS}" 1 ${DISK_MAX_TRACKS}
    "${arg_TRACKS} tracks, where a disk has 1 to ${DISK_MAX_TRACKS}")
  if(tracks STREQUAL "")
    return()
  endif()
  math(EXPR last "${tracks} - 1")

  string(STRIP "${arg_REQUESTS}" requests)
  if(requests STREQUAL "")
    disk_fail("DISK_REQUESTS: the queue of requests is empty")
    return()
  endif()
  if(requests MATCHES ";")
    disk_fail("DISK_REQUESTS: '${requests}' holds a ';'; separate the tracks by commas")
    return()
  endif()
  disk_check_characters(bad DISK_REQUESTS "${requests}")
  if(bad)
    return()
  endif()
  string(REPLACE "," ";" words "${requests}")
  list(LENGTH words count)
  if(count GREATER DISK_MAX_REQUESTS)
    disk_fail("DISK_REQUESTS: ${count} requests, more than the ${DISK_MAX_REQUESTS} the program holds")
    return()
  endif()
  set(tracks_list "")
  foreach(word IN LISTS words)
    string(STRIP "${word}" word)
    disk_off_the_disk(off "${word}" ${tracks} ${last})
    disk_number(track DISK_REQUESTS "${word}" 0 ${last} "${off}")
    if(track STREQUAL "")
      return()
    endif()
    list(APPEND tracks_list "${track}")
  endforeach()
  list(JOIN tracks_list "," requests)
  string(STRIP "${arg_START}" start)
  disk_off_the_disk(off "${start}" ${tracks} ${last})
  disk_number(start DISK_START "${start}" 0 ${last} "${off}")
  if(start STREQUAL "")
    return()
  endif()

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
      disk_check_characters(bad "DISK_${name}" "${value}")
      if(bad)
        return()
      endif()
      set(words "${disk_choices_${name}}")
      list(POP_BACK words final)
      list(JOIN words ", " words)
      disk_did_you_mean(hint "${value}" ${disk_choices_${name}})
      disk_fail("DISK_${name}: '${value}' is neither ${words} nor ${final}${hint}")
      return()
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

# Sets out to the Chinese of phrase, a phrase column of the table: the
# text of the PHRASE_ line it names, or the table's own Chinese for words
# the program never prints.
function(disk_chinese out phrase)
  if(phrase MATCHES "^PHRASE_")
    set(phrase "${disk_phrase_text_${phrase}}")
  endif()
  set(${out} "${phrase}" PARENT_SCOPE)
endfunction()

# Sets zh and en to the words of the choice name in the problem that
# disk_problem() checked into prefix, as the program states them: the
# Chinese of the table's phrase and the table's English, an edge's words
# after the edge's track.
function(disk_choice_words zh en prefix name)
  set(word "${${prefix}_${name}}")
  disk_chinese(chinese "${disk_phrase_${name}_${word}}")
  set(english "${disk_english_${name}_${word}}")
  math(EXPR last "${${prefix}_TRACKS} - 1")
  if(${prefix}_DIRECTION STREQUAL "down")
    set(ahead 0)
    set(behind ${last})
  else()
    set(ahead ${last})
    set(behind 0)
  endif()
  foreach(edge ahead behind)
    if(english MATCHES "{${edge}}")
      string(PREPEND chinese "${${edge}}")
      string(REPLACE "{${edge}}" "${${edge}}" english "${english}")
    endif()
  endforeach()
  set(${zh} "${chinese}" PARENT_SCOPE)
  set(${en} "${english}" PARENT_SCOPE)
endfunction()

# Stops when a DISK_ variable given on the command line, with no type, is
# not an option of the table but a slip for one's name (as DISK_DIRECTON):
# CMake would build the default and only warn.
function(disk_check_option_names)
  set(known "")
  foreach(name IN LISTS disk_option_names)
    list(APPEND known DISK_${name})
  endforeach()
  get_cmake_property(variables CACHE_VARIABLES)
  foreach(variable IN LISTS variables)
    if(NOT variable MATCHES "^DISK_" OR variable IN_LIST known)
      continue()
    endif()
    get_property(type CACHE "${variable}" PROPERTY TYPE)
    if(NOT type STREQUAL "UNINITIALIZED")
      continue()
    endif()
    disk_did_you_mean(hint "${variable}" ${known})
    if(NOT hint STREQUAL "")
      message(FATAL_ERROR "${variable}: no such option${hint} "
        "(-U ${variable} takes it out of the cache)")
    endif()
  endforeach()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/Source.cmake")
