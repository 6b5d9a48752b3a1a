#include "response/number_format.h"

#include <locale.h>
#include <stdio.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace pellmark {

namespace {

// Formats in the C locale whatever LC_NUMERIC the embedding program chose.
std::string FormatC(const char* format, double value) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t previous = uselocale(cLocale);
  // The longest "%f" of a double is 309 integer digits, sign, point and six
  // decimals.
  char buffer[400];
  int n = snprintf(buffer, sizeof buffer, format, value);
  uselocale(previous);
  if (n < 0) return "";
  return std::string(buffer, static_cast<std::size_t>(n) < sizeof buffer
                                 ? static_cast<std::size_t>(n)
                                 : sizeof buffer - 1);
}

// The sign of a NaN depends on how it was produced (0/0 gives a negative one
// on x86); the page shows one spelling.
std::string NonFinite(double value, bool upper) {
  if (std::isnan(value)) return upper ? "NAN" : "nan";
  if (value > 0) return upper ? "INF" : "inf";
  return upper ? "-INF" : "-inf";
}

}  // namespace

std::string FormatTruncatedInt(double value) {
  if (std::isnan(value)) return "nan";
  // Converting an out-of-range double to an integer is undefined, so the
  // range is checked on the double first.
  constexpr double kLimit = 2147483648.0;  // 2^31
  int32_t n;
  if (value >= kLimit) {
    n = std::numeric_limits<int32_t>::max();
  } else if (value <= -kLimit - 1.0) {
    n = std::numeric_limits<int32_t>::min();
  } else {
    n = static_cast<int32_t>(value);  // truncates toward zero
  }
  return std::to_string(n);
}

std::string FormatFixed(double value) {
  if (!std::isfinite(value)) return NonFinite(value, false);
  return FormatC("%f", value);
}

std::string FormatScientific(double value) {
  if (!std::isfinite(value)) return NonFinite(value, true);
  std::string text = FormatC("%G", value);
  std::size_t e = text.find('E');
  if (e == std::string::npos || e + 1 >= text.size()) return text;
  std::size_t digits = e + 2;  // past the exponent's sign
  std::size_t count = text.size() - digits;
  if (count < 3) text.insert(digits, 3 - count, '0');
  return text;
}

}  // namespace pellmark
