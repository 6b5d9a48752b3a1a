#include "package/package_resource.h"

#include "package/resource_kind.h"
#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

bool PackageResource::Read(const XmlDocument& doc, int index) {
  identifier.clear();
  href.clear();
  metadata.clear();
  files.clear();
  dependencies.clear();
  href = doc.Attribute(index, "href");
  identifier = doc.Attribute(index, "identifier");
  type = doc.Attribute(index, "type");
  title = DecodeTextReferences(doc.Attribute(index, "title"), TextUse::Markup, true);
  Classify();

  for (int c = doc.FindChild(index, ""); c != -1; c = doc.FindSibling(c, "")) {
    std::string name = doc.ElementName(c);
    if (name == "file") {
      PackageFile file;
      int meta = doc.FindChild(c, "metadata");
      if (meta != -1) file.metadata = doc.ElementXml(meta);
      file.href = doc.Attribute(c, "href");
      files.push_back(std::move(file));
    } else if (name == "dependency") {
      dependencies.push_back(doc.Attribute(c, "identifierref"));
    } else if (name == "metadata") {
      metadata = doc.ElementXml(c);
    } else {
      return false;
    }
  }
  RepairLocalPath();
  return true;
}

// Some authoring tools recorded a QTI item's entry point as an absolute
// Windows path; the package's own copy is then the first file.
void PackageResource::RepairLocalPath() {
  if (type != "xml" || !href.starts_with("C:\\")) return;
  href = files.empty() ? std::string() : files.front().href;
  type = "imsqti_xmlv1p2";
  Classify();
}

void PackageResource::Classify() { kind = ResourceKindOfType(type); }

const std::string& PackageResource::Label() const {
  return title.empty() ? identifier : title;
}

std::string PackageResource::Href() const {
  if (!href.empty()) return href;
  return files.empty() ? std::string() : files.front().href;
}

std::string PackageResource::FileHref(int i) const {
  if (i < 0 || i >= FileCount()) return "";
  return files[static_cast<size_t>(i)].href;
}

std::string PackageResource::FileMetadata(int i) const {
  if (i < 0 || i >= FileCount()) return "";
  return files[static_cast<size_t>(i)].metadata;
}

NodeKind PackageResource::FileKind(int i) const {
  return FileKindOfHref(FileHref(i));
}

std::string PackageResource::Dependency(int i) const {
  if (i < 0 || i >= DependencyCount()) return "";
  return dependencies[static_cast<size_t>(i)];
}

NodeKind PackageResource::DependencyKind(int) const { return KindDependency; }

bool PackageResource::operator==(const PackageResource& other) const {
  return identifier == other.identifier && href == other.href &&
         type == other.type && title == other.title && kind == other.kind &&
         metadata == other.metadata && files == other.files &&
         dependencies == other.dependencies;
}

}  // namespace pellmark
