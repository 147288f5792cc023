# The numbers of a problem: a whole number in its range, written as C++
# reads it the same, and a track on the disk.  A bad one stops through
# disk_fail() of Problem.cmake, which includes this file.

# Sets out to the decimal form of word, or stops when word is not a whole
# number from low to high; what names the setting in the message, and off
# says what a number beyond the range is.  On a stop out is set to "".
function(disk_number out what word low high off)
  set(${out} "" PARENT_SCOPE)
  string(STRIP "${word}" word)
  if(word STREQUAL "")
    disk_fail("${what}: an empty value where a number belongs")
    return()
  endif()
  disk_check_characters(bad "${what}" "${word}")
  if(bad)
    return()
  endif()
  if(NOT word MATCHES "^[0-9]+$")
    disk_fail("${what}: '${word}' is not a whole number")
    return()
  endif()
  # C++ reads a number that starts with 0 in octal: the same macro would
  # build another problem without CMake.
  if(word MATCHES "^0[0-9]")
    string(REGEX REPLACE "^0+" "" plain "${word}")
    if(plain STREQUAL "")
      set(plain 0)
    endif()
    string(LENGTH "${word}" digits)
    if(word MATCHES "[89]")
      set(octal "C++ would not take ${word} as a number at all")
    elseif(digits LESS_EQUAL 11)
      set(octal 0)
      string(REGEX MATCHALL "." each "${word}")
      foreach(digit IN LISTS each)
        math(EXPR octal "${octal} * 8 + ${digit}")
      endforeach()
      set(octal "C++ reads ${word} in octal, as ${octal}")
    else()
      set(octal "C++ reads it in octal")
    endif()
    disk_fail("${what}: '${word}' starts with a 0, and ${octal}; write ${plain}")
    return()
  endif()
  # Longer than the limit's digits is beyond it, and too long for math().
  string(LENGTH "${word}" digits)
  string(LENGTH "${high}" most)
  if(digits GREATER most OR word GREATER high OR word LESS low)
    disk_fail("${what}: ${off}")
    return()
  endif()
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

# Sets out to the message for a track off a disk of tracks: where the
# track would lie on a disk the program can have, it says the
# DISK_TRACKS that takes it.
function(disk_off_the_disk out track tracks last)
  set(text "track ${track} is not on the disk (tracks 0 to ${last})")
  string(LENGTH "${track}" digits)
  string(LENGTH "${DISK_MAX_TRACKS}" most)
  if(track MATCHES "^[0-9]+$" AND digits LESS_EQUAL most
      AND track LESS DISK_MAX_TRACKS)
    math(EXPR need "${track} + 1")
    string(APPEND text "; for a larger disk set DISK_TRACKS to ${need} or more")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
