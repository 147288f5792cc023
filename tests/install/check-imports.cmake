# Checks that a Windows program imports Windows system DLLs only, so that it
# runs on a machine with nothing else installed: no MinGW runtime (libstdc++,
# libgcc, winpthread) beside it.
#
#   cmake -DOBJDUMP=objdump -DPROGRAM=exe -P check-imports.cmake

cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(imports STREQUAL "")
  message(FATAL_ERROR "${PROGRAM}: no imports found")
endif()
set(failed FALSE)
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" name)
  if(name MATCHES "^(kernel32|msvcrt|ucrtbase|user32|advapi32|ntdll)\\.dll$"
      OR name MATCHES "^api-ms-win-[a-z0-9-]+\\.dll$")
    message("imports ${dll}")
  else()
    message("imports ${dll}: not a Windows system DLL")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${PROGRAM} needs DLLs that a bare Windows lacks")
endif()
