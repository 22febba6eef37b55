# The web page's markup, style and script, embedded into gridwise_engines as one header.
set(GRIDWISE_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(GRIDWISE_WEB_HEADER ${CMAKE_BINARY_DIR}/generated/engines/export/web_page_parts.h)
add_custom_command(
  OUTPUT ${GRIDWISE_WEB_HEADER}
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${GRIDWISE_WEB_DIR} -DOUTPUT=${GRIDWISE_WEB_HEADER}
          -P ${GRIDWISE_WEB_DIR}/embed.cmake
  DEPENDS ${GRIDWISE_WEB_DIR}/embed.cmake ${GRIDWISE_WEB_DIR}/page.html
          ${GRIDWISE_WEB_DIR}/solver.css ${GRIDWISE_WEB_DIR}/solver.js
  COMMENT "Embedding the web page"
  VERBATIM)
target_sources(gridwise_engines PRIVATE ${GRIDWISE_WEB_HEADER})
