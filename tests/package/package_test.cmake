# The .deb built and checked by lintian; a Release build of its own, started first as it is long.
add_test(NAME package_lintian
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(package_lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 COST 2000)
