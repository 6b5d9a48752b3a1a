#include "render/rtf_text.h"

#include <cstdint>
#include <vector>

#include "common/ascii.h"
#include "common/utf8_append.h"
#include "form/form_text.h"

namespace pellmark {

namespace {

// Appends one character of the text as HTML: escaped, a line break as
// "<br>\n", and above U+007F in UTF-8 or as a reference.
void AppendShown(std::string& out, uint32_t c, bool utf8Page) {
  if (c == '\n') {
    out += "<br>\n";
  } else if (c < 0x80) {
    out += EscapeHtml(std::string(1, static_cast<char>(c)));
  } else if (utf8Page) {
    AppendUtf8(c, out);
  } else {
    out += "&#" + std::to_string(c) + ";";
  }
}

bool HoldsNoText(std::string_view word) {
  for (std::string_view skipped : {"fonttbl", "colortbl", "stylesheet", "info", "pict",
                                   "header", "footer", "listtable", "listoverridetable"}) {
    if (word == skipped) return true;
  }
  return false;
}

}  // namespace

std::string RtfAsHtml(std::string_view rtf, bool utf8Page) {
  std::string out;
  // Per open group: whether its text is dropped.
  std::vector<bool> dropped{false};
  bool groupStart = false;
  int fallbackToSkip = 0;
  size_t i = 0;
  auto skipping = [&] { return dropped.back(); };
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      dropped.push_back(skipping());
      groupStart = true;
      ++i;
      continue;
    }
    if (c == '}') {
      if (dropped.size() > 1) dropped.pop_back();
      groupStart = false;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    const bool atGroupStart = groupStart;
    groupStart = false;
    if (c != '\\') {
      if (fallbackToSkip > 0) {
        --fallbackToSkip;
      } else if (!skipping()) {
        // Bytes of the file's own characters pass as they are.
        if (static_cast<unsigned char>(c) >= 0x80) out += c;
        else AppendShown(out, static_cast<unsigned char>(c), utf8Page);
      }
      ++i;
      continue;
    }
    // A control symbol or word.
    if (i + 1 >= rtf.size()) break;
    const char next = rtf[i + 1];
    if (next == '\\' || next == '{' || next == '}') {
      if (!skipping()) AppendShown(out, static_cast<unsigned char>(next), utf8Page);
      i += 2;
      continue;
    }
    if (next == '*') {
      if (atGroupStart) dropped.back() = true;
      i += 2;
      continue;
    }
    if (next == '\'') {
      const int high = i + 2 < rtf.size() ? HexDigitValue(rtf[i + 2]) : -1;
      const int low = i + 3 < rtf.size() ? HexDigitValue(rtf[i + 3]) : -1;
      if (high >= 0 && low >= 0) {
        if (fallbackToSkip > 0) {
          --fallbackToSkip;
        } else if (!skipping()) {
          AppendShown(out, static_cast<uint32_t>(high * 16 + low), utf8Page);
        }
        i += 4;
      } else {
        i += 2;
      }
      continue;
    }
    if (!IsAsciiLetter(next)) {
      if (next == '~' && !skipping()) AppendShown(out, 0xA0, utf8Page);
      if (next == '_' && !skipping()) AppendShown(out, '-', utf8Page);
      i += 2;
      continue;
    }
    size_t end = i + 1;
    while (end < rtf.size() && IsAsciiLetter(rtf[end])) ++end;
    const std::string_view word = rtf.substr(i + 1, end - i - 1);
    bool negative = false;
    if (end < rtf.size() && rtf[end] == '-') {
      negative = true;
      ++end;
    }
    int64_t number = 0;
    bool hasNumber = false;
    while (end < rtf.size() && IsAsciiDigit(rtf[end])) {
      if (number < 10000000) number = number * 10 + (rtf[end] - '0');
      hasNumber = true;
      ++end;
    }
    if (end < rtf.size() && rtf[end] == ' ') ++end;
    i = end;
    if (atGroupStart && HoldsNoText(word)) dropped.back() = true;
    if (skipping()) continue;
    if (word == "par" || word == "line") {
      AppendShown(out, '\n', utf8Page);
    } else if (word == "tab") {
      AppendShown(out, '\t', utf8Page);
    } else if (word == "u" && hasNumber) {
      int64_t code = negative ? 65536 - number : number;
      if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
      AppendShown(out, static_cast<uint32_t>(code), utf8Page);
      fallbackToSkip = 1;
    }
  }
  return out;
}

}  // namespace pellmark
