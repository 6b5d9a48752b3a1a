#include <algorithm>
#include <string>

#include "common/huge_pages.h"
#include "xml/xml_document.h"
#include "xml/xml_tokenizer.h"

namespace pellmark {

namespace {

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

XmlBlockWriter::XmlBlockWriter(std::vector<XmlBlock>* blocks, size_t textSize)
    : blocks_(blocks), textSize_(textSize) {
  blocks_->clear();
  blocks_->reserve(std::min(textSize, textSize / 16 + 16));
  AdviseHugePages(blocks_->data(), blocks_->capacity() * sizeof(XmlBlock));
}

void XmlBlockWriter::Grow(size_t pos) {
  blocks_->reserve(ExtrapolatedCapacity(blocks_->size(), pos, textSize_,
                                        blocks_->capacity(), textSize_));
  AdviseHugePages(blocks_->data(), blocks_->capacity() * sizeof(XmlBlock));
}

bool XmlScannerRuns(XmlScanner scanner) {
  switch (scanner) {
    case XmlScanner::RunByRun:
    case XmlScanner::PortableMasks:
      return true;
    case XmlScanner::Sse2Masks:
#if defined(__SSE2__)
      return true;
#else
      return false;
#endif
    case XmlScanner::Avx2Masks:
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
#else
      return false;
#endif
  }
  return false;
}

XmlScanner DefaultXmlScanner() {
  // Measured with bench/xml_bench (BM_TokenizeQtiWith) on the machines at
  // hand, the run-by-run scanner was the quickest: 42 ms on the 52 MB text,
  // against 52 ms for the AVX2 masks and 58 ms for the SSE2 masks. The mask
  // scanners stay, held to the same blocks, for processors where they win.
  return XmlScanner::RunByRun;
}

void TokenizeWith(XmlScanner scanner, std::string_view text,
                  std::vector<XmlBlock>* blocks) {
  XmlBlockWriter out(blocks, text.size());
  if (scanner == XmlScanner::RunByRun || !XmlScannerRuns(scanner))
    TokenizeRunByRun(text, out);
  else
    TokenizeByMasks(scanner, text, out);
}

int XmlDocument::Tokenize() {
  TokenizeWith(DefaultXmlScanner(), text_, &blocks_);
  // Only a final "<" makes a TruncatedTag, so it can only be the last block.
  if (!blocks_.empty() && blocks_.back().kind == TruncatedTag &&
      !ShowTruncatedTagBox(blocks_.back().start))
    return -1;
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
