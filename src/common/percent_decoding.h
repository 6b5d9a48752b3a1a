#ifndef PELLMARK_COMMON_PERCENT_DECODING_H_
#define PELLMARK_COMMON_PERCENT_DECODING_H_

#include <string>
#include <string_view>

namespace pellmark {

// `text` (a relative address or a path part of one) with every "%" that
// two hexadecimal digits follow replaced by the byte they spell; any other
// "%" and every other byte, "+" included, stay as written. The result may
// hold a NUL byte: a caller handing it to the system checks for one.
std::string PercentDecoded(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_PERCENT_DECODING_H_
