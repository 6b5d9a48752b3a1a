#include "package/content_package.h"

#include "xml/xml_document.h"

namespace pellmark {

bool ContentPackage::Read(const std::string& text, Host& host) {
  organizations.clear();
  resources.clear();

  XmlDocument doc(&host);
  doc.Parse(text);
  int manifest = doc.FindNext("manifest", -1);
  identifier = doc.Attribute(manifest, "identifier");
  int meta = doc.FindChild(manifest, "metadata");
  metadata = meta == -1 ? std::string() : doc.ElementXml(meta);

  int orgs = doc.FindChild(manifest, "organizations");
  if (orgs == -1) {
    host.ShowMessage(kOrganizationsMissing, MessageButtons::Ok);
    return false;
  }
  for (int o = doc.FindChild(orgs, "organization"); o != -1;
       o = doc.FindSibling(o, "organization")) {
    organizations.emplace_back();
    organizations.back().Read(doc, o);
  }

  // Whatever element follows organizations is taken as the resources.
  int res = doc.FindSibling(orgs, "");
  if (res == -1) {
    host.ShowMessage(kResourcesMissing, MessageButtons::Ok);
    return false;
  }
  for (int r = doc.FindChild(res, "resource"); r != -1;
       r = doc.FindSibling(r, "resource")) {
    resources.emplace_back();
    resources.back().Read(doc, r);
  }
  return true;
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
         organizations == other.organizations && resources == other.resources;
}

}  // namespace pellmark
