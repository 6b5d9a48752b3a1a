#ifndef PELLMARK_COMMON_UTF8_APPEND_H_
#define PELLMARK_COMMON_UTF8_APPEND_H_

#include <cstdint>
#include <string>

namespace pellmark {

// Appends the UTF-8 bytes of `codePoint` to `out`. The caller passes a
// Unicode scalar value (at most U+10FFFF, no surrogate).
void AppendUtf8(uint32_t codePoint, std::string& out);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_UTF8_APPEND_H_
