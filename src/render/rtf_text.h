#ifndef PELLMARK_RENDER_RTF_TEXT_H_
#define PELLMARK_RENDER_RTF_TEXT_H_

#include <string>
#include <string_view>

namespace pellmark {

// The HTML that shows an RTF text: its characters in order with paragraph
// and line breaks, tabs, and bold, italic and underlined runs. Font, colour
// and style tables, pictures, objects and every "{\*...}" destination are
// left out. \'hh characters are read in Windows-1252, \uN as Unicode (its
// \ucN fallback characters skipped). The result is ASCII: "<", ">", "&"
// and '"' are escaped and every other character above U+007F is written as
// "&#N;", so it reads the same in a page of any charset. A text that does
// not start with "{\rtf" is shown as plain text.
std::string RtfToHtml(std::string_view rtf);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_RTF_TEXT_H_
