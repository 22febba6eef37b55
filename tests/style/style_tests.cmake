# Every C++ file laid out by .clang-format and named by .clang-tidy's rule (tools/style.sh).
add_test(NAME style_format COMMAND /usr/bin/bash ${CMAKE_SOURCE_DIR}/tools/style.sh check-format)
add_test(NAME style_names COMMAND /usr/bin/bash ${CMAKE_SOURCE_DIR}/tools/style.sh check-names ${CMAKE_BINARY_DIR})
set_tests_properties(style_names PROPERTIES TIMEOUT 600)
