#include <cstdint>

#include "xml/xml_chars.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

bool IsElement(int32_t kind) { return kind == StartTag || kind == EmptyTag; }

// Tag-like blocks (TruncatedTag, Unterminated and the three tags) have a
// name and may start a search; only elements are ever found.
bool IsTagLike(int32_t kind) { return kind <= EmptyTag; }

bool EndsName(char c) { return IsXmlSpace(c) || c == '/' || c == '>'; }

}  // namespace

std::string_view XmlDocument::NameView(int index) const {
  const XmlBlock& block = blocks_[static_cast<size_t>(index)];
  if (block.nameLength == kXmlNameNotCached) {
    // The search may run past the block's end (as in "<>x y"); it is bounded
    // by the text, and the result is cached, so a block is searched once.
    const std::string_view text = text_;
    size_t first = block.start + size_t{1};
    while (first < text.size() && (IsXmlSpace(text[first]) || text[first] == '/'))
      ++first;
    size_t end = first + 1;
    while (end < text.size() && !EndsName(text[end])) ++end;
    if (end < text.size()) {
      block.nameStart = static_cast<uint32_t>(first);
      block.nameLength = static_cast<uint32_t>(end - first);
    } else {
      block.nameStart = 0;
      block.nameLength = 0;
    }
  }
  return std::string_view(text_).substr(block.nameStart, block.nameLength);
}

std::string XmlDocument::ElementName(int index) const {
  if (!InRange(index) || !IsTagLike(blocks_[static_cast<size_t>(index)].kind))
    return "";
  return std::string(NameView(index));
}

// The scan shared by FindChild (level_offset 1) and FindSibling (0): the
// first element at the block's depth plus level_offset, stopping where the
// depth falls below it.
int XmlDocument::FindAtLevel(int index, int level_offset,
                             std::string_view name) const {
  if (!InRange(index) || !IsTagLike(blocks_[static_cast<size_t>(index)].kind))
    return -1;
  const int64_t level =
      int64_t{blocks_[static_cast<size_t>(index)].depth} + level_offset;
  for (int i = index + 1; i < BlockCount(); ++i) {
    const XmlBlock& block = blocks_[static_cast<size_t>(i)];
    if (block.depth < level) return -1;
    if (IsElement(block.kind) && block.depth == level &&
        (name.empty() || NameView(i) == name))
      return i;
  }
  return -1;
}

int XmlDocument::FindChild(int index, std::string_view name) const {
  return FindAtLevel(index, 1, name);
}

int XmlDocument::FindSibling(int index, std::string_view name) const {
  return FindAtLevel(index, 0, name);
}

int XmlDocument::FindDescendant(int parent, int after,
                                std::string_view name) const {
  if (!InRange(parent) || !IsTagLike(blocks_[static_cast<size_t>(parent)].kind))
    return -1;
  if (after < -1) return -1;
  const int64_t limit = int64_t{blocks_[static_cast<size_t>(parent)].depth} + 1;
  for (int64_t i = int64_t{after} + 1; i < BlockCount(); ++i) {
    const XmlBlock& block = blocks_[static_cast<size_t>(i)];
    if (block.depth < limit) return -1;
    if (IsElement(block.kind) &&
        (name.empty() || NameView(static_cast<int>(i)) == name))
      return static_cast<int>(i);
  }
  return -1;
}

int XmlDocument::FindNext(std::string_view name, int after) const {
  if (after < -1) return -1;
  for (int64_t i = int64_t{after} + 1; i < BlockCount(); ++i) {
    if (IsElement(blocks_[static_cast<size_t>(i)].kind) &&
        NameView(static_cast<int>(i)) == name)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pellmark
