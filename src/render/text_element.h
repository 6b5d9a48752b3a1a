#ifndef PELLMARK_RENDER_TEXT_ELEMENT_H_
#define PELLMARK_RENDER_TEXT_ELEMENT_H_

#include <string>

#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

// The text of the element at block `element` as a page shows it: the text
// block right after its start tag with its references decoded
// (DecodeTextReferences), or a marked section taken literally; escaped for
// TextUse::Plain. "" for an element without text.
std::string ShownElementText(const XmlDocument& doc, int element, TextUse use,
                             bool utf8Page);

// Whether the element holds HTML text: a mat_formattedtext, or any element
// whose texttype is exactly "text/html".
bool HoldsHtmlText(const XmlDocument& doc, int element);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_TEXT_ELEMENT_H_
