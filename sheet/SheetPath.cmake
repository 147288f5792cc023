# The path of the sheet that DISK_SHEET names, as the system reads it:
# sets disk_sheet_file, for the sheet's answers (Sheet.cmake) and for one
# problem of it built alone (SheetProblem.cmake), where DISK_SHEET is not
# empty.  The value is taken as written (a STRING, so that CMake turns
# no "\" into "/" and collapses no ".." as text); a blank or a "\" at
# its end is refused.

if(DISK_SHEET STREQUAL "")
  return()
endif()

# A blank or a "\" at the end, which a path seldom means and a shell or
# a Windows folder may have left there.
if(DISK_SHEET MATCHES "[ \t]$")
  message(FATAL_ERROR "DISK_SHEET: the path of the sheet '${DISK_SHEET}' ends "
    "in a blank: give it without the blank, or rename the file")
endif()
if(DISK_SHEET MATCHES "\\\\$")
  message(FATAL_ERROR "DISK_SHEET: the path of the sheet '${DISK_SHEET}' ends "
    "in '\\', as a folder's does: give the path of the sheet's file")
endif()

# A relative path is taken from the folder the configure step runs in
# (a cmake -P script runs in it too), and kept in the cache made whole,
# so that the build, which configures again from the build folder, reads
# the same file.
if(NOT IS_ABSOLUTE "${DISK_SHEET}")
  execute_process(COMMAND "${CMAKE_COMMAND}"
      -P "${CMAKE_CURRENT_LIST_DIR}/sheet-folder.cmake"
    ERROR_VARIABLE folder RESULT_VARIABLE status)
  string(REGEX REPLACE "\n$" "" folder "${folder}")
  if(NOT status EQUAL 0 OR NOT IS_ABSOLUTE "${folder}")
    message(FATAL_ERROR "DISK_SHEET: cannot tell the folder the configure "
      "step runs in, from which the path ${DISK_SHEET} is taken: ${folder}")
  endif()
  get_property(help CACHE DISK_SHEET PROPERTY HELPSTRING)
  set(DISK_SHEET "${folder}/${DISK_SHEET}" CACHE STRING "${help}" FORCE)
endif()

# Sets out to path resolved as the system resolves it when it opens the
# file: on Windows, whose calls collapse ".." as text, as text; elsewhere
# each symbolic link among its folders followed before a ".." that comes
# after it is taken, so that week/../s.txt, with week a link, names the
# s.txt beside the link's target, as a shell's cat does.  A path that CMake would
# read as its own syntax is left as it is, for the reader to refuse.
function(disk_sheet_resolve out path)
  if(CMAKE_HOST_WIN32 OR path MATCHES "(;|\\$<|\n|\r)")
    if(CMAKE_HOST_WIN32)
      file(REAL_PATH "${path}" path)
    endif()
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  # Taken a name at a time from rest, as text, not as a list, which a
  # bracket in a folder's name would upset.
  set(rest "${path}")
  set(done "")
  set(links 0)
  while(NOT rest STREQUAL "")
    disk_text_take(part slash rest "/")
    if(part STREQUAL "" OR part STREQUAL ".")
      continue()
    elseif(part STREQUAL "..")
      string(REGEX REPLACE "/[^/]*$" "" done "${done}")
      continue()
    endif()
    # The last name stays as written: opened, a link there is followed
    # to the same file, and the messages and the pages name it as given.
    if(rest STREQUAL "" OR NOT IS_SYMLINK "${done}/${part}")
      string(APPEND done "/${part}")
      continue()
    endif()
    # A loop of links is left to the system to refuse.
    math(EXPR links "${links} + 1")
    if(links GREATER 40)
      set(${out} "${done}/${part}/${rest}" PARENT_SCOPE)
      return()
    endif()
    file(READ_SYMLINK "${done}/${part}" target)
    if(target MATCHES "^/")
      set(done "")
    endif()
    if(rest STREQUAL "")
      set(rest "${target}")
    else()
      set(rest "${target}/${rest}")
    endif()
  endwhile()
  if(done STREQUAL "")
    set(done "/")
  endif()
  set(${out} "${done}" PARENT_SCOPE)
endfunction()
disk_sheet_resolve(disk_sheet_file "${DISK_SHEET}")
