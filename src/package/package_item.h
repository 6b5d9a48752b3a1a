#ifndef PELLMARK_PACKAGE_PACKAGE_ITEM_H_
#define PELLMARK_PACKAGE_PACKAGE_ITEM_H_

#include <string>
#include <vector>

#include "package/package_node.h"

namespace pellmark {

class XmlDocument;

// An organization of a manifest, or an item nested in one, with its child
// items in document order.
class PackageItem : public PackageNode {
 public:
  // Items nested deeper than this below their organization are not read:
  // the model, its copies and the tree built from it are walked by
  // recursion, and a hostile manifest must not exhaust the stack.
  static constexpr int kMaxDepth = 1000;

  // Fills the item from the element at block `index` of `doc`, replacing
  // everything it held.
  void Read(const XmlDocument& doc, int index);

  // `title` if it is not empty, otherwise `identifier`.
  const std::string& Label() const;
  const std::string& IdentifierRef() const { return identifierref; }
  const std::string& Metadata() const { return metadata; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // The i-th child item; null when i is out of range. Valid until the
  // item is next read, assigned or destroyed.
  const PackageItem* ChildAt(int i) const;

  // KindOrganization, else KindLinkedItem when identifierref is set, else
  // KindItem.
  NodeKind Kind() const override;

  bool operator==(const PackageItem& other) const;

  std::string title;
  std::string identifier;
  std::string identifierref;
  std::vector<PackageItem> children;
  std::string metadata;  // raw XML of the `metadata` child, or ""
  bool isOrganization = false;

 private:
  void ReadAtDepth(const XmlDocument& doc, int index, int depth);
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_PACKAGE_ITEM_H_
