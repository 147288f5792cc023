# How the compiler is told to write the program's UTF-8 string literals in
# the encoding of the bytes the program writes to a terminal, a pipe or a
# file.  (A Windows console is written in UTF-16, turned from these bytes
# by the program, and shows the texts in either encoding.)  A flag set
# counts only when a literal really comes out in that encoding: the long
# dash is E2 80 94 in UTF-8 and A1 AA in GBK.

include(CheckCXXSourceCompiles)

set(disk_charset_UTF-8_candidates
  "-finput-charset=UTF-8 -fexec-charset=UTF-8" "/utf-8" "")
set(disk_charset_UTF-8_test
  "sizeof(\"—\") == 4 && static_cast<unsigned char>(\"—\"[0]) == 0xE2")
set(disk_charset_GBK_candidates
  "-finput-charset=UTF-8 -fexec-charset=GBK"
  "/source-charset:utf-8 /execution-charset:.936")
set(disk_charset_GBK_test
  "sizeof(\"—\") == 3 && static_cast<unsigned char>(\"—\"[0]) == 0xA1")

# Sets out to the compile options for encoding, as a list, or unsets it
# when this compiler has none that work.  GCC (MinGW-w64 too) and MSVC
# write GBK: when none of the options works with them, the check itself has
# gone wrong, and the configure step stops rather than build without GBK.
function(disk_charset_flags out encoding)
  unset(${out} PARENT_SCOPE)
  string(MAKE_C_IDENTIFIER "${encoding}" id)
  if(DEFINED CACHE{DISK_CHARSET_${id}})
    if(NOT DISK_CHARSET_${id} STREQUAL "NONE")
      separate_arguments(flags NATIVE_COMMAND "${DISK_CHARSET_${id}}")
      set(${out} "${flags}" PARENT_SCOPE)
    endif()
    return()
  endif()
  set(index 0)
  foreach(candidate IN LISTS disk_charset_${encoding}_candidates)
    set(CMAKE_REQUIRED_FLAGS "${candidate}")
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles(
      "static_assert(${disk_charset_${encoding}_test}, \"\");\nint main() { return 0; }"
      DISK_CHARSET_${id}_${index})
    if(DISK_CHARSET_${id}_${index})
      message(STATUS "Texts in ${encoding}: compile options '${candidate}'")
      set(DISK_CHARSET_${id} "${candidate}" CACHE INTERNAL "")
      separate_arguments(flags NATIVE_COMMAND "${candidate}")
      set(${out} "${flags}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(encoding STREQUAL "GBK" AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|MSVC)$")
    list(JOIN disk_charset_${encoding}_candidates "', '" tried)
    message(FATAL_ERROR "Texts in ${encoding}: ${CMAKE_CXX_COMPILER_ID} writes "
      "${encoding}, but the check of the options '${tried}' failed; the "
      "configure log in ${CMAKE_BINARY_DIR}/CMakeFiles says why")
  endif()
  message(STATUS "Texts in ${encoding}: not supported by this compiler")
  set(DISK_CHARSET_${id} "NONE" CACHE INTERNAL "")
endfunction()
