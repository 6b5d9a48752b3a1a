// The functions of mathOperator and statsOperator, and mathConstant.
#include <cmath>
#include <numbers>

#include "qti2/qti2_expression_operators.h"

namespace pellmark::qti2 {

namespace {

// Pairs an operator name with a one-argument function; MathOperator finds an entry by comparing
// this name exactly with the node's name attribute.
struct Function {
  std::string_view name;
  double (*apply)(double);
};

// Where the denominator is exactly zero the result is infinite, e.g. Csc(0) = 1/0; NumberValue
// then gives NULL instead of a number.
double Sec(double x) { return 1 / std::cos(x); }
double Csc(double x) { return 1 / std::sin(x); }
double Cot(double x) { return 1 / std::tan(x); }
// The inverse reciprocal functions pass 1/x to the standard inverse, e.g. Asec(2) = acos(0.5) ≈
// 1.047; for |x| < 1 the argument falls outside [-1, 1], the result is NaN and becomes NULL.
double Asec(double x) { return std::acos(1 / x); }
double Acsc(double x) { return std::asin(1 / x); }
double Acot(double x) { return std::atan(1 / x); }
double Sech(double x) { return 1 / std::cosh(x); }
double Csch(double x) { return 1 / std::sinh(x); }
double Coth(double x) { return 1 / std::tanh(x); }
// Both comparisons fail for zero and for NaN, so each of them gives 0.
double Signum(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }
double ToDegrees(double x) { return x * 180 / std::numbers::pi; }
double ToRadians(double x) { return x * std::numbers::pi / 180; }
double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Asin(double x) { return std::asin(x); }
double Acos(double x) { return std::acos(x); }
double Atan(double x) { return std::atan(x); }
double Sinh(double x) { return std::sinh(x); }
double Cosh(double x) { return std::cosh(x); }
double Tanh(double x) { return std::tanh(x); }
// log is base ten and ln is natural; log(0) is minus infinity and so ends as NULL.
double Log(double x) { return std::log10(x); }
double Ln(double x) { return std::log(x); }
double Exp(double x) { return std::exp(x); }
double Abs(double x) { return std::fabs(x); }
double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }

// Only one-argument functions are listed; atan2 takes two and is handled before this table is
// searched.
constexpr Function kFunctions[] = {
    {"sin", Sin},   {"cos", Cos},       {"tan", Tan},         {"sec", Sec},
    {"csc", Csc},   {"cot", Cot},       {"asin", Asin},       {"acos", Acos},
    {"atan", Atan}, {"asec", Asec},     {"acsc", Acsc},       {"acot", Acot},
    {"sinh", Sinh}, {"cosh", Cosh},     {"tanh", Tanh},       {"sech", Sech},
    {"csch", Csch}, {"coth", Coth},     {"log", Log},         {"ln", Ln},
    {"exp", Exp},   {"abs", Abs},       {"signum", Signum},   {"floor", Floor},
    {"ceil", Ceil}, {"toDegrees", ToDegrees}, {"toRadians", ToRadians},
};

// Evaluates every child first, then dispatches on the name attribute; a wrong argument count or a
// non-number argument gives NULL without a note, and only an unknown name with valid arguments is
// noted.
Value MathOperator(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const std::string& name = node.Attribute("name");
  if (name == "atan2") {
    if (values.size() != 2) return Value::Null();
    const std::optional<double> y = SingleNumber(values[0]);
    const std::optional<double> x = SingleNumber(values[1]);
    // atan2 is always returned as a float, even for integer arguments.
    return y && x ? NumberValue(std::atan2(*y, *x), false) : Value::Null();
  }
  if (values.size() != 1) return Value::Null();
  const std::optional<double> x = SingleNumber(values[0]);
  if (!x) return Value::Null();
  for (const Function& function : kFunctions) {
    if (function.name != name) continue;
    // abs, signum, floor and ceil of an integer give an integer.
    const bool keepsIntegers = name == "abs" || name == "signum" || name == "floor" || name == "ceil";
    // floor, ceil and signum ask for an integer even from a float, e.g. floor(2.7) gives 2, while
    // abs asks for one only from integers, so abs(-2.5) stays the float 2.5.
    return NumberValue(function.apply(*x),
                       keepsIntegers && (AllIntegers(values) || name != "abs"));
  }
  state.Note("mathOperator " + name + " is not evaluated");
  return Value::Null();
}

// Takes one non-NULL ordered or multiple container of numbers; the mean is built as a running sum
// of x/n. Example {2, 4, 6}: mean 4, squares 8, popVariance 8/3, sampleVariance 4, sampleSD 2.
Value StatsOperator(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1 || values[0].null || values[0].cardinality == Cardinality::Single ||
      values[0].cardinality == Cardinality::Record)
    return Value::Null();
  std::vector<double> numbers;
  for (const Atom& atom : values[0].atoms) {
    if (!IsNumeric(atom.type)) return Value::Null();
    numbers.push_back(atom.AsNumber());
  }
  const double n = static_cast<double>(numbers.size());
  double mean = 0;
  for (double x : numbers) mean += x / n;
  double squares = 0;
  for (double x : numbers) squares += (x - mean) * (x - mean);
  const std::string& name = node.Attribute("name");
  if (name == "mean") return NumberValue(mean, false);
  if (name == "popVariance") return NumberValue(squares / n, false);
  if (name == "popSD") return NumberValue(std::sqrt(squares / n), false);
  // The sample statistics divide by n - 1, so this check comes after the population ones: a single
  // value still has a mean and popVariance, but its sample statistics are NULL.
  if (n < 2) return Value::Null();
  if (name == "sampleVariance") return NumberValue(squares / (n - 1), false);
  if (name == "sampleSD") return NumberValue(std::sqrt(squares / (n - 1)), false);
  state.Note("statsOperator " + name + " is not evaluated");
  return Value::Null();
}

// State and depth are unused; any name besides pi and e gives NULL without a note.
Value MathConstant(const Node& node, ItemState&, int) {
  const std::string& name = node.Attribute("name");
  if (name == "pi") return Value::Float(std::numbers::pi);
  if (name == "e") return Value::Float(std::numbers::e);
  return Value::Null();
}

// Maps the element names to their handlers; the evaluator reaches them through MathOperators.
constexpr OperatorEntry kOperators[] = {
    {"mathOperator", MathOperator},
    {"statsOperator", StatsOperator},
    {"mathConstant", MathConstant},
};

}  // namespace

std::span<const OperatorEntry> MathOperators() { return kOperators; }

}  // namespace pellmark::qti2
