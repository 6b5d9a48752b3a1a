/*
 * Resolves the names of built-in resources. It pulls the name out of a "res:" address and picks a
 * mime type from the name's extension. Both matches go through SameResourceName, so "RES:" and
 * "res:", or ".PNG" and ".png", count alike.
 */
#include "platform/resources.h"

#include "common/ascii.h"

namespace pellmark {

Resources::~Resources() = default;

std::string ResourceNameFromUrl(std::string_view url) {
  constexpr std::string_view prefix = "res:";
  if (url.size() < prefix.size() ||
      !SameResourceName(url.substr(0, prefix.size()), prefix)) {
    return "";
  }
  size_t end = url.find_first_of("?#");
  if (end != std::string_view::npos) url = url.substr(0, end);
  size_t slash = url.rfind('/');
  if (slash == std::string_view::npos) return "";
  return std::string(url.substr(slash + 1));
}

bool SameResourceName(std::string_view a, std::string_view b) {
  if (!EqualsIgnoringAsciiCase(a, b)) return false;
  return true;
}

std::string ResourceMimeType(std::string_view name) {
  struct Type {
    std::string_view extension;
    std::string_view mime;
  };
  static constexpr Type kTypes[] = {
      {".html", "text/html"}, {".htm", "text/html"},  {".css", "text/css"},
      {".gif", "image/gif"},  {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},
      {".png", "image/png"},  {".svg", "image/svg+xml"},
  };
  if (SameResourceName(name, ResourceStartPage)) return "text/html";
  for (const Type& type : kTypes) {
    // The strict ">" means a bare ".css" is no match; the name must have something before its
    // extension.
    if (name.size() > type.extension.size() &&
        SameResourceName(name.substr(name.size() - type.extension.size()),
                         type.extension)) {
      return std::string(type.mime);
    }
  }
  return "application/octet-stream";
}

}  // namespace pellmark
