# Family streams: the built-in problem's program at the edges of its
# standard streams.
#
# - buffer-edge/builtin/<encoding word>: output that ends at the output
#   buffer's last byte, and one beyond; where strace runs the program
#   (a native build), each must go out in the writes that the buffer
#   gives.
# - open-input, io-errors (where /dev/full exists) and write-count (where
#   strace runs the program), in DISK_ENCODING: standard input and output
#   closed, unreadable or full, and a session of 10,000 selections that
#   goes out in whole buffers, a count of writes and not a timing.
# - gbk-bytes/builtin/gbk: the GBK build's bytes themselves.
#
# strace counts the writes through write-sizes.sh alone.

find_program(STRACE strace)
set(trace "")
if(STRACE AND NOT CMAKE_CROSSCOMPILING)
  set(trace "-DSTRACE=${STRACE}")
endif()

foreach(encoding GBK UTF-8)
  disk_encoding_word(word "${encoding}")
  if(NOT DEFINED builtin_${word})
    continue()
  endif()
  set(program ${builtin_${word}})
  add_test(NAME "buffer-edge/builtin/${word}"
    COMMAND "${CMAKE_COMMAND}" "-DSESSIONS=${sessions}"
      "-DREPORTS=${builtin_reports}"
      "-DENCODING=${encoding}" "-DNEWLINE=${disk_newline}"
      "-DWORK=${work}/buffer-edge/builtin/${word}" "-DEMULATED=${disk_emulated}"
      ${trace} -P "${CMAKE_CURRENT_LIST_DIR}/buffer-edge.cmake" --
      ${disk_run} "$<TARGET_FILE:${program}>")
  if(NOT encoding STREQUAL DISK_ENCODING)
    continue()
  endif()
  set(name open-input/builtin/${word})
  add_test(NAME ${name}
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/open-input.sh"
      "${sessions}" "${builtin_reports}" "${work}/${name}"
      "${encoding}" "${disk_newline}"
      ${disk_run} "$<TARGET_FILE:${program}>")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
  if(EXISTS /dev/full)
    set(name io-errors/builtin/${word})
    add_test(NAME ${name}
      COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/io-errors.sh"
        "${work}/${name}" "${sessions}/zero-ends-stdout.txt"
        "${builtin_reports}" ${encoding} ${disk_newline}
        ${disk_run} "$<TARGET_FILE:${program}>")
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "CMAKE=${CMAKE_COMMAND};EMULATED=${disk_emulated}")
  endif()
  if(trace)
    set(name write-count/builtin/${word})
    add_test(NAME ${name}
      COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/write-count.sh" "${STRACE}"
        "${work}/${name}" "$<TARGET_FILE:${program}>")
  endif()
endforeach()

if(DEFINED builtin_gbk)
  add_test(NAME gbk-bytes/builtin/gbk
    COMMAND "${CMAKE_COMMAND}" "-DNEWLINE=${disk_newline}"
      "-DWORK=${work}/gbk-bytes/builtin/gbk"
      -P "${CMAKE_CURRENT_LIST_DIR}/gbk-bytes.cmake" --
      ${disk_run} "$<TARGET_FILE:${builtin_gbk}>")
endif()
