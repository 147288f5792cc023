# Answers a sheet as a person does: configures the project in a folder of
# its own with DISK_SHEET, builds the target answers, and checks what it
# wrote.  The sheet is the rows of PROBLEMS (a sheet itself) that have
# DISK_STEPS=on, as they stand there, each with its statement, under
# PROBLEMS's title where it gives one.
#
# - With REPORTS, a folder of each problem's reports (<name>.txt: what the
#   program must write for the selections 1, 2, 3, 4 and 0 without its
#   menus and prompts): answers.txt must be, byte for byte, its header
#   (sheet_header()), then each row's line "== name ==" and its reports,
#   in the order of the rows.
# - With GNUPLOT=OFF the build must say once that the page has no charts,
#   and the page must have no image and say for each problem why.
# - Every Chinese text of a table of the page must have its English.
# - With ENCODING, the build's DISK_ENCODING: the sheet's programs write
#   UTF-8 whatever the build's own program writes.
# - answers.txt gives each problem's name as the sheet writes it.
# - The page counts its problems: "1 problem, answered by" or "<n>
#   problems, each answered by".
# - With TEXTS, a folder of the pages' texts written by hand, answers.txt
#   and questions.txt: the text of answers.html and questions.html
#   (tests/sheet/sheet-text.awk) must be theirs, where a line that begins with
#   "[gnuplot] " stands only with gnuplot and one that begins with
#   "[no gnuplot] " only without.  Each line "{conditions}" stands for the
#   table of conditions of the next problem (sheet_conditions()), from the
#   statement that the model, PYTHON3 running tests/model.py, gives for it.
# - With NOTE, a text each problem's part of the page must hold in place
#   of its chart, and ROUTE, the queue of the one problem: answers.txt
#   must hold FIFO's route, the queue in its order.
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir -DPROBLEMS=file
#         [-DREPORTS=dir] [-DGNUPLOT=path|OFF] [-DTEXTS=dir -DPYTHON3=path]
#         [-DENCODING=e]
#         [-DNOTE=text -DROUTE=queue]
#         -P sheet-answers.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/sheet-functions.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(sheet "${WORK}/sheet.txt")
set(expected "${WORK}/expected.txt")

# The sheet and, with REPORTS, the answers it must give.
disk_sheet_read("${PROBLEMS}" rows)
# Its title, where it gives one, goes first.
if(DEFINED rows_TITLE)
  file(WRITE "${sheet}" "#! title ${rows_TITLE}\n")
  sheet_header(header sheet.txt "${rows_TITLE}")
else()
  file(WRITE "${sheet}" "")
  sheet_header(header sheet.txt "")
endif()
file(WRITE "${expected}" "${header}")
set(count 0)
set(headings "")
set(conditions "")
foreach(i RANGE 1 ${rows_COUNT})
  if(NOT "${rows_${i}_STEPS}" STREQUAL "on")
    continue()
  endif()
  set(name "${rows_${i}_NAME}")
  set(line "${name}")
  set(model_options "")
  foreach(key ${disk_option_names})
    if(DEFINED rows_${i}_${key})
      string(APPEND line " DISK_${key}=${rows_${i}_${key}}")
      list(APPEND model_options "DISK_${key}=${rows_${i}_${key}}")
    endif()
  endforeach()
  # Its statement, the comment lines above it, goes with it.
  if(NOT "${rows_${i}_STATEMENT}" STREQUAL "")
    string(REPLACE "\n" "\n# " statement "${rows_${i}_STATEMENT}")
    file(APPEND "${sheet}" "\n# ${statement}\n")
  endif()
  file(APPEND "${sheet}" "${line}\n")
  string(APPEND headings "== ${name} ==\n")
  if(DEFINED TEXTS)
    execute_process(COMMAND "${PYTHON3}" "${SOURCE}/tests/model.py" ${model_options}
      OUTPUT_FILE "${WORK}/model-${count}.txt" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the model fails on ${line}")
    endif()
    transcript_reports("${WORK}/model-${count}.txt" model)
    list(APPEND conditions "${model_banner}")
  endif()
  if(DEFINED REPORTS)
    file(READ "${REPORTS}/${name}.txt" reports)
    file(APPEND "${expected}" "== ${name} ==\n${reports}")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROBLEMS}: no row has DISK_STEPS=on, so the sheet is empty")
endif()

set(options "-DDISK_SHEET=${sheet}")
if(DEFINED ENCODING)
  list(APPEND options "-DDISK_ENCODING=${ENCODING}")
endif()
if(DEFINED GNUPLOT)
  list(APPEND options "-DGNUPLOT=${GNUPLOT}")
endif()
sheet_build(built "${WORK}/build" answers ${options})
set(answers "${built_DIR}")
foreach(file answers.txt answers.html questions.html)
  if(NOT EXISTS "${answers}/${file}")
    message(FATAL_ERROR "the build wrote no ${answers}/${file}:\n${built}")
  endif()
endforeach()

# Each answer begins with its problem's name as the sheet writes it.
file(STRINGS "${answers}/answers.txt" names ENCODING UTF-8 REGEX "^== .* ==$")
list(JOIN names "\n" names)
if(NOT "${names}\n" STREQUAL "${headings}")
  message(FATAL_ERROR "the names in ${answers}/answers.txt are\n${names}\n"
    "and the sheet's are\n${headings}")
endif()

if(DEFINED REPORTS)
  transcript_compare("${expected}" "${answers}/answers.txt" same)
  if(NOT same)
    message(FATAL_ERROR "answers.txt is not the reports of the problems "
      "${PROBLEMS} gives with DISK_STEPS=on, each after its name;\n"
      "the sheet is ${sheet}, the answers ${answers}/answers.txt")
  endif()
endif()

# Sets out to how often text stands in haystack.
function(occurrences out haystack text)
  string(LENGTH "${haystack}" before)
  string(REPLACE "${text}" "" rest "${haystack}")
  string(LENGTH "${rest}" after)
  string(LENGTH "${text}" length)
  math(EXPR times "(${before} - ${after}) / ${length}")
  set(${out} ${times} PARENT_SCOPE)
endfunction()

file(READ "${answers}/answers.html" page)
occurrences(images "${page}" "<img ")

# Every Chinese text of a table has its English beside it: a phrase of the
# program that the page does not know would stand there alone.
string(REGEX MATCHALL "<(t[hd]|caption)>[^<]*[^ -~<][^<]*</(t[hd]|caption)>"
  alone "${page}")
if(NOT alone STREQUAL "")
  list(JOIN alone "\n" alone)
  message(FATAL_ERROR "the page has Chinese with no English beside it, in "
    "${answers}/answers.html:\n${alone}")
endif()
if(count EQUAL 1)
  set(said "1 problem, answered by")
else()
  set(said "${count} problems, each answered by")
endif()
occurrences(times "${page}" "${said}")
if(NOT times EQUAL 1)
  message(FATAL_ERROR "the page of ${count} problems does not say '${said}' "
    "(${answers}/answers.html)")
endif()

if(DEFINED TEXTS)
  if(GNUPLOT STREQUAL "OFF")
    set(mode "no gnuplot")
    set(other "gnuplot")
  else()
    set(mode "gnuplot")
    set(other "no gnuplot")
  endif()
  foreach(kind answers questions)
    file(STRINGS "${TEXTS}/${kind}.txt" lines ENCODING UTF-8)
    set(wanted "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^\\[${mode}\\] (.*)$")
        string(APPEND wanted "${CMAKE_MATCH_1}\n")
      elseif(NOT line MATCHES "^\\[${other}\\] ")
        string(APPEND wanted "${line}\n")
      endif()
    endforeach()
    file(WRITE "${WORK}/${kind}-expected.txt" "${wanted}")
    set(tables "")
    foreach(banner IN LISTS conditions)
      sheet_conditions(table "${banner}" "${WORK}/build/source-facts.txt")
      list(APPEND tables "${table}")
    endforeach()
    sheet_expand_conditions("${WORK}/${kind}-expected.txt"
      "${WORK}/${kind}-expected.txt" ${tables})
    sheet_page_text("${answers}/${kind}.html" "${WORK}/${kind}-text.txt"
      "${WORK}/${kind}-expected.txt")
  endforeach()
endif()

if(GNUPLOT STREQUAL "OFF")
  set(said "answers.html has no charts: gnuplot was not found")
  occurrences(times "${built}" "${said}")
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "without gnuplot the build must say '${said}' once, "
      "and it said it ${times} times:\n${built}")
  endif()
  occurrences(whys "${page}" "No chart: gnuplot was not found")
  if(NOT images EQUAL 0 OR NOT whys EQUAL count)
    message(FATAL_ERROR "without gnuplot the page of ${count} problems must "
      "have no image and say for each why: it has ${images} images and "
      "${whys} lines that say why (${answers}/answers.html)")
  endif()
endif()
if(DEFINED NOTE)
  occurrences(notes "${page}" "${NOTE}")
  if(NOT images EQUAL 0 OR NOT notes EQUAL count)
    message(FATAL_ERROR "the page of ${count} problems must have no chart and "
      "'${NOTE}' for each: it has ${images} images and ${notes} such lines "
      "(${answers}/answers.html)")
  endif()
  sheet_records(records "${answers}/answers.txt")
  list(FILTER records INCLUDE REGEX "^report\tFIFO\t")
  if(NOT records MATCHES "^report\tFIFO\t${ROUTE}\t")
    message(FATAL_ERROR "answers.txt gives FIFO's route other than the queue "
      "in its order ${ROUTE}: ${records}")
  endif()
endif()
