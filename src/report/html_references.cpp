#include "report/html_references.h"

#include <optional>

#include "common/ascii.h"
#include "common/html_tags.h"
#include "render/text_references.h"

namespace pellmark {

std::vector<HtmlReference> HtmlReferences(std::string_view html) {
  std::vector<HtmlReference> references;
  for (std::optional<HtmlTag> tag = NextHtmlTag(html, 0); tag;
       tag = NextHtmlTag(html, tag->close + 1)) {
    const bool image = EqualsIgnoringAsciiCase(tag->name, "img");
    for (const HtmlAttribute& attribute : tag->attributes) {
      const bool source = image && EqualsIgnoringAsciiCase(attribute.name, "src");
      if (!source && !EqualsIgnoringAsciiCase(attribute.name, "href")) continue;
      references.push_back(
          {DecodeTextReferences(attribute.value, TextUse::Markup, true), source});
    }
  }
  return references;
}

bool IsLocalAddress(std::string_view address) {
  if (address.empty() || address[0] == '#' || address.starts_with("//")) return false;
  // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
  if (!IsAsciiLetter(address[0])) return true;
  for (char c : address.substr(1)) {
    if (c == ':') return false;
    if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.')) return true;
  }
  return true;
}

}  // namespace pellmark
