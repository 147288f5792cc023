# Cross-builds the Windows program on Linux with Debian's MinGW-w64 and
# runs its tests under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_prefix}-g++ ${mingw_prefix}-g++-posix REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Wine maps its shared user data at the fixed address 0x7ffe0000.  Without
# Wine's preloader, which Debian does not ship, the kernel may already have
# put the loader's heap there, since it places the heap of the wine64
# loader (linked at 0x7d000000) anywhere in the gigabyte above it; that run
# then exits with status 1 before the program starts, about once in 5000
# starts.  Run with address randomization off, the heap follows the loader
# and the address is always free.  Where the personality cannot be changed
# (some container sandboxes refuse it), Wine runs as it is.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(disk_wine NAMES wine64 wine PATHS /usr/lib/wine)
  find_program(disk_setarch setarch)
  if(disk_wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${disk_wine}")
    if(disk_setarch)
      execute_process(
        COMMAND "${disk_setarch}" "${CMAKE_HOST_SYSTEM_PROCESSOR}" -R true
        RESULT_VARIABLE disk_setarch_status OUTPUT_QUIET ERROR_QUIET)
      if(disk_setarch_status EQUAL 0)
        list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR
          "${disk_setarch}" "${CMAKE_HOST_SYSTEM_PROCESSOR}" -R)
      endif()
    endif()
  endif()
endif()
