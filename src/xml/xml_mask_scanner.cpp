#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "xml/xml_tokenizer.h"

// The text is read in windows of 64 bytes, each classified at once into
// three bit masks; the scan then jumps from one set bit to the next, so a
// run of text or white space costs a shift and a count of zeros instead of
// a loop with an exit test per byte.
namespace pellmark {

namespace {

// Bit i stands for byte i of the window.
struct Masks {
  uint64_t lt;     // "<"
  uint64_t gt;     // ">"
  uint64_t solid;  // anything but white space
};

// White space is " " and the five codes "\t" to "\r" (9 to 13).
struct PortableClassifier {
  static Masks Classify(const char* window) {
    Masks masks{0, 0, 0};
    for (unsigned i = 0; i < 64; ++i) {
      const unsigned char c = static_cast<unsigned char>(window[i]);
      const uint64_t bit = uint64_t{1} << i;
      if (c == '<') masks.lt |= bit;
      if (c == '>') masks.gt |= bit;
      if (c != ' ' && static_cast<unsigned char>(c - 9) > 4) masks.solid |= bit;
    }
    return masks;
  }
};

#if defined(__SSE2__)
struct Sse2Classifier {
  static Masks Classify(const char* window) {
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i gt = _mm_set1_epi8('>');
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i four = _mm_set1_epi8(4);
    Masks masks{0, 0, 0};
    for (unsigned part = 0; part < 4; ++part) {
      const __m128i chunk =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + 16 * part));
      // After subtracting 9, "\t" to "\r" are exactly the bytes that an
      // unsigned minimum with 4 leaves unchanged.
      const __m128i shifted = _mm_sub_epi8(chunk, tab);
      const __m128i space =
          _mm_or_si128(_mm_cmpeq_epi8(chunk, blank),
                       _mm_cmpeq_epi8(_mm_min_epu8(shifted, four), shifted));
      const unsigned shift = 16 * part;
      masks.lt |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lt)))} << shift;
      masks.gt |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, gt)))} << shift;
      masks.solid |= uint64_t{static_cast<uint16_t>(~_mm_movemask_epi8(space))} << shift;
    }
    return masks;
  }
};

#if defined(__x86_64__) || defined(__i386__)
struct Avx2Classifier {
  [[gnu::target("avx2,bmi,bmi2")]] static Masks Classify(const char* window) {
    const __m256i lt = _mm256_set1_epi8('<');
    const __m256i gt = _mm256_set1_epi8('>');
    const __m256i blank = _mm256_set1_epi8(' ');
    const __m256i tab = _mm256_set1_epi8('\t');
    const __m256i four = _mm256_set1_epi8(4);
    Masks masks{0, 0, 0};
    for (unsigned part = 0; part < 2; ++part) {
      const __m256i chunk =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window + 32 * part));
      const __m256i shifted = _mm256_sub_epi8(chunk, tab);
      const __m256i space =
          _mm256_or_si256(_mm256_cmpeq_epi8(chunk, blank),
                          _mm256_cmpeq_epi8(_mm256_min_epu8(shifted, four), shifted));
      const unsigned shift = 32 * part;
      masks.lt |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk, lt)))} << shift;
      masks.gt |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk, gt)))} << shift;
      masks.solid |= uint64_t{~static_cast<uint32_t>(_mm256_movemask_epi8(space))} << shift;
    }
    return masks;
  }
};
#endif
#endif

// The masks of the window the scan stands in. Windows start at multiples
// of 64 from the start of the text and only move forward. The last,
// partial window is classified from a copy padded with zero bytes, whose
// bits are then cleared, so no load reaches past the text.
template <typename Classifier>
class MaskWindow {
 public:
  MaskWindow(const char* data, size_t size) : data_(data), size_(size) { Load(0); }

  // The first offset at or after `from` whose bit is set in the mask
  // chosen by `Which`, or the text's size. `from` never goes back before
  // the window's start.
  template <uint64_t Masks::*Which>
  size_t Next(size_t from) {
    for (;;) {
      if (from - base_ >= 64) {
        if (from >= size_) return size_;
        Load(from & ~size_t{63});
      }
      const uint64_t bits = (masks_.*Which) >> (from - base_);
      if (bits != 0) return from + static_cast<size_t>(__builtin_ctzll(bits));
      from = base_ + 64;
      if (from >= size_) return size_;
    }
  }

 private:
  void Load(size_t base) {
    base_ = base;
    if (size_ - base >= 64) {
      __builtin_prefetch(data_ + base + 1024);
      masks_ = Classifier::Classify(data_ + base);
      return;
    }
    char padded[64] = {};
    const size_t length = size_ - base;
    if (length > 0) std::memcpy(padded, data_ + base, length);
    masks_ = Classifier::Classify(padded);
    const uint64_t inside = (uint64_t{1} << length) - 1;
    masks_.lt &= inside;
    masks_.gt &= inside;
    masks_.solid &= inside;
  }

  const char* data_;
  size_t size_;
  size_t base_ = 0;
  Masks masks_{0, 0, 0};
};

// The same runs as the run-by-run scanner, found through the masks.
template <typename Classifier>
void WalkMasks(std::string_view text, XmlBlockWriter& out) {
  const char* data = text.data();
  const size_t size = text.size();
  if (size == 0) return;
  MaskWindow<Classifier> window(data, size);
  size_t pos = 0;
  while (pos < size) {
    if (data[pos] != '<') {
      // Character data up to the next "<": not stored when it is all white
      // space; without a "<" after it, Unterminated from its first solid
      // byte on. "<" is solid, so the first solid byte comes at or before it.
      const size_t firstSolid = window.template Next<&Masks::solid>(pos);
      if (firstSolid == size) break;
      if (data[firstSolid] == '<') {
        pos = firstSolid;
      } else {
        const size_t lt = window.template Next<&Masks::lt>(firstSolid);
        if (lt == size) {
          out.Add(Unterminated, firstSolid, size);
          break;
        }
        out.Add(Text, pos, lt);
        pos = lt;
      }
    }
    if (pos + 1 == size) {
      out.Add(TruncatedTag, pos, size);
      break;
    }
    const char second = data[pos + 1];
    if (second == '!' || second == '?') {
      const XmlRun run = ClassifyBangOrQuestion(text, pos);
      out.Add(run.kind, run.blockStart, run.end);
      pos = run.end;
      continue;
    }
    const size_t gt = window.template Next<&Masks::gt>(pos + 1);
    if (gt == size) {
      out.Add(Unterminated, pos, size);
      break;
    }
    const char last = data[gt - 1];
    int32_t kind;
    if (IsWhiteSpace(second) || IsWhiteSpace(last)) {
      kind = TagKind(text, pos, gt);
    } else {
      const bool end = second == '/';
      kind = StartTag + static_cast<int32_t>(end) +
             2 * static_cast<int32_t>(!end & (last == '/'));
    }
    out.Add(kind, pos, gt + 1);
    pos = gt + 1;
  }
}

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
// Everything the walk calls is compiled into this one function for AVX2,
// so the classifier's vector code sits in the loop and nothing built for
// AVX2 is ever shared with code that runs without it.
[[gnu::flatten, gnu::target("avx2,bmi,bmi2")]] void WalkMasksAvx2(std::string_view text,
                                                          XmlBlockWriter& out) {
  WalkMasks<Avx2Classifier>(text, out);
}
#endif

}  // namespace

void TokenizeByMasks(XmlScanner scanner, std::string_view text, XmlBlockWriter& out) {
  switch (scanner) {
#if defined(__SSE2__)
    case XmlScanner::Sse2Masks:
      WalkMasks<Sse2Classifier>(text, out);
      return;
#if defined(__x86_64__) || defined(__i386__)
    case XmlScanner::Avx2Masks:
      WalkMasksAvx2(text, out);
      return;
#endif
#endif
    default:
      WalkMasks<PortableClassifier>(text, out);
      return;
  }
}

}  // namespace pellmark
