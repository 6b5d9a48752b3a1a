#include "xml/xml_document.h"

#include <utility>

#include "common/white_space.h"

namespace pellmark {

XmlDocument::XmlDocument(Host* host) : host_(host) {}

bool XmlDocument::Parse(const char* text) {
  return Parse(std::string(text != nullptr ? text : ""));
}

bool XmlDocument::Parse(const std::string& text) {
  return Parse(std::string(text, 0, kMaxXmlTextLength));
}

bool XmlDocument::Parse(std::string&& text) {
  text_ = std::move(text);
  if (text_.size() > kMaxXmlTextLength) text_.resize(kMaxXmlTextLength);
  // The debug box's Cancel only ends tokenizing early; the caller is never
  // told, as the blocks read so far stay usable.
  Tokenize();
  return true;
}

std::string XmlDocument::ReleaseText() {
  std::string text = std::move(text_);
  text_.clear();
  blocks_.clear();
  return text;
}

bool XmlDocument::InRange(int index) const {
  return index >= 0 && index < BlockCount();
}

std::string XmlDocument::BlockText(int index) const {
  if (!InRange(index)) return "";
  const XmlBlock& block = blocks_[static_cast<size_t>(index)];
  return text_.substr(block.start, block.length);
}

std::string XmlDocument::ElementXml(int index) const {
  if (!InRange(index)) return "";
  const size_t first = static_cast<size_t>(index);
  const int32_t depth = blocks_[first].depth;
  size_t last = first + 1;
  size_t total = blocks_[first].length;
  while (last < blocks_.size() && blocks_[last].depth > depth)
    total += blocks_[last++].length;
  std::string xml;
  xml.reserve(total);
  for (size_t i = first; i < last; ++i)
    xml.append(text_, blocks_[i].start, blocks_[i].length);
  return xml;
}

size_t XmlDocument::ElementEnd(int index) const {
  if (!InRange(index)) return 0;
  size_t last = static_cast<size_t>(index);
  const int32_t depth = blocks_[last].depth;
  while (last + 1 < blocks_.size() && blocks_[last + 1].depth > depth) ++last;
  return blocks_[last].start + blocks_[last].length;
}

void XmlDocument::CopyElement(const XmlDocument& source, int index) {
  if (&source == this) {
    const XmlDocument whole = source;
    CopyElement(whole, index);
    return;
  }
  text_.clear();
  blocks_.clear();
  if (!source.InRange(index)) return;
  const XmlBlock* const first = &source.blocks_[static_cast<size_t>(index)];
  const XmlBlock* const end = source.blocks_.data() + source.blocks_.size();
  const int32_t depth = first->depth;
  const XmlBlock* last = first + 1;
  size_t total = first->length;
  for (; last != end && last->depth > depth; ++last) total += last->length;
  text_.reserve(total);
  blocks_.resize(static_cast<size_t>(last - first));
  // Only white space between tags is left out, so most blocks follow on
  // from the one before and their text is copied in long runs.
  uint32_t runStart = first->start, runEnd = first->start;
  uint32_t at = 0;
  XmlBlock* out = blocks_.data();
  for (const XmlBlock* block = first; block != last; ++block, ++out) {
    if (block->start != runEnd) {
      text_.append(source.text_, runStart, runEnd - runStart);
      runStart = block->start;
    }
    runEnd = block->start + block->length;
    out->start = at;
    out->length = block->length;
    out->depth = block->depth - depth;
    out->kind = block->kind;
    // A name is looked up in the text after its "<", up to a delimiter that
    // may lie past the block, where the text is different here. A cached
    // name whose delimiter lies inside the block holds; others are looked
    // up again.
    if (block->nameOffset != kXmlNameNotCached && block->nameOffset != kXmlNameSpecial &&
        uint32_t{block->nameOffset} + block->nameLength < block->length) {
      out->nameOffset = block->nameOffset;
      out->nameLength = block->nameLength;
    }
    at += block->length;
  }
  text_.append(source.text_, runStart, runEnd - runStart);
  // Text that no "<" follows any more (a lone run of text copied) reads
  // as it would at the end of any text: unterminated, from its first
  // character that is not white space, and nothing if it is all white space.
  XmlBlock& final = blocks_.back();
  if (final.kind == Text) {
    const size_t solid = SkipWhiteSpace(text_, final.start);
    if (solid == text_.size()) {
      blocks_.pop_back();
    } else {
      final.kind = Unterminated;
      final.length -= static_cast<uint32_t>(solid - final.start);
      final.start = static_cast<uint32_t>(solid);
      final.nameOffset = kXmlNameNotCached;
      final.nameLength = 0;
    }
  }
}

void XmlDocument::TakeBlocksOf(XmlDocument&& other) {
  text_ = std::move(other.text_);
  blocks_ = std::move(other.blocks_);
  other.text_.clear();
  other.blocks_.clear();
}

std::string XmlDocument::ElementText(int index) const {
  if (!InRange(index)) return "";
  size_t i = static_cast<size_t>(index);
  if (blocks_[i].kind == StartTag && ++i == blocks_.size()) return "";
  const XmlBlock& block = blocks_[i];
  if (block.kind == Text) return text_.substr(block.start, block.length);
  // "<![CDATA[" and "]]>" are cut off. Any marked section is a CData block,
  // and a short one such as "<![x]]>" has nothing left between the two.
  constexpr uint32_t kOpen = 9, kClose = 3;
  if (block.kind == CData && block.length >= kOpen + kClose)
    return text_.substr(block.start + kOpen, block.length - kOpen - kClose);
  return "";
}

}  // namespace pellmark
