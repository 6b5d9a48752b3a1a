#include <cstdint>

#include "common/white_space.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

bool IsElement(int32_t kind) { return kind == StartTag || kind == EmptyTag; }

// Tag-like blocks (TruncatedTag, Unterminated and the three tags) have a
// name and may start a search; only elements are ever found.
bool IsTagLike(int32_t kind) { return kind <= EmptyTag; }

bool EndsName(char c) { return IsWhiteSpace(c) || c == '/' || c == '>'; }

// Finds the name of the tag-like block starting at `start`: the first
// character after the "<" that is neither white space nor "/", up to the
// next white space, "/" or ">". The search is bounded by the text, not by
// the block (so it may run past the block, as in "<>x y"). Without a
// delimiter the name is "".
std::string_view LookUpName(std::string_view text, size_t start) {
  size_t first = start + 1;
  while (first < text.size() && (IsWhiteSpace(text[first]) || text[first] == '/'))
    ++first;
  size_t end = first + 1;
  while (end < text.size() && !EndsName(text[end])) ++end;
  if (end >= text.size()) return {};
  return text.substr(first, end - first);
}

}  // namespace

std::string_view XmlDocument::NameView(int index) const {
  const XmlBlock& block = blocks_[static_cast<size_t>(index)];
  const std::string_view text = text_;
  if (block.nameOffset == kXmlNameNotCached) {
    const std::string_view name = LookUpName(text, block.start);
    if (name.empty()) {
      block.nameOffset = kXmlNameSpecial;
      block.nameLength = kXmlNameNone;
      return name;
    }
    const size_t offset =
        static_cast<size_t>(name.data() - text.data()) - block.start;
    if (offset < kXmlNameSpecial && name.size() <= 255) {
      block.nameOffset = static_cast<uint8_t>(offset);
      block.nameLength = static_cast<uint8_t>(name.size());
    } else {
      block.nameOffset = kXmlNameSpecial;
      block.nameLength = kXmlNameTooFar;
    }
    return name;
  }
  if (block.nameOffset != kXmlNameSpecial)
    return text.substr(block.start + size_t{block.nameOffset}, block.nameLength);
  if (block.nameLength == kXmlNameNone) return {};
  return LookUpName(text, block.start);
}

std::string XmlDocument::ElementName(int index) const {
  if (!InRange(index) || !IsTagLike(blocks_[static_cast<size_t>(index)].kind))
    return "";
  return std::string(NameView(index));
}

// The scan shared by FindChild (levelOffset 1) and FindSibling (0): the
// first element at the block's depth plus levelOffset, stopping where the
// depth falls below it.
int XmlDocument::FindAtLevel(int index, int levelOffset,
                             std::string_view name) const {
  if (!InRange(index) || !IsTagLike(blocks_[static_cast<size_t>(index)].kind))
    return -1;
  const int64_t level =
      int64_t{blocks_[static_cast<size_t>(index)].depth} + levelOffset;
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
