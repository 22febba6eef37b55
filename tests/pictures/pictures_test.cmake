# The README's pictures, made by tools/make-pictures.sh into a temporary folder; 77 skips it
# where a drawing tool is missing.
add_test(NAME pictures
  COMMAND /usr/bin/bash ${CMAKE_CURRENT_LIST_DIR}/pictures_test.sh $<TARGET_FILE:gridwise> ${CMAKE_SOURCE_DIR})
set_tests_properties(pictures PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
