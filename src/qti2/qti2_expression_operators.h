#ifndef PELLMARK_QTI2_QTI2_EXPRESSION_OPERATORS_H_
#define PELLMARK_QTI2_QTI2_EXPRESSION_OPERATORS_H_

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "qti2/qti2_expression.h"

// What the files of operators share with the evaluator that dispatches to
// them: one table of operators per file, and the helpers for arguments.
namespace pellmark::qti2 {

using OperatorFunction = Value (*)(const Node& expression, ItemState& state, int depth);

struct OperatorEntry {
  std::string_view name;  // 2.x spelling
  OperatorFunction function;
};

std::span<const OperatorEntry> VariableOperators();
std::span<const OperatorEntry> ContainerOperators();
std::span<const OperatorEntry> LogicOperators();
std::span<const OperatorEntry> NumberOperators();
std::span<const OperatorEntry> MathOperators();
std::span<const OperatorEntry> TextOperators();
std::span<const OperatorEntry> AreaOperators();
std::span<const OperatorEntry> TestOperators();

// The values of the expression's child expressions, in order.
std::vector<Value> EvaluateArguments(const Node& expression, ItemState& state, int depth);
bool AnyNull(const std::vector<Value>& values);
// Whether every value is a single integer.
bool AllIntegers(const std::vector<Value>& values);
// A number as a value: an integer when `integer` and it fits, else a float;
// NULL when it is not finite.
Value NumberValue(double number, bool integer);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_EXPRESSION_OPERATORS_H_
