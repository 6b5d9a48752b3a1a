#ifndef PELLMARK_RESPONSE_OUTCOME_VARIABLE_H_
#define PELLMARK_RESPONSE_OUTCOME_VARIABLE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // The values an Enu or Set variable may take, as declared ("A,B,C"); empty
  // allows any.
  std::string members{};
  // The value from which a number shows mastery, as declared; empty: none.
  std::string cutValue{};
  // The value was not declared, so it shows the "0" of an undeclared
  // default; a Set variable then starts empty when first changed.
  bool undeclaredValue = false;

  // Runs one setvar action ("Set", "Add", "Subtract", "Multiply", "Divide",
  // recognised as any piece of the padded action table, so "Sub" subtracts)
  // with `operand`. Int, Dec and Sci do arithmetic within the limits; the
  // other types take the actions that mean something for them:
  //   Boo  Set: true/yes/1 or false/no/0 in any letter case, written "True"
  //        or "False" as the standard's own examples write them;
  //   Str  Set replaces the text, Add appends to it (the operand trimmed);
  //   Enu  Set: one of the members (their spelling, any letter case);
  //   Set  Set replaces the chosen members, Add adds, Subtract removes; the
  //        operand lists members like the declaration, and the value lists
  //        them in declaration order, separated by ", ".
  // Returns false and leaves `value` alone for any other action, an
  // operand that is not a value of the type, and the Unrecognised type.
  bool ApplyOperation(std::string_view action, std::string_view operand);

  // The members a value of an Enu or Set variable, its members list or a
  // setvar operand names: split at commas when there are any, otherwise at
  // white space; blanks around each trimmed, empty pieces dropped.
  static std::vector<std::string> MemberList(std::string_view text);

  // For a variable with a cut value, whether the value reaches it (numbers
  // compared as numbers; other types by equal text); nullopt without one.
  std::optional<bool> ReachesCutValue() const;

  // Limits by maxValue, then by minValue, so the lower limit wins when the
  // two contradict. Not-a-number passes unchanged.
  double Clamp(double number) const;

  // ApplyOperation for a Set variable, `operation` being the place of the
  // action in the action table.
  bool ApplySetOperation(int operation, std::string_view operand);

  friend bool operator==(const OutcomeVariable&,
                         const OutcomeVariable&) = default;
};

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_OUTCOME_VARIABLE_H_
