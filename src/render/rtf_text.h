#ifndef PELLMARK_RENDER_RTF_TEXT_H_
#define PELLMARK_RENDER_RTF_TEXT_H_

#include <string>
#include <string_view>

namespace pellmark {

// The words of an RTF text as HTML, its formatting left out: control
// words and the groups that hold no text (font and colour tables, style
// sheets, document information, pictures, "\*" destinations) are dropped;
// \par and \line break the line ("<br>\n"), \tab is a tab; escaped braces
// and backslashes, \'hh bytes (read as Latin-1) and \uN characters (their
// fallback skipped) are kept. The text is escaped; characters above U+007F
// are written in UTF-8 when `utf8Page`, else as references. Unbalanced
// braces end nothing early; a text that is not RTF comes back as it is,
// less its backslash words.
std::string RtfAsHtml(std::string_view rtf, bool utf8Page);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_RTF_TEXT_H_
