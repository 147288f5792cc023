# Installs the build into a fresh prefix and runs a session on the
# program installed as <prefix>/bin/disk-scheduling.
#
#   cmake -DBUILD=dir -DCONFIG=config -DINPUT=... -DEXPECTED=...
#         -DENCODING=... -DNEWLINE=... -DWORK=dir -P install.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/transcript.cmake")

set(prefix "${WORK}/prefix")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/session")
set(config)
if(NOT CONFIG STREQUAL "")
  set(config --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" ${config}
    --prefix "${prefix}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
if(NOT EXISTS "${prefix}/bin/disk-scheduling")
  file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
  message(FATAL_ERROR "no bin/disk-scheduling in the prefix; it holds: ${installed}")
endif()
transcript_run("${prefix}/bin/disk-scheduling" "${INPUT}" "${EXPECTED}"
  "${ENCODING}" "${NEWLINE}" "${WORK}/session" "")
