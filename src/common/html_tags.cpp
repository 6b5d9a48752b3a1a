#include "common/html_tags.h"

#include "common/ascii.h"
#include "common/white_space.h"

namespace pellmark {

namespace {

size_t TagEnd(std::string_view html, size_t open) {
  char quote = 0;
  char lastSign = 0;
  for (size_t at = open + 1; at < html.size(); ++at) {
    const char c = html[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if ((c == '"' || c == '\'') && lastSign == '=') {
      quote = c;
    } else if (c == '>') {
      return at;
    }
    if (!IsHtmlSpace(c)) lastSign = c;
  }
  return std::string_view::npos;
}

// The attributes of the tag text from `at` to `end` (after the tag name,
// before ">"), offsets into `html`.
std::vector<HtmlAttribute> Attributes(std::string_view html, size_t at, size_t end) {
  std::vector<HtmlAttribute> attributes;
  while (at < end) {
    while (at < end && (IsHtmlSpace(html[at]) || html[at] == '/')) ++at;
    const size_t nameStart = at;
    while (at < end && !IsHtmlSpace(html[at]) && html[at] != '=' && html[at] != '/') ++at;
    HtmlAttribute attribute;
    attribute.name = html.substr(nameStart, at - nameStart);
    while (at < end && IsHtmlSpace(html[at])) ++at;
    if (at >= end || html[at] != '=') {
      if (attribute.name.empty()) ++at;  // a stray quote, say
      continue;
    }
    ++at;
    while (at < end && IsHtmlSpace(html[at])) ++at;
    if (at < end && (html[at] == '"' || html[at] == '\'')) {
      const size_t close = html.substr(0, end).find(html[at], at + 1);
      const size_t valueEnd = close == std::string_view::npos ? end : close;
      attribute.quoted = true;
      attribute.valueAt = at + 1;
      attribute.value = html.substr(at + 1, valueEnd - at - 1);
      at = valueEnd + 1;
    } else {
      attribute.valueAt = at;
      while (at < end && !IsHtmlSpace(html[at])) ++at;
      attribute.value = html.substr(attribute.valueAt, at - attribute.valueAt);
    }
    attributes.push_back(attribute);
  }
  return attributes;
}

}  // namespace

const HtmlAttribute* HtmlTag::Find(std::string_view wanted) const {
  for (const HtmlAttribute& attribute : attributes)
    if (EqualsIgnoringAsciiCase(attribute.name, wanted)) return &attribute;
  return nullptr;
}

std::optional<HtmlTag> NextHtmlTag(std::string_view html, size_t from) {
  HtmlTag tag;
  tag.open = html.find('<', from);
  if (tag.open == std::string_view::npos) return std::nullopt;
  tag.close = TagEnd(html, tag.open);
  if (tag.close == std::string_view::npos) return std::nullopt;
  size_t nameEnd = tag.open + 1;
  while (nameEnd < tag.close && !IsHtmlSpace(html[nameEnd]) &&
         (html[nameEnd] != '/' || nameEnd == tag.open + 1))
    ++nameEnd;
  tag.name = html.substr(tag.open + 1, nameEnd - tag.open - 1);
  tag.attributes = Attributes(html, nameEnd, tag.close);
  return tag;
}

}  // namespace pellmark
