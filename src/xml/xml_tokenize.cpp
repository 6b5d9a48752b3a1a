#include <algorithm>
#include <cstring>
#include <string>

#include "xml/xml_chars.h"
#include "xml/xml_document.h"
#include "xml/xml_next_run.h"

namespace pellmark {

namespace {

// Offset of the first ">" at or after `from` whose `prefix_length`
// preceding characters equal `prefix`, or npos. The caller picks `from` so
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
  while (IsXmlSpace(text[first])) ++first;
  if (text[first] == '/') return EndTag;
  size_t last = gt - 1;
  while (IsXmlSpace(text[last])) --last;
  return text[last] == '/' ? EmptyTag : StartTag;
}

}  // namespace

XmlRun NextRun(std::string_view text, size_t pos) {
  const size_t size = text.size();
  const size_t first_solid = SkipXmlSpace(text, pos);
  if (first_solid > pos && (first_solid == size || text[first_solid] == '<'))
    return {Whitespace, pos, first_solid};

  if (text[pos] != '<') {
    const void* lt = std::memchr(text.data() + first_solid, '<',
                                 size - first_solid);
    if (lt == nullptr) return {Unterminated, first_solid, size};
    return {Text, pos,
            static_cast<size_t>(static_cast<const char*>(lt) - text.data())};
  }

  if (pos + 1 == size) return {TruncatedTag, pos, size};

  int32_t kind = Unterminated;
  size_t gt;
  switch (text[pos + 1]) {
    case '!':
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
      break;
    case '?':
      kind = HasAt(text, pos + 2, "xml") ? XmlDeclaration
                                         : ProcessingInstruction;
      gt = FindTerminator(text, pos + 1, "?");
      break;
    default:
      gt = FindTerminator(text, pos + 1, "");
      if (gt != std::string_view::npos) kind = TagKind(text, pos, gt);
      break;
  }
  if (gt == std::string_view::npos) return {Unterminated, pos, size};
  return {kind, pos, gt + 1};
}

size_t CountByte(std::string_view text, char byte) {
  // Eight bytes at a time: a byte of `diff` is zero exactly where the text
  // holds `byte`; the sum is gathered per byte lane and folded every 255
  // words, before a lane can overflow.
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t pattern = kOnes * static_cast<unsigned char>(byte);
  const char* data = text.data();
  size_t remaining = text.size();
  size_t count = 0;
  while (remaining >= 8) {
    uint64_t lanes = 0;
    for (int round = 0; round < 255 && remaining >= 8; ++round) {
      uint64_t word;
      std::memcpy(&word, data, 8);
      const uint64_t diff = word ^ pattern;
      const uint64_t nonzero = ((diff & kLow7) + kLow7) | diff;
      lanes += (~nonzero >> 7) & kOnes;
      data += 8;
      remaining -= 8;
    }
    count += static_cast<size_t>((lanes * kOnes) >> 56);
  }
  for (; remaining > 0; --remaining) count += (*data++ == byte);
  return count;
}

int XmlDocument::Tokenize() {
  blocks_.clear();
  const std::string_view text = text_;
  // Every stored block either begins at a "<" or is character data ended by
  // one (or by the end of the text), so this bounds the block count and the
  // list never has to grow while tokenizing.
  const size_t markup = CountByte(text, '<');
  blocks_.reserve(std::min(text.size(), 2 * markup + 1));

  int32_t depth = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const XmlRun run = NextRun(text, pos);
    if (run.kind != Whitespace) {
      XmlBlock block;
      block.start = static_cast<uint32_t>(run.blockStart);
      block.length = static_cast<uint32_t>(run.end - run.blockStart);
      block.depth = depth;
      block.kind = run.kind;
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
