#include "xml/xml_document.h"

#include <utility>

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
