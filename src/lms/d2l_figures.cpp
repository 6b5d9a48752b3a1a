/*
 * Reads typed answers in scientific notation and writes values back as they would be typed.
 * AsExponent rewrites a written-out "times ten to the" as "e", so ReadScientific and
 * SignificantFiguresOf both work on the same text. RoundToFigures, FiguresAsTyped and
 * HalfLastFigure clamp the figure count to 1..15 and place the last figure from the decimal
 * exponent floor(log10|value|).
 */
#include "lms/d2l_figures.h"

#include <cstdio>

#include <algorithm>
#include <cmath>

#include "common/white_space.h"
#include "form/read_number.h"

namespace pellmark {

namespace {

// The length of the "times ten to the" of a written-out exponent at
// `at`, white space around it included; 0 when there is none.
size_t TimesTenAt(std::string_view text, size_t at) {
  // The signs are compared as whole substrings, so a sign of several bytes matches only in full.
  static constexpr std::string_view kTimes[] = {"x", "X", "*", "\u00d7", "\u22c5"};
  // The length is counted from `at`, not from the first non-space, so the caller can cut the
  // mantissa at `at`: in "1.41 x 10^-4", at 4 gives from 5, next 7 and a length of 7+3-4 = 6,
  // leaving "-4".
  size_t from = at;
  while (from < text.size() && text[from] == ' ') ++from;
  for (std::string_view times : kTimes) {
    if (text.substr(from, times.size()) != times) continue;
    size_t next = from + times.size();
    while (next < text.size() && text[next] == ' ') ++next;
    if (text.substr(next, 3) == "10^") return next + 3 - at;
    if (text.substr(next, 4) == "10**") return next + 4 - at;
  }
  return 0;
}

// The typed text with a written-out exponent as "e".
std::string AsExponent(std::string_view typed) {
  typed = TrimWhiteSpace(typed);
  // The scan runs left to right, and the first position where a times-ten starts decides the
  // split.
  for (size_t at = 0; at < typed.size(); ++at) {
    const size_t length = TimesTenAt(typed, at);
    if (length == 0) continue;
    std::string mantissa(TrimWhiteSpace(typed.substr(0, at)));
    std::string exponent(TrimWhiteSpace(typed.substr(at + length)));
    // "1.41x10^(-4)" becomes "1.41e-4".
    if (exponent.size() > 1 && exponent.front() == '(' && exponent.back() == ')')
      exponent = exponent.substr(1, exponent.size() - 2);
    return mantissa + "e" + exponent;
  }
  // With no written exponent the trimmed text passes through, so "1.41e-4" and "0.000141" reach
  // the reader as typed.
  return std::string(typed);
}

}  // namespace

std::optional<double> ReadScientific(std::string_view typed) {
  return ReadWholeNumber(AsExponent(typed));
}

int SignificantFiguresOf(std::string_view typed) {
  const std::string number = AsExponent(typed);
  std::string_view mantissa = number;
  mantissa = mantissa.substr(0, mantissa.find_first_of("eE"));
  const bool hasPoint = mantissa.find('.') != std::string_view::npos;
  std::string digits;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') digits += c;
  // The min covers an all-zero mantissa, where find gives npos: "0.00" keeps no digits and has 0
  // figures.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // On an empty string find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing is erased.
  if (!hasPoint) digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
  return static_cast<int>(digits.size());
}

double RoundToFigures(double value, int figures) {
  // Zero has no logarithm, so it is returned as it is, like infinities and NaN.
  if (value == 0 || !std::isfinite(value)) return value;
  figures = std::clamp(figures, 1, 15);
  // For 0.000141 with 2 figures, floor(log10) is -4, so places is 5, 14.1 rounds to 14, and the
  // result is 0.00014.
  const int places = figures - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

std::string FiguresAsTyped(double value, int figures) {
  figures = std::clamp(figures, 1, 15);
  char written[64];
  // This gives figures-1 decimals, so 214 with 3 figures prints "2.14e+02".
  std::snprintf(written, sizeof written, "%.*e", figures - 1, value);
  std::string text = written;
  const size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = !exponent.empty() && exponent[0] == '-';
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
  // The size()-1 bound keeps one digit, so "+00" becomes "0" and 0 with 3 figures reads "0.00e0".
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

double HalfLastFigure(double value, int figures) {
  if (value == 0 || !std::isfinite(value)) return 0;
  figures = std::clamp(figures, 1, 15);
  // For 214 with 3 figures, lastPower is 2 - 2 = 0 and the tolerance 0.5; for 0.000141 it is -6,
  // giving 5e-7.
  const int lastPower = static_cast<int>(std::floor(std::log10(std::fabs(value)))) - (figures - 1);
  return std::pow(10.0, lastPower) / 2;
}

}  // namespace pellmark
