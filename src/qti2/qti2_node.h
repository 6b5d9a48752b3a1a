#ifndef PELLMARK_QTI2_QTI2_NODE_H_
#define PELLMARK_QTI2_QTI2_NODE_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark::qti2 {

// One element of an item's declarations or processing rules, copied out of
// the flat XmlDocument into a small tree so that the evaluators can walk it
// recursively. Names are in the 2.x spelling whichever version the file
// uses (see qti2_names.h), attribute values and text have their character
// references decoded. Comments and processing instructions are dropped.
struct Node {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // the element's own text runs, joined
  std::vector<Node> children;

  // The value of attribute `name` (2.x spelling), or "".
  const std::string& Attribute(std::string_view attributeName) const;
  bool HasAttribute(std::string_view attributeName) const;
  // The first child named `childName`, or null.
  const Node* Child(std::string_view childName) const;
};

// Elements nested deeper than this below the copied one are left out, so a
// hostile file cannot drive the recursive evaluators past the stack.
inline constexpr int kMaxNodeDepth = 64;

// Copies element `index` of `document` and everything inside it. An index
// that is not an element gives a node with an empty name.
Node CopyNode(const XmlDocument& document, int index);

// Parses `xml` and copies its root element (the first one).
Node ParseNode(std::string_view xml);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_NODE_H_
