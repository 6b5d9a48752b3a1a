// Arithmetic and numeric comparison.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "qti2/qti2_expression_operators.h"

namespace pellmark::qti2 {

namespace {

// The numbers of every argument, containers spread out; nothing when one is
// NULL or not a number.
std::optional<std::vector<double>> Numbers(const std::vector<Value>& values) {
  // A NULL or record argument fails the whole call; containers give all their atoms, so sum({1,
  // 2}, 3) adds three numbers to 6.
  std::vector<double> numbers;
  for (const Value& value : values) {
    if (value.null || value.cardinality == Cardinality::Record) return std::nullopt;
    for (const Atom& atom : value.atoms) {
      if (!IsNumeric(atom.type)) return std::nullopt;
      numbers.push_back(atom.AsNumber());
    }
  }
  return numbers;
}

// Exactly two arguments, each a single number according to SingleNumber; any other shape gives
// nothing.
std::optional<std::pair<double, double>> TwoNumbers(const std::vector<Value>& values) {
  if (values.size() != 2) return std::nullopt;
  const std::optional<double> a = SingleNumber(values[0]);
  const std::optional<double> b = SingleNumber(values[1]);
  if (!a || !b) return std::nullopt;
  return std::make_pair(*a, *b);
}

// NULL when there are no numbers at all, e.g. only empty containers. AllIntegers needs every
// argument to be a single integer, so a sum that includes a container of integers comes back as a
// float.
Value Sum(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const auto numbers = Numbers(values);
  if (!numbers || numbers->empty()) return Value::Null();
  return NumberValue(std::accumulate(numbers->begin(), numbers->end(), 0.0), AllIntegers(values));
}

Value Product(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const auto numbers = Numbers(values);
  if (!numbers || numbers->empty()) return Value::Null();
  // Starts at 1, the identity for multiplication.
  double product = 1;
  for (double number : *numbers) product *= number;
  return NumberValue(product, AllIntegers(values));
}

Value Extreme(const Node& node, ItemState& state, int depth, bool largest) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const auto numbers = Numbers(values);
  if (!numbers || numbers->empty()) return Value::Null();
  // Starts from the first number and keeps the larger or smaller one. Example max(3, 7.5, 2) gives
  // 7.5, a float because not every argument is an integer.
  double best = numbers->front();
  for (double number : *numbers) best = largest ? std::max(best, number) : std::min(best, number);
  return NumberValue(best, AllIntegers(values));
}

Value Max(const Node& node, ItemState& state, int depth) { return Extreme(node, state, depth, true); }
Value Min(const Node& node, ItemState& state, int depth) { return Extreme(node, state, depth, false); }

Value Subtract(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const auto pair = TwoNumbers(values);
  if (!pair) return Value::Null();
  // Two integers give an integer when the difference fits; otherwise NumberValue falls back to a
  // float.
  return NumberValue(pair->first - pair->second, AllIntegers(values));
}

Value Divide(const Node& node, ItemState& state, int depth) {
  const auto pair = TwoNumbers(EvaluateArguments(node, state, depth));
  // A zero divisor gives NULL, and the quotient is always a float, so 6/3 gives 2.0.
  if (!pair || pair->second == 0) return Value::Null();
  return NumberValue(pair->first / pair->second, false);
}

Value Power(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const auto pair = TwoNumbers(values);
  // The result is an integer only for integer arguments, an exponent of at least zero, and a
  // magnitude under 9.2e18, below the int64 limit of about 9.22e18; 2^-1 gives the float 0.5.
  if (!pair) return Value::Null();
  // Integers raised to a power stay integers while they fit.
  return NumberValue(std::pow(pair->first, pair->second),
                     AllIntegers(values) && pair->second >= 0 &&
                         std::fabs(std::pow(pair->first, pair->second)) < 9.2e18);
}

Value IntegerDivide(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  // Both arguments must be single integers, so atoms[0] holds each number.
  if (!AllIntegers(values) || values.size() != 2) return Value::Null();
  const int64_t x = values[0].atoms[0].integer, y = values[1].atoms[0].integer;
  // A zero divisor and INT64_MIN / -1, whose quotient does not fit in int64, both give NULL.
  if (y == 0 || (x == INT64_MIN && y == -1)) return Value::Null();
  // Rounded down, towards minus infinity.
  int64_t quotient = x / y;
  // C++ division truncates towards zero; when there is a remainder and the signs differ, one is
  // taken off. Example -7/2: truncated to -3, remainder -1, signs differ, so the result is -4.
  if ((x % y != 0) && ((x < 0) != (y < 0))) --quotient;
  return Value::Integer(quotient);
}

Value IntegerModulus(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (!AllIntegers(values) || values.size() != 2) return Value::Null();
  const int64_t x = values[0].atoms[0].integer, y = values[1].atoms[0].integer;
  if (y == 0 || (x == INT64_MIN && y == -1)) return Value::Null();
  int64_t quotient = x / y;
  if ((x % y != 0) && ((x < 0) != (y < 0))) --quotient;
  // Built on the same floored quotient, so the result takes the divisor's sign: -7 mod 2 = -7 -
  // (-4 × 2) = 1, and 7 mod -2 = 7 - (-4 × -2) = -1.
  return Value::Integer(x - quotient * y);
}

Value IntegerToFloat(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1 || !AllIntegers(values)) return Value::Null();
  return Value::Float(static_cast<double>(values[0].atoms[0].integer));
}

Value Truncate(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const std::optional<double> x = values.size() == 1 ? SingleNumber(values[0]) : std::nullopt;
  // Cuts towards zero, so -2.7 gives -2, asked for as an integer.
  return x ? NumberValue(std::trunc(*x), true) : Value::Null();
}

Value Round(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  // floor(x + 0.5) gives 2.5 → 3 and 2.4 → 2; the result is asked for as an integer.
  const std::optional<double> x = values.size() == 1 ? SingleNumber(values[0]) : std::nullopt;
  // Halves round up: -6.5 gives -6.
  return x ? NumberValue(std::floor(*x + 0.5), true) : Value::Null();
}

// `x` rounded to `figures` significant figures or decimal places, halves
// away from zero. The rounding works on the shortest decimal text of `x`,
// so that 1.005 rounds as it is written, not as its binary value lies.
std::optional<double> Rounded(double x, const std::string& mode, double figures) {
  // Zero and non-finite values come back unchanged. Any mode other than decimalPlaces, including a
  // missing one, means significant figures. Fewer than one figure, or fewer than zero places,
  // gives nothing.
  if (!std::isfinite(x) || x == 0) return x;
  const bool significant = mode != "decimalPlaces";
  if (significant ? figures < 1 : figures < 0) return std::nullopt;
  // Above 400 figures the input comes back as it is, without any rounding.
  if (figures > 400) return x;
  char text[64];
  // Scientific form with no precision gives the shortest text that reads back as the same double,
  // e.g. 1.005 becomes 1.005e+00.
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(x),
                                    std::chars_format::scientific);
  const std::string_view written(text, static_cast<size_t>(result.ptr - text));
  const size_t e = written.find('e');
  std::string digits;
  // Drops the point so that digits holds only the mantissa digits, e.g. "1005" with exponent 0.
  for (char c : written.substr(0, e)) {
    if (c != '.') digits += c;
  }
  const long exponent = std::strtol(std::string(written.substr(e + 1)).c_str(), nullptr, 10);
  // keep counts the leading digits to retain. With two decimal places for 1.005: keep = 0 + 1 + 2
  // = 3, giving "100".
  const long keep = significant ? static_cast<long>(figures)
                                : exponent + 1 + static_cast<long>(figures);
  // When keep covers every digit, there is nothing to round off.
  if (keep >= static_cast<long>(digits.size())) return x;
  // A negative keep means the value lies more than a whole place below the last kept place, e.g.
  // 0.0004 to two places: keep = -4 + 1 + 2 = -1, giving 0.
  if (keep < 0) return 0.0;
  uint64_t kept = keep == 0 ? 0 : std::stoull(digits.substr(0, static_cast<size_t>(keep)));
  // Rounds the magnitude up when the first dropped digit is 5 or more; "100" becomes 101. For
  // 0.005 to two places keep is 0, kept starts at 0, the digit 5 lifts it to 1, and the result is
  // 1e-2.
  if (digits[static_cast<size_t>(keep)] >= '5') ++kept;
  const std::string rounded = std::to_string(kept) + "e" + std::to_string(exponent + 1 - keep);
  // The kept digits are rebuilt as text, e.g. "101e-2", and read back to the nearest double. The
  // sign is then restored, so -1.005 gives -1.01, away from zero.
  return std::copysign(std::strtod(rounded.c_str(), nullptr), x);
}

Value RoundTo(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const std::optional<double> x = values.size() == 1 ? SingleNumber(values[0]) : std::nullopt;
  // figures comes from the attribute or a variable it names; the rounded result is always a float.
  const std::optional<double> figures = NumberOrVariable(node, "figures", state);
  if (!x || !figures) return Value::Null();
  const std::optional<double> rounded = Rounded(*x, node.Attribute("roundingMode"), *figures);
  return rounded ? NumberValue(*rounded, false) : Value::Null();
}

Value EqualRounded(const Node& node, ItemState& state, int depth) {
  const auto pair = TwoNumbers(EvaluateArguments(node, state, depth));
  const std::optional<double> figures = NumberOrVariable(node, "figures", state);
  if (!pair || !figures) return Value::Null();
  const std::string& mode = node.Attribute("roundingMode");
  const auto a = Rounded(pair->first, mode, *figures);
  const auto b = Rounded(pair->second, mode, *figures);
  if (!a || !b) return Value::Null();
  // Compares after rounding, with a tolerance of 1e-12 scaled by max(|a|, 1) to absorb the text
  // round trip. Example to 3 significant figures: 3.14159 and 3.1416 both give 3.14, so the result
  // is true.
  return Value::Boolean(std::fabs(*a - *b) <= 1e-12 * std::max(std::fabs(*a), 1.0));
}

Value Equal(const Node& node, ItemState& state, int depth) {
  const auto pair = TwoNumbers(EvaluateArguments(node, state, depth));
  if (!pair) return Value::Null();
  const auto [x, y] = *pair;
  const std::string& mode = node.Attribute("toleranceMode");
  // With no mode or exact, the plain == test is used and the tolerance is never read.
  if (mode.empty() || mode == "exact") return Value::Boolean(x == y);
  // "t0 t1": the lower and upper tolerance; one number serves both. Each
  // may name a template variable.
  const std::string& tolerance = node.Attribute("tolerance");
  std::vector<double> parts;
  size_t p = 0;
  // Reads up to two space-separated parts; any part that is neither a number nor a usable variable
  // gives NULL.
  while (p < tolerance.size() && parts.size() < 2) {
    while (p < tolerance.size() && tolerance[p] == ' ') ++p;
    const size_t end = std::min(tolerance.find(' ', p), tolerance.size());
    // After trailing spaces, p reaches the end, find returns npos, end clamps to p, and the loop
    // stops.
    if (end == p) break;
    Node part;
    part.attributes.emplace_back("t", tolerance.substr(p, end - p));
    const std::optional<double> number = NumberOrVariable(part, "t", state);
    if (!number) return Value::Null();
    parts.push_back(*number);
    p = end;
  }
  if (parts.empty()) return Value::Null();
  // With one part, t0 and t1 are the same number, so "5" gives ±5.
  const double t0 = parts[0], t1 = parts.back();
  double low = 0, high = 0;
  if (mode == "absolute") {
    low = x - t0;
    high = x + t1;
  } else {
    low = x * (1 - t0 / 100);
    high = x * (1 + t1 / 100);
  }
  // A bound is included unless its attribute is exactly "false".
  const bool includeLow = node.Attribute("includeLowerBound") != "false";
  const bool includeHigh = node.Attribute("includeUpperBound") != "false";
  const bool aboveLow = includeLow ? y >= low : y > low;
  const bool belowHigh = includeHigh ? y <= high : y < high;
  return Value::Boolean(aboveLow && belowHigh);
}

template <typename Compare>
Value Comparison(const Node& node, ItemState& state, int depth, Compare compare) {
  const auto pair = TwoNumbers(EvaluateArguments(node, state, depth));
  if (!pair) return Value::Null();
  return Value::Boolean(compare(pair->first, pair->second));
}

Value Gt(const Node& n, ItemState& s, int d) { return Comparison(n, s, d, std::greater<>()); }
Value Gte(const Node& n, ItemState& s, int d) { return Comparison(n, s, d, std::greater_equal<>()); }
Value Lt(const Node& n, ItemState& s, int d) { return Comparison(n, s, d, std::less<>()); }
Value Lte(const Node& n, ItemState& s, int d) { return Comparison(n, s, d, std::less_equal<>()); }

// Negates in unsigned arithmetic, so INT64_MIN gives 2^63 without signed overflow.
uint64_t Magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

Value Gcd(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.empty() || !AllIntegers(values)) return Value::Null();
  // Starts at 0 because gcd(0, n) = n; all zeros give 0. Only 2^63, reached from INT64_MIN and
  // zeros, exceeds INT64_MAX and gives NULL.
  uint64_t result = 0;
  for (const Value& value : values) {
    for (const Atom& atom : value.atoms)
      result = std::gcd(result, Magnitude(atom.integer));
  }
  return result > INT64_MAX ? Value::Null() : Value::Integer(static_cast<int64_t>(result));
}

Value Lcm(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.empty() || !AllIntegers(values)) return Value::Null();
  uint64_t result = 1;
  for (const Value& value : values) {
    for (const Atom& atom : value.atoms) {
      // Any zero makes the least common multiple 0 at once.
      if (atom.integer == 0) return Value::Integer(0);
      const uint64_t n = Magnitude(atom.integer);
      // step is what n adds beyond the factors already in result; the overflow test runs before
      // the multiply. Example lcm(4, 6): gcd(4, 6) = 2, step is 3, and the result is 12.
      const uint64_t step = n / std::gcd(result, n);
      if (result > INT64_MAX / step) return Value::Null();
      result *= step;
    }
  }
  return Value::Integer(static_cast<int64_t>(result));
}

// Both arguments must be single durations; their number fields are compared, and any other base
// type gives NULL.
Value Durations(const Node& node, ItemState& state, int depth, bool less) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 2 || AnyNull(values)) return Value::Null();
  const Atom* a = values[0].SingleAtom();
  const Atom* b = values[1].SingleAtom();
  if (a == nullptr || b == nullptr || a->type != BaseType::Duration || b->type != BaseType::Duration)
    return Value::Null();
  return Value::Boolean(less ? a->number < b->number : a->number >= b->number);
}

Value DurationLt(const Node& n, ItemState& s, int d) { return Durations(n, s, d, true); }
Value DurationGte(const Node& n, ItemState& s, int d) { return Durations(n, s, d, false); }

// Maps each element name to its handler; NumberOperators exposes this table to the evaluator.
constexpr OperatorEntry kOperators[] = {
    {"sum", Sum},
    {"product", Product},
    {"max", Max},
    {"min", Min},
    {"subtract", Subtract},
    {"divide", Divide},
    {"power", Power},
    {"integerDivide", IntegerDivide},
    {"integerModulus", IntegerModulus},
    {"integerToFloat", IntegerToFloat},
    {"truncate", Truncate},
    {"round", Round},
    {"roundTo", RoundTo},
    {"equalRounded", EqualRounded},
    {"equal", Equal},
    {"gt", Gt},
    {"gte", Gte},
    {"lt", Lt},
    {"lte", Lte},
    {"gcd", Gcd},
    {"lcm", Lcm},
    {"durationLT", DurationLt},
    {"durationGTE", DurationGte},
};

}  // namespace

std::span<const OperatorEntry> NumberOperators() { return kOperators; }

}  // namespace pellmark::qti2
