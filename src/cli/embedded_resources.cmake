# Builds the viewer's style sheet and logo into pellmark-cli as byte arrays,
# so that `page --standalone` can inline them into the pages it prints.
# The glob makes a resource that appears later reconfigure the build.
file(GLOB _pellmark_cli_res CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/*)

set(_pellmark_cli_gen ${CMAKE_CURRENT_BINARY_DIR}/generated/cli)
set(_pellmark_cli_header "// Generated from res/ by embedded_resources.cmake.\n#include <cstddef>\nnamespace pellmark::cli {\n")

function(_pellmark_cli_embed symbol file)
  set(bytes "")
  set(size 0)
  if(EXISTS ${file})
    # A changed resource reconfigures, which regenerates the header.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  endif()
  # The trailing zero keeps the array non-empty when the file is missing.
  string(APPEND _pellmark_cli_header
    "inline constexpr unsigned char ${symbol}[] = {${bytes}0x00};\n"
    "inline constexpr std::size_t ${symbol}Size = ${size};\n")
  set(_pellmark_cli_header "${_pellmark_cli_header}" PARENT_SCOPE)
endfunction()

_pellmark_cli_embed(kEmbeddedStyleSheet ${CMAKE_CURRENT_SOURCE_DIR}/res/STYLE.CSS)
_pellmark_cli_embed(kEmbeddedLogoGif ${CMAKE_CURRENT_SOURCE_DIR}/res/LORVANE_C_LOGO.GIF)
string(APPEND _pellmark_cli_header "}  // namespace pellmark::cli\n")

file(WRITE ${_pellmark_cli_gen}/embedded_resources.h.new "${_pellmark_cli_header}")
configure_file(${_pellmark_cli_gen}/embedded_resources.h.new
               ${_pellmark_cli_gen}/embedded_resources.h COPYONLY)
target_include_directories(pellmark-cli PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
