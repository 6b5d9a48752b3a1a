#include "package/package_node.h"

namespace pellmark {

PackageNode::~PackageNode() = default;

NodeKind PackageNode::Kind() const { return KindNone; }

}  // namespace pellmark
