/*
 * Turns the flat block list of a parsed XmlDocument into a BodyNode tree for rendering. ReadTree
 * walks the blocks after the root, keeping a stack of pointers to open nodes: start tags push, end
 * tags pop, and text and CDATA become text children of the innermost open node. A gap between two
 * blocks becomes a single space. ElementOf gives each element its 2.x name and, for 3.0 spellings,
 * 2.x attribute names, and it keeps attribute values raw until BodyNode::Attribute decodes them.
 */
#include "qti2/qti2_tree.h"

#include <optional>

#include "common/html_tags.h"
#include "form/form_text.h"
#include "qti2/qti2_names.h"
#include "render/text_references.h"

namespace pellmark::qti2 {

namespace {

bool IsNamespaceDeclaration(std::string_view name) {
  // Namespace declarations are dropped, so they never reach the node's attributes.
  return name == "xmlns" || name.starts_with("xmlns:");
}

BodyNode ElementOf(const XmlDocument& xml, int block) {
  BodyNode node;
  const std::string raw = xml.ElementName(block);
  node.name = ElementName(raw);
  // qti3 decides below whether attribute names are mapped to their 2.x spelling.
  const bool qti3 = IsQti3Spelling(raw);
  node.qti3 = qti3;
  // The element's own tag text is scanned as an HTML tag to get its attributes; a tag that cannot
  // be read leaves a node with its name and no attributes.
  const std::string tagText = xml.BlockText(block);
  const std::optional<HtmlTag> tag = NextHtmlTag(tagText, 0);
  if (!tag) return node;
  for (const HtmlAttribute& attribute : tag->attributes) {
    if (IsNamespaceDeclaration(attribute.name)) continue;
    std::string name =
        qti3 ? AttributeName(attribute.name) : std::string(attribute.name);
    std::string value(attribute.value);
    // A value that ran to the end of the tag keeps the "/" of "/>".
    if (!attribute.quoted && value.ends_with('/')) value.pop_back();
    node.attributes.emplace_back(std::move(name), std::move(value));
  }
  return node;
}

BodyNode TextOf(std::string text) {
  BodyNode node;
  node.isText = true;
  node.text = std::move(text);
  return node;
}

// The content of a CDATA block, "<![CDATA[" and "]]>" removed.
std::string CDataContent(const std::string& block) {
  // Either marker may be missing; only what is present is removed.
  constexpr std::string_view kOpen = "<![CDATA[";
  std::string_view content = block;
  if (content.starts_with(kOpen)) content.remove_prefix(kOpen.size());
  if (content.ends_with("]]>")) content.remove_suffix(3);
  return std::string(content);
}

}  // namespace

std::string BodyNode::Attribute(std::string_view attributeName) const {
  for (const auto& [name, value] : attributes)
    if (name == attributeName)
      return DecodeTextReferences(value, TextUse::Markup, true);
  return "";
}

bool BodyNode::Has(std::string_view attributeName) const {
  for (const auto& attribute : attributes)
    if (attribute.first == attributeName) return true;
  return false;
}

const BodyNode* BodyNode::Child(std::string_view childName) const {
  for (const BodyNode& child : children)
    if (!child.isText && child.name == childName) return &child;
  return nullptr;
}

std::vector<const BodyNode*> BodyNode::Children(std::string_view childName) const {
  std::vector<const BodyNode*> found;
  for (const BodyNode& child : children)
    if (!child.isText && child.name == childName) found.push_back(&child);
  return found;
}

BodyNode ReadTree(const XmlDocument& xml, int root) {
  // An out-of-range root gives an empty node.
  if (root < 0 || root >= xml.BlockCount()) return BodyNode();
  const std::vector<XmlBlock>& blocks = xml.blocks();
  BodyNode top = ElementOf(xml, root);
  // A root that is not a start tag has no content to read.
  if (blocks[static_cast<size_t>(root)].kind != StartTag) return top;
  // The open elements, innermost last; the ones past kMaxDepth are not
  // kept, their content goes to the deepest one kept.
  std::vector<BodyNode*> open{&top};
  // Counts start tags past the depth limit, so that their end tags count down here instead of
  // popping kept nodes.
  size_t flattened = 0;
  // The walk ends when the root's end tag pops the last open node.
  for (int i = root + 1; i < xml.BlockCount() && !open.empty(); ++i) {
    const XmlBlock& block = blocks[static_cast<size_t>(i)];
    BodyNode& parent = *open.back();
    // White space between two blocks is not stored as a block; between
    // inline elements it still separates words.
    const XmlBlock& before = blocks[static_cast<size_t>(i - 1)];
    if (before.start + before.length < block.start)
      parent.children.push_back(TextOf(" "));
    switch (block.kind) {
      case StartTag:
        if (open.size() >= kMaxDepth) {
          ++flattened;
          break;
        }
        // The pointer into parent's children stays valid, because only the innermost open node
        // receives children, so this vector does not grow again until the child is closed.
        parent.children.push_back(ElementOf(xml, i));
        open.push_back(&parent.children.back());
        break;
      case EmptyTag:
        parent.children.push_back(ElementOf(xml, i));
        break;
      case EndTag:
        if (flattened > 0) {
          --flattened;
        } else {
          open.pop_back();
        }
        break;
      case Text:
        parent.children.push_back(TextOf(xml.BlockText(i)));
        break;
      case CData:
        parent.children.push_back(
            TextOf(EscapeHtml(CDataContent(xml.BlockText(i)))));
        break;
      // Any other block kind adds nothing to the tree.
      default:
        break;
    }
  }
  return top;
}

}  // namespace pellmark::qti2
