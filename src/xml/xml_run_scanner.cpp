#include <algorithm>
#include <cstring>

#include "xml/xml_scan.h"
#include "xml/xml_tokenizer.h"

namespace pellmark {

namespace {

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

// Classifies the run of `text` that begins at `pos` (< text.size()). A
// run of white space only comes back as Whitespace, which is not stored;
// a final "<" is a TruncatedTag run of one byte.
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

}  // namespace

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

void TokenizeRunByRun(std::string_view text, XmlBlockWriter& out) {
  size_t pos = 0;
  while (pos < text.size()) {
    // Measured: asking for the text a kilobyte ahead cuts the user time of a
    // large parse by a third; the scans alone leave the loads waiting.
    __builtin_prefetch(text.data() + std::min(pos + 1024, text.size() - 1));
    const XmlRun run = NextRun(text, pos);
    if (run.kind != Whitespace) out.Add(run.kind, run.blockStart, run.end);
    pos = run.end;
  }
}

}  // namespace pellmark
