#include "common/iso_duration.h"

#include <charconv>
#include <system_error>

namespace pellmark {

namespace {

double UnitSeconds(char designator, bool inTime) {
  switch (designator) {
    case 'Y': return inTime ? 0 : 365 * 86400.0;
    case 'M': return inTime ? 60.0 : 30 * 86400.0;
    case 'W': return inTime ? 0 : 7 * 86400.0;
    case 'D': return inTime ? 0 : 86400.0;
    case 'H': return inTime ? 3600.0 : 0;
    case 'S': return inTime ? 1.0 : 0;
    default: return 0;
  }
}

}  // namespace

std::optional<double> ReadIsoDuration(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.size() < 2 || text[0] != 'P') return std::nullopt;
  double seconds = 0;
  bool inTime = false, any = false;
  size_t p = 1;
  while (p < text.size()) {
    if (text[p] == 'T' && !inTime) {
      inTime = true;
      ++p;
      continue;
    }
    size_t q = p;
    while (q < text.size() && ((text[q] >= '0' && text[q] <= '9') || text[q] == '.')) ++q;
    if (q == p || q == text.size()) return std::nullopt;
    double amount = 0;
    const auto [end, error] = std::from_chars(text.data() + p, text.data() + q, amount);
    if (error != std::errc() || end != text.data() + q) return std::nullopt;
    const double unit = UnitSeconds(text[q], inTime);
    if (unit == 0) return std::nullopt;
    seconds += amount * unit;
    any = true;
    p = q + 1;
  }
  if (!any) return std::nullopt;
  return negative ? -seconds : seconds;
}

}  // namespace pellmark
