#ifndef PELLMARK_QTI2_QTI2_TREE_H_
#define PELLMARK_QTI2_QTI2_TREE_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark::qti2 {

// One node of an item as the renderer walks it: an element or a run of
// text. QTI elements carry their 2.x names whichever spelling the file
// used; other elements (XHTML, MathML, SVG) their local name.
struct BodyNode {
  bool isText = false;
  // A text node: its content as HTML text (references kept, "<" and "&" of
  // CDATA escaped). An element: "".
  std::string text;
  std::string name;
  // The file spelt the element the QTI 3.0 way ("qti-...").
  bool qti3 = false;
  // Names and values as written, without quotes; values keep their
  // references (Attribute() decodes them).
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<BodyNode> children;

  // The value of attribute `attributeName` with its references decoded;
  // "" when absent.
  std::string Attribute(std::string_view attributeName) const;
  bool Has(std::string_view attributeName) const;
  // The first child element of that name, or null.
  const BodyNode* Child(std::string_view childName) const;
  // Every child element of that name, in order.
  std::vector<const BodyNode*> Children(std::string_view childName) const;
};

// The element that starts at block `root` of `xml`, with everything inside
// it. QTI 3.0 attribute names of qti- elements are read as their 2.x
// spelling. Nesting deeper than kMaxDepth is flattened into the element at
// that depth, so that a hostile file cannot exhaust the stack.
BodyNode ReadTree(const XmlDocument& xml, int root);

inline constexpr size_t kMaxDepth = 200;

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TREE_H_
