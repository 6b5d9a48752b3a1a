#ifndef PELLMARK_XML_SCANF_INTEGER_H_
#define PELLMARK_XML_SCANF_INTEGER_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace pellmark {

// Reads an integer from the start of `text` the way the C library's "%i"
// conversion does: optional white space, optional sign, then hexadecimal
// after "0x" or "0X", octal after a leading "0", decimal otherwise, stopping
// at the first character that does not fit. Returns nothing when no digit
// was read. A number beyond the 32-bit range saturates to INT32_MIN or
// INT32_MAX, as strtol followed by a clamp would give.
std::optional<int32_t> ReadScanfInteger(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_XML_SCANF_INTEGER_H_
