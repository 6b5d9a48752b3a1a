#include <algorithm>

#include "common/scan_integer.h"
#include "common/white_space.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr size_t npos = std::string_view::npos;

// The attribute scanner works on the tag without its "<" and ">". It is
// deliberately forgiving and quirky: a word without "=" before an attribute
// becomes that attribute's name, and an unquoted value ends the scan.
std::string_view FindAttributeValue(std::string_view inner,
                                    std::string_view name) {
  const size_t nameStart = SkipWhiteSpace(inner, 0);
  if (nameStart == inner.size()) return {};
  const size_t afterName = FindWhiteSpace(inner, nameStart);
  if (afterName == inner.size()) return {};
  const std::string_view rest = inner.substr(afterName);

  size_t p = 0;
  for (;;) {
    const size_t equals = rest.find('=', p);
    if (equals == npos) return {};
    // "=" is not white space, so the name starts at or before it.
    const size_t attributeStart = SkipWhiteSpace(rest, p);
    const size_t attributeEnd = std::min(FindWhiteSpace(rest, attributeStart), equals);
    const std::string_view attr = rest.substr(attributeStart, attributeEnd - attributeStart);

    const size_t open = SkipWhiteSpace(rest, equals + 1);
    if (open == rest.size() || (rest[open] != '"' && rest[open] != '\''))
      return {};
    const size_t close = rest.find(rest[open], open + 1);
    if (close == npos) return {};
    if (attr == name) return rest.substr(open + 1, close - open - 1);
    p = close + 1;
  }
}

}  // namespace

std::string XmlDocument::Attribute(int index, std::string_view name) const {
  if (!InRange(index)) return "";
  const XmlBlock& block = blocks_[static_cast<size_t>(index)];
  if (block.kind != StartTag && block.kind != EmptyTag) return "";
  // An element's block always runs from "<" to ">", so it has both to cut.
  const std::string_view inner =
      std::string_view(text_).substr(block.start + size_t{1}, block.length - 2);
  return std::string(FindAttributeValue(inner, name));
}

int32_t XmlDocument::AttributeInt(int index, std::string_view name,
                                  int32_t fallback) const {
  const std::string value = Attribute(index, name);
  if (value.empty()) return fallback;
  return ScanInteger(value).value_or(fallback);
}

}  // namespace pellmark
