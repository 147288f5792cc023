# A whole sheet of problems answered by one build: DISK_SHEET names a file
# with one problem a line, a name and the options that differ from the
# defaults, and the comment lines just above a problem its statement (see
# disk_sheet_read() in SheetRead.cmake).  Each problem is one build of the
# program, with its tables of steps, so that the builds compile side by
# side and a changed line rebuilds that problem alone.  Problems are
# numbered from 1 in the order of the sheet: the targets, sheet-<n>, and
# the folders, sheet/<n>/, go by number, and the pages show each name as
# it is written.
#
# The target answers runs each program once, on the selections 1, 2, 3,
# 4 and 0, and writes, into the build folder (into its folder of the
# configuration with a multi-config generator):
#
#   answers.txt     a header that names the sheet (its title, from its
#                   line "#! title", else its file's name), the program's
#                   version and the date; then each problem's line
#                   "== name ==" and the program's own output without its
#                   menus and prompts: the problem it says it was built
#                   for and its four reports, each with its table of
#                   steps and its figure of the head's movement
#   answers.html    one page, for a browser or for A4, under the same
#                   title, version and date: each problem's statement and
#                   conditions, a table of the four policies, the tables
#                   of steps and the chart of the head's movement, drawn
#                   by sheet/chart.sh with gnuplot from the answer's
#                   records
#   questions.html  the same problems, numbered alike, under the same
#                   head with fields for the student's name, number and
#                   date, with their statements and conditions and the
#                   tables of steps left empty to fill in, each with a
#                   grid to draw the head's movement on: no answer
#
# Each answer is read once, by sheet/report.awk as the program is run:
# the page and the chart of a problem read the records it wrote,
# sheet/<n>/answer.records beside answer.txt.
#
# The three are written whole in a folder of their own and put in place
# with answers.txt last, one build at a time (sheet-join.cmake), so that
# answers.txt, where it stands, stands beside the pages of the same
# answers; and the configure step removes them first, so that a
# configure that fails leaves no answers that look current.
#
# Included before project(): every line is read and checked first, so
# that a bad line stops the configure step, before anything is built,
# with the line and the option's own message.  disk_sheet_answers() then
# adds the programs and the target.  With DISK_SHEET_RUNS, a file of
# groups of problems, a line each with their numbers separated by blanks
# (or "-" for none), it adds in its place for each line g (from 0) a
# target sheet-runs-<g>, which makes the answer.txt and the records alone
# of those problems, and no page (the programs of a book's other
# conventions, Book.cmake, built a group at a time; the file may change
# between builds).

# CMake takes a # in the path of a build step's output for a comment of
# Make's, on every generator.
if(CMAKE_BINARY_DIR MATCHES "#")
  message(FATAL_ERROR "DISK_SHEET: the build folder's path, ${CMAKE_BINARY_DIR}, "
    "holds '#', which CMake takes in no path of a step's output: build the sheet "
    "in a folder whose path has no '#'")
endif()

# The answers of an earlier build go first, so that a configure step that
# fails leaves none that look current; the build writes them again.
set(disk_sheet_outputs answers.txt answers.html questions.html)
foreach(dir "" Debug Release RelWithDebInfo MinSizeRel ${CMAKE_CONFIGURATION_TYPES})
  foreach(file IN LISTS disk_sheet_outputs)
    file(REMOVE "${CMAKE_BINARY_DIR}/${dir}/${file}")
  endforeach()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/SheetRead.cmake")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${disk_sheet_file}")
disk_sheet_read("${disk_sheet_file}" disk_sheet)
foreach(i RANGE 1 ${disk_sheet_COUNT})
  disk_sheet_problem(disk_sheet ${i} disk_sheet_${i}_problem STEPS on)
endforeach()

# Sets out to the line of its statement that the program built for the
# problem disk_problem() checked into prefix writes for the choice name:
# the label, then the words, an edge's after the edge's track, both the
# program's own (the PHRASE_ lines the table of options names).
function(disk_sheet_said out prefix name)
  disk_choice_words(words english ${prefix} ${name})
  set(${out} "${disk_phrase_text_${disk_label_phrase_${name}}}${words}" PARENT_SCOPE)
endfunction()

function(disk_sheet_answers)
  find_program(GNUPLOT gnuplot)
  find_program(DISK_SH NAMES sh bash)
  find_program(DISK_AWK NAMES awk gawk mawk nawk)
  mark_as_advanced(DISK_SH DISK_AWK)
  if(NOT DISK_SH OR NOT DISK_AWK)
    message(FATAL_ERROR "DISK_SHEET: the answer page and its charts need a POSIX "
      "shell (sh) and awk, and PATH lacks one")
  endif()
  if(GNUPLOT)
    set(gnuplot "${GNUPLOT}")
    set(note -)
  else()
    set(gnuplot -)
    set(note "answers.html has no charts: gnuplot was not found (configure with -DGNUPLOT=<its path>)")
    message(STATUS "DISK_SHEET: ${note}")
  endif()
  if(disk_sheet_COUNT EQUAL 1)
    set(problems "1 problem")
  else()
    set(problems "${disk_sheet_COUNT} problems")
  endif()
  message(STATUS "DISK_SHEET: ${disk_sheet_file}, ${problems}")
  if(GNUPLOT AND disk_sheet_COUNT GREATER disk_sheet_most_charts)
    message(STATUS "DISK_SHEET: answers.html draws the charts of the first "
      "${disk_sheet_most_charts} problems, and says of each other one how to draw it")
  endif()

  get_property(multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi)
    set(answers "${PROJECT_BINARY_DIR}/$<CONFIG>")
    set(config "/$<CONFIG>")
  else()
    set(answers "${PROJECT_BINARY_DIR}")
    set(config "")
  endif()

  # The facts of the sheet and of each problem, written here as data for
  # the steps, so that no text of the sheet is ever a word of a command.
  set(top "${PROJECT_BINARY_DIR}/sheet")
  file(MAKE_DIRECTORY "${top}")
  # The folder of a number the sheet no longer has goes, with its program
  # and answer, so that a sheet that shrinks leaves none of them behind.
  file(GLOB folders LIST_DIRECTORIES true RELATIVE "${top}" "${top}/*")
  foreach(folder IN LISTS folders)
    if(folder MATCHES "^[0-9]+$" AND IS_DIRECTORY "${top}/${folder}" AND
        (folder MATCHES "^0" OR folder GREATER disk_sheet_COUNT))
      file(REMOVE_RECURSE "${top}/${folder}")
    endif()
  endforeach()
  disk_write_whole("${top}/menu.txt" "${disk_source_menu}${disk_source_prompt}")
  get_filename_component(sheet_name "${disk_sheet_file}" NAME)
  if(DEFINED disk_sheet_TITLE)
    set(title "${disk_sheet_TITLE}")
  else()
    set(title "${sheet_name}")
  endif()
  disk_write_whole("${top}/sheet.txt"
    "sheet\t${sheet_name}\ntitle\t${title}\ncount\t${disk_sheet_COUNT}\nnote\t${note}\nprogram\t${PROJECT_NAME}\nversion\t${PROJECT_VERSION}\n")

  set(scripts "${PROJECT_SOURCE_DIR}/sheet/sheet-page.sh"
    "${PROJECT_SOURCE_DIR}/sheet/sheet-section.awk"
    "${PROJECT_SOURCE_DIR}/sheet/sheet-html.awk"
    "${CMAKE_BINARY_DIR}/source-facts.txt")
  set(emulated "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulated -DEMULATED=1)
  endif()
  # The programs of a book's other conventions are many and alike: their
  # standard headers are compiled once for them all, where the compiler
  # can (the programs' options stay off that compile, so that each one
  # may take it).
  set(headers "")
  set(runs "${DISK_SHEET_RUNS}")
  if(NOT runs STREQUAL "" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(headers sheet-headers)
    disk_write_whole("${top}/headers.cpp" "")
    add_library(${headers} OBJECT "${top}/headers.cpp")
    disk_compile(${headers} UTF-8)
    target_precompile_headers(${headers} PRIVATE ${disk_source_headers})
  endif()
  set(parts "")
  set(inputs "")
  foreach(i RANGE 1 ${disk_sheet_COUNT})
    set(p disk_sheet_${i}_problem)
    set(facts "name\t${disk_sheet_${i}_NAME}\nnumber\t${i}\n")
    string(APPEND facts "start\t${${p}_START}\ntracks\t${${p}_TRACKS}\n")
    string(APPEND facts "way\t${${p}_DIRECTION}\nrequests\t${${p}_REQUESTS}\n")
    # Each choice's line of the statement, as the program must write it.
    foreach(name IN LISTS disk_label_names)
      if(name IN_LIST disk_choice_names AND disk_label_phrase_${name} MATCHES "^PHRASE_")
        disk_sheet_said(said ${p} ${name})
        string(APPEND facts "said\t${said}\n")
      endif()
    endforeach()
    if(NOT "${disk_sheet_${i}_STATEMENT}" STREQUAL "")
      string(REPLACE "\n" "\nstatement\t" statement "${disk_sheet_${i}_STATEMENT}")
      string(APPEND facts "statement\t${statement}\n")
    endif()
    set(target sheet-${i})
    set(dir "${top}/${i}")
    set(work "${dir}${config}")
    file(MAKE_DIRECTORY "${dir}")
    disk_write_whole("${dir}/problem.txt" "${facts}")
    add_disk_program(${target} UTF-8 ${p})
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE
      RUNTIME_OUTPUT_DIRECTORY "${dir}")
    if(NOT headers STREQUAL "")
      target_precompile_headers(${target} REUSE_FROM ${headers})
    endif()
    add_custom_command(OUTPUT "${work}/answer.txt" "${work}/answer.records"
        "${work}/answer.problem"
      COMMAND "${CMAKE_COMMAND}" "-DPROBLEM=${dir}/problem.txt"
        "-DMENU=${top}/menu.txt" "-DOUT=${work}/answer.txt"
        "-DRECORDS=${work}/answer.records" "-DFACTS=${work}/answer.problem"
        "-DAWK=${DISK_AWK}" ${emulated}
        -P "${PROJECT_SOURCE_DIR}/sheet/sheet-run.cmake" --
        ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:${target}>"
      DEPENDS ${target} "${dir}/problem.txt" "${top}/menu.txt"
        "${PROJECT_SOURCE_DIR}/sheet/sheet-run.cmake"
        "${PROJECT_SOURCE_DIR}/cmake/script-command.cmake"
        "${PROJECT_SOURCE_DIR}/sheet/SheetText.cmake"
        "${PROJECT_SOURCE_DIR}/sheet/report.awk"
      COMMENT "Answering problem ${i}"
      VERBATIM)
    if(NOT runs STREQUAL "")
      continue()
    endif()
    add_custom_command(OUTPUT "${work}/answer.html" "${work}/question.html"
      COMMAND "${DISK_SH}" "${PROJECT_SOURCE_DIR}/sheet/sheet-page.sh" section
        "${work}/answer.problem" "${work}/answer.records" "${work}" "${gnuplot}"
        "${DISK_AWK}" "${CMAKE_BINARY_DIR}/source-facts.txt" "${disk_sheet_most_charts}"
      DEPENDS "${work}/answer.records" "${work}/answer.problem" ${scripts}
        "${PROJECT_SOURCE_DIR}/sheet/chart.sh"
        "${PROJECT_SOURCE_DIR}/sheet/head-movement.gp"
      COMMENT "Drawing the page of problem ${i}"
      VERBATIM)
    string(APPEND parts "${work}\n")
    list(APPEND inputs "${work}/answer.txt" "${work}/answer.problem" "${work}/answer.html"
      "${work}/question.html")
  endforeach()

  if(NOT runs STREQUAL "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${runs}")
    file(READ "${runs}" groups)
    string(REGEX REPLACE "\n$" "" groups "${groups}")
    string(REPLACE "\n" ";" groups "${groups}")
    set(g 0)
    foreach(line IN LISTS groups)
      if(NOT line MATCHES "^(-|([1-9][0-9]*( |$))+)$")
        message(FATAL_ERROR "DISK_SHEET_RUNS: '${line}' is no group of problem numbers")
      endif()
      string(REPLACE "-" "" numbers "${line}")
      string(REPLACE " " ";" numbers "${numbers}")
      set(group "")
      foreach(n IN LISTS numbers)
        if(n GREATER disk_sheet_COUNT)
          message(FATAL_ERROR "DISK_SHEET_RUNS: the sheet has no problem ${n}")
        endif()
        list(APPEND group "${top}/${n}${config}/answer.records")
      endforeach()
      add_custom_target(sheet-runs-${g} DEPENDS ${group})
      math(EXPR g "${g} + 1")
    endforeach()
    return()
  endif()

  disk_book_step(book_args book_depends "${top}" "${config}")

  # The folders of the problems, one a line, in a file: the step that
  # writes the pages reads them there, as no command line holds a
  # thousand paths on every host.
  if(multi)
    set(list "${top}/parts-$<CONFIG>.txt")
  else()
    set(list "${top}/parts.txt")
  endif()
  file(GENERATE OUTPUT "${list}" CONTENT "${parts}")
  set(outputs "")
  foreach(file IN LISTS disk_sheet_outputs)
    list(APPEND outputs "${answers}/${file}")
  endforeach()
  set(echo "")
  if(NOT note STREQUAL "-")
    set(echo COMMAND "${CMAKE_COMMAND}" -E echo "${note}")
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" "-DLIST=${list}" "-DSHEET=${top}/sheet.txt"
      "-DOUT=${answers}" "-DMULTI=$<BOOL:${multi}>" "-DSH=${DISK_SH}"
      "-DAWK=${DISK_AWK}" ${book_args}
      -P "${PROJECT_SOURCE_DIR}/sheet/sheet-join.cmake"
    ${echo}
    DEPENDS ${inputs} "${list}" "${top}/sheet.txt"
      "${PROJECT_SOURCE_DIR}/sheet/sheet-join.cmake"
      "${PROJECT_SOURCE_DIR}/sheet/sheet-page.sh"
      "${PROJECT_SOURCE_DIR}/sheet/sheet-html.awk"
      "${PROJECT_SOURCE_DIR}/sheet/sheet-title.awk" ${book_depends}
      "${PROJECT_SOURCE_DIR}/sheet/book-html.awk"
    COMMENT "Writing answers.txt, answers.html and questions.html"
    VERBATIM)
  add_custom_target(answers DEPENDS ${outputs})

  # The sheet read by its bytes, not its time, at each build.
  file(SHA256 "${disk_sheet_file}" hash)
  disk_write_whole("${top}/sheet.sha256" "${hash}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${top}/sheet.sha256")
  add_custom_target(sheet-check
    COMMAND "${CMAKE_COMMAND}" "-DSHEET=${disk_sheet_file}" "-DHASH=${hash}"
      "-DSTAMP=${top}/sheet.sha256" "-DOUT=${answers}"
      -P "${PROJECT_SOURCE_DIR}/sheet/sheet-check.cmake"
    COMMENT "Checking that ${sheet_name} is the sheet read"
    VERBATIM)
  add_dependencies(answers sheet-check)
endfunction()
