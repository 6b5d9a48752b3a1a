#ifndef PELLMARK_PLATFORM_TREE_PANE_H_
#define PELLMARK_PLATFORM_TREE_PANE_H_

#include <cstdint>
#include <string>

namespace pellmark {

// A node of a TreePane. 0 is no node; handles are never reused while the
// pane lives, so a stale handle simply finds nothing.
using TreeNode = uint64_t;
inline constexpr TreeNode NoTreeNode = 0;

class TreePaneListener {
 public:
  virtual ~TreePaneListener();
  // Raised after the selection moved to `node` (by the user or by Select).
  virtual void OnSelectionChanged(TreeNode node) = 0;
};

// The left-hand pane: a tree of labelled nodes with pictures, each carrying
// one 32-bit data word.
class TreePane {
 public:
  virtual ~TreePane();

  // `listener` may be null; it must outlive its installation.
  virtual void SetListener(TreePaneListener* listener) = 0;

  virtual void DeleteAll() = 0;

  // Adds a node as the last child of `parent` (NoTreeNode: a top-level
  // node). `picture` indexes the image strip. Returns NoTreeNode when
  // `parent` does not exist.
  virtual TreeNode InsertNode(TreeNode parent, const std::string& text,
                              int picture, uint32_t data) = 0;

  // NoTreeNode for a top-level node or an unknown one.
  virtual TreeNode Parent(TreeNode node) const = 0;
  // 0 for an unknown node.
  virtual uint32_t Data(TreeNode node) const = 0;

  virtual void Expand(TreeNode node) = 0;
  // Selects `node` and raises OnSelectionChanged.
  virtual void Select(TreeNode node) = 0;

  // Cuts the built-in picture resource `resourceName` into pictures
  // `pictureWidth` pixels wide; white is transparent. False when the
  // resource is missing or not a picture.
  virtual bool SetImageStrip(const std::string& resourceName,
                             int pictureWidth) = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_TREE_PANE_H_
