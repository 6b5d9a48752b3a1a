#ifndef PELLMARK_PACKAGE_CONTENT_PACKAGE_H_
#define PELLMARK_PACKAGE_CONTENT_PACKAGE_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "package/package_item.h"
#include "package/package_node.h"
#include "package/package_resource.h"
#include "package/package_rule.h"

namespace pellmark {

// What a package lacks that the viewer made up for.
enum class ManifestGap {
  None,
  // The manifest has resources but no organizations element (LMSs export
  // question libraries and quizzes so): the resources are read all the
  // same.
  Organizations,
  // There is no manifest: the resources are the package's QTI files
  // (PackageOfQtiFiles).
  WholeManifest,
};

// What the viewer keeps of an IMS content-packaging manifest: its
// identifier and metadata, its organizations (item trees) and resources.
// Filled by Read and only read afterwards.
class ContentPackage : public PackageNode {
 public:
  // The two messages Read can show.
  static constexpr std::string_view kOrganizationsMissing =
      "Badly formed manifest - organizations is missing.";
  static constexpr std::string_view kResourcesMissing =
      "Badly formed manifest - resources is missing.";

  // Replaces the model with the manifest in `text`. Returns false after
  // telling `host` (OK box) that the resources element is missing, or that
  // the organizations are when the resources are missing too; the model
  // then keeps what was read before the gap. A manifest with resources but
  // without organizations reads without a message and records the gap.
  // Each of `rules` reads what its LMS writes into each resource element;
  // a resource left without a title takes that of the first item that
  // names it.
  bool Read(const std::string& text, Host& host = DefaultHost(),
            std::span<const PackageRule* const> rules = {});

  const std::string& Identifier() const { return identifier; }
  const std::string& Metadata() const { return metadata; }
  int OrganizationCount() const { return static_cast<int>(organizations.size()); }
  int ResourceCount() const { return static_cast<int>(resources.size()); }

  // The pointers below point into the model and stay valid until the next
  // Read, assignment or destruction. Null when nothing matches.
  const PackageItem* OrganizationAt(int i) const;
  const PackageResource* ResourceAt(int i) const;
  // The first resource whose identifier equals `identifier` exactly.
  const PackageResource* FindResource(std::string_view identifier) const;

  bool operator==(const ContentPackage& other) const;

  std::string identifier;
  std::string metadata;  // raw XML of the manifest's `metadata`, or ""
  std::vector<PackageItem> organizations;
  std::vector<PackageResource> resources;
  ManifestGap gap = ManifestGap::None;

 private:
  void TitleResourcesByItems();
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_CONTENT_PACKAGE_H_
