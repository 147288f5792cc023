# The program in a small address space (memory.sh): it runs as it does
# without a limit, or stops with one line and status 1, never with an
# abort of the C++ runtime.  Run on this machine's own build alone, not
# under an emulator, where the limit would be the emulator's, nor under
# a sanitizer, whose shadow memory no small address space holds.
if(NOT WIN32 AND NOT disk_emulated AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  add_test(NAME memory/small-address-space
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/memory.sh"
      "${work}/memory/small-address-space" "$<TARGET_FILE:disk-scheduling>")
endif()

# The memory test's reading of a stop, itself: a stand-in for the program
# (memory-stand-in.cpp) that goes wrong under a small limit in one way
# each, which memory.sh must refuse with its own words for that way; the
# right stand-in stops there as the program must, and passes.
if(NOT WIN32 AND NOT disk_emulated AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  add_executable(memory-stand-in "${CMAKE_CURRENT_LIST_DIR}/memory-stand-in.cpp")
  function(add_memory_control way message)
    add_test(NAME harness/memory/${way}
      COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${message}"
        -P "${harness}/expect-failure.cmake" --
        sh "${CMAKE_CURRENT_LIST_DIR}/memory.sh" "${work}/harness/memory/${way}"
          "$<TARGET_FILE:memory-stand-in>" ${way})
  endfunction()
  set(said "memory: under ulimit -v [0-9]+ the program")
  set(not_one "${said} ends with status 1 but not with one line 'disk-scheduling: ...' alone:\n")
  add_memory_control(abort "${said} ends with status 134:")
  add_memory_control(two-lines "${not_one}disk-scheduling: a\nb\n")
  add_memory_control(output-before-stop "${not_one}disk-scheduling: a\n")
  add_memory_control(other-line "${not_one}out of memory\n")
  add_memory_control(other-output "${said}'s output differs from its output without a limit")
  add_memory_control(standard-error "${said}'s output differs from its output without a limit")
  add_memory_control(never-runs "memory: the program never ran under a limit up to 20000 KiB")
  add_test(NAME harness/memory/right
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/memory.sh" "${work}/harness/memory/right"
      "$<TARGET_FILE:memory-stand-in>" stop)
endif()
