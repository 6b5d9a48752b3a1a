#include "form/form_text.h"

#include <cstdio>

#include "common/ascii.h"

namespace pellmark {

namespace {

void AppendEscapedByte(std::string& out, char c) {
  // The byte is widened as a signed char, so bytes from 0x80 up come out
  // as eight hexadecimal digits; field names already posted by older pages
  // depend on exactly this spelling.
  const int widened = static_cast<signed char>(c);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "_%02x",
                static_cast<unsigned>(widened));
  out += buffer;
}

}  // namespace

bool IsSupportedResponseCode(int32_t code) {
  const int32_t kind = (code & ResponseKindMask) >> 12;
  const int32_t cardinality = (code & ResponseCardinalityMask) >> 8;
  const int32_t render = (code & ResponseRenderMask) >> 4;
  const int32_t labels = code & ResponseLabelCountMask;
  return code >= 0 && code <= 0xFFFF && kind >= 1 && kind <= 5 && cardinality >= 1 &&
         cardinality <= 3 && render >= 1 && render <= 4 && labels >= 1 && labels <= 3;
}

std::string EncodeIdentifier(std::string_view identifier) {
  std::string out;
  out.reserve(identifier.size());
  // Until the first escape an underscore is escaped too, so that an encoded
  // name never begins its own part with a bare "_".
  bool escapedOnce = false;
  for (char c : identifier) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || (escapedOnce && c == '_')) {
      out += c;
    } else {
      AppendEscapedByte(out, c);
      escapedOnce = true;
    }
  }
  return out;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#039;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string EscapeApostrophes(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == '\'') {
      out += "&#039;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapeTagOpen(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == '<') {
      out += "&lt;";
    } else {
      out += c;
    }
  }
  return out;
}

int32_t ResponseTypeCode(std::string_view type) {
  auto letter = [&](size_t i) -> char { return i < type.size() ? type[i] : '\0'; };
  int32_t code = 0;
  size_t p = 3;
  switch (letter(0)) {
    case 'g': code = 0x5000; break;
    case 'l': code = 0x1000; break;
    case 'n': code = 0x4000; break;
    case 's': code = 0x3000; break;
    case 'x': code = 0x2000; p = 2; break;
    default: return 0;
  }
  switch (letter(p)) {
    case 's': code += 0x100; break;
    case 'm': code += 0x200; break;
    case 'o': code += 0x300; break;
    default: break;
  }
  switch (letter(p + 1)) {
    case 'c': code += 0x10; break;
    case 'h': code += 0x20; break;
    case 's': code += 0x30; break;
    case 'f': code += 0x40; break;
    default: break;
  }
  switch (letter(p + 2)) {
    case 'z': code += 1; break;
    case 's': code += 2; break;
    case 'm': code += 3; break;
    default: break;
  }
  return code;
}

std::string FormatInteger(int32_t value) { return std::to_string(value); }

}  // namespace pellmark
