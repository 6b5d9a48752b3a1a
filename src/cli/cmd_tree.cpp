#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"
#include "platform/tree_pane.h"
#include "ui/ccp_tree_view.h"
#include "ui/tree_node_data.h"

namespace pellmark::cli {

namespace {

// A tree pane that only remembers its nodes, in insertion order, so that
// they can be printed as text.
class TextTreePane final : public TreePane {
 public:
  struct Row {
    int depth;
    TreeNode parent;
    std::string text;
    int picture;
    uint32_t data;
  };

  void SetListener(TreePaneListener* listener) override { listener_ = listener; }

  void DeleteAll() override {
    // Handles of deleted rows must find nothing afterwards.
    firstHandle_ += rows_.size();
    rows_.clear();
  }

  TreeNode InsertNode(TreeNode parent, const std::string& text, int picture,
                      uint32_t data) override {
    int depth = 0;
    if (parent != NoTreeNode) {
      const Row* parentRow = Find(parent);
      if (parentRow == nullptr) return NoTreeNode;
      depth = parentRow->depth + 1;
    }
    rows_.push_back({depth, parent, text, picture, data});
    return firstHandle_ + rows_.size();
  }

  TreeNode Parent(TreeNode node) const override {
    const Row* row = Find(node);
    return row == nullptr ? NoTreeNode : row->parent;
  }

  uint32_t Data(TreeNode node) const override {
    const Row* row = Find(node);
    return row == nullptr ? 0 : row->data;
  }

  void Expand(TreeNode) override {}

  void Select(TreeNode node) override {
    if (Find(node) != nullptr && listener_ != nullptr)
      listener_->OnSelectionChanged(node);
  }

  // Pictures are printed as numbers; there is no strip to cut.
  bool SetImageStrip(const std::string&, int) override { return false; }

  const std::vector<Row>& rows() const { return rows_; }

 private:
  const Row* Find(TreeNode node) const {
    if (node <= firstHandle_ || node - firstHandle_ > rows_.size()) return nullptr;
    return &rows_[node - firstHandle_ - 1];
  }

  TreePaneListener* listener_ = nullptr;
  std::vector<Row> rows_;
  TreeNode firstHandle_ = 0;  // the handle of rows_[i] is firstHandle_ + i + 1
};

int RunTree(const std::vector<std::string>& args);

const Command kTree = {
    "tree", "PACKAGE",
    "open a .zip package or an imsmanifest.xml and print the package tree: "
    "per node its depth as indent, picture, type, index and text",
    RunTree};
const CommandRegistration kRegistration(kTree);

int RunTree(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kTree);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!doc.OnOpenDocument(args[0])) return 1;
  TextTreePane pane;
  {
    CCPTreeView view(doc, pane);
    doc.SendInitialUpdate();
  }
  if (!doc.IsPackage()) {
    std::fprintf(stderr, "pellmark-cli tree: %s is not a content package\n",
                 args[0].c_str());
    doc.OnCloseDocument();
    return 1;
  }
  for (const TextTreePane::Row& row : pane.rows()) {
    std::string line(static_cast<size_t>(row.depth) * 2, ' ');
    line += std::to_string(row.picture) + " " +
            std::to_string(NodeTypeOf(row.data)) + " " +
            std::to_string(NodeIndexOf(row.data)) + " " + row.text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  doc.OnCloseDocument();
  return 0;
}

}  // namespace

}  // namespace pellmark::cli
