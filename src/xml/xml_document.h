#ifndef PELLMARK_XML_XML_DOCUMENT_H_
#define PELLMARK_XML_XML_DOCUMENT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"

namespace pellmark {

// Block kind codes. The gaps are codes that never occur.
enum XmlBlockKind : int32_t {
  TruncatedTag = -1,
  Unterminated = 0,
  StartTag = 1,
  EndTag = 2,
  EmptyTag = 3,
  Text = 4,
  CData = 5,
  Whitespace = 6,  // classified, never stored
  XmlDeclaration = 11,
  Doctype = 12,
  ProcessingInstruction = 13,
  Comment = 15,
  Declaration = 21,
};

// One run of the text: where it lies, what it is, and the nesting depth in
// force where it begins. The element name is cached lazily as an offset and
// length into the document's text, so a block stays small.
struct XmlBlock {
  uint32_t start = 0;
  uint32_t length = 0;
  int32_t depth = 0;
  int32_t kind = Unterminated;
  // Name cache, filled by XmlDocument::ElementName. nameEnd is 0 while the
  // name has not been computed, afterwards the offset where the name ended
  // or -1 when no end was found.
  mutable int32_t nameEnd = 0;
  mutable uint32_t nameStart = 0;
  mutable uint32_t nameLength = 0;
};

// A text split once, left to right, into a flat list of blocks. It never
// rejects a text: malformed markup becomes Unterminated or TruncatedTag
// blocks, or depths that do not return to 0. Elements are addressed by the
// index of their opening block; -1 means none. Names compare exactly
// (namespace prefix included); values come back raw.
//
// Not thread-safe: queries fill the name cache.
class XmlDocument {
 public:
  // `host` hears the debug box for a final "<"; null means DefaultHost().
  // The host must outlive the document.
  explicit XmlDocument(Host* host = nullptr);

  // Replaces the text and rebuilds the blocks. Always returns true.
  bool Parse(const char* text);
  bool Parse(const std::string& text);
  bool Parse(std::string&& text);

  const std::string& text() const { return text_; }
  const std::vector<XmlBlock>& blocks() const { return blocks_; }
  int BlockCount() const { return static_cast<int>(blocks_.size()); }

  std::string BlockText(int index) const;
  std::string ElementXml(int index) const;
  std::string ElementName(int index) const;
  int FindChild(int index, std::string_view name) const;
  int FindSibling(int index, std::string_view name) const;
  int FindDescendant(int parent, int after, std::string_view name) const;
  int FindNext(std::string_view name, int after) const;
  std::string Attribute(int index, std::string_view name) const;
  int32_t AttributeInt(int index, std::string_view name,
                       int32_t fallback) const;
  std::string ElementText(int index) const;

 private:
  int Tokenize();

  Host* host_;
  std::string text_;
  std::vector<XmlBlock> blocks_;
};

}  // namespace pellmark

#endif  // PELLMARK_XML_XML_DOCUMENT_H_
