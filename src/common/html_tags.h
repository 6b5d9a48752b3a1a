#ifndef PELLMARK_COMMON_HTML_TAGS_H_
#define PELLMARK_COMMON_HTML_TAGS_H_

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace pellmark {

// The tags of an HTML text (an item's HTML material, a package's page), read
// as a browser reads start tags closely enough to find the addresses they
// hold. The views point into the text the tag was read from and go stale
// with it.

// One attribute of a tag, as written. Attributes without "=" and a value
// (<img ismap>) hold no address and are left out.
struct HtmlAttribute {
  std::string_view name;
  // Without its quotes, references not decoded.
  std::string_view value;
  // Where `value` begins in the text the tag was read from.
  size_t valueAt = 0;
  bool quoted = false;
};

struct HtmlTag {
  size_t open = 0;   // the "<"
  size_t close = 0;  // the ">" that ends the tag
  std::string_view name;  // as written: "img", "/a", "!--"
  std::vector<HtmlAttribute> attributes;

  // The first attribute called `name` (letter case aside), or null.
  const HtmlAttribute* Find(std::string_view name) const;
};

// The tag that the first "<" at or after `from` opens; nullopt when no "<"
// follows or the tag never ends. A ">" inside a quoted value
// (alt="a>b") does not end the tag; a quote opens a value only after "=".
std::optional<HtmlTag> NextHtmlTag(std::string_view html, size_t from);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_HTML_TAGS_H_
