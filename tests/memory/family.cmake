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
