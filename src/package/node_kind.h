#ifndef PELLMARK_PACKAGE_NODE_KIND_H_
#define PELLMARK_PACKAGE_NODE_KIND_H_

#include <cstdint>

namespace pellmark {

// The kind of a node of the manifest model. Each code is at the same time
// the node's picture number in the package tree's image strip, so the
// values are fixed and the gaps are pictures used for other nodes.
enum NodeKind : int16_t {
  KindNone = 0,
  KindOrganization = 3,
  KindItem = 4,
  KindLinkedItem = 5,
  KindDependency = 7,
  // Resources, by their type attribute.
  KindWebContent = 10,
  KindLearningDesign = 11,
  KindOtherResource = 12,
  KindImsXml = 13,
  KindAccessibility = 14,
  KindQti = 15,
  // Files of a resource, by the extension of their href.
  KindHtmlFile = 16,
  KindImageFile = 17,
  KindOtherFile = 22,
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_NODE_KIND_H_
