#ifndef PELLMARK_PACKAGE_PACKAGE_FILE_H_
#define PELLMARK_PACKAGE_PACKAGE_FILE_H_

#include <string>

#include "package/package_node.h"

namespace pellmark {

// One `file` element of a resource. Its kind is not its own: the resource
// answers it (PackageResource::FileKind) from the href's extension.
class PackageFile : public PackageNode {
 public:
  std::string href;
  std::string metadata;  // raw XML of the `metadata` child, or ""

  bool operator==(const PackageFile& other) const {
    return href == other.href && metadata == other.metadata;
  }
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_PACKAGE_FILE_H_
