#ifndef PELLMARK_PACKAGE_PACKAGE_RESOURCE_H_
#define PELLMARK_PACKAGE_PACKAGE_RESOURCE_H_

#include <string>
#include <vector>

#include "package/package_file.h"
#include "package/package_node.h"

namespace pellmark {

class XmlDocument;

// One `resource` of a manifest: its attributes, files and dependencies.
class PackageResource : public PackageNode {
 public:
  // Fills the resource from the element at block `index` of `doc`. Returns
  // false when a child element other than file, dependency or metadata
  // stopped the reading; the resource then keeps what came before it.
  bool Read(const XmlDocument& doc, int index);

  // Sets `kind` from `type`.
  virtual void Classify();
  NodeKind Kind() const override { return kind; }

  const std::string& Identifier() const { return identifier; }
  // `title` if it is not empty, otherwise `identifier`: the text the
  // package tree shows for the resource.
  const std::string& Label() const;
  const std::string& Metadata() const { return metadata; }
  // `href`, or the first file's href when `href` is empty ("" without files).
  std::string Href() const;
  int FileCount() const { return static_cast<int>(files.size()); }
  // The i-th file's href, metadata, kind; "" (KindOtherFile) out of range.
  std::string FileHref(int i) const;
  std::string FileMetadata(int i) const;
  NodeKind FileKind(int i) const;
  int DependencyCount() const { return static_cast<int>(dependencies.size()); }
  // The i-th dependency's identifierref; "" out of range.
  std::string Dependency(int i) const;
  NodeKind DependencyKind(int i) const;

  bool operator==(const PackageResource& other) const;

  std::string identifier;
  std::string href;
  std::string type;
  // The name the package gives the resource: its title attribute (D2L
  // writes one), else what an LMS rule, the organizations or its QTI text
  // say (ContentPackage and NameQtiResources fill it in); "" when none.
  std::string title;
  NodeKind kind = KindNone;
  std::string metadata;  // raw XML of the `metadata` child, or ""
  std::vector<PackageFile> files;
  std::vector<std::string> dependencies;

 private:
  void RepairLocalPath();
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_PACKAGE_RESOURCE_H_
