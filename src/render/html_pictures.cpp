#include "render/html_pictures.h"

#include "common/white_space.h"

namespace pellmark {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

bool IsRelativeAddress(std::string_view address) {
  if (address.empty() || address[0] == '/' || address[0] == '#') return false;
  if (!IsLetter(address[0])) return true;
  for (char c : address) {
    if (c == ':') return false;
    if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return true;
  }
  return true;
}

std::string QuotedBase(std::string_view base) {
  std::string out;
  for (char c : base) {
    if (c == '\'') {
      out += "&#039;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

// An unquoted value ends at white space or ">", so a folder name holding
// them would end the src early and write the rest as attributes; escaped
// as in a URL, the address stays the same.
std::string UnquotedBase(std::string_view base) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : QuotedBase(base)) {
    if (IsHtmlSpace(c) || c == '>') {
      out += '%';
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// Where the value of the src attribute of the tag starting at `tag` begins
// and ends; false when the tag has none. `tagEnd` is the tag's closing ">".
bool FindSource(std::string_view html, size_t tag, size_t tagEnd, size_t* begin, size_t* end) {
  for (size_t at = tag; at + 3 < tagEnd; ++at) {
    if (!IsHtmlSpace(html[at]) || !StartsWithNoCase(html, at + 1, "src")) continue;
    size_t next = at + 4;
    while (next < tagEnd && IsHtmlSpace(html[next])) ++next;
    if (next >= tagEnd || html[next] != '=') continue;
    ++next;
    while (next < tagEnd && IsHtmlSpace(html[next])) ++next;
    if (next >= tagEnd) return false;
    if (html[next] == '"' || html[next] == '\'') {
      const size_t close = html.find(html[next], next + 1);
      if (close == std::string_view::npos) return false;
      *begin = next + 1;
      *end = close;
    } else {
      *begin = next;
      *end = next;
      while (*end < tagEnd && !IsHtmlSpace(html[*end])) ++*end;
    }
    return true;
  }
  return false;
}

// The length of the name of a tag whose src PointPicturesAt follows (img,
// iframe) starting at `at` + 1, or 0.
size_t SourceTagName(std::string_view html, size_t at) {
  for (std::string_view name : {std::string_view("img"), std::string_view("iframe")}) {
    const size_t after = at + 1 + name.size();
    if (StartsWithNoCase(html, at + 1, name) && after < html.size() &&
        (IsHtmlSpace(html[after]) || html[after] == '/')) {
      return name.size();
    }
  }
  return 0;
}

}  // namespace

std::string PointPicturesAt(std::string_view html, std::string_view baseLocation) {
  if (baseLocation.empty()) return std::string(html);
  const std::string quotedBase = QuotedBase(baseLocation);
  const std::string unquotedBase = UnquotedBase(baseLocation);
  std::string out;
  out.reserve(html.size());
  size_t copied = 0;
  for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (SourceTagName(html, at) == 0) continue;
    const size_t tagEnd = html.find('>', at);
    if (tagEnd == std::string_view::npos) break;
    size_t begin = 0, end = 0;
    if (FindSource(html, at, tagEnd, &begin, &end) &&
        IsRelativeAddress(html.substr(begin, end - begin))) {
      out.append(html.substr(copied, begin - copied));
      const bool quoted = html[begin - 1] == '"' || html[begin - 1] == '\'';
      out += quoted ? quotedBase : unquotedBase;
      copied = begin;
    }
    at = tagEnd;
  }
  out.append(html.substr(copied));
  return out;
}

}  // namespace pellmark
