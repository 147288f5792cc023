# Writes to OUT the files that follow "--", one after another, as they
# are.
#
#   cmake -DOUT=file -P sheet-join.cmake -- file...

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../tests/transcript-functions.cmake")
script_command(files)
file(WRITE "${OUT}.new" "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  file(APPEND "${OUT}.new" "${text}")
endforeach()
file(RENAME "${OUT}.new" "${OUT}")
