#ifndef PELLMARK_PLATFORM_RESOURCES_H_
#define PELLMARK_PLATFORM_RESOURCES_H_

#include <optional>
#include <string>
#include <string_view>

#include "common/resource_names.h"

namespace pellmark {

// The files compiled into the executable (start page, style sheet,
// pictures), named in common/resource_names.h. Names compare without regard
// to letter case, since pages ask for "callanish.jpg" while the resource is
// CALLANISH.JPG.

struct Resource {
  std::string name;      // as stored
  std::string bytes;
  std::string mimeType;  // e.g. "text/css"
};

class Resources {
 public:
  virtual ~Resources();
  // The resource called `name` in any letter case, or nothing.
  virtual std::optional<Resource> Find(std::string_view name) const = 0;
};

// The resource name a "res:" address asks for: the text after its last "/",
// without any "?" or "#" part. "" for other schemes.
std::string ResourceNameFromUrl(std::string_view url);

// Letter case ignored, ASCII only (resource names are ASCII).
bool SameResourceName(std::string_view a, std::string_view b);

// A mime type from the name's extension; "application/octet-stream" when
// unknown. The start page has no extension and is HTML.
std::string ResourceMimeType(std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_RESOURCES_H_
