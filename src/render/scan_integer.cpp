#include "render/scan_integer.h"

#include <limits>

namespace pellmark {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' ||
         c == '\v';
}

int DigitValue(char c, int base) {
  int value = 36;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

std::optional<int32_t> ScanInteger(std::string_view text, size_t pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int base = 10;
  bool sawDigit = false;
  if (pos < text.size() && text[pos] == '0') {
    base = 8;
    sawDigit = true;  // "0" alone, or "0x" without hex digits, reads as 0
    ++pos;
    if (pos + 1 < text.size() && (text[pos] == 'x' || text[pos] == 'X') &&
        DigitValue(text[pos + 1], 16) >= 0) {
      base = 16;
      ++pos;
    }
  }
  // Accumulate in 64 bits and stop growing once past the 32-bit range.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos], base);
    if (digit < 0) break;
    sawDigit = true;
    if (magnitude <= kLimit) magnitude = magnitude * base + digit;
  }
  if (!sawDigit) return std::nullopt;
  if (negative) {
    return static_cast<int32_t>(magnitude >= kLimit ? -kLimit : -magnitude);
  }
  return static_cast<int32_t>(magnitude >= kLimit ? kLimit - 1 : magnitude);
}

}  // namespace pellmark
