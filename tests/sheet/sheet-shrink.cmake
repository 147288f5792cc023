# A sheet that loses a problem, configured again: the three answer files
# of before go, before anything is built again; the folder of the number
# it no longer has goes, whatever it held; and the folders of the numbers
# it keeps stay, each with its problem as the sheet now numbers it.  The
# sheet of three problems a, b and c loses its first, so that b and c
# become 1 and 2, and build/sheet/3/ must go.
#
#   cmake <the build, see sheet-functions.cmake> -DWORK=dir -P sheet-shrink.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(build "${WORK}/build")
set(top "${build}/sheet")

# Configures the build for the sheet text; stops where that fails.
function(configure text)
  file(WRITE "${WORK}/sheet.txt" "${text}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${build}"
      -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}" -DBUILD_TESTING=OFF
      "-DDISK_SHEET=${WORK}/sheet.txt" -DGNUPLOT=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the configure step of\n${text}failed:\n${said}")
  endif()
endfunction()

# Stops unless the folder of problem n holds the problem named name.
function(expect_problem n name)
  if(NOT EXISTS "${top}/${n}/problem.txt")
    message(FATAL_ERROR "there is no ${top}/${n}/problem.txt")
  endif()
  file(STRINGS "${top}/${n}/problem.txt" named REGEX "^name\t")
  if(NOT named STREQUAL "name\t${name}")
    message(FATAL_ERROR "${top}/${n}/problem.txt names '${named}', not problem ${name}")
  endif()
endfunction()

configure("a DISK_START=10\nb DISK_START=20\nc DISK_START=30\n")
foreach(n 1 2 3)
  file(WRITE "${top}/${n}/built.txt" "what a build of problem ${n} left\n")
endforeach()
expect_problem(3 c)

set(files answers.txt answers.html questions.html)
foreach(file IN LISTS files)
  file(WRITE "${build}/${file}" "the answers of the sheet of three\n")
endforeach()

configure("b DISK_START=20\nc DISK_START=30\n")
foreach(file IN LISTS files)
  if(EXISTS "${build}/${file}")
    message(FATAL_ERROR "the sheet changed, and ${build}/${file} of before is left")
  endif()
endforeach()
if(EXISTS "${top}/3")
  message(FATAL_ERROR "the sheet has two problems, and ${top}/3 is left")
endif()
expect_problem(1 b)
expect_problem(2 c)
foreach(n 1 2)
  if(NOT EXISTS "${top}/${n}/built.txt")
    message(FATAL_ERROR "the sheet still has problem ${n}, and ${top}/${n} lost what its build left")
  endif()
endforeach()
foreach(file menu.txt sheet.txt)
  if(NOT EXISTS "${top}/${file}")
    message(FATAL_ERROR "the sheet configured again, and ${top}/${file} is gone")
  endif()
endforeach()
