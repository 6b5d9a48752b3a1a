#ifndef PELLMARK_RENDER_SCAN_INTEGER_H_
#define PELLMARK_RENDER_SCAN_INTEGER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pellmark {

// Reads an integer from `text` at `pos` as the C library's "%i" does:
// leading white space, an optional sign, then hexadecimal after "0x",
// octal after "0", decimal otherwise, up to the first character that does
// not fit. Empty when no digit was read. Values beyond 32 bits saturate.
std::optional<int32_t> ScanInteger(std::string_view text, size_t pos = 0);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_SCAN_INTEGER_H_
