# Joins page.html, solver.css and solver.js into one C++ header at build time: the page is
# complete but for the puzzle data, and its content security policy allows only this style
# and this script, by their SHA-256 hashes.
#   cmake -DWEB_DIR=<this folder> -DOUTPUT=<header> -P embed.cmake
cmake_minimum_required(VERSION 3.25)

# The base64 form of a hex digest, as a hash source of a content security policy needs it.
function(hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(result "")
  foreach(start RANGE 0 ${length} 6)
    math(EXPR left "${length} - ${start}")
    if(left LESS_EQUAL 0)
      break()
    endif()
    string(SUBSTRING "${hex}" ${start} 6 group)
    string(LENGTH "${group}" bytes)
    math(EXPR bytes "${bytes} / 2")
    # Pad the group to three bytes; the missing bytes become '=' below.
    math(EXPR shift "8 * (3 - ${bytes})")
    math(EXPR value "0x${group} << ${shift}")
    foreach(index RANGE 0 3)
      if(index GREATER bytes)
        string(APPEND result "=")
      else()
        math(EXPR digit "(${value} >> (18 - 6 * ${index})) & 63")
        string(SUBSTRING "${alphabet}" ${digit} 1 character)
        string(APPEND result "${character}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(csp_hash text out)
  string(SHA256 hex "${text}")
  hex_to_base64("${hex}" base64)
  set(${out} "'sha256-${base64}'" PARENT_SCOPE)
endfunction()

file(READ "${WEB_DIR}/page.html" page)
file(READ "${WEB_DIR}/solver.css" style)
file(READ "${WEB_DIR}/solver.js" script)
# The script's lines of comment are for its developers, not for every pupil's download.
string(REGEX REPLACE "\n[ ]*//[^\n]*" "" script "\n${script}")
string(SUBSTRING "${script}" 1 -1 script)
csp_hash("${style}" style_hash)
csp_hash("${script}" script_hash)

set(csp "default-src 'none'; script-src ${script_hash}; style-src ${style_hash}; base-uri 'none'; form-action 'none'")
string(REPLACE "{{CSP}}" "${csp}" page "${page}")
string(REPLACE "{{STYLE}}" "${style}" page "${page}")
string(REPLACE "{{SCRIPT}}" "${script}" page "${page}")

string(FIND "${page}" "{{DATA}}" at)
if(at LESS 0)
  message(FATAL_ERROR "page.html has no {{DATA}} for the puzzle")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
math(EXPR after_start "${at} + 8")
string(SUBSTRING "${page}" ${after_start} -1 after)

set(delimiter "gwpage")
string(FIND "${page}" ")${delimiter}\"" clash)
if(NOT clash LESS 0)
  message(FATAL_ERROR "the web page holds the text that ends its C++ string")
endif()

set(header "// Made by src/engines/export/web/embed.cmake from page.html, solver.css and solver.js.\n")
string(APPEND header "#pragma once\n\nnamespace gw::web {\n\n")
string(APPEND header "inline constexpr const char* PageBeforeData = R\"${delimiter}(${before})${delimiter}\";\n")
string(APPEND header "inline constexpr const char* PageAfterData = R\"${delimiter}(${after})${delimiter}\";\n")
string(APPEND header "\n}  // namespace gw::web\n")
# Written only when it changes, so an unchanged page rebuilds nothing.
file(WRITE "${OUTPUT}.new" "${header}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
