# The self-check of a check script run with -DEXPECT=<subjects>: it passes when exactly those
# subjects offend. Each line of `failures` is "<subject>: <what is wrong>", the subject a file or
# folder:<name>.
function(expect_offences failures what)
  set(found "")
  string(REGEX MATCHALL "[^\n]+" lines "${failures}")
  foreach(l ${lines})
    string(REGEX REPLACE ": .*$" "" subject "${l}")
    list(APPEND found "${subject}")
  endforeach()
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(expected ${EXPECT})
  list(SORT expected)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "expected offences of ${expected}, found of: ${found}\n${failures}")
  endif()
  message(STATUS "the planted ${what} were found:\n${failures}")
endfunction()
