#ifndef PELLMARK_COMMON_WHITE_SPACE_H_
#define PELLMARK_COMMON_WHITE_SPACE_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pellmark {

// The white space of the XML reader and of the C library's number
// conversions ("%i", strtod): space, form feed, line feed, carriage return,
// horizontal and vertical tab. Nothing else, whatever the locale.
inline constexpr std::string_view kWhiteSpace = " \f\n\r\t\v";

inline constexpr std::array<bool, 256> kWhiteSpaceTable = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : kWhiteSpace) table[c] = true;
  return table;
}();

inline bool IsWhiteSpace(char c) {
  return kWhiteSpaceTable[static_cast<unsigned char>(c)];
}

// The first offset at or after `from` that is not white space, or
// text.size() when there is none.
inline size_t SkipWhiteSpace(std::string_view text, size_t from) {
  while (from < text.size() && IsWhiteSpace(text[from])) ++from;
  return from;
}

// The first offset at or after `from` that is white space, or text.size().
inline size_t FindWhiteSpace(std::string_view text, size_t from) {
  while (from < text.size() && !IsWhiteSpace(text[from])) ++from;
  return from;
}

// `text` without the white space at its start and end.
inline std::string_view TrimWhiteSpace(std::string_view text) {
  const size_t start = SkipWhiteSpace(text, 0);
  size_t end = text.size();
  while (end > start && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// The same as a string of its own, for a text that does not outlive the
// call (an element's text, for one).
inline std::string TrimmedText(std::string_view text) { return std::string(TrimWhiteSpace(text)); }

// HTML's white space between attributes: the set above without the
// vertical tab.
inline bool IsHtmlSpace(char c) { return c != '\v' && IsWhiteSpace(c); }

}  // namespace pellmark

#endif  // PELLMARK_COMMON_WHITE_SPACE_H_
