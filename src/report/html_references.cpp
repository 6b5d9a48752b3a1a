#include "report/html_references.h"

#include "common/white_space.h"
#include "render/text_references.h"

namespace pellmark {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Calls visit(name, value) for each attribute of the tag text `tag` (after
// the tag name, without "<" and ">").
template <typename Visit>
void ForEachAttribute(std::string_view tag, Visit visit) {
  size_t at = 0;
  while (at < tag.size()) {
    while (at < tag.size() && (IsHtmlSpace(tag[at]) || tag[at] == '/')) ++at;
    const size_t nameStart = at;
    while (at < tag.size() && !IsHtmlSpace(tag[at]) && tag[at] != '=' && tag[at] != '/') ++at;
    const std::string_view name = tag.substr(nameStart, at - nameStart);
    while (at < tag.size() && IsHtmlSpace(tag[at])) ++at;
    if (at >= tag.size() || tag[at] != '=') {
      if (name.empty()) ++at;
      continue;
    }
    ++at;
    while (at < tag.size() && IsHtmlSpace(tag[at])) ++at;
    std::string_view value;
    if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
      const size_t close = tag.find(tag[at], at + 1);
      const size_t end = close == std::string_view::npos ? tag.size() : close;
      value = tag.substr(at + 1, end - at - 1);
      at = end + 1;
    } else {
      const size_t start = at;
      while (at < tag.size() && !IsHtmlSpace(tag[at])) ++at;
      value = tag.substr(start, at - start);
    }
    visit(name, value);
  }
}

// The ">" that ends the tag opened at `open`: one inside a quoted value,
// such as alt='a>b', does not count.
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

}  // namespace

std::vector<HtmlReference> HtmlReferences(std::string_view html) {
  std::vector<HtmlReference> references;
  for (size_t open = html.find('<'); open != std::string_view::npos;
       open = html.find('<', open + 1)) {
    const size_t close = TagEnd(html, open);
    if (close == std::string_view::npos) break;
    const std::string_view tag = html.substr(open + 1, close - open - 1);
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && !IsHtmlSpace(tag[nameEnd]) && tag[nameEnd] != '/') ++nameEnd;
    const bool image = SameName(tag.substr(0, nameEnd), "img");
    ForEachAttribute(tag.substr(nameEnd), [&](std::string_view name, std::string_view value) {
      const bool source = image && SameName(name, "src");
      if (!source && !SameName(name, "href")) return;
      references.push_back(
          {DecodeTextReferences(value, TextUse::Markup, true), source});
    });
    open = close;
  }
  return references;
}

bool IsLocalAddress(std::string_view address) {
  if (address.empty() || address[0] == '#' || address.starts_with("//")) return false;
  // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
  const char first = Lower(address[0]);
  if (first < 'a' || first > 'z') return true;
  for (char c : address.substr(1)) {
    if (c == ':') return false;
    const char l = Lower(c);
    if (!((l >= 'a' && l <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
          c == '-' || c == '.'))
      return true;
  }
  return true;
}

}  // namespace pellmark
