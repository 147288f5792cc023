# Family transcript: sessions fed to the program and its output compared
# byte for byte with the transcript of what it must write
# (transcript/<problem>/<encoding word>/<case>).
#
# - The built-in problem runs every session in sessions/ in both encodings
#   where the compiler can write both, and the long session: the
#   each-policy session 200 times, then 0, far longer than the program's
#   output buffer, its transcript made here from each-policy's.
# - Every other row of problems.txt, built in DISK_ENCODING, runs the
#   session each-policy and the sessions of its own folder sessions/<row>/,
#   if any.  A case added later is found at the next build.
# - fixtures/bytes checks the bytes of the transcripts, of the source and
#   of the zip's README.txt: their encoding and line ends.

# Adds transcript/<problem>/<encoding word>/<case> for every case in dir,
# run against program, which writes its texts in encoding and solves
# problem.
function(add_transcript_tests problem encoding program dir)
  disk_encoding_word(word "${encoding}")
  file(GLOB outputs CONFIGURE_DEPENDS "${dir}/*-stdout.txt")
  foreach(output IN LISTS outputs)
    get_filename_component(name "${output}" NAME)
    string(REGEX REPLACE "-stdout\\.txt$" "" case "${name}")
    add_transcript_test("transcript/${problem}/${word}/${case}" "${dir}"
      ${case} "${problems}/${problem}.txt" ${encoding}
      ${disk_run} "$<TARGET_FILE:${program}>")
  endforeach()
endfunction()

# The long session, in its own folder.  The menu and the prompt that its
# 0 leaves end the transcript once.
set(long "${CMAKE_CURRENT_BINARY_DIR}/long")
file(MAKE_DIRECTORY "${long}")
foreach(n 4 800)
  execute_process(COMMAND sh "${harness}/write-session.sh"
    ${n} "${long}/session-${n}.txt" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "write-session.sh cannot write a session")
  endif()
endforeach()
file(READ "${long}/session-4.txt" short)
file(READ "${sessions}/each-policy-stdin.txt" input)
file(READ "${sessions}/each-policy-stdout.txt" output)
file(READ "${sessions}/zero-ends-stdout.txt" ending)
string(REGEX REPLACE "^{banner}" "" output "${output}")
string(REGEX REPLACE "^{banner}" "" ending "${ending}")
string(LENGTH "${output}" all)
string(LENGTH "${ending}" last)
math(EXPR cut "${all} - ${last}")
string(SUBSTRING "${output}" ${cut} -1 tail)
if(NOT input STREQUAL short OR NOT tail STREQUAL ending)
  message(FATAL_ERROR "each-policy is no longer write-session.sh's session "
    "of 4 selections, ending with 0 and the menu")
endif()
string(SUBSTRING "${output}" 0 ${cut} output)
string(REPEAT "${output}" 200 output)
file(RENAME "${long}/session-800.txt" "${long}/long-session-stdin.txt")
file(WRITE "${long}/long-session-stdout.txt" "{banner}${output}${ending}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${harness}/write-session.sh"
  "${sessions}/each-policy-stdin.txt"
  "${sessions}/each-policy-stdout.txt"
  "${sessions}/zero-ends-stdout.txt")

foreach(encoding GBK UTF-8)
  disk_encoding_word(word "${encoding}")
  if(DEFINED builtin_${word})
    add_transcript_tests(builtin ${encoding} ${builtin_${word}} "${sessions}")
    add_transcript_tests(builtin ${encoding} ${builtin_${word}} "${long}")
  endif()
endforeach()

disk_encoding_word(word "${DISK_ENCODING}")
set(i 0)
foreach(name IN LISTS disk_rows)
  math(EXPR i "${i} + 1")
  if(name STREQUAL "builtin")
    continue()
  endif()
  disk_test_program(program ${name} "${DISK_ENCODING}" disk_row_${i})
  add_transcript_test("transcript/${name}/${word}/each-policy" "${sessions}"
    each-policy "${problems}/${name}.txt" ${DISK_ENCODING}
    ${disk_run} "$<TARGET_FILE:${program}>")
  if(IS_DIRECTORY "${sessions}/${name}")
    add_transcript_tests(${name} ${DISK_ENCODING} ${program} "${sessions}/${name}")
  endif()
endforeach()

add_test(NAME fixtures/bytes
  COMMAND "${CMAKE_COMMAND}" "-DDIR=${CMAKE_CURRENT_SOURCE_DIR}"
    "-DSOURCE=${PROJECT_SOURCE_DIR}/磁盘调度算法实现.cpp"
    "-DREADME=${PROJECT_SOURCE_DIR}/packaging/windows-readme.txt"
    -P "${CMAKE_CURRENT_LIST_DIR}/check-fixtures.cmake")
