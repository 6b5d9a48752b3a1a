#include "package/content_package.h"

#include <unordered_map>

#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// Maps every identifierref below `item` to the first non-empty title of an
// item that names it, in document order.
void CollectItemTitles(const PackageItem& item,
                       std::unordered_map<std::string, std::string>* titles) {
  for (const PackageItem& child : item.children) {
    if (!child.identifierref.empty() && !child.title.empty())
      titles->emplace(child.identifierref, child.title);
    // The model holds items to PackageItem::kMaxDepth only.
    CollectItemTitles(child, titles);
  }
}

}  // namespace

bool ContentPackage::Read(const std::string& text, Host& host,
                          std::span<const PackageRule* const> rules) {
  organizations.clear();
  resources.clear();
  gap = ManifestGap::None;

  XmlDocument doc(&host);
  doc.Parse(text);
  int manifest = doc.FindNext("manifest", -1);
  identifier = doc.Attribute(manifest, "identifier");
  int meta = doc.FindChild(manifest, "metadata");
  metadata = meta == -1 ? std::string() : doc.ElementXml(meta);

  int orgs = doc.FindChild(manifest, "organizations");
  int res = -1;
  if (orgs == -1) {
    res = manifest == -1 ? -1 : doc.FindChild(manifest, "resources");
    if (res == -1) {
      host.ShowMessage(kOrganizationsMissing, MessageButtons::Ok);
      return false;
    }
    gap = ManifestGap::Organizations;
  } else {
    for (int o = doc.FindChild(orgs, "organization"); o != -1;
         o = doc.FindSibling(o, "organization")) {
      organizations.emplace_back();
      organizations.back().Read(doc, o);
    }
    // Whatever element follows organizations is taken as the resources.
    res = doc.FindSibling(orgs, "");
    if (res == -1) {
      host.ShowMessage(kResourcesMissing, MessageButtons::Ok);
      return false;
    }
  }
  for (int r = doc.FindChild(res, "resource"); r != -1;
       r = doc.FindSibling(r, "resource")) {
    resources.emplace_back();
    resources.back().Read(doc, r);
    for (const PackageRule* rule : rules) rule->ReadResource(doc, r, &resources.back());
  }
  TitleResourcesByItems();
  return true;
}

void ContentPackage::TitleResourcesByItems() {
  std::unordered_map<std::string, std::string> titles;
  for (const PackageItem& organization : organizations)
    CollectItemTitles(organization, &titles);
  if (titles.empty()) return;
  for (PackageResource& resource : resources) {
    if (!resource.title.empty()) continue;
    auto found = titles.find(resource.identifier);
    if (found != titles.end())
      resource.title = DecodeTextReferences(found->second, TextUse::Markup, true);
  }
}

const PackageItem* ContentPackage::OrganizationAt(int i) const {
  if (i < 0 || i >= OrganizationCount()) return nullptr;
  return &organizations[static_cast<size_t>(i)];
}

const PackageResource* ContentPackage::ResourceAt(int i) const {
  if (i < 0 || i >= ResourceCount()) return nullptr;
  return &resources[static_cast<size_t>(i)];
}

const PackageResource* ContentPackage::FindResource(
    std::string_view wanted) const {
  for (const PackageResource& r : resources)
    if (r.identifier == wanted) return &r;
  return nullptr;
}

bool ContentPackage::operator==(const ContentPackage& other) const {
  return identifier == other.identifier && metadata == other.metadata &&
         organizations == other.organizations && resources == other.resources &&
         gap == other.gap;
}

}  // namespace pellmark
