# The zip's README.txt of a Windows build, configured with OPTIONS, must
# be, whole, the text EXPECTED written by hand (UTF-8 with its byte order
# mark), with CR LF line ends.
#
#   cmake -DSOURCE_DIR=dir -DWORK=dir -DTOOLCHAIN=file -DGENERATOR=name
#         "-DOPTIONS=-DDISK_...=...;..." -DEXPECTED=file -P windows-readme.cmake

cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR WORK TOOLCHAIN GENERATOR OPTIONS EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows-readme: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF ${OPTIONS}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windows-readme: the configure step failed:\n${output}")
endif()
set(readme "${WORK}/README.txt")
file(READ "${readme}" bytes HEX)
string(REGEX REPLACE "(..)" " \\1" bytes "${bytes}")
string(REGEX REPLACE " 0d 0a" "" bare "${bytes}")
if(bare MATCHES " 0a| 0d")
  message(FATAL_ERROR "windows-readme: ${readme} has a line end other than CR LF")
endif()
# file(READ) gives CR LF as LF.
file(READ "${readme}" got)
file(READ "${EXPECTED}" wanted)
if(NOT got STREQUAL wanted)
  message(FATAL_ERROR "windows-readme: ${readme} is not ${EXPECTED}")
endif()
