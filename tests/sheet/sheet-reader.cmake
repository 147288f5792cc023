# disk_sheet_read() and disk_problem() on what they must accept, and give
# back right:
#
# - each sheet read alone, whatever the caller's scope holds: a second
#   sheet read into the same prefix, in a scope that sees the first one's
#   variables, may use the first one's names, and a problem of it has only
#   the options its own line gives;
# - problems by number, so that no name spells another's variables (q and
#   q_problem, a and a_START, NAMES, q_problem_DEFINES), and any name
#   without blanks, 第1题 and Windows's device names included;
# - the statement: the comment lines just above a problem, each without
#   its first # and the blank after it, with the characters CMake's lists
#   take as syntax kept;
# - the sheet's title, a line "#! title" of its own;
# - a queue typed with blanks after its commas, in a sheet and as -D;
# - exactly the most requests, and a problem's identity that holds its
#   disk;
# - a sheet of 250,000 comment lines, read in about a second;
# - sheets whose file names hold a quote or blanks, the longest name, and
#   the most problems and the most requests.
#
#   cmake -DWORK=dir -P sheet-reader.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Problem.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../sheet/SheetRead.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Checks into prefix, as disk_problem() does, the built-in problem with
# each option of the table at its default, but for those given as
# keywords (as disk_problem() takes them).
function(problem_with prefix)
  cmake_parse_arguments(PARSE_ARGV 1 given "" "${disk_option_names}" "")
  set(args "")
  foreach(name IN LISTS disk_option_names)
    if(DEFINED given_${name})
      set(value "${given_${name}}")
    elseif(DEFINED DISK_BUILTIN_${name})
      set(value "${DISK_BUILTIN_${name}}")
    else()
      set(value "${disk_default_${name}}")
    endif()
    list(APPEND args ${name} "${value}")
  endforeach()
  disk_problem(${prefix} ${args})
  foreach(key IN LISTS disk_option_names ITEMS DEFINES ID)
    set(${prefix}_${key} "${${prefix}_${key}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Stops unless variable is value (unset: the variable must be unset).
function(expect variable value)
  if(value STREQUAL "unset")
    if(DEFINED ${variable})
      message(FATAL_ERROR "${variable} is '${${variable}}', and should be unset")
    endif()
  elseif(NOT DEFINED ${variable} OR NOT "${${variable}}" STREQUAL "${value}")
    message(FATAL_ERROR "${variable} is '${${variable}}', not '${value}'")
  endif()
endfunction()

file(WRITE "${WORK}/first.txt" "first\ntwice DISK_START=53 DISK_DIRECTION=down\n")
file(WRITE "${WORK}/second.txt" "second DISK_TRACKS=300\ntwice\n")
disk_sheet_read("${WORK}/first.txt" sheet)
function(read_second)
  disk_sheet_read("${WORK}/second.txt" sheet)
  expect(sheet_NAMES "second;twice")
  expect(sheet_COUNT 2)
  expect(sheet_2_NAME twice)
  expect(sheet_2_WHERE "${WORK}/second.txt:2: ")
  expect(sheet_2_START unset)
  expect(sheet_2_DIRECTION unset)
  disk_sheet_problem(sheet 2 problem)
  expect(problem_START "${DISK_BUILTIN_START}")
  expect(problem_DIRECTION up)
endfunction()
read_second()

# The title: its own line, at most one, no line of a statement, with the
# characters CMake's lists take as syntax kept; "#! titles" is a comment.
# A sheet without one has none, whatever the caller's scope holds.
file(WRITE "${WORK}/title.txt" [=[
# above the title, no statement
#! title 期中练习 [第一次]; A&B
# 第1题 its statement
#! titles are a comment
q1 DISK_START=5
]=])
disk_sheet_read("${WORK}/title.txt" t)
expect(t_TITLE "期中练习 [第一次]; A&B")
expect(t_1_STATEMENT "第1题 its statement\n! titles are a comment")
set(title "the caller's")
disk_sheet_read("${WORK}/first.txt" t)
expect(t_TITLE unset)

# Names that would spell each other's variables, were variables named
# after them, and names that are Windows's devices: each problem keeps
# its own options.
file(WRITE "${WORK}/names.txt" [=[
# 第一题：教材的题; 磁道 [0, 199]
#   请求 98, 183 \
第1题 DISK_REQUESTS=98, 183 ,37 DISK_START=53
q DISK_REQUESTS=10,20,30 DISK_START=5

q_problem DISK_REQUESTS=150,160 DISK_START=199
a_START DISK_START=7
a DISK_TRACKS=300
NAMES DISK_TURN=edge
q_problem_DEFINES DISK_TURN=ends
#
CON DISK_RETURN=uncounted
nul.txt
COM1 DISK_STEPS=on
]=])
disk_sheet_read("${WORK}/names.txt" s)
expect(s_COUNT 10)
expect(s_NAMES "第1题;q;q_problem;a_START;a;NAMES;q_problem_DEFINES;CON;nul.txt;COM1")
expect(s_1_NAME 第1题)
expect(s_1_REQUESTS "98,183,37")
expect(s_1_STATEMENT "第一题：教材的题; 磁道 [0, 199]\n  请求 98, 183 \\")
expect(s_2_STATEMENT "")
expect(s_2_REQUESTS "10,20,30")
expect(s_3_REQUESTS "150,160")
expect(s_3_START 199)
expect(s_3_WHERE "${WORK}/names.txt:6: ")
expect(s_4_START 7)
expect(s_4_TRACKS unset)
expect(s_5_START unset)
expect(s_5_TRACKS 300)
expect(s_6_TURN edge)
expect(s_7_TURN ends)
expect(s_7_WHERE "${WORK}/names.txt:10: ")
expect(s_8_STATEMENT "")
expect(s_8_RETURN uncounted)
expect(s_9_NAME nul.txt)
expect(s_10_STEPS on)
# A comment line loses its first # alone, and one blank after it.
file(WRITE "${WORK}/hashes.txt"
  "# #3 号磁道先到\n## 第1题\n  # indented\n\t#tab\n#  two blanks\n#\nq\n")
disk_sheet_read("${WORK}/hashes.txt" h)
expect(h_1_STATEMENT "#3 号磁道先到\n# 第1题\nindented\ntab\n two blanks\n")
disk_sheet_problem(s 3 third)
expect(third_REQUESTS "150,160")
expect(third_START 199)
disk_sheet_problem(s 7 seventh STEPS on)
expect(seventh_TURN ends)
expect(seventh_JUMP edge)
expect(seventh_STEPS on)
# Its macros: the built-in problem's, every other option at its default.
set(defines "DISK_REQUESTS=${DISK_BUILTIN_REQUESTS}" "DISK_START=${DISK_BUILTIN_START}"
  "DISK_TRACKS=${DISK_BUILTIN_TRACKS}")
set(seventh_given_TURN ends)
set(seventh_given_JUMP edge)
set(seventh_given_STEPS on)
foreach(name IN LISTS disk_choice_names)
  if(DEFINED seventh_given_${name})
    list(APPEND defines "DISK_${name}=${seventh_given_${name}}")
  else()
    list(APPEND defines "DISK_${name}=${disk_default_${name}}")
  endif()
endforeach()
expect(seventh_DEFINES "${defines}")

# The -D route: blanks around the commas, the most requests, and the
# identity of two problems that differ in their disk alone.
problem_with(blanks REQUESTS " 55, 58 ,39" START 100 TRACKS 200)
expect(blanks_REQUESTS "55,58,39")
expect(blanks_JUMP request)
string(REPEAT "7," ${DISK_MAX_REQUESTS} most)
string(REGEX REPLACE ",$" "" most "${most}")
foreach(tracks 200 300)
  problem_with(disk_${tracks} REQUESTS "${most}" START 100 TRACKS ${tracks})
  expect(disk_${tracks}_REQUESTS "${most}")
endforeach()
if(disk_200_ID STREQUAL disk_300_ID)
  message(FATAL_ERROR "a problem on 200 tracks and one on 300 have the same identity ${disk_200_ID}")
endif()

# 250,000 comment lines, a sheet of almost 1 MB, then a problem with a
# comment of 200 lines above it: read in about a second, the statement
# whole.  Ten seconds are allowed, for a machine under load; a reading
# that copies the rest of the text for each line takes a minute.
string(REPEAT "# c\n" 250000 comments)
string(REPEAT "# line\n" 199 statement)
file(WRITE "${WORK}/long.txt" "${comments}\n${statement}# last\nlong DISK_START=5\n")
string(TIMESTAMP before "%s")
disk_sheet_read("${WORK}/long.txt" long)
string(TIMESTAMP after "%s")
math(EXPR took "${after} - ${before}")
if(took GREATER 10)
  message(FATAL_ERROR "250,000 comment lines took ${took} s to read")
endif()
expect(long_COUNT 1)
expect(long_1_WHERE "${WORK}/long.txt:250202: ")
string(REPEAT "line\n" 199 statement)
expect(long_1_STATEMENT "${statement}last")

# Odd file names, and the longest name, 64 characters.
string(REPEAT "题" 64 longest)
foreach(name "it's \"a\" sheet.txt" "a b.txt")
  file(WRITE "${WORK}/${name}" "${longest} DISK_START=5\r\n")
  disk_sheet_read("${WORK}/${name}" odd)
  expect(odd_1_NAME "${longest}")
  expect(odd_1_WHERE "${WORK}/${name}:1: ")
endforeach()

# The most requests a sheet holds, 10,000: ten problems of the most
# requests a problem holds.
set(full "")
foreach(i RANGE 1 10)
  string(APPEND full "p${i} DISK_REQUESTS=${most}\n")
endforeach()
file(WRITE "${WORK}/full.txt" "${full}")
disk_sheet_read("${WORK}/full.txt" full)
expect(full_COUNT 10)

# The most problems a sheet holds, 1000.
set(many "")
foreach(i RANGE 1 1000)
  string(APPEND many "p${i}\n")
endforeach()
file(WRITE "${WORK}/many.txt" "${many}")
disk_sheet_read("${WORK}/many.txt" many)
expect(many_COUNT 1000)
expect(many_1000_NAME p1000)
