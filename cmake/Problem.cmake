# The problem the program solves is fixed when it is built: the queue of
# requests, the start track, the number of tracks, and the rules of the
# policies.  A bad value stops the configure step with a message that
# names it.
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

# The choices, each a word of its own, the first the default.  An empty
# DISK_JUMP takes the value of DISK_TURN.
set(disk_choices_SSTF_FIRST arrived nearest)
set(disk_choices_SSTF_TIE lower onward)
set(disk_choices_DIRECTION up down)
set(disk_choices_TURN request edge)
set(disk_choices_JUMP request edge)
set(disk_choices_RETURN counted uncounted)
set(disk_choices_STEPS off on)
set(disk_choice_names SSTF_FIRST SSTF_TIE DIRECTION TURN JUMP RETURN STEPS)

# Sets out to the decimal form of word, or stops when word is not a whole
# number from low to high; what names the setting in the message, and off
# says what a number beyond the range is.
function(disk_number out what word low high off)
  string(STRIP "${word}" word)
  if(word STREQUAL "")
    message(FATAL_ERROR "${what}: an empty value where a number belongs")
  endif()
  if(NOT word MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${what}: '${word}' is not a whole number")
  endif()
  string(REGEX MATCH "[1-9][0-9]*$" number "${word}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  # Longer than the limit's digits is beyond it, and too long for math().
  string(LENGTH "${number}" digits)
  string(LENGTH "${high}" most)
  if(digits GREATER most OR number GREATER high OR number LESS low)
    message(FATAL_ERROR "${what}: ${off}")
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
    message(FATAL_ERROR "DISK_REQUESTS: the queue of requests is empty")
  endif()
  if(requests MATCHES ";")
    message(FATAL_ERROR
      "DISK_REQUESTS: '${requests}' holds a ';'; separate the tracks by commas")
  endif()
  string(REPLACE "," ";" words "${requests}")
  list(LENGTH words count)
  if(count GREATER DISK_MAX_REQUESTS)
    message(FATAL_ERROR "DISK_REQUESTS: ${count} requests, "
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

  if("${arg_JUMP}" STREQUAL "")
    set(arg_JUMP "${arg_TURN}")
  endif()
  set(defines "DISK_REQUESTS=${requests}" "DISK_START=${start}"
    "DISK_TRACKS=${tracks}")
  set(id "${requests}|${start}|${tracks}")
  foreach(name IN LISTS disk_choice_names)
    set(value "${arg_${name}}")
    if(NOT value IN_LIST disk_choices_${name})
      list(JOIN disk_choices_${name} " nor " words)
      message(FATAL_ERROR "DISK_${name}: '${value}' is neither ${words}")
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
