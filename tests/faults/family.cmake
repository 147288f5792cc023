# Faults that the hand-made problems do not show: paths of the policies
# that no row takes, defaults of the source that no build meets, the
# longest route, and the program's and the build's fallbacks.

# Random problems, every option mixed and left to the source's default,
# each built from the source alone by the compiler line of a person and run
# on a long random session against the model.  CI runs one seed; any other
# is run by hand: python3 tests/faults/random-model.py --seed N work -- g++
find_program(PYTHON3 python3)
if(PYTHON3 AND NOT CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # Every second case in C++98 with the texts in GBK, where the compiler
  # writes GBK.
  set(gbk "")
  disk_charset_flags(flags GBK)
  if(DEFINED flags)
    list(JOIN flags " " flags)
    set(gbk --gbk "-std=c++98 ${flags}")
  endif()
  separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
  add_test(NAME random/model
    COMMAND "${PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/random-model.py" --seed 2
      --facts "${CMAKE_BINARY_DIR}/source-facts.txt"
      ${gbk} "${work}/random/model" -- "${CMAKE_CXX_COMPILER}" ${flags})
endif()

# The longest routes, sanitized: both edges on the route and tracks of
# four digits, with a thousand requests and with two.
find_program(GXX g++)
if(PYTHON3 AND GXX AND NOT CMAKE_CROSSCOMPILING)
  set(requests "")
  foreach(i RANGE 1 1000)
    math(EXPR track "9998 - (${i} * 7) % 2999")
    list(APPEND requests ${track})
  endforeach()
  list(JOIN requests "," requests)
  set(edges "DISK_TRACKS=10000 DISK_TURN=edge DISK_JUMP=edge DISK_STEPS=on")
  add_test(NAME sanitize/longest-route
    COMMAND "${PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/random-model.py" --seed 2
      --facts "${CMAKE_BINARY_DIR}/source-facts.txt"
      --problem "DISK_REQUESTS=${requests} DISK_START=8000 ${edges}"
      --problem "DISK_REQUESTS=${requests} DISK_START=8000 DISK_DIRECTION=down ${edges}"
      --problem "DISK_REQUESTS=9998,1000 DISK_START=5000 ${edges}"
      --problem "DISK_REQUESTS=1000,9998,1001 DISK_START=5000 DISK_DIRECTION=down ${edges}"
      "${work}/sanitize/longest-route" --
      "${GXX}" -g -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The probe of the encoding's compile options, given a GCC that refuses
# one of them, or ignores it as MSVC ignores an option it does not know.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
  add_test(NAME encoding/refused-option
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/encoding-probe.sh" "${CMAKE_COMMAND}"
      "${PROJECT_SOURCE_DIR}" "${work}/encoding/refused-option"
      "${CMAKE_CXX_COMPILER}")
endif()

# The message of a Windows error that the system has no words for.
if(WIN32)
  add_executable(format-message "${CMAKE_CURRENT_LIST_DIR}/format-message.cpp")
  disk_compile(format-message "${DISK_ENCODING}")
  add_test(NAME windows/format-message-fails
    COMMAND "${CMAKE_COMMAND}" -P "${CMAKE_CURRENT_LIST_DIR}/format-message.cmake"
      -- ${disk_run} "$<TARGET_FILE:format-message>")
endif()

# The Windows build configured as a teacher does, with no DISK_ENCODING,
# for a head that first moves down to the edge: the options of the row
# builtin-edge-down-uncounted of problems.txt.
if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_TOOLCHAIN_FILE)
  set(row builtin-edge-down-uncounted)
  file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/problems.txt" options REGEX "^${row} ")
  string(REGEX REPLACE "^${row} +" "" options "${options}")
  separate_arguments(options UNIX_COMMAND "${options}")
  list(TRANSFORM options PREPEND -D)
  if(NOT options MATCHES "DISK_DIRECTION=down" OR options MATCHES "DISK_TRACKS")
    message(FATAL_ERROR "problems.txt: the row ${row} no longer moves down on "
      "the built-in disk")
  endif()
  math(EXPR last "${DISK_BUILTIN_TRACKS} - 1")
  get_filename_component(toolchain "${CMAKE_TOOLCHAIN_FILE}" ABSOLUTE
    BASE_DIR "${PROJECT_BINARY_DIR}")
  add_test(NAME windows/default-encoding-down
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
      "-DWORK=${work}/windows/default-encoding-down" "-DTOOLCHAIN=${toolchain}"
      "-DGENERATOR=${CMAKE_GENERATOR}" "-DSESSIONS=${sessions}"
      "-DREPORTS=${problems}/${row}.txt" "-DOPTIONS=${options}" "-DLAST=${last}"
      -P "${CMAKE_CURRENT_LIST_DIR}/windows-defaults.cmake" -- ${disk_run})
  set_tests_properties(windows/default-encoding-down PROPERTIES TIMEOUT 600)

  # The zip's README.txt, whole, for a build whose sweeps go to both ends
  # and for one given every option.
  foreach(case
      "ends ~ -DDISK_TURN=ends"
      "several-options ~ -DDISK_REQUESTS=10,180,20;-DDISK_START=60;-DDISK_TRACKS=300;-DDISK_DIRECTION=down;-DDISK_SSTF_FIRST=nearest;-DDISK_SSTF_TIE=onward;-DDISK_TURN=edge;-DDISK_JUMP=request;-DDISK_RETURN=uncounted;-DDISK_STEPS=on;-DDISK_ENCODING=UTF-8")
    string(REGEX MATCH "^([^ ]+) ~ (.*)$" case "${case}")
    add_test(NAME windows/readme/${CMAKE_MATCH_1}
      COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "-DWORK=${work}/windows/readme/${CMAKE_MATCH_1}" "-DTOOLCHAIN=${toolchain}"
        "-DGENERATOR=${CMAKE_GENERATOR}" "-DOPTIONS=${CMAKE_MATCH_2}"
        "-DEXPECTED=${CMAKE_CURRENT_LIST_DIR}/readme/${CMAKE_MATCH_1}.txt"
        -P "${CMAKE_CURRENT_LIST_DIR}/windows-readme.cmake")
  endforeach()
endif()
