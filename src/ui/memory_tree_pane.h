#ifndef PELLMARK_UI_MEMORY_TREE_PANE_H_
#define PELLMARK_UI_MEMORY_TREE_PANE_H_

#include <string>
#include <utility>
#include <vector>

#include "platform/tree_pane.h"

namespace pellmark {

// A tree pane without a window: it keeps its nodes in memory, in insertion
// order, for pellmark-cli to print and for tests and benchmarks to read.
// Lookups by handle take constant time, so trees of any size build in
// linear time.
class MemoryTreePane final : public TreePane {
 public:
  struct Node {
    TreeNode parent;
    std::string text;
    int picture;
    uint32_t data;
    int depth;  // 0 for a top-level node
    bool expanded;
  };

  void SetListener(TreePaneListener* listener) override {
    listener_ = listener;
  }
  void DeleteAll() override;
  TreeNode InsertNode(TreeNode parent, const std::string& text, int picture,
                      uint32_t data) override;
  TreeNode Parent(TreeNode node) const override;
  uint32_t Data(TreeNode node) const override;
  void Expand(TreeNode node) override;
  // Selects a known node and raises OnSelectionChanged; nothing otherwise.
  void Select(TreeNode node) override;
  // Records the strip's name and width; answers `hasImageStrip`.
  bool SetImageStrip(const std::string& resourceName,
                     int pictureWidth) override;

  // Nodes in insertion order with their handles. The handle of nodes[i] is
  // i + 1 plus the number of nodes deleted before, so handles are never
  // reused.
  std::vector<std::pair<TreeNode, Node>> nodes;
  TreeNode selected = NoTreeNode;
  std::string imageStrip;
  int pictureWidth = 0;
  bool hasImageStrip = true;

 private:
  Node* Find(TreeNode node);
  const Node* Find(TreeNode node) const;

  TreePaneListener* listener_ = nullptr;
  TreeNode deletedBefore_ = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_MEMORY_TREE_PANE_H_
