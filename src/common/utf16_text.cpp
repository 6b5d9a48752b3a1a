/*
 * Decodes text marked as UTF-16 into UTF-8 in one pass, reading two bytes per code unit, joining
 * surrogate pairs and replacing lone surrogates with U+FFFD.
 */
#include "common/utf16_text.h"

#include <cstdint>

#include "common/utf8_append.h"

namespace pellmark {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool ConvertMarkedUtf16(std::string* text) {
  const std::string& in = *text;
  if (in.size() < 2) return false;
  const unsigned char first = static_cast<unsigned char>(in[0]);
  const unsigned char second = static_cast<unsigned char>(in[1]);
  bool little;
  if (first == 0xFF && second == 0xFE) {
    // FF FE 00 00 is the UTF-32LE mark, so such text stays as it is and is not read as UTF-16.
    if (in.size() >= 4 && in[2] == '\0' && in[3] == '\0') return false;
    little = true;
  } else if (first == 0xFE && second == 0xFF) {
    little = false;
  } else {
    return false;
  }
  auto unitAt = [&](size_t at) -> uint32_t {
    const uint32_t a = static_cast<unsigned char>(in[at]);
    const uint32_t b = static_cast<unsigned char>(in[at + 1]);
    return little ? a | (b << 8) : (a << 8) | b;
  };
  std::string out;
  out.reserve(in.size() / 2 + in.size() / 4);
  // An odd last byte is left out: 7 bytes read as the mark and two units.
  const size_t end = in.size() - (in.size() % 2);
  for (size_t at = 2; at < end; at += 2) {
    uint32_t unit = unitAt(at);
    if (IsHighSurrogate(unit) && at + 2 < end && IsLowSurrogate(unitAt(at + 2))) {
      // A pair such as D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00);
      at += 2;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      unit = kReplacement;
    }
    AppendUtf8(unit, out);
  }
  *text = std::move(out);
  return true;
}

}  // namespace pellmark
