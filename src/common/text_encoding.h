#ifndef PELLMARK_COMMON_TEXT_ENCODING_H_
#define PELLMARK_COMMON_TEXT_ENCODING_H_

#include <string>
#include <string_view>

namespace pellmark {

// The character encoding that an XML text says it is written in: a byte
// order mark decides first ("UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE",
// "UTF-32BE"); otherwise the encoding pseudo-attribute of an XML declaration
// at the start of the text (leading white space allowed), returned as
// written; "UTF-8" when there is neither, or when the declared name is not
// a well-formed encoding name (letters, then letters, digits, ".", "_" or
// "-", at most 40 characters).
std::string DeclaredXmlEncoding(std::string_view text);

// The charset to serve a page in when the page is built by joining ASCII
// markup with pieces of `text`: the text's declared encoding, unless that
// encoding cannot hold ASCII bytes as they are (UTF-16, UTF-32, UCS-2,
// UCS-4 and EBCDIC), in which case the page is UTF-8.
std::string PageCharsetForText(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_TEXT_ENCODING_H_
