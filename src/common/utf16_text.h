#ifndef PELLMARK_COMMON_UTF16_TEXT_H_
#define PELLMARK_COMMON_UTF16_TEXT_H_

#include <string>

namespace pellmark {

// When `text` begins with a UTF-16 byte-order mark (FF FE little-endian,
// FE FF big-endian; not the UTF-32 mark FF FE 00 00), replaces it by the
// same text in UTF-8 without the mark and returns true; otherwise leaves it
// alone and returns false. A surrogate without its partner becomes U+FFFD;
// a last odd byte is dropped.
bool ConvertMarkedUtf16(std::string* text);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_UTF16_TEXT_H_
