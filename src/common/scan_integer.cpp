#include "common/scan_integer.h"

#include "common/ascii.h"
#include "common/white_space.h"

namespace pellmark {

namespace {

// The value of `c` as a digit of `base` (at most 16), or -1 when it is none.
int DigitValue(char c, int base) {
  const int value = HexDigitValue(c);
  return value < base ? value : -1;
}

}  // namespace

std::optional<int32_t> ScanInteger(std::string_view text, size_t pos) {
  pos = SkipWhiteSpace(text, pos);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int base = 10;
  bool sawDigit = false;
  if (pos < text.size() && text[pos] == '0') {
    base = 8;
    sawDigit = true;
    ++pos;
    if (pos + 1 < text.size() && (text[pos] == 'x' || text[pos] == 'X') &&
        DigitValue(text[pos + 1], 16) >= 0) {
      base = 16;
      ++pos;
    }
  }
  // Beyond this the result saturates whatever follows, so the sum need not
  // grow further and cannot overflow.
  constexpr uint64_t kCap = uint64_t{1} << 32;
  uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos], base);
    if (digit < 0) break;
    sawDigit = true;
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (magnitude > kCap) magnitude = kCap;
  }
  if (!sawDigit) return std::nullopt;
  if (negative) {
    if (magnitude >= uint64_t{1} << 31) return INT32_MIN;
    return -static_cast<int32_t>(magnitude);
  }
  if (magnitude > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(magnitude);
}

}  // namespace pellmark
