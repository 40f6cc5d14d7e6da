# Writes the CTest tests of a GoogleTest program, one per suite, to `output`; run as
# cmake -D program=<program> -D prefix=<prefix> -D output=<file> -P WriteGTestSuites.cmake.
execute_process(COMMAND ${program} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE ${output})
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# A suite whose every case skipped itself (a locale or a tool this machine lacks) reports as
# skipped. The pattern holds only when the skipped cases end the output: a case that failed is
# listed after them, and the suite then fails.
set(all_skipped "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)*$")

set(tests "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suites start a line and end with a full stop; their cases are indented below them.
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND tests
      "add_test([=[${prefix}${suite}]=] [=[${program}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${prefix}${suite}]=] PROPERTIES SKIP_REGULAR_EXPRESSION [=[${all_skipped}]=])\n")
  endif()
endforeach()
file(WRITE ${output} "${tests}")
