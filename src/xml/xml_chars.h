#ifndef PELLMARK_XML_XML_CHARS_H_
#define PELLMARK_XML_XML_CHARS_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace pellmark {

// The reader's white space: space, form feed, line feed, carriage return,
// horizontal tab and vertical tab. Nothing else, whatever the locale.
inline constexpr std::array<bool, 256> kXmlSpaceTable = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view(" \f\n\r\t\v")) table[c] = true;
  return table;
}();

inline bool IsXmlSpace(char c) {
  return kXmlSpaceTable[static_cast<unsigned char>(c)];
}

// The first offset at or after `from` that is not white space, or
// text.size() when there is none.
inline size_t SkipXmlSpace(std::string_view text, size_t from) {
  while (from < text.size() && IsXmlSpace(text[from])) ++from;
  return from;
}

// The first offset at or after `from` that is white space, or text.size().
inline size_t FindXmlSpace(std::string_view text, size_t from) {
  while (from < text.size() && !IsXmlSpace(text[from])) ++from;
  return from;
}

}  // namespace pellmark

#endif  // PELLMARK_XML_XML_CHARS_H_
