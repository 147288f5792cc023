# For cmake -P scripts.  script_require(VAR...) stops the script, named
# by its file, when one of the variables it takes with -D is not set.
function(script_require)
  get_filename_component(name "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)
  foreach(var IN LISTS ARGN)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${name}: ${var} is not set")
    endif()
  endforeach()
endfunction()

# For cmake -P scripts that run a command given on their own command line:
# sets out to the words that follow "-P script --" (after "--" cmake reads
# none of them itself), the command with any emulator in front, as a list.
function(script_command out)
  set(words "")
  set(found FALSE)
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE 1 ${last})
    if(found)
      # A word's ; stays in the word.
      string(REPLACE ";" "\\;" word "${CMAKE_ARGV${i}}")
      list(APPEND words "${word}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
      set(found TRUE)
    endif()
  endforeach()
  if(words STREQUAL "")
    message(FATAL_ERROR "no command after '--'")
  endif()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()
