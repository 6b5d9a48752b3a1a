#ifndef PELLMARK_COMMON_SCAN_INTEGER_H_
#define PELLMARK_COMMON_SCAN_INTEGER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pellmark {

// Reads an integer from `text` at `pos` as the C library's "%i" does:
// leading white space (IsWhiteSpace), an optional sign, then hexadecimal
// after "0x" or "0X", octal after a leading "0", decimal otherwise, up to
// the first character that is no digit of that base. Empty when no digit
// was read; the "0" of "0x" counts, so "0xg" reads as 0. A number beyond
// the 32-bit range saturates to INT32_MIN or INT32_MAX, as strtol followed
// by a clamp would give.
std::optional<int32_t> ScanInteger(std::string_view text, size_t pos = 0);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_SCAN_INTEGER_H_
