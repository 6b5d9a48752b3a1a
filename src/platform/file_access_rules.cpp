#include "platform/file_access_rules.h"

#include <cstring>

namespace pellmark {

namespace {

bool IsPercentEncodedInPath(unsigned char c) {
  return c <= 0x20 || c >= 0x7F || std::strchr("\"<>`{}#?\\", c) != nullptr;
}

void AppendHexDigit(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const char digit = kDigits[value & 0xF];
  if (digit >= 'A') {
    out += '[';
    out += digit;
    out += static_cast<char>(digit - 'A' + 'a');
    out += ']';
  } else {
    out += digit;
  }
}

// The folder's address as a regular expression, each backslash doubled for
// the JSON string it goes into.
std::string FolderAddressPattern(std::string_view folder) {
  std::string pattern = "^file://";
  for (char ch : folder) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsPercentEncodedInPath(c)) {
      pattern += '%';
      AppendHexDigit(pattern, c >> 4);
      AppendHexDigit(pattern, c);
    } else {
      if (std::strchr(".*+?^$()[]|", c) != nullptr) pattern += "\\\\";
      pattern += ch;
    }
  }
  return pattern + "/";
}

bool HasDotStep(std::string_view folder) {
  size_t start = 0;
  while (start <= folder.size()) {
    size_t end = folder.find('/', start);
    if (end == std::string_view::npos) end = folder.size();
    const std::string_view step = folder.substr(start, end - start);
    if (step == "." || step == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string FileAccessRules(std::string_view folder) {
  std::string rules =
      "[{\"trigger\":{\"url-filter\":\"^file:\"},\"action\":{\"type\":\"block\"}}";
  if (!folder.empty() && folder.front() == '/' && folder.back() != '/' &&
      !HasDotStep(folder)) {
    rules += ",{\"trigger\":{\"url-filter\":\"" + FolderAddressPattern(folder) +
             "\",\"url-filter-is-case-sensitive\":true},"
             "\"action\":{\"type\":\"ignore-previous-rules\"}}";
  }
  return rules + "]";
}

}  // namespace pellmark
