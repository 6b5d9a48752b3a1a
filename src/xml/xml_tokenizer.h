#ifndef PELLMARK_XML_XML_TOKENIZER_H_
#define PELLMARK_XML_XML_TOKENIZER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/white_space.h"
#include "xml/xml_document.h"

// The pieces the tokenizers share. Two scanners split a text into the same
// blocks: one that finds each run's end by itself (the reference, simple
// to check) and one that classifies 64 bytes at a time into bit masks and
// walks their set bits, built for the vector units the processor has.
namespace pellmark {

enum class XmlScanner {
  RunByRun,
  PortableMasks,  // masks built byte by byte: any processor
  Sse2Masks,      // x86-64 base
  Avx2Masks,      // chosen at run time where the processor has it
};

// Whether this build on this processor can use `scanner`.
bool XmlScannerRuns(XmlScanner scanner);
// The scanner documents use.
XmlScanner DefaultXmlScanner();

// Replaces `blocks` with the blocks of `text`.
void TokenizeWith(XmlScanner scanner, std::string_view text,
                  std::vector<XmlBlock>* blocks);

// One classified run of the text.
struct XmlRun {
  int32_t kind;  // an XmlBlockKind
  // Where a block for this run begins: the run's own start, except for an
  // Unterminated run of character data, whose leading white space is left
  // out.
  size_t blockStart;
  // One past the run's last character.
  size_t end;
};

// The run of a comment, marked section, declaration or processing
// instruction starting at `pos` ("<!" or "<?"). They are rare, so both
// scanners leave them to this one routine.
XmlRun ClassifyBangOrQuestion(std::string_view text, size_t pos);

// Decides between StartTag, EndTag and EmptyTag for the tag from `lt` (its
// "<") to `gt` (its ">"). Both scans stop inside the tag because "<" and ">"
// are not white space.
inline int32_t TagKind(std::string_view text, size_t lt, size_t gt) {
  size_t first = lt + 1;
  while (IsWhiteSpace(text[first])) ++first;
  if (text[first] == '/') return EndTag;
  size_t last = gt - 1;
  while (IsWhiteSpace(text[last])) --last;
  return text[last] == '/' ? EmptyTag : StartTag;
}

// Appends blocks with their depths. Real documents hold a block every 20
// to 30 bytes; the list starts with room for one per 16 bytes, so it is
// not regrown for them and needs no counting pass (the unused tail is
// address space that is never touched). Denser texts grow by
// extrapolation. A block covers at least one byte, which bounds all.
class XmlBlockWriter {
 public:
  XmlBlockWriter(std::vector<XmlBlock>* blocks, size_t textSize);

  // A block of `kind` over [start, end).
  void Add(int32_t kind, size_t start, size_t end) {
    if (blocks_->size() == blocks_->capacity()) Grow(start);
    XmlBlock block;
    block.start = static_cast<uint32_t>(start);
    block.length = static_cast<uint32_t>(end - start);
    block.depth = depth_;
    block.kind = static_cast<int16_t>(kind);
    blocks_->push_back(block);
    depth_ += static_cast<int32_t>(kind == StartTag) - static_cast<int32_t>(kind == EndTag);
  }

  // Blocks whose depths the caller has set, ending before `pos`.
  void AddAll(const XmlBlock* first, size_t count, size_t pos) {
    if (blocks_->capacity() - blocks_->size() < count) Grow(pos);
    blocks_->insert(blocks_->end(), first, first + count);
  }

 private:
  void Grow(size_t pos);

  std::vector<XmlBlock>* blocks_;
  size_t textSize_;
  int32_t depth_ = 0;
};

// The two scanners, as TokenizeWith calls them.
void TokenizeRunByRun(std::string_view text, XmlBlockWriter& out);
void TokenizeByMasks(XmlScanner scanner, std::string_view text, XmlBlockWriter& out);

}  // namespace pellmark

#endif  // PELLMARK_XML_XML_TOKENIZER_H_
