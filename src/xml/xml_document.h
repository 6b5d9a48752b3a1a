#ifndef PELLMARK_XML_XML_DOCUMENT_H_
#define PELLMARK_XML_XML_DOCUMENT_H_

#include <cstddef>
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
// force where it begins. The element name is cached lazily as a small
// offset and length relative to `start`, so a block is 16 bytes and holds
// no string of its own.
struct XmlBlock {
  uint32_t start = 0;
  uint32_t length = 0;
  int32_t depth = 0;
  int16_t kind = Unterminated;  // an XmlBlockKind
  // Name cache, filled by XmlDocument::ElementName: nameOffset is 0 until
  // the name has been looked up. A name that does not fit the two bytes is
  // marked kXmlNameTooFar and looked up again on every use.
  mutable uint8_t nameOffset = 0;
  mutable uint8_t nameLength = 0;
};
static_assert(sizeof(XmlBlock) == 16);

// nameOffset values with a special meaning; nameLength tells them apart.
inline constexpr uint8_t kXmlNameNotCached = 0;
inline constexpr uint8_t kXmlNameSpecial = 255;  // with nameLength:
inline constexpr uint8_t kXmlNameNone = 0;       //   the name is ""
inline constexpr uint8_t kXmlNameTooFar = 1;     //   not cacheable

// The longest text a document holds (2 GiB - 1 bytes).
inline constexpr size_t kMaxXmlTextLength = 0x7FFFFFFF;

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

  // Replaces the text and rebuilds the blocks. Always returns true. A text
  // longer than kMaxXmlTextLength is cut to that length first, so that
  // offsets fit in a block and indices in an int. A null pointer is taken
  // as the empty text.
  bool Parse(const char* text);
  bool Parse(const std::string& text);
  bool Parse(std::string&& text);

  const std::string& text() const { return text_; }
  // Hands the text over and leaves the document empty, as after Parse("").
  std::string ReleaseText();
  // Takes the text and blocks of `other`, parsed elsewhere; this document
  // keeps its own host.
  void TakeBlocksOf(XmlDocument&& other);
  // Becomes what Parse(source.ElementXml(index)) would make, but takes the
  // element's blocks over instead of splitting its text again, and keeps
  // this document's memory for them. An index out of range gives the empty
  // document. No debug box is shown: `source` showed it already.
  void CopyElement(const XmlDocument& source, int index);
  const std::vector<XmlBlock>& blocks() const { return blocks_; }
  int BlockCount() const { return static_cast<int>(blocks_.size()); }

  std::string BlockText(int index) const;
  std::string ElementXml(int index) const;
  // Where the element `index` ends in text(): past its last block.
  size_t ElementEnd(int index) const;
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
  // Returns 0 when the end of the text was reached, -1 when the user
  // stopped at the debug box.
  int Tokenize();
  bool ShowTruncatedTagBox(uint32_t start) const;
  bool InRange(int index) const;
  // The cached name of a tag-like block; `index` must be in range. The view
  // points into text_ and stays valid until the next Parse.
  std::string_view NameView(int index) const;
  int FindAtLevel(int index, int levelOffset, std::string_view name) const;

  Host* host_;
  std::string text_;
  std::vector<XmlBlock> blocks_;
};

}  // namespace pellmark

#endif  // PELLMARK_XML_XML_DOCUMENT_H_
