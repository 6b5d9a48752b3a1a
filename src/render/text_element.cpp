#include "render/text_element.h"

#include "common/ascii.h"
#include "form/form_text.h"

namespace pellmark {

std::string ShownElementText(const XmlDocument& doc, int element, TextUse use,
                             bool utf8Page) {
  const std::string text = doc.ElementText(element);
  const int block = element + 1;
  const bool marked = element >= 0 && block < doc.BlockCount() &&
                      doc.blocks()[static_cast<size_t>(block)].kind == CData;
  if (!marked) return DecodeTextReferences(text, use, utf8Page);
  return use == TextUse::Plain ? EscapeHtml(text) : text;
}

bool HoldsHtmlText(const XmlDocument& doc, int element) {
  return doc.ElementName(element) == "mat_formattedtext" ||
         EqualsIgnoringAsciiCase(doc.Attribute(element, "texttype"), "text/html");
}

}  // namespace pellmark
