#include "render/text_references.h"

#include <cstdint>

#include "common/ascii.h"
#include "common/utf8_append.h"
#include "form/form_text.h"

namespace pellmark {

namespace {

constexpr uint32_t kNoCharacter = 0xFFFFFFFF;
constexpr uint32_t kLastCodePoint = 0x10FFFF;
// Characters between "&" and ";" that are looked at: more than any
// reference needs, leading zeros of a character reference aside.
constexpr size_t kLongestReference = 32;

struct NamedEntity {
  std::string_view name;
  char character;
};

constexpr NamedEntity kPredefinedEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''},
};

int DigitValue(char c, bool hex) {
  if (hex) return HexDigitValue(c);
  return IsAsciiDigit(c) ? c - '0' : -1;
}

// The character that `body` (the text between "&" and ";") names, or
// kNoCharacter when it names none that may be decoded.
uint32_t ReferencedCharacter(std::string_view body) {
  for (const NamedEntity& entity : kPredefinedEntities)
    if (body == entity.name) return static_cast<unsigned char>(entity.character);
  if (body.size() < 2 || body[0] != '#') return kNoCharacter;
  const bool hex = body[1] == 'x';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  if (digits.empty()) return kNoCharacter;
  uint32_t value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, hex);
    if (digit < 0) return kNoCharacter;
    value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    // Past the last code point already: more digits cannot bring it back.
    if (value > kLastCodePoint) return kNoCharacter;
  }
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return kNoCharacter;
  return value;
}

void AppendText(std::string_view text, TextUse use, std::string& out) {
  if (use == TextUse::Plain) {
    out += EscapeHtml(text);
  } else {
    out += text;
  }
}

void AppendCharacter(uint32_t c, TextUse use, bool utf8Page, std::string& out) {
  if (c < 0x80) {
    const char ascii = static_cast<char>(c);
    AppendText(std::string_view(&ascii, 1), use, out);
  } else if (utf8Page) {
    AppendUtf8(c, out);
  } else {
    out += "&#" + std::to_string(c) + ";";
  }
}

}  // namespace

std::string DecodeTextReferences(std::string_view text, TextUse use,
                                 bool utf8Page) {
  std::string out;
  out.reserve(text.size());
  size_t done = 0;
  for (size_t amp = text.find('&'); amp != std::string_view::npos;
       amp = text.find('&', amp + 1)) {
    // A bounded look keeps a text full of "&" and far from any ";" linear.
    const std::string_view window = text.substr(amp + 1, kLongestReference);
    const size_t end = window.find(';');
    if (end == std::string_view::npos) continue;
    const size_t semicolon = amp + 1 + end;
    const std::string_view body = window.substr(0, end);
    // A reference never holds another "&": "& &amp;" decodes the second.
    if (body.find('&') != std::string_view::npos) continue;
    const uint32_t c = ReferencedCharacter(body);
    if (c == kNoCharacter) continue;
    AppendText(text.substr(done, amp - done), use, out);
    AppendCharacter(c, use, utf8Page, out);
    done = semicolon + 1;
    amp = semicolon;
  }
  AppendText(text.substr(done), use, out);
  return out;
}

bool IsUtf8Charset(std::string_view charset) {
  std::string upper;
  for (char c : charset) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return upper == "UTF-8" || upper == "UTF8";
}

}  // namespace pellmark
