# The queue of requests and the start track are fixed when the program is
# built.  A bad value stops the configure step with a message that names it.

set(DISK_TRACKS 200)
set(DISK_BUILTIN_REQUESTS "55,58,39,18,90,160,150,38,184")
set(DISK_BUILTIN_START "100")
set(DISK_MAX_REQUESTS 1000)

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
function(disk_workload out_requests out_start requests start)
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
