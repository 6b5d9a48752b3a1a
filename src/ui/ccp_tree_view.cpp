/*
 * Builds the package tree pane from the document's content package model and turns pane selections
 * into page requests to the document. BuildTree clears the pane and the identifier maps, then adds
 * the root, the metadata leaf, organizations with their nested items, resources with their files,
 * dependencies, bank outline and test entries, and last the question banks folder. Each node
 * stores only a type and an index into one of the model's lists, so GetItemForNode,
 * GetMetadataForNode and ShowBankNode walk up the pane's parent links and index the model again.
 * OnSelchanged dispatches on the node type, and quiet_ and shownNode_ let ShowSelection and
 * SelectObject avoid asking for a page twice or not at all.
 */
#include "ui/ccp_tree_view.h"

#include <algorithm>
#include <vector>

#include "package/content_package.h"
#include "package/node_kind.h"
#include "package/package_resource.h"

namespace pellmark {

CCPTreeView::CCPTreeView(CPellmarkDoc& document, TreePane& pane)
    : document_(document), pane_(pane) {
  // Without the picture strip nodes show no pictures but work the same.
  pane_.SetImageStrip(std::string(ImageStripName), PictureWidth);
  // Setting the listener makes the pane's selection events arrive through OnSelectionChanged; the
  // destructor leaves the document first and then clears the listener.
  pane_.SetListener(this);
  document_.AddView(this);
}

CCPTreeView::~CCPTreeView() {
  document_.RemoveView(this);
  pane_.SetListener(nullptr);
}

// The picture is an int so both the Picture constants and a model object's Kind() can be passed;
// MakeNodeData packs index and type into the pane's one data word, which GetNodeType and
// GetNodeIndex read back.
TreeNode CCPTreeView::InsertNode(TreeNode parent, const std::string& text,
                                 int picture, uint32_t index,
                                 TreeNodeType type) {
  return pane_.InsertNode(parent, text, picture, MakeNodeData(index, type));
}

void CCPTreeView::BuildTree() {
  // The maps hold node handles from the old tree, so they are emptied with it; shownNode_ is reset
  // so SelectObject cannot take an old handle as already shown.
  pane_.DeleteAll();
  resourceNodes_.clear();
  itemNodes_.clear();
  bankOutlines_.clear();
  shownNode_ = NoTreeNode;
  // A document that is not a package leaves the tree empty.
  if (!document_.IsPackage()) return;
  const ContentPackage& package = document_.GetPackage();

  TreeNode root = InsertNode(NoTreeNode, document_.GetTitle(), PicturePackage,
                             0, NodePackage);
  if (!package.Metadata().empty())
    InsertNode(root, "metadata", PictureMetadata, 0, NodeMetadata);

  TreeNode organizations = InsertNode(root, "organizations",
                                      PictureOrganizations, 0,
                                      NodeOrganizations);
  // Each organization node keeps its index in the package's organization list, which
  // GetItemForNode uses to find the organization again.
  for (uint32_t i = 0; i < ShownNodeCount(package.OrganizationCount()); ++i) {
    const PackageItem* organization = package.OrganizationAt(static_cast<int>(i));
    TreeNode node = InsertNode(organizations, organization->Label(),
                               organization->Kind(), i, NodeOrganization);
    itemNodes_.emplace(organization->identifier, node);
    AddChildItems(node, *organization);
  }

  TreeNode resources = InsertNode(root, "resources", PictureResources, 0,
                                  NodeResources);
  AddResources(resources);
  AddQuestionBanks(root);

  pane_.Expand(root);
  // Opens the organizations folder when there is at least one organization, else the resources
  // folder.
  pane_.Expand(package.OrganizationCount() > 0 ? organizations : resources);
  pane_.Select(root);
}

void CCPTreeView::AddResources(TreeNode resourcesNode) {
  const ContentPackage& package = document_.GetPackage();
  for (uint32_t i = 0; i < ShownNodeCount(package.ResourceCount()); ++i) {
    const PackageResource* resource = package.ResourceAt(static_cast<int>(i));
    TreeNode node = InsertNode(resourcesNode, resource->Label(),
                               resource->Kind(), i, NodeResource);
    // emplace leaves an existing entry in place, so among resources with the same identifier the
    // first one keeps the node.
    resourceNodes_.emplace(resource->Identifier(), node);
    for (uint32_t j = 0; j < ShownNodeCount(resource->FileCount()); ++j) {
      int file = static_cast<int>(j);
      // A file node carries the file's index within its resource; GetMetadataForNode takes the
      // resource index from the file node's parent.
      TreeNode fileNode = InsertNode(node, resource->FileHref(file),
                                     resource->FileKind(file), j, NodeFile);
      if (!resource->FileMetadata(file).empty())
        InsertNode(fileNode, "metadata", PictureMetadata, 0, NodeMetadata);
    }
    for (uint32_t j = 0; j < ShownNodeCount(resource->DependencyCount()); ++j) {
      InsertNode(node, resource->Dependency(static_cast<int>(j)),
                 PictureDependency, j, NodeDependency);
    }
    // Only resources of kind KindQti get a bank outline, and it comes before the test entries
    // under the same resource node.
    if (resource->Kind() == KindQti) AddBankOutline(node, i);
    AddTestEntries(node, i, *resource);
  }
}

void CCPTreeView::AddTestEntries(TreeNode resourceNode, uint32_t index,
                                 const PackageResource& resource) {
  // The open nodes, outermost first: the resource, then a part, a section...
  std::vector<TreeNode> open{resourceNode};
  const std::vector<TestTreeLine> lines = document_.TestTreeLines(resource);
  for (uint32_t j = 0; j < ShownNodeCount(static_cast<int>(lines.size())); ++j) {
    const TestTreeLine& line = lines[j];
    // Cutting the stack to depth + 1 makes the entry a child of the node open at its depth: lines
    // of depths 0, 1, 1, 0 find sizes 1, 2, 2, 1 before each push, so both depth-1 lines go under
    // the first line and the last line under the resource. A line deeper than the stack allows
    // nests under the last node.
    open.resize(std::min(open.size(), line.depth + 1));
    // Every entry carries the resource index rather than its own position, so OnSelchanged shows
    // the whole resource for any of them.
    open.push_back(InsertNode(open.back(), line.text, line.item ? int{KindQti} : int{PictureResources},
                              index, NodeTestEntry));
  }
}

void CCPTreeView::AddBankOutline(TreeNode resourceNode, uint32_t resource) {
  std::vector<BankOutlineEntry> outline = document_.QtiBankOutline(
      document_.GetPackage().ResourceAt(static_cast<int>(resource))->Href());
  // An empty outline is not stored, so ShowBankNode finds nothing for this resource and returns.
  if (outline.empty()) return;
  // The innermost folder open at each depth.
  std::vector<TreeNode> folders = {resourceNode};
  for (uint32_t n = 0; n < ShownNodeCount(static_cast<int>(outline.size())); ++n) {
    const BankOutlineEntry& entry = outline[n];
    // Folders deeper than the entry are dropped so it goes under the section open at its depth;
    // only sections are pushed, so questions never take children.
    folders.resize(static_cast<size_t>(entry.depth) + 1);
    // Each node keeps its position n in the outline, which ShowBankNode uses to index the entries
    // stored below.
    TreeNode node =
        entry.section ? InsertNode(folders.back(), entry.name, PictureResources, n, NodeBankSection)
                      : InsertNode(folders.back(), entry.name, KindQti, n, NodeBankQuestion);
    if (entry.section) folders.push_back(node);
  }
  bankOutlines_.emplace(resource, std::move(outline));
}

void CCPTreeView::ShowBankNode(TreeNode node) {
  // Climbs past the enclosing section folders to the resource node, whose index keys both
  // bankOutlines_ and the package's resource list; a question inside two nested sections takes
  // three parent steps.
  TreeNode resourceNode = pane_.Parent(node);
  while (resourceNode != NoTreeNode && GetNodeType(resourceNode) == NodeBankSection)
    resourceNode = pane_.Parent(resourceNode);
  if (resourceNode == NoTreeNode) return;
  const uint32_t resource = GetNodeIndex(resourceNode);
  const auto outline = bankOutlines_.find(resource);
  const PackageResource* model = document_.GetPackage().ResourceAt(static_cast<int>(resource));
  if (outline == bankOutlines_.end() || model == nullptr) return;
  const uint32_t index = GetNodeIndex(node);
  // A node index past the stored outline shows nothing.
  if (index >= outline->second.size()) return;
  const BankOutlineEntry& entry = outline->second[index];
  if (entry.section)
    document_.ShowQtiFile(this, model->Href());
  else
    document_.ShowQtiItem(this, model->Href(), entry.address);
}

void CCPTreeView::AddQuestionBanks(TreeNode root) {
  // Bank nodes carry their position in this list, which OnSelchanged passes to ShowQuestionBank.
  const std::vector<UnlistedQtiFile>& banks = document_.GetQuestionBanks();
  if (banks.empty()) return;
  TreeNode folder = InsertNode(root, "question banks", PictureResources, 0,
                               NodeQuestionBanks);
  for (uint32_t i = 0; i < ShownNodeCount(static_cast<int>(banks.size())); ++i)
    InsertNode(folder, banks[i].title, KindQti, i, NodeQuestionBank);
}

bool CCPTreeView::AddChildItems(TreeNode parentNode, const PackageItem& item) {
  for (uint32_t j = 0; j < ShownNodeCount(item.ChildCount()); ++j) {
    const PackageItem* child = item.ChildAt(static_cast<int>(j));
    // An item with an identifierref becomes a linked item, whose selection opens the referenced
    // resource instead of an item page.
    TreeNodeType type =
        child->IdentifierRef().empty() ? NodeItem : NodeLinkedItem;
    TreeNode node = InsertNode(parentNode, child->Label(), child->Kind(), j, type);
    // Organizations and items share itemNodes_, so an identifier used by more than one keeps
    // whichever was added first.
    itemNodes_.emplace(child->identifier, node);
    // The model stops reading items at PackageItem::kMaxDepth, which bounds
    // this recursion.
    AddChildItems(node, *child);
  }
  return item.ChildCount() > 0;
}

const PackageItem* CCPTreeView::GetItemForNode(TreeNode node) const {
  // Walking up from a node that is no item ends here, past the root.
  if (node == NoTreeNode) return nullptr;
  const ContentPackage& package = document_.GetPackage();
  if (GetNodeType(node) == NodeOrganization)
    return package.OrganizationAt(static_cast<int>(GetNodeIndex(node)));
  // The item is found again from the top by indexes: for a node at index 0 under an item at index
  // 2 under organization 1, the result is OrganizationAt(1)->ChildAt(2)->ChildAt(0). A node with
  // no organization above it climbs to NoTreeNode and yields null.
  TreeNode parent = pane_.Parent(node);
  const PackageItem* parentItem =
      parent != NoTreeNode && GetNodeType(parent) == NodeOrganization
          ? package.OrganizationAt(static_cast<int>(GetNodeIndex(parent)))
          : GetItemForNode(parent);
  if (parentItem == nullptr) return nullptr;
  return parentItem->ChildAt(static_cast<int>(GetNodeIndex(node)));
}

std::string CCPTreeView::GetMetadataForNode(TreeNode node) const {
  TreeNode parent = pane_.Parent(node);
  if (parent == NoTreeNode) return "";
  const ContentPackage& package = document_.GetPackage();
  // The leaf's meaning comes from its parent: under the root it is the package metadata, under a
  // file it is that file's metadata, with the resource index read from the file node's parent.
  switch (GetNodeType(parent)) {
    case NodePackage:
      return package.Metadata();
    case NodeFile: {
      const PackageResource* resource = package.ResourceAt(
          static_cast<int>(GetNodeIndex(pane_.Parent(parent))));
      if (resource == nullptr) return "";
      return resource->FileMetadata(static_cast<int>(GetNodeIndex(parent)));
    }
    default:
      return "";
  }
}

bool CCPTreeView::ShowQtiResourceFile(TreeNode fileNode) {
  TreeNode resourceNode = pane_.Parent(fileNode);
  // Only a parent whose type lies from NodeResource up to KindQti counts as the file's resource
  // node.
  if (resourceNode == NoTreeNode || GetNodeType(resourceNode) < NodeResource ||
      GetNodeType(resourceNode) > static_cast<uint32_t>(KindQti))
    return false;
  const PackageResource* resource = document_.GetPackage().ResourceAt(
      static_cast<int>(GetNodeIndex(resourceNode)));
  if (resource == nullptr) return false;
  const std::string href = resource->FileHref(static_cast<int>(GetNodeIndex(fileNode)));
  // Any file holding QTI text lists its items, whatever its resource is.
  if (resource->Kind() != KindQti && !document_.HoldsQtiText(href)) return false;
  document_.ShowQtiFile(this, href);
  return true;
}

void CCPTreeView::ShowItemPage(std::string_view kindText,
                               const PackageItem* item) {
  if (item == nullptr) return;
  // Labels go in as written in the manifest, unescaped.
  std::string html = "<h2>Pellmark</h2><h3>" + item->Label() + "</h3><p>";
  html += kindText;
  html += ", contains " + std::to_string(item->ChildCount()) +
          " child items.</p>";
  document_.ShowBodyHtml(this, html);
}

bool CCPTreeView::SelectObject(const std::string& identifier) {
  if (identifier.empty()) return false;
  // Resources are searched before organizations and items, so a resource wins when both use the
  // identifier.
  for (const auto* nodes : {&resourceNodes_, &itemNodes_}) {
    const auto found = nodes->find(identifier);
    if (found == nodes->end()) continue;
    pane_.Select(found->second);
    // A pane that reports no change (the node was selected already) still
    // shows the node's page.
    if (shownNode_ != found->second) OnSelchanged(found->second);
    return true;
  }
  return false;
}

void CCPTreeView::ShowSelection(TreeNode node) {
  // While quiet_ is set, a selection event the pane sends is dropped by OnSelchanged, so no page
  // is requested.
  quiet_ = true;
  pane_.Select(node);
  quiet_ = false;
  shownNode_ = node;
}

void CCPTreeView::OnSelchanged(TreeNode node) {
  // Some panes report a selection that vanished with its node.
  if (node == NoTreeNode || quiet_) return;
  // Recorded before dispatch, even for types that show nothing, so SelectObject sees this node as
  // shown and does not ask again.
  shownNode_ = node;
  uint32_t type = GetNodeType(node);
  uint32_t index = GetNodeIndex(node);
  switch (type) {
    case NodePackage:
    case NodeOrganizations:
      document_.ShowBodyHtml(this, document_.GetSummaryHtml());
      return;
    case NodeOrganization:
      ShowItemPage("organization", GetItemForNode(node));
      return;
    case NodeItem:
      ShowItemPage("Item with no identifierref", GetItemForNode(node));
      return;
    case NodeLinkedItem:
      if (const PackageItem* item = GetItemForNode(node))
        document_.ShowResourceById(this, item->IdentifierRef());
      return;
    case NodeMetadata:
      document_.ShowSourceText(this, GetMetadataForNode(node));
      return;
    case NodeQuestionBank:
      document_.ShowQuestionBank(this, static_cast<int>(index));
      return;
    case NodeBankSection:
    case NodeBankQuestion:
      ShowBankNode(node);
      return;
    case NodeTestEntry:
      document_.ShowResourceAt(this, static_cast<int>(index));
      return;
    case NodeFile:
      // A quiz resource opens its full copy, where its LMS exported one;
      // its own file still shows the copy the manifest names.
      if (ShowQtiResourceFile(node)) return;
      // A file that is not shown as QTI falls through to the range checks below.
      break;
    default:
      break;
  }
  // Resource nodes, whose types lie in this range, show the resource at their index.
  if (type >= NodeResource && type <= static_cast<uint32_t>(KindQti)) {
    document_.ShowResourceAt(this, static_cast<int>(index));
  } else if (type == 0 || type == NodeResources || type == NodeDependency ||
             (type >= NodeFile && type <= static_cast<uint32_t>(KindOtherFile))) {
    document_.ShowBodyHtml(this, std::string(StillToCopeHtml));
  }
  // 9 and every other type above 22: nothing.
}

}  // namespace pellmark
