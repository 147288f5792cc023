# Family wine: how the tests run a program of this build under Wine.  The
# emulator is CMAKE_CROSSCOMPILING_EMULATOR, which the MinGW toolchain file
# (cmake/mingw-w64-x86_64.cmake) sets and explains: Wine's loader, behind
# setarch -R wherever this machine can turn address randomization off.  A
# build runs under Wine when one of the emulator's words is wine or wine64.
#
# - wine/emulator shows that command and fails when it leaves address
#   randomization on where setarch -R works.
# - wine/start and wine/stop bracket the run: one Wine server stays up for
#   all the tests, started once the prefix is whole and the program has
#   run on it.  Every test of the directory, those of the families
#   included after this file too, requires them and gets a prefix folder
#   inside the build tree, without Wine's own messages and without the
#   downloads of its optional parts; only the messages of Wine's memory
#   manager are kept, so that a run that Wine itself ends is never silent.
#
# Sets disk_run (the emulator's words, empty for a native build),
# disk_emulated (1 or 0) and disk_wine (TRUE or FALSE).

set(disk_run ${CMAKE_CROSSCOMPILING_EMULATOR})
set(disk_emulated 0)
if(disk_run)
  set(disk_emulated 1)
endif()
set(disk_wine FALSE)
foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
  get_filename_component(word "${word}" NAME)
  if(word MATCHES "^wine(64)?$")
    set(disk_wine TRUE)
  endif()
endforeach()
if(NOT disk_wine)
  return()
endif()

add_test(NAME wine/emulator
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/wine-emulator.sh" ${disk_run})

# Called once every family has registered its tests.
function(disk_wine_fixture)
  find_program(WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine REQUIRED)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(REMOVE_ITEM tests wine/emulator)
  set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED wine)
  add_test(NAME wine/start
    COMMAND sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-server.sh" start
      "${sessions}/zero-ends-stdout.txt" "${builtin_reports}" "${DISK_ENCODING}"
      "${disk_newline}" ${disk_run} "$<TARGET_FILE:disk-scheduling>")
  add_test(NAME wine/stop
    COMMAND sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-server.sh" stop)
  set_tests_properties(wine/start PROPERTIES FIXTURES_SETUP wine
    ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  set_tests_properties(wine/stop PROPERTIES FIXTURES_CLEANUP wine)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(REMOVE_ITEM tests wine/emulator)
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT
    "WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine-prefix"
    "WINEDEBUG=-all,err+virtual" "WINEDLLOVERRIDES=mscoree,mshtml="
    "WINESERVER=${WINESERVER}")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" CALL disk_wine_fixture)
