# What a Debian system expects beside the program: the manual page, a changelog and the
# copyright file, compressed as Debian compresses them, and the .deb that carries them all.
set(GRIDWISE_MAINTAINER "Gridwise Developers <developers@gridwise.org>" CACHE STRING
    "The package's Maintainer line: a name and a mail address that reaches the project")

set(GRIDWISE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/gridwise)
configure_file(man/gridwise.1.in ${CMAKE_BINARY_DIR}/man/gridwise.1 @ONLY)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)

# gzip -9n: the best compression, and no file name or time in the header, so that two builds
# of one version give the same bytes.
function(gridwise_gzip source)
  add_custom_command(OUTPUT ${source}.gz
    COMMAND gzip -9nkf ${source}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()
gridwise_gzip(${CMAKE_BINARY_DIR}/man/gridwise.1)
gridwise_gzip(${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_target(gridwise_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/man/gridwise.1.gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)

install(FILES ${CMAKE_BINARY_DIR}/man/gridwise.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz packaging/copyright DESTINATION ${GRIDWISE_DOC_DIR})
# The lists a teacher can start from.
install(DIRECTORY examples/ DESTINATION ${GRIDWISE_DOC_DIR}/examples)

set(CPACK_PACKAGE_NAME gridwise)
set(CPACK_PACKAGE_VENDOR "The Gridwise developers")
set(CPACK_PACKAGE_CONTACT "${GRIDWISE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossnumber puzzles for the classroom, in the terminal")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDF font is found at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
