#ifndef PELLMARK_REPORT_JSON_STRING_H_
#define PELLMARK_REPORT_JSON_STRING_H_

#include <string>
#include <string_view>

namespace pellmark {

// `bytes` as a quoted JSON string. Well-formed UTF-8 passes through;
// quotes, backslashes and control characters are escaped; every byte that
// is not part of a well-formed UTF-8 sequence (stray continuation bytes,
// overlong forms, surrogates, code points above U+10FFFF, cut-off
// sequences) becomes \u00XX, the Latin-1 character of that byte, so the
// result is always valid JSON and no byte is lost from sight.
std::string JsonString(std::string_view bytes);

}  // namespace pellmark

#endif  // PELLMARK_REPORT_JSON_STRING_H_
