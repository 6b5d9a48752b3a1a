#ifndef PELLMARK_UI_TREE_NODE_DATA_H_
#define PELLMARK_UI_TREE_NODE_DATA_H_

#include <cstdint>

namespace pellmark {

// What a node of the package tree stands for. The codes live in the low 12
// bits of the node's data word; the numbers between them are the picture
// numbers of model kinds (Kind* in package/node_kind.h) and are never node
// types of their own.
enum TreeNodeType : uint32_t {
  NodePackage = 1,        // the root
  NodeOrganizations = 2,  // the "organizations" folder
  NodeOrganization = 3,
  NodeItem = 4,        // an item without identifierref
  NodeLinkedItem = 5,  // an item that names a resource
  NodeResources = 6,   // the "resources" folder
  NodeDependency = 7,
  NodeMetadata = 8,
  NodeResource = 10,
  NodeFile = 16,
  // Past the model's picture numbers: the question banks that an LMS
  // keeps beside the manifest (Canvas), which the manifest does not list.
  NodeQuestionBanks = 23,  // the "question banks" folder
  NodeQuestionBank = 24,   // index: in CPellmarkDoc::GetQuestionBanks
  // The folders and questions of a question bank resource (D2L's library),
  // below its resource; index: in the bank's outline (QtiBankOutline).
  NodeBankSection = 25,
  NodeBankQuestion = 26,
  // A part, section or item of a QTI 2.x or 3.0 test resource; index: the
  // test's resource.
  NodeTestEntry = 27,
};

// Pictures of the nodes that are no model object; the others show the
// picture numbered by their model kind.
enum TreePicture : int {
  PicturePackage = 1,
  PictureOrganizations = 2,
  PictureResources = 6,
  PictureDependency = 7,
  PictureMetadata = 8,
};

// A node's data word: (index << 12) + type, the index being the node's
// position in its parent list of the model.
inline constexpr int NodeIndexShift = 12;
inline constexpr uint32_t NodeTypeMask = 0xFFF;
// The largest index the upper 20 bits hold. Nodes past it are left out of
// the tree: a wrapped index would point at another object of the model.
inline constexpr uint32_t MaxNodeIndex = 0xFFFFF;

constexpr uint32_t MakeNodeData(uint32_t index, uint32_t type) {
  return (index << NodeIndexShift) + type;
}
constexpr uint32_t NodeTypeOf(uint32_t data) { return data & NodeTypeMask; }
constexpr uint32_t NodeIndexOf(uint32_t data) { return data >> NodeIndexShift; }

// How many entries of a model list of `count` get a node.
constexpr uint32_t ShownNodeCount(int count) {
  if (count <= 0) return 0;
  return static_cast<uint32_t>(count) > MaxNodeIndex
             ? MaxNodeIndex + 1
             : static_cast<uint32_t>(count);
}

}  // namespace pellmark

#endif  // PELLMARK_UI_TREE_NODE_DATA_H_
