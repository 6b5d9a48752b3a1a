#ifndef PELLMARK_XML_XML_SCAN_H_
#define PELLMARK_XML_XML_SCAN_H_

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/white_space.h"

// Scans used by the tokenizer's hot loop. Most distances are short (a tag,
// an indentation run), where a library call costs more than the scan, so
// they look at sixteen bytes at a time in line and only hand long distances
// to memchr. Loads never reach past `size`.
namespace pellmark {

// The first offset at or after `from` holding `byte`, or `size`.
inline size_t ScanForByte(const char* data, size_t from, size_t size,
                          char byte) {
#if defined(__SSE2__)
  const __m128i pattern = _mm_set1_epi8(byte);
  for (int round = 0; round < 4 && size - from >= 16; ++round) {
    const __m128i chunk =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
    const unsigned mask =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, pattern)));
    if (mask != 0) return from + static_cast<size_t>(std::countr_zero(mask));
    from += 16;
  }
#endif
  if (from >= size) return size;
  const void* hit = std::memchr(data + from, byte, size - from);
  return hit == nullptr ? size
                        : static_cast<size_t>(static_cast<const char*>(hit) - data);
}

// The first offset at or after `from` that is not white space, or `size`.
inline size_t ScanPastSpace(const char* data, size_t from, size_t size) {
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i four = _mm_set1_epi8(4);
  while (size - from >= 16) {
    const __m128i chunk =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
    // "\t" to "\r" are the five codes 9 to 13: after subtracting 9 they are
    // exactly the bytes that an unsigned minimum with 4 leaves unchanged.
    const __m128i shifted = _mm_sub_epi8(chunk, tab);
    const __m128i space =
        _mm_or_si128(_mm_cmpeq_epi8(chunk, blank),
                     _mm_cmpeq_epi8(_mm_min_epu8(shifted, four), shifted));
    const unsigned solid =
        ~static_cast<unsigned>(_mm_movemask_epi8(space)) & 0xFFFFu;
    if (solid != 0) return from + static_cast<size_t>(std::countr_zero(solid));
    from += 16;
  }
#endif
  while (from < size && IsWhiteSpace(data[from])) ++from;
  return from;
}

}  // namespace pellmark

#endif  // PELLMARK_XML_XML_SCAN_H_
