# The XML benchmark compares the reader with two other parsers.
find_package(pugixml REQUIRED)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
target_link_libraries(${name} PRIVATE pugixml::pugixml PkgConfig::LIBXML2)
