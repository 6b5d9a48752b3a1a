#include <algorithm>
#include <cstring>
#include <string>

#include "common/huge_pages.h"
#include "common/white_space.h"
#include "xml/xml_document.h"
#include "xml/xml_scan.h"

namespace pellmark {

namespace {

// One classified run of the text.
struct XmlRun {
  int32_t kind;  // an XmlBlockKind
  // Where a block for this run begins: the run's own start, except for an
  // Unterminated run of character data, whose leading white space is left
  // out.
  size_t blockStart;
  // One past the run's last character. For a TruncatedTag this is the end
  // of the text, although the run is reported as having length -1.
  size_t end;
};

// Offset of the first ">" at or after `from` that directly follows
// `prefix`, or npos. The caller picks `from` so
// that the whole terminator lies at or after the run's "<".
size_t FindTerminator(std::string_view text, size_t from,
                      std::string_view prefix) {
  const char* data = text.data();
  while (from < text.size()) {
    const void* hit = std::memchr(data + from, '>', text.size() - from);
    if (hit == nullptr) return std::string_view::npos;
    const size_t gt = static_cast<size_t>(static_cast<const char*>(hit) - data);
    if (text.compare(gt - prefix.size(), prefix.size(), prefix) == 0) return gt;
    from = gt + 1;
  }
  return std::string_view::npos;
}

bool HasAt(std::string_view text, size_t pos, std::string_view word) {
  return text.size() - pos >= word.size() &&
         text.compare(pos, word.size(), word) == 0;
}

// Decides between StartTag, EndTag and EmptyTag for the tag from `lt` (its
// "<") to `gt` (its ">"). Both scans stop inside the tag because "<" and ">"
// are not white space.
int32_t TagKind(std::string_view text, size_t lt, size_t gt) {
  size_t first = lt + 1;
  while (IsWhiteSpace(text[first])) ++first;
  if (text[first] == '/') return EndTag;
  size_t last = gt - 1;
  while (IsWhiteSpace(text[last])) --last;
  return text[last] == '/' ? EmptyTag : StartTag;
}

// The markup runs other than plain tags: comments, marked sections,
// declarations and processing instructions. They are rare, so they stay out
// of the hot path.
XmlRun ClassifyBangOrQuestion(std::string_view text, size_t pos) {
  int32_t kind;
  size_t gt;
  if (text[pos + 1] == '!') {
    if (HasAt(text, pos + 2, "--")) {
      kind = Comment;
      gt = FindTerminator(text, pos + 2, "--");
    } else if (HasAt(text, pos + 2, "[")) {
      kind = CData;
      gt = FindTerminator(text, pos + 2, "]]");
    } else {
      kind = HasAt(text, pos + 2, "DOCTYPE") ? Doctype : Declaration;
      gt = FindTerminator(text, pos + 1, "");
    }
  } else {
    kind = HasAt(text, pos + 2, "xml") ? XmlDeclaration : ProcessingInstruction;
    gt = FindTerminator(text, pos + 1, "?");
  }
  if (gt == std::string_view::npos) return {Unterminated, pos, text.size()};
  return {kind, pos, gt + 1};
}

// Classifies the run of `text` that begins at `pos` (< text.size()).
[[gnu::always_inline]] inline XmlRun NextRun(std::string_view text, size_t pos) {
  const char* data = text.data();
  const size_t size = text.size();
  if (data[pos] != '<') {
    const size_t firstSolid = ScanPastSpace(data, pos, size);
    if (firstSolid > pos && (firstSolid == size || data[firstSolid] == '<'))
      return {Whitespace, pos, firstSolid};
    const size_t lt = ScanForByte(data, firstSolid, size, '<');
    if (lt == size) return {Unterminated, firstSolid, size};
    return {Text, pos, lt};
  }
  if (pos + 1 == size) return {TruncatedTag, pos, size};
  if (data[pos + 1] == '!' || data[pos + 1] == '?')
    return ClassifyBangOrQuestion(text, pos);
  const size_t gt = ScanForByte(data, pos + 1, size, '>');
  if (gt == size) return {Unterminated, pos, size};
  return {TagKind(text, pos, gt), pos, gt + 1};
}

// Room for the blocks of the text after `pos`, judged from the density of
// the blocks before it, a little generous so that one more step is rare.
size_t ExtrapolatedCapacity(size_t blocks, size_t pos, size_t textSize,
                            size_t capacity, size_t bound) {
  const uint64_t estimate =
      uint64_t{blocks} * textSize / std::max<size_t>(pos, 1) * 9 / 8 + 16;
  const uint64_t atLeast = uint64_t{capacity} + capacity / 4 + 16;
  return static_cast<size_t>(
      std::min<uint64_t>(std::max(estimate, atLeast), bound));
}

}  // namespace

int XmlDocument::Tokenize() {
  blocks_.clear();
  const std::string_view text = text_;
  // Real documents hold a block every 20 to 30 bytes. Reserving one per 16
  // bytes avoids regrowing the list for them without a pass to count; the
  // unused tail is address space that is never touched. Denser texts grow
  // by extrapolation. A block covers at least one byte, which bounds all.
  const size_t bound = text.size();
  blocks_.reserve(std::min(bound, text.size() / 16 + 16));
  AdviseHugePages(blocks_.data(), blocks_.capacity() * sizeof(XmlBlock));

  int32_t depth = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // Measured: asking for the text a kilobyte ahead cuts the user time of a
    // large parse by a third; the scans alone leave the loads waiting.
    __builtin_prefetch(text.data() + std::min(pos + 1024, text.size() - 1));
    const XmlRun run = NextRun(text, pos);
    if (run.kind != Whitespace) {
      if (blocks_.size() == blocks_.capacity()) {
        blocks_.reserve(ExtrapolatedCapacity(blocks_.size(), pos, text.size(),
                                             blocks_.capacity(), bound));
        AdviseHugePages(blocks_.data(), blocks_.capacity() * sizeof(XmlBlock));
      }
      XmlBlock block;
      block.start = static_cast<uint32_t>(run.blockStart);
      block.length = static_cast<uint32_t>(run.end - run.blockStart);
      block.depth = depth;
      block.kind = static_cast<int16_t>(run.kind);
      blocks_.push_back(block);
      if (run.kind == StartTag) ++depth;
      if (run.kind == EndTag) --depth;
    }
    if (run.kind == TruncatedTag &&
        !ShowTruncatedTagBox(static_cast<uint32_t>(pos)))
      return -1;
    pos = run.end;
  }
  return 0;
}

// The box a final "<" brings up. Its run has the length -1, shown unsigned;
// the second character is the one at start + length - 1, two places before
// the "<", and the run's own text is empty. With the "<" at offset 0 or 1
// there is no such character, and a blank stands in for it.
bool XmlDocument::ShowTruncatedTagBox(uint32_t start) const {
  const int32_t length = -1;
  const char before = start >= 2 ? text_[start - 2] : ' ';
  std::string message = "Block type " + std::to_string(TruncatedTag) +
                        " \r\n starts " + std::to_string(start) + " [" +
                        text_[start] + "] len " +
                        std::to_string(static_cast<uint32_t>(length)) + " [" +
                        before + "]\r\n";
  Host& host = host_ != nullptr ? *host_ : DefaultHost();
  return host.ShowMessage(message, MessageButtons::OkCancel) ==
         MessageAnswer::Ok;
}

}  // namespace pellmark
