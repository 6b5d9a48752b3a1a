#include "render/html_pictures.h"

#include <optional>

#include "common/ascii.h"
#include "common/html_tags.h"
#include "common/white_space.h"

namespace pellmark {

namespace {

bool IsRelativeAddress(std::string_view address) {
  if (address.empty() || address[0] == '/' || address[0] == '#') return false;
  if (!IsAsciiLetter(address[0])) return true;
  for (char c : address) {
    if (c == ':') return false;
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return true;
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

}  // namespace

std::string PointPicturesAt(std::string_view html, std::string_view baseLocation) {
  if (baseLocation.empty()) return std::string(html);
  const std::string quotedBase = QuotedBase(baseLocation);
  const std::string unquotedBase = UnquotedBase(baseLocation);
  std::string out;
  out.reserve(html.size());
  size_t copied = 0;
  for (std::optional<HtmlTag> tag = NextHtmlTag(html, 0); tag;
       tag = NextHtmlTag(html, tag->close + 1)) {
    if (!EqualsIgnoringAsciiCase(tag->name, "img") && !EqualsIgnoringAsciiCase(tag->name, "iframe"))
      continue;
    const HtmlAttribute* source = tag->Find("src");
    if (source == nullptr || !IsRelativeAddress(source->value)) continue;
    out.append(html.substr(copied, source->valueAt - copied));
    out += source->quoted ? quotedBase : unquotedBase;
    copied = source->valueAt;
  }
  out.append(html.substr(copied));
  return out;
}

}  // namespace pellmark
