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

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(disk_wine NAMES wine64 wine PATHS /usr/lib/wine)
  if(disk_wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${disk_wine}")
  endif()
endif()
