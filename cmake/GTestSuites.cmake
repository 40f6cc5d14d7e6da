# zorvik_add_gtest_suites(<target> [PREFIX <prefix>]): one CTest test per GoogleTest suite of
# <target>, named <prefix><suite> and running `<target> --gtest_filter=<suite>.*`.
# A test per suite rather than per test case: each case in a process of its own paid the
# program's start every time, 0.1 to 0.3 s with the sanitizers' runtime, for cases that mostly
# take less. The suites are listed by the program itself after each build, as GoogleTest's own
# discovery does it.
set(zorvik_gtest_suites_script ${CMAKE_CURRENT_LIST_DIR}/WriteGTestSuites.cmake)

function(zorvik_add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "")
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D program=$<TARGET_FILE:${target}> -D prefix=${arg_PREFIX}
            -D output=${tests_file} -P ${zorvik_gtest_suites_script}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${tests_file})
endfunction()
