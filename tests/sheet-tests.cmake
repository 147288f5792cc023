# The sheets of problems: the reader of a sheet (cmake/Problem.cmake); and
# docs/chart.sh on a build that says its problem, as each build of a
# sheet does.  The programs run where they are built, so a cross build
# has only the reader's test.

# The sheet's reader, called twice with one prefix.
add_test(NAME sheet/reader
  COMMAND "${CMAKE_COMMAND}" "-DWORK=${work}/sheet/reader"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/sheet-reader.cmake")

if(CMAKE_CROSSCOMPILING)
  message(STATUS "No test of chart.sh here: a cross build cannot run its program")
  return()
endif()

# docs/chart.sh on a build that says its problem, a disk of 100 tracks
# from track 50 sweeping down: the start, the disk and the way are read
# from the program, and an option that says otherwise is refused.
disk_problem(chart_steps REQUESTS 82,17,43,61,5,96,28 START 50 TRACKS 100
  SSTF_FIRST arrived SSTF_TIE lower DIRECTION down TURN request JUMP edge
  RETURN counted STEPS on)
disk_test_program(program disk-chart-steps UTF-8 chart_steps)
add_test(NAME docs/chart-marks/disk-100-steps
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/chart-marks.sh" disk-100-steps
    "${work}/docs/chart-marks/disk-100-steps" ${disk_run} "$<TARGET_FILE:${program}>")
