#include "package/resource_kind.h"

#include <string>

namespace pellmark {

namespace {

// Each entry, the last one included, is followed by one blank, so a key
// made of "." + extension + " " occurs only where it equals a whole entry.
constexpr std::string_view kHtmlExtensions = ".htm .html .HTM .php ";
constexpr std::string_view kImageExtensions = ".jpg .jpeg .gif .png .bmp ";

bool IsImsXmlType(std::string_view type) {
  return type.starts_with("ims") && type.find("_xmlv") != std::string_view::npos;
}

}  // namespace

NodeKind ResourceKindOfType(std::string_view type) {
  if (IsImsXmlType(type)) {
    if (type.starts_with("imsqti")) return KindQti;
    if (type.starts_with("imsacc")) return KindAccessibility;
    if (type.starts_with("imsld_")) return KindLearningDesign;
    return KindImsXml;
  }
  if (type == "webcontent") return KindWebContent;
  if (type == "imsldcontent") return KindLearningDesign;
  return KindOtherResource;
}

NodeKind FileKindOfHref(std::string_view href) {
  size_t dot = href.rfind('.');
  if (dot == std::string_view::npos) return KindOtherFile;
  std::string key(href.substr(dot));
  key += ' ';
  if (kHtmlExtensions.find(key) != std::string_view::npos) return KindHtmlFile;
  if (kImageExtensions.find(key) != std::string_view::npos) return KindImageFile;
  return KindOtherFile;
}

}  // namespace pellmark
