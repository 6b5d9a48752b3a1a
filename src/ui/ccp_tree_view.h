#ifndef PELLMARK_UI_CCP_TREE_VIEW_H_
#define PELLMARK_UI_CCP_TREE_VIEW_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_view.h"
#include "document/pellmark_doc.h"
#include "package/package_item.h"
#include "platform/tree_pane.h"
#include "ui/tree_node_data.h"

namespace pellmark {

// The left-hand pane: the loaded content package as a tree of the
// manifest model (metadata, organizations with their items, resources with
// their files and dependencies). Selecting a node asks the document for
// its page.
//
// A Canvas cartridge's question banks, which its manifest does not call
// QTI, get a folder of their own. A question bank resource that keeps its
// questions in sections (D2L's library) shows them as folders of
// questions below the resource.
//
// Nodes keep only their type and their index in the model's lists, so the
// tree is valid while the model stays as it was; it is rebuilt after every
// open (OnInitialUpdate) and never changed in between. For anything but a
// package it is empty.
//
// Registers itself with the document and the pane, and leaves both when
// destroyed; both must outlive it. User-interface thread only.
class CCPTreeView final : public DocumentView, public TreePaneListener {
 public:
  // The node pictures: one strip of 23 pictures, 20 by 18 pixels.
  static constexpr std::string_view ImageStripName = "TREE.PNG";
  static constexpr int PictureWidth = 20;

  static constexpr std::string_view StillToCopeHtml =
      "<h2>Pellmark</h2><p>Still to cope with this...</p></body></html>";

  CCPTreeView(CPellmarkDoc& document, TreePane& pane);
  ~CCPTreeView() override;
  CCPTreeView(const CCPTreeView&) = delete;
  CCPTreeView& operator=(const CCPTreeView&) = delete;

  // DocumentView: the tree follows opens only, not page changes.
  void OnInitialUpdate() override { BuildTree(); }
  void OnUpdate(DocumentView*) override {}

  // TreePaneListener.
  void OnSelectionChanged(TreeNode node) override { OnSelchanged(node); }

  // Empties the tree and, for a package, builds it again from the model;
  // selects the root at the end, which shows the package summary.
  void BuildTree();
  // Adds the child items of `item` below `parentNode`, to any depth.
  // Returns whether `item` has children.
  bool AddChildItems(TreeNode parentNode, const PackageItem& item);
  // Shows the page of `node`; a node whose model object is gone, or that
  // does not exist, shows nothing new.
  void OnSelchanged(TreeNode node);

  // Selects the node of the resource, else of the organization or item,
  // with identifier `identifier`, which shows its page; false when the
  // package has none.
  bool SelectObject(const std::string& identifier);
  // The node whose page was last asked for (NoTreeNode before any).
  TreeNode shownNode() const { return shownNode_; }
  // Selects `node` again without asking for its page: the page that the
  // selection goes with is being shown another way (Back, Forward).
  void ShowSelection(TreeNode node);

  // The organization or item that `node` stands for; null for other nodes
  // and when the model holds no such object.
  const PackageItem* GetItemForNode(TreeNode node) const;
  // The metadata XML of a "metadata" leaf under the root or under a file;
  // "" for other nodes.
  std::string GetMetadataForNode(TreeNode node) const;

  uint32_t GetNodeType(TreeNode node) const { return NodeTypeOf(pane_.Data(node)); }
  uint32_t GetNodeIndex(TreeNode node) const { return NodeIndexOf(pane_.Data(node)); }

 private:
  // Inserts a node as the last child of `parent`, its data word made of
  // `index` and `type`.
  TreeNode InsertNode(TreeNode parent, const std::string& text, int picture,
                      uint32_t index, TreeNodeType type);
  void AddResources(TreeNode resourcesNode);
  // The parts, sections and items of the test that resource `index` holds,
  // nested as the test nests them, under its node.
  void AddTestEntries(TreeNode resourceNode, uint32_t index, const PackageResource& resource);
  // A "question banks" folder under the root with one node per bank, when
  // the package has any.
  void AddQuestionBanks(TreeNode root);
  // Shows the item list of a file node's file when its resource is QTI;
  // false for other file nodes.
  bool ShowQtiResourceFile(TreeNode fileNode);
  void ShowItemPage(std::string_view kindText, const PackageItem* item);
  // The folders and questions of a question bank resource below its node.
  void AddBankOutline(TreeNode resourceNode, uint32_t resource);
  // Shows the page of a bank folder (the bank's item list) or question.
  void ShowBankNode(TreeNode node);

  CPellmarkDoc& document_;
  TreePane& pane_;
  // Resource nodes, then organization and item nodes, by identifier; the
  // first of each wins.
  std::map<std::string, TreeNode> resourceNodes_;
  std::map<std::string, TreeNode> itemNodes_;
  // The outline of each question bank resource with one, by resource index.
  std::map<uint32_t, std::vector<BankOutlineEntry>> bankOutlines_;
  TreeNode shownNode_ = NoTreeNode;
  bool quiet_ = false;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_CCP_TREE_VIEW_H_
