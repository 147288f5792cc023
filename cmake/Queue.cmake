# The queue of requests, the start track, the request SSTF serves first and
# the way SCAN and C-SCAN sweep first are fixed when the program is built.
# A bad value stops the configure step with a message that names it.
#
# The built-in queue, the start track, the number of tracks and the most
# requests a queue may hold are read from the program's source, their one
# home; a change there runs the configure step again.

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

disk_source_fact(DISK_TRACKS "^static const int ALL = ([0-9]+)")
disk_source_fact(DISK_MAX_REQUESTS "^static const int MAX_NUM = ([0-9]+)")
disk_source_fact(DISK_BUILTIN_START "^#define DISK_START ([0-9]+)$")
disk_source_fact(DISK_BUILTIN_REQUESTS "^#define DISK_REQUESTS ([0-9, ]+)$")
string(REPLACE " " "" DISK_BUILTIN_REQUESTS "${DISK_BUILTIN_REQUESTS}")

# Sets out to the decimal form of word, or stops when word is not a track
# of the disk.  what names the setting in the message.
function(disk_track out what word)
  string(STRIP "${word}" word)
  if(word STREQUAL "")
    message(FATAL_ERROR "${what}: an empty value where a track number belongs")
  endif()
  if(NOT word MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${what}: '${word}' is not a whole number")
  endif()
  string(REGEX MATCH "[1-9][0-9]*$" number "${word}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  string(LENGTH "${number}" digits)
  if(digits GREATER 3 OR number GREATER_EQUAL DISK_TRACKS)
    math(EXPR last "${DISK_TRACKS} - 1")
    message(FATAL_ERROR
      "${what}: track ${word} is not on the disk (tracks 0 to ${last})")
  endif()
  set(${out} "${number}" PARENT_SCOPE)
endfunction()

# Checks a comma-separated queue and a start track, and sets out_requests
# and out_start to their decimal forms.
function(disk_queue out_requests out_start requests start)
  string(STRIP "${requests}" requests)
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
  set(tracks "")
  foreach(word IN LISTS words)
    disk_track(track DISK_REQUESTS "${word}")
    list(APPEND tracks "${track}")
  endforeach()
  disk_track(first DISK_START "${start}")
  list(JOIN tracks "," tracks)
  set(${out_requests} "${tracks}" PARENT_SCOPE)
  set(${out_start} "${first}" PARENT_SCOPE)
endfunction()

# Stops unless value is one of the words that follow; what names the
# setting in the message.
function(disk_choice what value)
  if(NOT value IN_LIST ARGN)
    list(JOIN ARGN " nor " words)
    message(FATAL_ERROR "${what}: '${value}' is neither ${words}")
  endif()
endfunction()
