# Sessions whose output, read from a file, fills the program's 64 KiB
# output buffer to its last byte and one byte beyond: the program writes
# only when its input runs out or the next text would not fit, so the
# prompt after the last selection ends exactly at the buffer's end in the
# first session, and does not fit by one byte in the second.  In a
# sanitized build a text copied past the buffer stops the run.  With
# STRACE (and no emulator) the writes are counted too: the first session's
# output must go out in one write of 65536 bytes, the second's in two, so
# that the sessions go on reaching the edge.
#
# The output is made of the transcripts' own texts: the menu and the
# prompt (zero-ends), and the replies to 1, 3 and 4 (each-policy), whose
# byte counts in the build's encoding decide how many of each to take.
#
#   cmake -DSESSIONS=sessions -DREPORTS=problems/builtin.txt
#         -DENCODING=UTF-8|GBK -DNEWLINE=LF|CRLF
#         -DWORK=dir -DEMULATED=0|1 [-DSTRACE=strace]
#         -P buffer-edge.cmake -- command...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")

script_require(SESSIONS REPORTS ENCODING NEWLINE WORK EMULATED)
script_command(command)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(size 65536)

# The menu and the prompt, and the reply to each selection of each-policy.
transcript_text(menu "${SESSIONS}/zero-ends-stdout.txt" "${REPORTS}")
transcript_text(text "${SESSIONS}/each-policy-stdout.txt" "${REPORTS}")
set(replies "")
foreach(selection 1 2 3 4)
  string(FIND "${text}" "${menu}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "buffer-edge: each-policy does not show the menu "
      "and the prompt before selection ${selection}")
  endif()
  string(LENGTH "${menu}" skip)
  string(SUBSTRING "${text}" ${skip} -1 text)
  string(FIND "${text}" "${menu}" at)
  string(SUBSTRING "${text}" 0 ${at} reply_${selection})
  string(SUBSTRING "${text}" ${at} -1 text)
endforeach()
if(NOT text STREQUAL menu)
  message(FATAL_ERROR "buffer-edge: each-policy does not end with the menu")
endif()

# Sets out to the bytes that text takes in the program's buffer: in the
# build's encoding, with the line ends the program itself writes (LF).
function(buffer_bytes out text)
  file(WRITE "${WORK}/piece.txt" "${text}")
  transcript_expected("${WORK}/piece.txt" "${WORK}/piece.bytes" "${ENCODING}" LF "")
  file(SIZE "${WORK}/piece.bytes" bytes)
  set(${out} ${bytes} PARENT_SCOPE)
endfunction()
buffer_bytes(menu_bytes "${menu}")
string(FIND "${menu}" "\n" at REVERSE)
math(EXPR at "${at} + 1")
string(SUBSTRING "${menu}" ${at} -1 prompt)
buffer_bytes(prompt_bytes "${prompt}")
foreach(selection 1 3 4)
  buffer_bytes(bytes "${menu}${reply_${selection}}")
  set(turn_${selection} ${bytes})
endforeach()

# Runs a session of n1 selections 1, n3 of 3 and n4 of 4, then 0.
function(run_session name n1 n3 n4)
  set(input "")
  set(output "")
  foreach(selection 1 3 4)
    if(n${selection} GREATER 0)
      string(REPEAT "${selection}\n" ${n${selection}} lines)
      string(REPEAT "${menu}${reply_${selection}}" ${n${selection}} replies)
      string(APPEND input "${lines}")
      string(APPEND output "${replies}")
    endif()
  endforeach()
  file(WRITE "${WORK}/${name}-stdin.txt" "${input}0\n")
  file(WRITE "${WORK}/${name}-stdout.txt" "${output}${menu}")
  file(MAKE_DIRECTORY "${WORK}/${name}")
  transcript_run("${command}" "${WORK}/${name}-stdin.txt"
    "${WORK}/${name}-stdout.txt" "" "${ENCODING}" "${NEWLINE}" "${WORK}/${name}"
    "${EMULATED}")
endfunction()

# Sets out to the sizes of the writes of the session name, in order.
function(traced_writes out name)
  execute_process(COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/../harness/write-sizes.sh"
      "${STRACE}" "${WORK}/${name}-stdin.txt" "${WORK}/${name}.out"
      "${WORK}/${name}.trace" ${command}
    OUTPUT_VARIABLE sizes RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "buffer-edge: ${name} under strace: status ${status}")
  endif()
  string(REGEX REPLACE "\n$" "" sizes "${sizes}")
  string(REPLACE "\n" ";" sizes "${sizes}")
  set(${out} "${sizes}" PARENT_SCOPE)
endfunction()

foreach(end ${size} 65537)
  # How many of each selection make the output end at byte end: some 3s
  # and 4s, and the rest 1s.
  math(EXPR wanted "${end} - ${menu_bytes}")
  set(found FALSE)
  foreach(n3 RANGE 0 60)
    foreach(n4 RANGE 0 60)
      math(EXPR rest "${wanted} - ${n3} * ${turn_3} - ${n4} * ${turn_4}")
      math(EXPR left "${rest} % ${turn_1}")
      if(rest GREATER_EQUAL 0 AND left EQUAL 0)
        math(EXPR ones "${rest} / ${turn_1}")
        set(threes ${n3})
        set(fours ${n4})
        set(found TRUE)
        break()
      endif()
    endforeach()
    if(found)
      break()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "buffer-edge: no session of 1s, 3s and 4s ends "
      "its output at byte ${end}")
  endif()
  set(name "end-at-${end}")
  message("${name}: ${ones} × 1, ${threes} × 3, ${fours} × 4, then 0")
  run_session(${name} ${ones} ${threes} ${fours})
  if(DEFINED STRACE AND NOT EMULATED)
    traced_writes(sizes ${name})
    if(end EQUAL size)
      set(expected ${size})
    else()
      math(EXPR first "${end} - ${prompt_bytes}")
      set(expected ${first} ${prompt_bytes})
    endif()
    if(NOT sizes STREQUAL expected)
      string(REPLACE ";" ", " sizes "${sizes}")
      string(REPLACE ";" ", " expected "${expected}")
      message(FATAL_ERROR "buffer-edge: ${name} went out in writes of "
        "${sizes} bytes, not ${expected}: it no longer fills the buffer")
    endif()
  endif()
endforeach()
message("buffer-edge: ok")
