#include "xml/scanf_integer.h"

#include "xml/xml_chars.h"

namespace pellmark {

namespace {

// The value of `c` as a digit, or 99 when it is none.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::optional<int32_t> ReadScanfInteger(std::string_view text) {
  size_t i = SkipXmlSpace(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  bool any_digit = false;
  if (i < text.size() && text[i] == '0') {
    // The "0" counts as a digit even if no hexadecimal digit follows "0x":
    // "0xg" reads as 0.
    any_digit = true;
    ++i;
    base = 8;
    if (i + 1 < text.size() && (text[i] == 'x' || text[i] == 'X') &&
        DigitValue(text[i + 1]) < 16) {
      base = 16;
      ++i;
    }
  }
  // Beyond this the result saturates whatever follows, so the sum need not
  // grow further and cannot overflow.
  constexpr uint64_t kCap = uint64_t{1} << 32;
  uint64_t magnitude = 0;
  for (; i < text.size() && DigitValue(text[i]) < base; ++i) {
    any_digit = true;
    magnitude = magnitude * static_cast<uint64_t>(base) +
                static_cast<uint64_t>(DigitValue(text[i]));
    if (magnitude > kCap) magnitude = kCap;
  }
  if (!any_digit) return std::nullopt;
  if (negative) {
    if (magnitude >= uint64_t{1} << 31) return INT32_MIN;
    return -static_cast<int32_t>(magnitude);
  }
  if (magnitude > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(magnitude);
}

}  // namespace pellmark
