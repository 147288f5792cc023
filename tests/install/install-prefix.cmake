# Installs the build into a fresh prefix, where the program must be
# <prefix>/bin/disk-scheduling, the same bytes as PROGRAM, the program that
# was built.  A session test then runs it there.
#
#   cmake -DBUILD=dir -DCONFIG=config -DPREFIX=dir -DPROGRAM=file
#         -P install-prefix.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
set(config)
if(NOT CONFIG STREQUAL "")
  set(config --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" ${config}
    --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
if(NOT EXISTS "${PREFIX}/bin/disk-scheduling")
  file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
  message(FATAL_ERROR "no bin/disk-scheduling in the prefix; it holds: ${installed}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
  "${PROGRAM}" "${PREFIX}/bin/disk-scheduling" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PREFIX}/bin/disk-scheduling is not ${PROGRAM}")
endif()
