# Every case that the test binary lists must reach ctest as a test of its own: a case name that
# ctest cannot carry (a trailing backslash, a semicolon) merges two cases into one, silently.
# Run as: cmake -DTEST_BINARY=... -DBUILD_DIR=... -P test_list_agrees.cmake
execute_process(COMMAND ${TEST_BINARY} --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${TEST_BINARY} --gtest_list_tests failed: ${listed}")
endif()
# A case is an indented line, the unindented lines name the suites. Each case becomes one
# letter and is counted so, as a CMake list would split at a semicolon in a name.
string(REGEX REPLACE "\n[^ \n][^\n]*" "" cases "\n${listing}")
string(REGEX REPLACE "\n  [^\n]*" "x" cases "${cases}")
string(REGEX REPLACE "[^x]" "" cases "${cases}")
string(LENGTH "${cases}" gtest_count)

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1
                WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE json RESULT_VARIABLE shown)
if(NOT shown EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed: ${shown}")
endif()
# Only the tests that run the test binary count; the browser tests and this check are apart.
string(JSON test_count LENGTH "${json}" tests)
set(ctest_count 0)
set(apart 0)
math(EXPR last "${test_count} - 1")
foreach(i RANGE ${last})
  string(JSON program ERROR_VARIABLE no_command GET "${json}" tests ${i} command 0)
  if(NOT no_command AND program STREQUAL TEST_BINARY)
    math(EXPR ctest_count "${ctest_count} + 1")
  else()
    math(EXPR apart "${apart} + 1")
  endif()
endforeach()

message(STATUS "test binary: ${gtest_count} cases; ctest: ${ctest_count} of them, and ${apart} other tests")
if(NOT gtest_count EQUAL ctest_count)
  message(FATAL_ERROR "the test binary lists ${gtest_count} cases but ctest runs ${ctest_count}: "
                      "a case name ctest cannot carry has merged cases (see ctest -N)")
endif()
