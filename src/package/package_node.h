#ifndef PELLMARK_PACKAGE_PACKAGE_NODE_H_
#define PELLMARK_PACKAGE_PACKAGE_NODE_H_

#include "package/node_kind.h"

namespace pellmark {

// Base of every object of the manifest model. The model's objects are value
// types: they are held by value in vectors and copied whole.
class PackageNode {
 public:
  PackageNode() = default;
  PackageNode(const PackageNode&) = default;
  PackageNode& operator=(const PackageNode&) = default;
  PackageNode(PackageNode&&) = default;
  PackageNode& operator=(PackageNode&&) = default;
  virtual ~PackageNode();

  virtual NodeKind Kind() const;
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_PACKAGE_NODE_H_
