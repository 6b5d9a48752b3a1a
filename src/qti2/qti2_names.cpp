/*
 * Maps QTI 3.0 element and attribute spellings onto the 2.x ones: names lose any namespace prefix,
 * and a "qti-" element name or a hyphenated attribute is turned into camel case.
 */
#include "qti2/qti2_names.h"

namespace pellmark::qti2 {

namespace {

constexpr std::string_view kQti3Prefix = "qti-";

// "simple-choice" -> "simpleChoice".
std::string CamelCase(std::string_view hyphenated) {
  std::string name;
  name.reserve(hyphenated.size());
  bool upper = false;
  for (char c : hyphenated) {
    if (c == '-') {
      // A hyphen capitalises the next letter only once the name has started, so a leading hyphen
      // is dropped with no capital; only the letters a-z change case.
      upper = !name.empty();
      continue;
    }
    name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return name;
}

std::string_view LocalName(std::string_view name) {
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

bool IsQti3Spelling(std::string_view rawName) {
  return LocalName(rawName).starts_with(kQti3Prefix);
}

std::string ElementName(std::string_view name) {
  std::string_view local = LocalName(name);
  if (!local.starts_with(kQti3Prefix)) return std::string(local);
  return CamelCase(local.substr(kQti3Prefix.size()));
}

std::string AttributeName(std::string_view name) {
  if (name.find(':') != std::string_view::npos || name.starts_with("data-") ||
      name.starts_with("aria-")) {
    return std::string(name);
  }
  return CamelCase(name);
}

}  // namespace pellmark::qti2
