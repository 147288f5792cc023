# The build's reading of the program's source (cmake/Source.cmake), on
# copies of the tree without its tests whose source is edited as a person
# may edit it, each configured:
#
# - blanks and comments: the problem's #define lines with more blanks and
#   a comment after the value, a limit and a PHRASE_ line with a comment,
#   and the menu written by two put_text() calls: the copy still compiles
#   (with COMPILE, a GCC or Clang), and its configure step writes the
#   same source-facts.txt as FACTS, the build's own, and for a sheet the
#   menu and the prompt of MENU (sessions/menu.txt, written by hand);
# - a start track of 053, which C++ reads in octal: the configure step
#   stops naming the copy's source and the line, and what 053 is.
#
#   cmake -DWORK=dir -DSOURCE=dir -DFACTS=file -DMENU=file
#         -DGENERATOR=name -DCXX=compiler [-DCOMPILE=compiler]
#         -P source-reader.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../harness/transcript-functions.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../harness/tree.cmake")
file(REMOVE_RECURSE "${WORK}")
set(name 磁盘调度算法实现.cpp)
file(READ "${SOURCE}/${name}" original)

# Makes the tree copy/ in WORK whose source is the original with each
# pair of words of ARGN, old then new, replaced: old must be there.  In
# them {semicolon} stands for a ;, which would split CMake's list.
function(edited_tree copy)
  set(tree "${WORK}/${copy}")
  disk_copy_tree("${SOURCE}" "${tree}")
  set(text "${original}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs old new)
    string(REPLACE "{semicolon}" ";" old "${old}")
    string(REPLACE "{semicolon}" ";" new "${new}")
    string(FIND "${text}" "${old}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "source-reader: the source holds no '${old}' to edit")
    endif()
    string(REPLACE "${old}" "${new}" text "${text}")
  endwhile()
  file(WRITE "${tree}/${name}" "${text}")
endfunction()

set(configure "${CMAKE_COMMAND}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
  -DBUILD_TESTING=OFF)

# Blanks and comments where the compiler takes them.
edited_tree(blanks
  "#define DISK_REQUESTS 55, 58, 39,"
  "#  define   DISK_REQUESTS 55,58 ,  39,"
  "#define DISK_START 100\n"
  "#define DISK_START\t100   /* the textbook's start is 53 */\n"
  "#define DISK_TRACKS 200\n"
  "#define DISK_TRACKS 200 // tracks 0 to 199\n"
  "#define DISK_STEPS off\n"
  "# define DISK_STEPS  off /* or on */ /* off */\n"
  "static const int MAX_ALL = 10000{semicolon}"
  "static const int  MAX_ALL =10000 /* four digits */ {semicolon} // of tracks"
  "static const char PHRASE_UP[] = "
  "static  const char PHRASE_UP [ ] =  "
  "\"[2] SSTF   算法\\n\"\n"
  "\"[2] SSTF   算法\\n\"){semicolon}\n\t/* the sweeps */\n\tput_text(")
if(DEFINED COMPILE)
  execute_process(COMMAND "${COMPILE}" -std=c++17 -fsyntax-only "${WORK}/blanks/${name}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "source-reader: the edited source does not compile:\n${errors}")
  endif()
endif()
file(WRITE "${WORK}/sheet.txt" "q\n")
execute_process(COMMAND ${configure} -S "${WORK}/blanks" -B "${WORK}/blanks/build"
    "-DDISK_SHEET=${WORK}/sheet.txt"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "source-reader: the edited source stops the configure step:\n${output}")
endif()
foreach(pair "${FACTS};${WORK}/blanks/build/source-facts.txt"
    "${MENU};${WORK}/blanks/build/sheet/menu.txt")
  list(GET pair 0 want)
  list(GET pair 1 got)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${want}" "${got}"
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "source-reader: the edited source gives ${got}, "
      "which is not ${want}")
  endif()
endforeach()

# A start in octal, refused on its line, found here by counting the
# lines before it.
edited_tree(octal "#define DISK_START 100\n" "#define DISK_START 053\n")
string(FIND "${original}" "#define DISK_START 100\n" at)
string(SUBSTRING "${original}" 0 ${at} before)
string(REGEX MATCHALL "\n" ends "${before}")
list(LENGTH ends line)
math(EXPR line "${line} + 1")
string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" path "${WORK}/octal/${name}")
expect_failure("${configure};-S;${WORK}/octal;-B;${WORK}/octal/build"
  "${path}:${line}: DISK_START: '053' starts with a 0, and C\\+\\+ reads 053 in octal, as 43; write 53")
message(STATUS "source-reader: blanks and comments read, 053 refused on line ${line}")
