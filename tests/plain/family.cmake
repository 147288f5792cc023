# Family plain: the source alone in a folder, compiled by one line that a
# person types, without CMake or any flag of ours (plain/<name>), and the
# each-policy session run on the program it makes (plain/<name>/session).
# With MinGW: the lines of MSYS2 and Code::Blocks, of Dev-C++ 5.11 and of
# Visual Studio's defaults on a Chinese Windows.  Natively: the README's
# line; the rows of problems.txt where a default of the source decides
# the answer, built with the row's own options alone; every language mode
# from C++98 to C++23 with GCC and with Clang, at their strictest; and
# C++98 with the texts in GBK.

# Adds plain/<name>, the compiler's line after reports, run in the folder
# that holds the source alone, and plain/<name>/session, the session run on the program it
# makes, which writes its texts in encoding and solves the problem whose
# reports are in the file reports.
function(add_plain_build name program encoding reports)
  add_test(NAME "plain/${name}"
    COMMAND "${CMAKE_COMMAND}"
      "-DSOURCE=${PROJECT_SOURCE_DIR}/磁盘调度算法实现.cpp"
      "-DWORK=${work}/plain/${name}"
      -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plain-build.cmake" -- ${ARGN})
  set_tests_properties("plain/${name}" PROPERTIES FIXTURES_SETUP "plain/${name}")
  add_transcript_test("plain/${name}/session" "${sessions}" each-policy
    "${reports}" ${encoding} ${disk_run} "${work}/plain/${name}/${program}")
  set_tests_properties("plain/${name}/session" PROPERTIES
    FIXTURES_REQUIRED "plain/${name}")
endfunction()

set(source 磁盘调度算法实现.cpp)
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # MinGW as MSYS2 and Code::Blocks run it; Dev-C++ 5.11, whose TDM-GCC
  # compiles as gnu++98; and Visual Studio's defaults on a Chinese Windows,
  # C++14 with the C runtime's deprecations as errors (/sdl) and the texts
  # in the ANSI code page, emulated by MinGW.
  add_plain_build(build a.exe UTF-8 "${builtin_reports}"
    "${CMAKE_CXX_COMPILER}" -static -O2 ${source})
  add_plain_build(dev-cpp-5.11 dev-cpp.exe UTF-8 "${builtin_reports}"
    "${CMAKE_CXX_COMPILER}" -std=gnu++98 -static -O2 ${source} -o dev-cpp.exe)
  add_plain_build(visual-studio visual-studio.exe GBK "${builtin_reports}"
    "${CMAKE_CXX_COMPILER}" -std=c++14 -D__MINGW_MSVC_COMPAT_WARNINGS
    -Werror=deprecated-declarations -fexec-charset=GBK -static -O2 ${source}
    -o visual-studio.exe)
elseif(NOT CMAKE_CROSSCOMPILING)
  find_program(GXX g++)
  if(GXX)
    add_plain_build(build disk-scheduling UTF-8 "${builtin_reports}"
      g++ -O2 ${source} -o disk-scheduling)
    # Problems where a default of the source itself decides the answer,
    # built with the row's own options alone: DISK_JUMP left out, which
    # follows DISK_TURN at the edge, and a tie of SSTF, which goes to the
    # lower track.
    foreach(row turn-edge-jump-unset sstf-tie-lower)
      disk_row_flags(flags ${row})
      add_plain_build(${row} disk-scheduling UTF-8 "${problems}/${row}.txt"
        g++ -O2 ${flags} ${source} -o disk-scheduling)
    endforeach()
  endif()
  foreach(compiler IN ITEMS g++ clang++)
    string(MAKE_C_IDENTIFIER "${compiler}" id)
    find_program(compiler_${id} ${compiler})
    if(NOT compiler_${id})
      message(STATUS "No language-mode tests with ${compiler}: not found")
      continue()
    endif()
    foreach(mode IN ITEMS c++98 gnu++98 c++03 c++11 c++14 c++17 c++20 c++2b)
      add_plain_build(${compiler}/${mode} disk-scheduling UTF-8
        "${builtin_reports}"
        "${compiler_${id}}" -std=${mode} -pedantic-errors -Wall -Wextra -Werror
        -O2 ${source} -o disk-scheduling)
    endforeach()
  endforeach()
  # The oldest language mode with the texts in GBK, where the source can
  # check the encoding only by the size of a character.
  disk_charset_flags(flags GBK)
  if(compiler_g__ AND DEFINED flags)
    add_plain_build(g++/c++98-gbk disk-scheduling GBK "${builtin_reports}"
      "${compiler_g__}" -std=c++98 -pedantic-errors -Wall -Wextra -Werror
      -fexec-charset=GBK -O2 ${source} -o disk-scheduling)
  endif()
endif()
