# Family install: what is handed out.  install: installed into a prefix,
# the program is in bin/, the very file that was built; install/session:
# it runs the each-policy session there when its problem is a row of
# problems.txt.  imports/disk-scheduling: the Windows .exe needs no DLL
# beyond those of Windows.

if(NOT WIN32)
  add_test(NAME install
    COMMAND "${CMAKE_COMMAND}"
      "-DBUILD=${PROJECT_BINARY_DIR}" "-DCONFIG=$<CONFIG>"
      "-DPREFIX=${work}/install/prefix"
      "-DPROGRAM=$<TARGET_FILE:disk-scheduling>"
      -P "${CMAKE_CURRENT_LIST_DIR}/install-prefix.cmake")
  set_tests_properties(install PROPERTIES FIXTURES_SETUP install)
  if(DEFINED disk_reports_${disk_ID})
    add_transcript_test(install/session "${sessions}" each-policy
      "${disk_reports_${disk_ID}}" ${DISK_ENCODING}
      "${work}/install/prefix/bin/disk-scheduling")
    set_tests_properties(install/session PROPERTIES FIXTURES_REQUIRED install)
  endif()
endif()

if(WIN32 AND CMAKE_OBJDUMP)
  add_test(NAME imports/disk-scheduling
    COMMAND "${CMAKE_COMMAND}" "-DOBJDUMP=${CMAKE_OBJDUMP}"
      "-DPROGRAM=$<TARGET_FILE:disk-scheduling>"
      -P "${CMAKE_CURRENT_LIST_DIR}/check-imports.cmake")
endif()
