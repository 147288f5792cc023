# Writes the table of cases TABLE to the file OUT as cases.awk writes
# one, all its columns in the header's order, so that the two readers can
# be held to the same lines.
#
#   cmake -DTABLE=file -DOUT=file -P cases-print.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/cases.cmake")
disk_read_cases("${TABLE}" table)
string(ASCII 31 us)
set(text "")
set(i 0)
while(i LESS table_ROWS)
  math(EXPR i "${i} + 1")
  set(fields "")
  set(sep "")
  foreach(column IN LISTS table_COLUMNS)
    string(APPEND fields "${sep}${table_${i}_${column}}")
    set(sep "${us}")
  endforeach()
  string(APPEND text "${fields}\n")
endwhile()
file(WRITE "${OUT}" "${text}")
