// Boolean operators and the comparison of whole values.
#include "qti2/qti2_expression_operators.h"

namespace pellmark::qti2 {

namespace {

// and/or: a deciding value wins over NULL, which wins over the other value.
Value Junction(const Node& node, ItemState& state, int depth, bool deciding) {
  // And passes false as the deciding value, so any false gives false even alongside NULLs.
  // Otherwise a NULL or non-boolean argument gives NULL, and only all-true gives true. No
  // arguments give NULL.
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.empty()) return Value::Null();
  bool sawNull = false;
  for (const Value& value : values) {
    const std::optional<bool> truth = SingleBoolean(value);
    if (!truth) {
      sawNull = true;
      continue;
    }
    if (*truth == deciding) return Value::Boolean(deciding);
  }
  return sawNull ? Value::Null() : Value::Boolean(!deciding);
}

Value And(const Node& node, ItemState& state, int depth) {
  return Junction(node, state, depth, false);
}

Value Or(const Node& node, ItemState& state, int depth) {
  return Junction(node, state, depth, true);
}

Value Not(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1) return Value::Null();
  const std::optional<bool> truth = SingleBoolean(values[0]);
  return truth ? Value::Boolean(!*truth) : Value::Null();
}

// Non-boolean arguments count as unknown. For example, with min 2 and max 3, two trues and one
// unknown give 3 ≤ 3, so the result is true. Two trues and two unknowns give 4 > 3, which is not
// under 2, so the result is NULL.
Value AnyN(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const std::optional<double> low = NumberOrVariable(node, "min", state);
  const std::optional<double> high = NumberOrVariable(node, "max", state);
  if (!low || !high) return Value::Null();
  double trues = 0, nulls = 0;
  for (const Value& value : values) {
    const std::optional<bool> truth = SingleBoolean(value);
    if (!truth) ++nulls;
    else if (*truth) ++trues;
  }
  // NULL when the unknown ones could still tip the count either way.
  if (trues > *high) return Value::Boolean(false);
  if (trues >= *low && trues + nulls <= *high) return Value::Boolean(true);
  if (trues + nulls < *low) return Value::Boolean(false);
  return Value::Null();
}

// ValuesMatch compares whole values, and a NULL on either side gives NULL.
Value Match(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 2 || AnyNull(values)) return Value::Null();
  return Value::Boolean(ValuesMatch(values[0], values[1]));
}

// Listed in the table that Operators builds.
constexpr OperatorEntry kOperators[] = {
    {"and", And}, {"or", Or}, {"not", Not}, {"anyN", AnyN}, {"match", Match},
};

}  // namespace

// Merged into the table by Operators.
std::span<const OperatorEntry> LogicOperators() { return kOperators; }

}  // namespace pellmark::qti2
