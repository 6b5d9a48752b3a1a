#ifndef PELLMARK_DOCUMENT_SOURCE_TEXT_H_
#define PELLMARK_DOCUMENT_SOURCE_TEXT_H_

#include <string>
#include <string_view>

namespace pellmark {

// `text` as a readable listing: every tag on a line of its own, "<" and
// ">" written as "&lt;" and "&gt;", all in one <pre> block. A "$$$" in
// `text` comes out as "&lt;"; no other character is escaped.
std::string SourceTextHtml(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_SOURCE_TEXT_H_
