# The reader of the tables of cases, for CMake; cases.awk is the same
# reader for the shell tests.  A table of cases is a text file whose
# fields are separated by one tab each.  Lines that start with # and empty
# lines are left out; the first other line is the header, which names the
# columns; every other line is a case, with exactly one field for each
# column (a field may be empty).  A field holds any byte but a tab and a
# line end, so ;, [, ] and \ stand for themselves.
#
# disk_read_cases(file prefix) sets prefix_COLUMNS to the names of the
# columns, prefix_ROWS to the number of cases, and for the case numbered
# i (from 1) prefix_<i>_<column> to each of its fields and prefix_<i>_LINE
# to its line in the file.  A table out of shape stops with the file and
# the line.  In a project the file is a dependency of the configure step.

include("${CMAKE_CURRENT_LIST_DIR}/../../sheet/SheetText.cmake")

function(disk_read_cases file prefix)
  file(READ "${file}" text)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  endif()
  set(columns "")
  set(count 0)
  set(rows 0)
  set(number 0)
  while(NOT text STREQUAL "")
    math(EXPR number "${number} + 1")
    disk_text_take(line ended text "\n")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    set(fields 0)
    set(rest "${line}")
    while(1)
      disk_text_take(field more rest "\t")
      math(EXPR fields "${fields} + 1")
      if(count EQUAL 0)
        if(NOT field MATCHES "^[a-z][a-z0-9_-]*$")
          message(FATAL_ERROR "${file}:${number}: the header's column "
            "${fields} is '${field}', not a name of lower-case letters, "
            "digits, - and _")
        endif()
        list(FIND columns "${field}" seen)
        if(NOT seen EQUAL -1)
          message(FATAL_ERROR "${file}:${number}: the header names the "
            "column ${field} twice")
        endif()
        list(APPEND columns "${field}")
      elseif(fields LESS_EQUAL count)
        math(EXPR i "${fields} - 1")
        list(GET columns ${i} column)
        set(row_${column} "${field}")
      endif()
      if(NOT more)
        break()
      endif()
    endwhile()
    if(count EQUAL 0)
      list(LENGTH columns count)
      continue()
    endif()
    if(NOT fields EQUAL count)
      list(JOIN columns ", " names)
      message(FATAL_ERROR "${file}:${number}: ${fields} fields, where the "
        "header names ${count} (${names}), separated by tabs")
    endif()
    math(EXPR rows "${rows} + 1")
    foreach(column IN LISTS columns)
      set(${prefix}_${rows}_${column} "${row_${column}}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_${rows}_LINE ${number} PARENT_SCOPE)
  endwhile()
  if(count EQUAL 0)
    message(FATAL_ERROR "${file}: no header line naming the columns")
  endif()
  set(${prefix}_COLUMNS "${columns}" PARENT_SCOPE)
  set(${prefix}_ROWS ${rows} PARENT_SCOPE)
endfunction()
