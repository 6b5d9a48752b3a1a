#include "ui/package_title.h"

#include <string_view>

#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

std::string_view LocalName(std::string_view name) {
  const size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string MetadataTitle(const std::string& metadata) {
  if (metadata.empty()) return "";
  XmlDocument xml;
  xml.Parse(metadata);
  const auto startsElement = [&](int i) { return xml.blocks()[static_cast<size_t>(i)].kind == StartTag; };
  for (int i = 0; i < xml.BlockCount(); ++i) {
    if (!startsElement(i) || LocalName(xml.ElementName(i)) != "title") continue;
    const int32_t depth = xml.blocks()[static_cast<size_t>(i)].depth;
    for (int j = i + 1; j < xml.BlockCount() && xml.blocks()[static_cast<size_t>(j)].depth > depth; ++j) {
      if (!startsElement(j)) continue;
      const std::string name = xml.ElementName(j);
      const std::string_view local = LocalName(name);
      if (local != "string" && local != "langstring") continue;
      const std::string text = Trimmed(xml.ElementText(j));
      if (!text.empty()) return text;
    }
  }
  return "";
}

}  // namespace

std::string PackageTitle(const ContentPackage& package) {
  std::string title;
  if (const PackageItem* first = package.OrganizationAt(0)) title = Trimmed(first->title);
  if (title.empty()) title = MetadataTitle(package.Metadata());
  // A window title is plain text: the manifest's references are decoded.
  return DecodeTextReferences(title, TextUse::Markup, true);
}

}  // namespace pellmark
