# The web page in headless Chromium: the puzzles come from web_puzzles, the pages from the
# program's export. Each group of cases is a ctest test of its own, so that they run side by
# side; exit status 77 means the browser or Selenium is missing.
add_executable(web_puzzles ${CMAKE_CURRENT_LIST_DIR}/web_puzzles.cpp)
target_link_libraries(web_puzzles PRIVATE gridwise_engines)
add_dependencies(gridwise_tests web_puzzles)
# Name=Cases of solver_test.py, and of pupil_test.py: the default pages solved as pupils do.
set(web_groups
  Solving=SolvingTest
  FortyMouse=FortyTest.test_forty_solved_with_the_mouse
  FortyKeyboard=FortyTest.test_forty_solved_with_the_keyboard
  Moving=MovingTest
  Progress=ProgressTest
  Content=ContentTest
  Look=LookTest
  Access=AccessTest
  Keys=KeysTest
  Digits=DigitsTest
  Phone=PhoneTest
  Paper=PaperTest
  Classroom=ClassroomTest
  Storage=StorageTest
  Tablet=TabletTest)
set(web_pupil_groups
  PupilMouse=MouseTest
  PupilList=ListTest
  PupilTouch=TouchTest
  PupilOrigins=OriginTest)
set(web_axe_groups Access Phone)
set(web_axe ${CMAKE_CURRENT_BINARY_DIR}/web-npm)
set(web_scripts ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME web_axe_install COMMAND /usr/bin/bash ${web_scripts}/install_axe.sh ${web_axe})
set_tests_properties(web_axe_install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240 FIXTURES_SETUP web_axe)

function(add_web_groups script)
  foreach(group ${ARGN})
    string(REPLACE "=" ";" group "${group}")
    list(GET group 0 name)
    list(GET group 1 cases)
    add_test(NAME web_${name}
      COMMAND /usr/bin/python3 ${web_scripts}/${script}
              --gridwise $<TARGET_FILE:gridwise> --puzzles $<TARGET_FILE:web_puzzles>
              --screenshots ${CMAKE_CURRENT_BINARY_DIR}/web
              --axe ${web_axe}/node_modules/axe-core/axe.min.js ${cases})
    # Started first: they take longest.
    set_tests_properties(web_${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240 COST 1000)
    if(name IN_LIST web_axe_groups)
      set_tests_properties(web_${name} PROPERTIES FIXTURES_REQUIRED web_axe)
    endif()
  endforeach()
endfunction()
add_web_groups(solver_test.py ${web_groups})
add_web_groups(pupil_test.py ${web_pupil_groups})
