#include "ui/memory_tree_pane.h"

namespace pellmark {

void MemoryTreePane::DeleteAll() {
  deletedBefore_ += nodes.size();
  nodes.clear();
  selected = NoTreeNode;
}

TreeNode MemoryTreePane::InsertNode(TreeNode parent, const std::string& text,
                                    int picture, uint32_t data) {
  int depth = 0;
  if (parent != NoTreeNode) {
    const Node* parentNode = Find(parent);
    if (parentNode == nullptr) return NoTreeNode;
    depth = parentNode->depth + 1;
  }
  const TreeNode handle = deletedBefore_ + nodes.size() + 1;
  nodes.push_back({handle, Node{parent, text, picture, data, depth, false}});
  return handle;
}

MemoryTreePane::Node* MemoryTreePane::Find(TreeNode node) {
  if (node <= deletedBefore_ || node - deletedBefore_ > nodes.size())
    return nullptr;
  return &nodes[node - deletedBefore_ - 1].second;
}

const MemoryTreePane::Node* MemoryTreePane::Find(TreeNode node) const {
  return const_cast<MemoryTreePane*>(this)->Find(node);
}

TreeNode MemoryTreePane::Parent(TreeNode node) const {
  const Node* found = Find(node);
  return found == nullptr ? NoTreeNode : found->parent;
}

uint32_t MemoryTreePane::Data(TreeNode node) const {
  const Node* found = Find(node);
  return found == nullptr ? 0 : found->data;
}

void MemoryTreePane::Expand(TreeNode node) {
  if (Node* found = Find(node)) found->expanded = true;
}

void MemoryTreePane::Select(TreeNode node) {
  if (Find(node) == nullptr) return;
  selected = node;
  if (listener_ != nullptr) listener_->OnSelectionChanged(node);
}

bool MemoryTreePane::SetImageStrip(const std::string& resourceName, int width) {
  imageStrip = resourceName;
  pictureWidth = width;
  return hasImageStrip;
}

}  // namespace pellmark
