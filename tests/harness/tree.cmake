# Copies the project's tree at source into the folder dest, as a person
# who has it without its tests would: every entry at the top but tests/,
# a build folder and git's own.
function(disk_copy_tree source dest)
  file(MAKE_DIRECTORY "${dest}")
  file(GLOB tops LIST_DIRECTORIES true RELATIVE "${source}" "${source}/*")
  foreach(top IN LISTS tops)
    if(NOT top MATCHES "^(tests|build|\\.git)$")
      file(COPY "${source}/${top}" DESTINATION "${dest}")
    endif()
  endforeach()
endfunction()
