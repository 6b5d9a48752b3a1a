#include "package/package_item.h"

#include "xml/xml_document.h"

namespace pellmark {

void PackageItem::Read(const XmlDocument& doc, int index) {
  ReadAtDepth(doc, index, 0);
}

void PackageItem::ReadAtDepth(const XmlDocument& doc, int index, int depth) {
  children.clear();
  title.clear();
  metadata.clear();
  identifier = doc.Attribute(index, "identifier");
  identifierref = doc.Attribute(index, "identifierref");
  isOrganization = doc.ElementName(index) == "organization";

  for (int c = doc.FindChild(index, ""); c != -1; c = doc.FindSibling(c, "")) {
    std::string name = doc.ElementName(c);
    if (name == "title") {
      title = doc.ElementText(c);
    } else if (name == "item") {
      if (depth >= kMaxDepth) continue;
      children.emplace_back();
      children.back().ReadAtDepth(doc, c, depth + 1);
    } else if (name == "metadata") {
      metadata = doc.ElementXml(c);
    }
  }
}

const std::string& PackageItem::Label() const {
  return title.empty() ? identifier : title;
}

const PackageItem* PackageItem::ChildAt(int i) const {
  if (i < 0 || i >= ChildCount()) return nullptr;
  return &children[static_cast<size_t>(i)];
}

NodeKind PackageItem::Kind() const {
  if (isOrganization) return KindOrganization;
  return identifierref.empty() ? KindItem : KindLinkedItem;
}

bool PackageItem::operator==(const PackageItem& other) const {
  return title == other.title && identifier == other.identifier &&
         identifierref == other.identifierref && children == other.children &&
         metadata == other.metadata && isOrganization == other.isOrganization;
}

}  // namespace pellmark
