# One problem of a sheet, built alone: DISK_PROBLEM names a problem of the
# sheet DISK_SHEET, and the program, disk-scheduling, is built for it, as
# a teacher hands a class the program of one problem.  The target answers
# is then not made.  The whole sheet is read and checked, as for its
# answers, and a name it lacks is refused with the name meant.
#
# disk_sheet_problem_options() runs before the options take their
# defaults, and disk_sheet_problem_record() once they have them.  Each
# option the problem's line sets becomes the value in the cache, for the
# build and for a look at the cache; an option the line leaves out is the
# one given on the command line, or its default.  An option given on the
# command line that the line also sets, with another value, is refused,
# naming both, so that the program is built for the problem as the sheet
# states it, or not at all.  An option counts as given when it is new in
# the cache or differs from what the last configure step left there; so
# a build folder moves from one problem to another, or from the built-in
# problem to one of a sheet, with nothing to take out of the cache.

include("${CMAKE_CURRENT_LIST_DIR}/SheetRead.cmake")

# Sets given to whether the option key was given on the command line: new
# in the cache, or other than the last configure step left it.
function(disk_sheet_option_given given key)
  set(entry DISK_${key})
  set(said FALSE)
  if(DEFINED CACHE{${entry}})
    get_property(type CACHE ${entry} PROPERTY TYPE)
    if(type STREQUAL "UNINITIALIZED" OR NOT DEFINED CACHE{disk_left_${key}}
        OR NOT "$CACHE{${entry}}" STREQUAL "$CACHE{disk_left_${key}}")
      set(said TRUE)
    endif()
  endif()
  set(${given} ${said} PARENT_SCOPE)
endfunction()

# Puts the options of the problem DISK_PROBLEM names in the cache, and
# gives back their defaults to the options that an earlier problem's line
# set, where the line of this one (or, without DISK_PROBLEM, no line)
# leaves them out and the command line has not given them since.
function(disk_sheet_problem_options)
  set(i 0)
  if(NOT DISK_PROBLEM STREQUAL "")
    if(DISK_SHEET STREQUAL "")
      message(FATAL_ERROR "DISK_PROBLEM=${DISK_PROBLEM} names a problem of a "
        "sheet, and no DISK_SHEET is given: configure with -DDISK_SHEET=<file> too")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${disk_sheet_file}")
    disk_sheet_read("${disk_sheet_file}" sheet)
    list(FIND sheet_NAMES "${DISK_PROBLEM}" i)
    if(i EQUAL -1)
      disk_did_you_mean(hint "${DISK_PROBLEM}" ${sheet_NAMES})
      if(hint STREQUAL "")
        set(names "${sheet_NAMES}")
        set(more "")
        if(sheet_COUNT GREATER 10)
          list(SUBLIST names 0 10 names)
          math(EXPR more "${sheet_COUNT} - 10")
          set(more " and ${more} more")
        endif()
        list(JOIN names ", " names)
        set(hint "; its problems are ${names}${more}")
      endif()
      message(FATAL_ERROR "DISK_PROBLEM: ${disk_sheet_file} has no problem '${DISK_PROBLEM}'${hint}")
    endif()
    math(EXPR i "${i} + 1")
    string(REGEX REPLACE ": $" "" where "${sheet_${i}_WHERE}")
  endif()
  foreach(key ${disk_option_names})
    set(entry DISK_${key})
    disk_sheet_option_given(given ${key})
    if(i AND DEFINED sheet_${i}_${key})
      set(value "${sheet_${i}_${key}}")
      if(given)
        # A queue is the same with or without blanks after its commas.
        string(REGEX REPLACE "[ \t]" "" have "$CACHE{${entry}}")
        string(REGEX REPLACE "[ \t]" "" want "${value}")
        if(NOT have STREQUAL want)
          message(FATAL_ERROR "${entry}=$CACHE{${entry}} is given beside "
            "DISK_PROBLEM=${DISK_PROBLEM}, whose line (${where}) sets ${entry}=${value}: "
            "leave it out (-U ${entry}), or change the line")
        endif()
      endif()
      set(${entry} "${value}" CACHE STRING "${disk_help_${key}}" FORCE)
      set(disk_line_${key} TRUE CACHE INTERNAL "")
    else()
      if(NOT given AND "$CACHE{disk_line_${key}}")
        unset(${entry} CACHE)
      endif()
      unset(disk_line_${key} CACHE)
    endif()
  endforeach()
  if(i)
    message(STATUS "DISK_PROBLEM: the program is built for ${DISK_PROBLEM}, "
      "problem ${i} of ${disk_sheet_file}")
  endif()
endfunction()

# Records the value that this configure step leaves to each option.
function(disk_sheet_problem_record)
  foreach(key ${disk_option_names})
    set(disk_left_${key} "$CACHE{DISK_${key}}" CACHE INTERNAL "")
  endforeach()
endfunction()
