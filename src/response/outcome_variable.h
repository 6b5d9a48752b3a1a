#ifndef PELLMARK_RESPONSE_OUTCOME_VARIABLE_H_
#define PELLMARK_RESPONSE_OUTCOME_VARIABLE_H_

#include <string>
#include <string_view>

namespace pellmark {

enum class VariableType {
  Int = 0,
  Str = 1,
  Dec = 2,
  Sci = 3,
  Boo = 4,
  Enu = 5,
  Set = 6,
  Unrecognised = 7,
};

// The type named by a decvar's vartype: empty is Int; otherwise the first
// three characters are looked up case-sensitively in the short type names,
// so "Integer" is Int and "integer" is Unrecognised.
VariableType VariableTypeOf(std::string_view vartype);

// One declared outcome variable. Numbers are kept as their written text and
// read again before each change, so the page shows exactly what was stored.
struct OutcomeVariable {
  std::string name;
  VariableType type = VariableType::Int;
  std::string value;
  std::string minValue;  // empty: no lower limit
  std::string maxValue;  // empty: no upper limit

  // Runs one setvar action ("Set", "Add", "Subtract", "Multiply", "Divide",
  // recognised as any piece of the padded action table, so "Sub" subtracts)
  // with `operand`. Returns false and leaves `value` alone when the action
  // is unknown or the type is not Int, Dec or Sci.
  bool ApplyOperation(std::string_view action, std::string_view operand);

  // Limits by maxValue, then by minValue, so the lower limit wins when the
  // two contradict. Not-a-number passes unchanged.
  double Clamp(double number) const;

  friend bool operator==(const OutcomeVariable&,
                         const OutcomeVariable&) = default;
};

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_OUTCOME_VARIABLE_H_
