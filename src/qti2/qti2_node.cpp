/*
 * Copies an element of the flat XmlDocument block list into a recursive Node tree. CopyNode walks
 * the blocks after the chosen element and uses each block's depth, relative to that element, to
 * find its parent on a stack of open nodes. TagAttributes re-reads each tag's text to get its
 * attributes in the 2.x spelling. ParseNode parses a string and copies its first element, and
 * Node's lookups then search that tree linearly.
 */
#include "qti2/qti2_node.h"

#include "common/white_space.h"
#include "qti2/qti2_names.h"
#include "render/text_references.h"

namespace pellmark::qti2 {

namespace {

std::string Decoded(std::string_view raw) {
  return DecodeTextReferences(raw, TextUse::Markup, /*utf8Page=*/true);
}

// Every name="value" pair of a start tag's text ("<a x='1' y="2"/>").
std::vector<std::pair<std::string, std::string>> TagAttributes(std::string_view tag) {
  std::vector<std::pair<std::string, std::string>> attributes;
  // Starts past the "<" and skips the element name, so that only the attributes are left to scan.
  size_t p = 1;
  while (p < tag.size() && !IsWhiteSpace(tag[p]) && tag[p] != '>' && tag[p] != '/') ++p;
  for (;;) {
    while (p < tag.size() && (IsWhiteSpace(tag[p]) || tag[p] == '/')) ++p;
    if (p >= tag.size() || tag[p] == '>') break;
    const size_t nameStart = p;
    while (p < tag.size() && tag[p] != '=' && !IsWhiteSpace(tag[p]) && tag[p] != '>') ++p;
    std::string_view name = tag.substr(nameStart, p - nameStart);
    while (p < tag.size() && IsWhiteSpace(tag[p])) ++p;
    // A name with no "=" after it has no value and is dropped; an unquoted value ends the scan.
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && IsWhiteSpace(tag[p])) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) break;
    const size_t close = tag.find(tag[p], p + 1);
    if (close == std::string_view::npos) break;
    // Namespace declarations (xmlns and xmlns:x) are not kept as attributes.
    if (!name.starts_with("xmlns")) {
      attributes.emplace_back(AttributeName(name),
                              Decoded(tag.substr(p + 1, close - p - 1)));
    }
    p = close + 1;
  }
  return attributes;
}

}  // namespace

const std::string& Node::Attribute(std::string_view attributeName) const {
  // A static empty string lets a missing attribute be returned by reference; when a key appears
  // twice, the first one wins.
  static const std::string kEmpty;
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) return value;
  }
  return kEmpty;
}

bool Node::HasAttribute(std::string_view attributeName) const {
  for (const auto& attribute : attributes) {
    if (attribute.first == attributeName) return true;
  }
  return false;
}

const Node* Node::Child(std::string_view childName) const {
  for (const Node& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

Node CopyNode(const XmlDocument& document, int index) {
  Node root;
  const std::vector<XmlBlock>& blocks = document.blocks();
  if (index < 0 || index >= document.BlockCount()) return root;
  const XmlBlock& first = blocks[static_cast<size_t>(index)];
  if (first.kind != StartTag && first.kind != EmptyTag) return root;
  const std::string_view text(document.text());
  auto fill = [&](Node& node, int at) {
    const XmlBlock& block = blocks[static_cast<size_t>(at)];
    node.name = ElementName(document.ElementName(at));
    node.attributes = TagAttributes(text.substr(block.start, block.length));
  };
  fill(root, index);
  if (first.kind == EmptyTag) return root;

  // The open elements, outermost first; deeper content than the limit is
  // skipped by counting its depth only.
  std::vector<Node*> open{&root};
  // Example: if the copied element is at depth 3, its children are at level 1, and an end tag at
  // level 1 is the copied element's own, which empties the stack and ends the copy.
  const int32_t base = first.depth;
  for (int i = index + 1; i < document.BlockCount(); ++i) {
    const XmlBlock& block = blocks[static_cast<size_t>(i)];
    if (block.depth <= base) break;
    // 1 for a child of root; an end tag stands one level inside its element.
    const int32_t level = block.depth - base;
    if (block.kind == EndTag) {
      if (level - 1 < static_cast<int32_t>(open.size()))
        open.resize(static_cast<size_t>(level - 1));
      if (open.empty()) break;
      continue;
    }
    // A block deeper than the stack reaches lies inside a skipped element or past kMaxNodeDepth,
    // so it is ignored.
    if (level > static_cast<int32_t>(open.size()) || level > kMaxNodeDepth) continue;
    // The stack holds only the chain from the root to the current parent, so growing a children
    // vector never moves a node the stack points to.
    open.resize(static_cast<size_t>(level));
    Node* parent = open.back();
    if (block.kind == Text) {
      parent->text += Decoded(text.substr(block.start, block.length));
    } else if (block.kind == CData) {
      parent->text += document.ElementText(i);
    } else if (block.kind == StartTag || block.kind == EmptyTag) {
      parent->children.emplace_back();
      fill(parent->children.back(), i);
      if (block.kind == StartTag) open.push_back(&parent->children.back());
    }
  }
  return root;
}

Node ParseNode(std::string_view xml) {
  XmlDocument document;
  document.Parse(std::string(xml));
  for (int i = 0; i < document.BlockCount(); ++i) {
    const int32_t kind = document.blocks()[static_cast<size_t>(i)].kind;
    if (kind == StartTag || kind == EmptyTag) return CopyNode(document, i);
  }
  return Node{};
}

}  // namespace pellmark::qti2
