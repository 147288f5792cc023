# Family bad-input: input that a build refuses, with a message that names
# it.  bad-setting/<name>: a -D setting that stops the configure step;
# bad-macro/<name>/<mode>: the source alone built without CMake, in the
# oldest and in later language modes, refused by the compiler or by the
# program before its first menu, or built and run where it must be taken;
# encoding/gbk-unsupported: a compiler that cannot write GBK stops a GBK
# build's configure step.  The bad lines of a sheet are in
# sheet-tests.cmake (bad-sheet/<name>).

# The most requests the program holds, 1000.
string(REPEAT "7," 999 most)
set(most "${most}7")

# A bad setting stops the configure step, with a status other than 0 and
# a message that names it: test name, setting, value, what the message
# must say.
set(bad_settings
  "word-in-queue   DISK_REQUESTS 55,abc,58 'abc' is not a whole number"
  "track-200       DISK_REQUESTS 55,200 track 200 is not on the disk \\(tracks 0 to 199\\)"
  "negative-track  DISK_REQUESTS -5,55 '-5' is not a whole number"
  "empty-value     DISK_REQUESTS 55,,58 an empty value"
  "trailing-comma  DISK_REQUESTS 55, an empty value"
  "empty-queue     DISK_REQUESTS '' the queue of requests is empty"
  "too-many        DISK_REQUESTS ${most},7 1001 requests, more than the 1000 the program holds"
  "huge-track      DISK_REQUESTS 99999999999999999999 track 99999999999999999999 is not on the disk"
  "start-200       DISK_START 200 track 200 is not on the disk"
  "start-word      DISK_START 1e2 '1e2' is not a whole number"
  "tracks-0        DISK_TRACKS 0 0 tracks, where a disk has 1 to 10000"
  "tracks-word     DISK_TRACKS many 'many' is not a whole number"
  "tracks-10001    DISK_TRACKS 10001 10001 tracks, where a disk has 1 to 10000"
  "sstf-first      DISK_SSTF_FIRST closest 'closest' is neither arrived nor nearest"
  "sstf-tie        DISK_SSTF_TIE upper 'upper' is neither lower nor onward"
  "direction       DISK_DIRECTION left 'left' is neither up nor down"
  "turn            DISK_TURN edges 'edges' is neither request nor edge"
  "jump            DISK_JUMP far 'far' is neither request nor edge"
  "return          DISK_RETURN free 'free' is neither counted nor uncounted"
  "steps           DISK_STEPS ON 'ON' is neither off nor on")
foreach(row IN LISTS bad_settings)
  string(REGEX MATCH "^([^ ]+) +([^ ]+) +([^ ]*) +(.*)$" row "${row}")
  set(name ${CMAKE_MATCH_1})
  set(setting ${CMAKE_MATCH_2})
  set(value ${CMAKE_MATCH_3})
  set(message ${CMAKE_MATCH_4})
  if(value STREQUAL "''")
    set(value "")
  endif()
  add_test(NAME "bad-setting/${name}"
    COMMAND "${CMAKE_COMMAND}" "-DMESSAGE=${setting}: ${message}"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}"
      -B "${work}/bad-setting/${name}" "-D${setting}=${value}")
endforeach()
# A request beyond a smaller disk, and one on the last track of a larger.
add_test(NAME bad-setting/beyond-tracks
  COMMAND "${CMAKE_COMMAND}"
    "-DMESSAGE=DISK_REQUESTS: track 100 is not on the disk \\(tracks 0 to 99\\)"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/expect-failure.cmake" --
    "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}"
    -B "${work}/bad-setting/beyond-tracks" -DDISK_TRACKS=100
    -DDISK_REQUESTS=55,100)

# The source alone, built without CMake, in the oldest and in later
# language modes: a track off the disk, a start or a disk out of range, an
# empty or too long queue and a word that names no choice are refused with
# a message that names them, by the compiler or, for a request that C++98
# cannot look at while compiling, by the program before its first menu
# (status 1 and one line on standard error).  Exactly the most requests
# build.  Name, language modes, what must happen (compile: the compiler
# refuses it; start: the program refuses to start; run: it builds and
# ends a session of 0 with status 0), message, macros.
set(bad_macros
  "track-250 ~ c++98 ~ start ~ DISK_REQUESTS=55,250 ~ DISK_REQUESTS: track 250 is not on the disk \\(tracks 0 to 199\\)"
  "track-250 ~ c++11,c++17 ~ compile ~ DISK_REQUESTS=55,250 ~ request_off_the_disk<250>"
  "track-200 ~ c++98 ~ start ~ DISK_REQUESTS=55,200 ~ DISK_REQUESTS: track 200 is not on the disk \\(tracks 0 to 199\\)"
  "track-200 ~ c++11,c++17 ~ compile ~ DISK_REQUESTS=55,200 ~ request_off_the_disk<200>"
  "track-minus-1 ~ c++98 ~ start ~ DISK_REQUESTS=55,-1 ~ DISK_REQUESTS: track -1 is not on the disk \\(tracks 0 to 199\\)"
  "track-minus-1 ~ c++11,c++17 ~ compile ~ DISK_REQUESTS=55,-1 ~ request_off_the_disk<-1>"
  "track-100-of-100 ~ c++98 ~ start ~ DISK_REQUESTS=5,100 DISK_TRACKS=100 DISK_START=50 ~ DISK_REQUESTS: track 100 is not on the disk \\(tracks 0 to 99\\)"
  "track-100-of-100 ~ c++11,c++17 ~ compile ~ DISK_REQUESTS=5,100 DISK_TRACKS=100 DISK_START=50 ~ request_off_the_disk<100>"
  "track-200-first ~ c++98 ~ start ~ DISK_REQUESTS=200,55,58 ~ DISK_REQUESTS: track 200 is not on the disk \\(tracks 0 to 199\\)"
  "track-200-first ~ c++11,c++17 ~ compile ~ DISK_REQUESTS=200,55,58 ~ request_off_the_disk<200>"
  "edges ~ c++98,c++11 ~ run ~ DISK_REQUESTS=0,199 ~ "
  "edges-of-5000 ~ c++98,c++11 ~ run ~ DISK_REQUESTS=0,4999 DISK_TRACKS=5000 DISK_START=4999 ~ "
  "empty-queue ~ c++98,c++11,c++17 ~ compile ~ DISK_REQUESTS= ~ queue_of_requests_empty|at least one request"
  "most-requests ~ c++98,c++11 ~ run ~ DISK_REQUESTS=${most} ~ "
  "too-many ~ c++98,c++11,c++17 ~ compile ~ DISK_REQUESTS=${most},7 ~ more_than_MAX_NUM_requests|at most MAX_NUM requests"
  "start-200 ~ c++98,c++17 ~ compile ~ DISK_START=200 ~ start_track_off_the_disk|start track must lie on the disk"
  "start-minus-1 ~ c++98,c++17 ~ compile ~ DISK_START=-1 ~ start_track_off_the_disk|start track must lie on the disk"
  "tracks-0 ~ c++98,c++17 ~ compile ~ DISK_TRACKS=0 ~ disk_of_1_to_MAX_ALL_tracks|1 to MAX_ALL tracks"
  "tracks-10001 ~ c++98,c++17 ~ compile ~ DISK_TRACKS=10001 ~ disk_of_1_to_MAX_ALL_tracks|1 to MAX_ALL tracks"
  "tracks-10000 ~ c++98,c++17 ~ run ~ DISK_TRACKS=10000 DISK_REQUESTS=9999,0 ~ "
  "tracks-word ~ c++98,c++17 ~ compile ~ DISK_TRACKS=many ~ many"
  "sstf-first ~ c++98,c++17 ~ compile ~ DISK_SSTF_FIRST=closest ~ sstf_first_closest"
  "sstf-tie ~ c++98,c++17 ~ compile ~ DISK_SSTF_TIE=upper ~ sstf_tie_upper"
  "direction ~ c++98,c++17 ~ compile ~ DISK_DIRECTION=left ~ direction_left"
  "turn ~ c++98,c++17 ~ compile ~ DISK_TURN=edges ~ turn_edges"
  "jump ~ c++98,c++17 ~ compile ~ DISK_JUMP=far ~ jump_far"
  "return ~ c++98,c++17 ~ compile ~ DISK_RETURN=free ~ return_free"
  "steps ~ c++98,c++17 ~ compile ~ DISK_STEPS=ON ~ steps_ON")
if(NOT WIN32)
  # The longest message, a request of as many characters as an int can
  # take on the largest disk, fits the program's buffer for it:
  # AddressSanitizer sees a byte written beyond.
  list(APPEND bad_macros
    "track-minus-1000000000-of-10000 ~ c++98 ~ start ~ DISK_REQUESTS=55,-1000000000 DISK_TRACKS=10000 -fsanitize=address ~ DISK_REQUESTS: track -1000000000 is not on the disk \\(tracks 0 to 9999\\)")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Texts in the encoding of a Japanese, Korean or Traditional Chinese
  # Windows, whose characters take two bytes as in GBK: only the bytes
  # themselves tell them apart.
  foreach(charset CP932 CP949 CP950)
    list(APPEND bad_macros
      "charset-${charset} ~ c++11,c++17 ~ compile ~ -fexec-charset=${charset} ~ UTF-8 or GBK")
  endforeach()
endif()
# The programs that build run as the build's own do, with any emulator;
# MinGW links the C++ runtime in, as a person must for a bare Windows.
string(REPLACE ";" "|" emulator "${disk_run}")
set(static "")
if(MINGW)
  set(static -static)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  foreach(row IN LISTS bad_macros)
    if(NOT row MATCHES "^([^ ]+) ~ ([^ ]+) ~ ([^ ]+) ~ ([^~]*) ~ ?(.*)$")
      message(FATAL_ERROR "bad_macros: a row out of shape: ${row}")
    endif()
    set(name ${CMAKE_MATCH_1})
    string(REPLACE "," ";" modes "${CMAKE_MATCH_2}")
    set(expect ${CMAKE_MATCH_3})
    separate_arguments(defines UNIX_COMMAND "${CMAKE_MATCH_4}")
    set(message "${CMAKE_MATCH_5}")
    set(flags "")
    foreach(define IN LISTS defines)
      if(define MATCHES "^-")
        list(APPEND flags "${define}")
      else()
        list(APPEND flags "-D${define}")
      endif()
    endforeach()
    foreach(mode IN LISTS modes)
      add_test(NAME "bad-macro/${name}/${mode}"
        COMMAND "${CMAKE_COMMAND}" "-DEXPECT=${expect}" "-DMESSAGE=${message}"
          "-DWORK=${work}/bad-macro/${name}/${mode}"
          "-DSOURCE=${PROJECT_SOURCE_DIR}/磁盘调度算法实现.cpp"
          "-DEMULATOR=${emulator}" "-DNEWLINE=${disk_newline}"
          "-DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
          -P "${CMAKE_CURRENT_SOURCE_DIR}/macro-build.cmake" --
          "${CMAKE_CXX_COMPILER}" -std=${mode} ${static} ${flags})
    endforeach()
  endforeach()
endif()

# A compiler that cannot write GBK stops the configure step of a GBK build.
disk_charset_flags(flags GBK)
if(NOT DEFINED flags)
  add_test(NAME encoding/gbk-unsupported
    COMMAND "${CMAKE_COMMAND}"
      "-DMESSAGE=cannot write the program's string literals in GBK"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/expect-failure.cmake" --
      "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}" -B "${work}/gbk-unsupported"
      "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}" -DDISK_ENCODING=GBK)
endif()
