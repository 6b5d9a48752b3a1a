#ifndef PELLMARK_RENDER_TEXT_REFERENCES_H_
#define PELLMARK_RENDER_TEXT_REFERENCES_H_

#include <string>
#include <string_view>

namespace pellmark {

// What the page does with a text once its references are decoded.
enum class TextUse {
  Markup,  // the text is HTML: decoded characters go in as they are
  Plain,   // the text is shown as written: markup characters are escaped
};

// The text of an XML text block as the page shows it. The five predefined
// entities (&lt; &gt; &amp; &quot; &apos;) and character references (&#N;
// and &#xH;) are decoded once; a reference that is unknown (&nbsp;),
// malformed, &#0;, a surrogate or above U+10FFFF stays as written. With
// TextUse::Plain every "&", "<", ">", '"' and "'" of the result is then
// escaped as EscapeHtml escapes it.
//
// A decoded character above U+007F is written in UTF-8 when `utf8Page`,
// otherwise as the HTML reference "&#N;" (never escaped again), which a page
// served in any charset shows as the same character. Bytes that are not
// part of a reference pass through unchanged.
std::string DecodeTextReferences(std::string_view text, TextUse use,
                                 bool utf8Page);

// Whether a page served in `charset` holds UTF-8 bytes ("UTF-8" or "UTF8",
// in any letter case).
bool IsUtf8Charset(std::string_view charset);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_TEXT_REFERENCES_H_
