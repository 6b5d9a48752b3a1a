#include "form/read_number.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

#include "common/white_space.h"

namespace pellmark {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the numeric prefix of `text` into a form strtod accepts, or returns
// "" when there is none. Digits are counted so that "." or "-" alone and an
// exponent letter without digits stay outside the prefix.
std::string NumericPrefix(std::string_view text, bool dExponent) {
  std::size_t i = SkipWhiteSpace(text, 0);
  std::string out;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) out += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    while (i < text.size() && IsDigit(text[i])) out += text[i++], ++digits;
  }
  if (digits == 0) return "";
  if (i < text.size()) {
    char e = text[i];
    bool isExponent = e == 'e' || e == 'E' || (dExponent && (e == 'd' || e == 'D'));
    if (isExponent) {
      std::size_t j = i + 1;
      std::string exponent = "e";
      if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        exponent += text[j++];
      std::size_t expDigits = 0;
      while (j < text.size() && IsDigit(text[j])) exponent += text[j++], ++expDigits;
      if (expDigits > 0) out += exponent;
    }
  }
  return out;
}

// The embedding program may switch LC_NUMERIC to a locale whose decimal
// point is a comma; numbers in items are always written with a point.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::string prefix = NumericPrefix(text, /*dExponent=*/true);
  if (prefix.empty()) return 0.0;
  return strtod_l(prefix.c_str(), nullptr, CLocale());
}

float ReadSingle(std::string_view text) {
  std::string prefix = NumericPrefix(text, /*dExponent=*/false);
  if (prefix.empty()) return 0.0f;
  return strtof_l(prefix.c_str(), nullptr, CLocale());
}

std::optional<double> ReadWholeNumber(std::string_view text) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  size_t at = SkipWhiteSpace(text, 0);
  const size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t exponentDigits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  const size_t end = at;
  if (SkipWhiteSpace(text, at) != text.size()) return std::nullopt;
  return ReadNumber(text.substr(start, end - start));
}

}  // namespace pellmark
