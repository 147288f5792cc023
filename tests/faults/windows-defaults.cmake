# The Windows build as a teacher configures it, with no DISK_ENCODING and
# the problem's options alone: configured, built and installed as the zip
# holds it, in a folder of its own; the program must write GBK, the
# Windows default, on the session each-policy, and the README.txt beside it
# must say GBK and name the edges of a head that first moves down.
#
#   cmake -DSOURCE_DIR=dir -DWORK=dir -DTOOLCHAIN=file -DGENERATOR=name
#         -DSESSIONS=dir -DREPORTS=file "-DOPTIONS=-DDISK_...=...;..."
#         -DLAST=track -P windows-defaults.cmake -- emulator...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")

script_require(SOURCE_DIR WORK TOOLCHAIN GENERATOR SESSIONS REPORTS OPTIONS LAST)
script_command(emulator)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(build "${WORK}/build")
set(prefix "${WORK}/zip")

foreach(step configure build install)
  if(step STREQUAL "configure")
    set(command "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}"
      -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
      -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF ${OPTIONS})
  elseif(step STREQUAL "build")
    set(command "${CMAKE_COMMAND}" --build "${build}" --config Release)
  else()
    set(command "${CMAKE_COMMAND}" --install "${build}" --config Release
      --prefix "${prefix}")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN command " " line)
    message(FATAL_ERROR "windows-defaults: '${line}' failed:\n${output}")
  endif()
endforeach()

transcript_run("${emulator};${prefix}/disk-scheduling.exe"
  "${SESSIONS}/each-policy-stdin.txt" "${SESSIONS}/each-policy-stdout.txt"
  "${REPORTS}" GBK CRLF "${WORK}/session" 1)

# The README.txt's lines on the encoding and on where the sweeps turn and
# C-SCAN lands, in both its languages (file(READ) gives its CR LF as LF).
file(READ "${prefix}/README.txt" readme)
set(lines
  "写入的是\nGBK 编码、CR LF 换行的文本"
  "the text is GBK with CR LF line ends"
  "- SCAN 折返、C-SCAN 返回处：0 号磁道（磁盘边缘）\n"
  "- C-SCAN 跳到：${LAST} 号磁道（磁盘另一端）\n"
  "- SCAN turns, C-SCAN returns at: track 0, the edge of the disk\n"
  "- C-SCAN jumps to: track ${LAST}, the other edge\n")
set(failed FALSE)
foreach(line IN LISTS lines)
  string(FIND "${readme}" "${line}" at)
  if(at EQUAL -1)
    message("README.txt lacks the line: ${line}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "windows-defaults: ${prefix}/README.txt is wrong")
endif()
message(STATUS "windows-defaults: GBK by default, and the edges in README.txt")
