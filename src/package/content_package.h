#ifndef PELLMARK_PACKAGE_CONTENT_PACKAGE_H_
#define PELLMARK_PACKAGE_CONTENT_PACKAGE_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "package/package_item.h"
#include "package/package_node.h"
#include "package/package_resource.h"

namespace pellmark {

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
  // telling `host` (OK box) that the organizations or resources element is
  // missing; the model then keeps what was read before the gap.
  bool Read(const std::string& text, Host& host = DefaultHost());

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
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_CONTENT_PACKAGE_H_
