# The web page in headless Chromium: the puzzles come from web_puzzles, the pages from the
# program's export. Exit status 77 means the browser or Selenium is missing.
add_executable(web_puzzles ${CMAKE_CURRENT_LIST_DIR}/web_puzzles.cpp)
target_link_libraries(web_puzzles PRIVATE gridwise_core)
add_dependencies(gridwise_tests web_puzzles)
add_test(NAME web_solver
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/solver_test.py
          --gridwise $<TARGET_FILE:gridwise> --puzzles $<TARGET_FILE:web_puzzles>
          --screenshots ${CMAKE_CURRENT_BINARY_DIR}/web)
set_tests_properties(web_solver PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
