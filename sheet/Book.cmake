# A textbook's printed answers on a sheet's line, and the step that
# checks each one against the programs built for the problem.
#
# A line may give, beside its options, the totals a book prints for it,
# BOOK_<policy>=<total>, and averages, BOOK_<policy>_AVERAGE=<number>,
# where policy is one of disk_book_policies.  LOOK and C_LOOK are SCAN
# and C_SCAN turning at the last request, whatever the line says of the
# turn.  Each printed figure gets a verdict at build time: it agrees with
# the line's own program, or the fewest changes of the options that act
# on its policy give it, or none does.  Every figure compared is a
# report of a program built for that problem and those options.

set(disk_book_policies FIFO SSTF SCAN C_SCAN LOOK C_LOOK)
# The report each policy is read from, and the options whose change can
# change its route; the options held fixed under a policy are set in
# disk_book_fixed_<policy>, as OPTION=word.
set(disk_book_report_FIFO FIFO)
set(disk_book_report_SSTF SSTF)
set(disk_book_report_SCAN SCAN)
set(disk_book_report_C_SCAN C_SCAN)
set(disk_book_report_LOOK SCAN)
set(disk_book_report_C_LOOK C_SCAN)
set(disk_book_acting_FIFO "")
set(disk_book_acting_SSTF SSTF_FIRST SSTF_TIE DIRECTION)
set(disk_book_acting_SCAN DIRECTION TURN)
set(disk_book_acting_C_SCAN DIRECTION TURN JUMP RETURN)
set(disk_book_acting_LOOK DIRECTION)
set(disk_book_acting_C_LOOK DIRECTION JUMP RETURN)
set(disk_book_fixed_LOOK TURN=request)
set(disk_book_fixed_C_LOOK TURN=request)
# An option that acts on a policy only where another takes a value, as
# OPTION=word, in disk_book_only_<policy>_<option>: SSTF follows the way
# only to break a tie onward.
set(disk_book_only_SSTF_DIRECTION SSTF_TIE=onward)

set(disk_book_words "")
foreach(policy IN LISTS disk_book_policies)
  list(APPEND disk_book_words BOOK_${policy} BOOK_${policy}_AVERAGE)
endforeach()

# Checks the word option=value of a sheet's line that starts with BOOK_
# and appends policy=value (or policy_AVERAGE=value) to the list named
# book; sets wrong to the message for a bad word, or leaves it alone.
function(disk_book_word disk_wrong disk_book option value)
  disk_odd_named(odd fix "${option}" "")
  if(NOT odd STREQUAL "")
    set(${disk_wrong} "${option}: ${odd} in the book's answer's name: ${fix}" PARENT_SCOPE)
    return()
  endif()
  if(NOT option IN_LIST disk_book_words)
    # C-SCAN is written CSCAN and C-SCAN too: those are no slips of a
    # letter, but the same word.
    string(TOUPPER "${option}" upper)
    string(REGEX REPLACE "[-_]" "" bare "${upper}")
    set(hint "")
    foreach(candidate IN LISTS disk_book_words)
      string(REGEX REPLACE "[-_]" "" other "${candidate}")
      if(bare STREQUAL other)
        set(hint "; did you mean '${candidate}'?")
      endif()
    endforeach()
    if(hint STREQUAL "")
      disk_did_you_mean(hint "${option}" ${disk_book_words})
    endif()
    if(hint STREQUAL "")
      list(JOIN disk_book_policies ", " policies)
      set(hint "; a book's answer is BOOK_<policy>=<total> or BOOK_<policy>_AVERAGE=<average>, the policy one of ${policies}")
    endif()
    set(${disk_wrong} "${option}: no such book's answer${hint}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "^BOOK_" "" key "${option}")
  foreach(entry IN LISTS ${disk_book})
    if(entry MATCHES "^${key}=")
      set(${disk_wrong} "${option}: given twice" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  disk_odd_named(odd fix "${value}" "a value is written in ASCII")
  if(NOT odd STREQUAL "")
    set(${disk_wrong} "${option}: ${odd} has no place in a value: ${fix}" PARENT_SCOPE)
    return()
  endif()
  if(key MATCHES "_AVERAGE$")
    if(value MATCHES "^[0-9]+,[0-9]+$")
      string(REPLACE "," "." point "${value}")
      set(${disk_wrong} "${option}: '${value}' is written with a comma; write ${point}" PARENT_SCOPE)
      return()
    endif()
    if(NOT value MATCHES "^[0-9]+(\\.[0-9]+)?$")
      set(${disk_wrong} "${option}: '${value}' is not a number (an average, such as 29.5)" PARENT_SCOPE)
      return()
    endif()
    if(NOT value MATCHES "^[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?(\\.[0-9]?[0-9]?[0-9]?[0-9]?)?$")
      set(${disk_wrong} "${option}: '${value}' is out of range (at most 7 digits, and 4 after the point)" PARENT_SCOPE)
      return()
    endif()
  else()
    if(value MATCHES "^[0-9]+\\.[0-9]*$")
      set(${disk_wrong} "${option}: '${value}' is not a whole number; did you mean BOOK_${key}_AVERAGE?" PARENT_SCOPE)
      return()
    endif()
    if(NOT value MATCHES "^[0-9]+$")
      set(${disk_wrong} "${option}: '${value}' is not a whole number (a total of tracks)" PARENT_SCOPE)
      return()
    endif()
    if(value MATCHES "^0[0-9]")
      string(REGEX REPLACE "^0+" "" plain "${value}")
      if(plain STREQUAL "")
        set(plain 0)
      endif()
      set(${disk_wrong} "${option}: '${value}' starts with a 0; write ${plain}" PARENT_SCOPE)
      return()
    endif()
    string(LENGTH "${value}" digits)
    if(digits GREATER 9)
      set(${disk_wrong} "${option}: '${value}' is out of range (at most 9 digits)" PARENT_SCOPE)
      return()
    endif()
  endif()
  list(APPEND ${disk_book} "${key}=${value}")
  set(${disk_book} "${${disk_book}}" PARENT_SCOPE)
endfunction()

# Adds the step that gives each book's answer of the sheet its verdict,
# when a line gives one: it runs after the answers of those lines, and
# builds, in a sheet of its own under top, the programs of the other
# conventions that it needs (see book-run.cmake).  Sets args and depends
# to the arguments and the dependencies that the step writing the
# answers takes for it, or to "" for a sheet without book answers, which
# then costs nothing.  config is "" or "/$<CONFIG>", as the folders of
# the parts.
function(disk_book_step args depends top config)
  set(facts "")
  set(answers "")
  foreach(i RANGE 1 ${disk_sheet_COUNT})
    if("${disk_sheet_${i}_BOOK}" STREQUAL "")
      continue()
    endif()
    set(p disk_sheet_${i}_problem)
    string(APPEND facts "problem\t${i}\t${disk_sheet_${i}_NAME}\n")
    foreach(key ${disk_option_names})
      string(APPEND facts "option\t${key}\t${${p}_${key}}\n")
    endforeach()
    string(APPEND facts "given-jump\t${disk_sheet_${i}_JUMP}\n")
    foreach(entry IN LISTS disk_sheet_${i}_BOOK)
      string(REPLACE "=" "\t" entry "${entry}")
      string(APPEND facts "book\t${entry}\n")
    endforeach()
    list(APPEND answers "${top}/${i}${config}/answer.records")
  endforeach()
  set(${args} "" PARENT_SCOPE)
  set(${depends} "" PARENT_SCOPE)
  if(facts STREQUAL "")
    return()
  endif()
  disk_write_whole("${top}/book.txt" "${facts}")
  # How the programs of the other conventions are built: as this build's,
  # by the same generator and compiler with the same flags, but in no
  # build type of its own (book-run.cmake).
  set(build "source\t${PROJECT_SOURCE_DIR}\ngenerator\t${CMAKE_GENERATOR}\n")
  foreach(var CMAKE_MAKE_PROGRAM CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET
      CMAKE_CXX_COMPILER CMAKE_TOOLCHAIN_FILE
      CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
    if(NOT "${${var}}" STREQUAL "")
      string(APPEND build "define\t${var}\t${${var}}\n")
    endif()
  endforeach()
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND build "emulator\t${word}\n")
  endforeach()
  disk_write_whole("${top}/book-build.txt" "${build}")
  set(DISK_BOOK_JOBS 4 CACHE STRING
    "Programs built at a time for the other conventions of a sheet's book answers")
  set(dir "${top}/book${config}")
  add_custom_command(OUTPUT "${dir}/summary.txt"
    COMMAND "${CMAKE_COMMAND}" "-DFACTS=${top}/book.txt" "-DBUILD=${top}/book-build.txt"
      "-DTOP=${top}" "-DCONFIG=${config}" "-DOUT=${dir}"
      "-DJOBS=${DISK_BOOK_JOBS}"
      -P "${PROJECT_SOURCE_DIR}/sheet/book-run.cmake"
    COMMAND "${CMAKE_COMMAND}" -E cat "${dir}/summary.txt"
    DEPENDS ${answers} "${top}/book.txt" "${top}/book-build.txt"
      "${PROJECT_SOURCE_DIR}/sheet/book-run.cmake"
      "${PROJECT_SOURCE_DIR}/sheet/Book.cmake"
    COMMENT "Checking the book's answers"
    VERBATIM)
  set(${args} "-DBOOK=${dir}" PARENT_SCOPE)
  set(${depends} "${dir}/summary.txt" PARENT_SCOPE)
endfunction()
