// The comparisons of condition evaluation over one submitted response.

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "form/submitted_form.h"

namespace pellmark {

namespace {

constexpr int32_t kCardinalitySingle = 0x100;
constexpr int32_t kCardinalityMultiple = 0x200;
constexpr int32_t kCardinalityOrdered = 0x300;
constexpr int32_t kKindLid = 0x1000;
constexpr int32_t kKindXy = 0x2000;
constexpr int32_t kKindStr = 0x3000;
constexpr int32_t kKindNum = 0x4000;
constexpr int32_t kKindGrp = 0x5000;

// Byte order as unsigned bytes, optionally folding ASCII letters only, so
// the result does not depend on the C locale.
int CompareText(std::string_view a, std::string_view b, bool caseSensitive) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (!caseSensitive) {
      x = static_cast<unsigned char>(AsciiLower(static_cast<char>(x)));
      y = static_cast<unsigned char>(AsciiLower(static_cast<char>(y)));
    }
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool OrderHolds(ComparisonOperator op, int order) {
  switch (op) {
    case ComparisonOperator::Equal: return order == 0;
    case ComparisonOperator::Greater: return order > 0;
    case ComparisonOperator::GreaterOrEqual: return order >= 0;
    case ComparisonOperator::Less: return order < 0;
    case ComparisonOperator::LessOrEqual: return order <= 0;
  }
  return false;
}

bool NumbersHold(ComparisonOperator op, float v, float t) {
  switch (op) {
    case ComparisonOperator::Equal: return v == t;
    case ComparisonOperator::Greater: return v > t;
    case ComparisonOperator::GreaterOrEqual: return v >= t;
    case ComparisonOperator::Less: return v < t;
    case ComparisonOperator::LessOrEqual: return v <= t;
  }
  return false;
}

}  // namespace

bool SubmittedResponse::Matches(ComparisonOperator op, std::string_view text,
                                bool caseSensitive) const {
  switch (Cardinality()) {
    case kCardinalitySingle:
      return MatchesValue(op, text, caseSensitive, 0);
    case kCardinalityMultiple:
    case kCardinalityOrdered:  // a varequal asks whether the item is among them
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (MatchesValue(op, text, caseSensitive, i)) return true;
      }
      return false;
    default:
      return false;
  }
}

bool SubmittedResponse::MatchesAt(ComparisonOperator op, std::string_view text,
                                  bool caseSensitive, int32_t place) const {
  if (place <= 0 || Cardinality() == kCardinalitySingle)
    return Matches(op, text, caseSensitive);
  return MatchesValue(op, text, caseSensitive, static_cast<std::size_t>(place - 1));
}

bool SubmittedResponse::MatchesValue(ComparisonOperator op,
                                     std::string_view text,
                                     bool caseSensitive,
                                     std::size_t index) const {
  if (index >= values.size()) return false;
  const std::string& v = values[index];
  switch (ResponseKind()) {
    case kKindLid:
    case kKindXy:   // a label chosen for a point
    case kKindGrp:  // a pair "source target" as the form posts it
      // An identifier holds no white space: around it, it is layout.
      return op == ComparisonOperator::Equal && v == TrimWhiteSpace(text);
    case kKindStr:
      return OrderHolds(op, CompareText(v, text, caseSensitive));
    case kKindNum:
      // Equality stays textual: "3" and "3.0" are different answers.
      if (op == ComparisonOperator::Equal) return v == text;
      return NumbersHold(op, ReadSingle(v), ReadSingle(text));
    default:
      return false;
  }
}

std::optional<bool> SubmittedResponse::MatchesAsNumbers(ComparisonOperator op,
                                                       std::string_view text) const {
  if (values.empty()) return std::nullopt;
  const std::optional<double> v = ReadWholeNumber(values.front());
  const std::optional<double> t = ReadWholeNumber(text);
  if (!v || !t) return std::nullopt;
  switch (op) {
    case ComparisonOperator::Equal: return *v == *t;
    case ComparisonOperator::Greater: return *v > *t;
    case ComparisonOperator::GreaterOrEqual: return *v >= *t;
    case ComparisonOperator::Less: return *v < *t;
    case ComparisonOperator::LessOrEqual: return *v <= *t;
  }
  return std::nullopt;
}

}  // namespace pellmark
