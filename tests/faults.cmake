# Faults that the hand-made problems do not show: paths of the policies
# that no row takes, defaults of the source that no build meets, the
# longest route, and the program's and the build's fallbacks.

# Random problems, every option mixed and left to the source's default,
# each built from the source alone by the compiler line of a person and run
# on a long random session against the model.  CI runs one seed; any other
# is run by hand: python3 tests/random-model.py --seed N work -- g++
if(PYTHON3 AND NOT CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
  add_test(NAME random/model
    COMMAND "${PYTHON3}" "${CMAKE_CURRENT_SOURCE_DIR}/random-model.py" --seed 1
      "${work}/random/model" -- "${CMAKE_CXX_COMPILER}" ${flags})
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
    COMMAND "${PYTHON3}" "${CMAKE_CURRENT_SOURCE_DIR}/random-model.py" --seed 1
      --problem "DISK_REQUESTS=${requests} DISK_START=8000 ${edges}"
      --problem "DISK_REQUESTS=${requests} DISK_START=8000 DISK_DIRECTION=down ${edges}"
      --problem "DISK_REQUESTS=9998,1000 DISK_START=5000 ${edges}"
      --problem "DISK_REQUESTS=1000,9998,1001 DISK_START=5000 DISK_DIRECTION=down ${edges}"
      "${work}/sanitize/longest-route" --
      "${GXX}" -g -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The probe of the encoding's compile options, given a GCC that refuses
# one of them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
  add_test(NAME encoding/refused-option
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/encoding-probe.sh" "${CMAKE_COMMAND}"
      "${PROJECT_SOURCE_DIR}" "${work}/encoding/refused-option"
      "${CMAKE_CXX_COMPILER}")
endif()
