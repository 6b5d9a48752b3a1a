#include "response/outcome_variable.h"

#include "common/ascii.h"
#include "form/read_number.h"
#include "response/number_format.h"

namespace pellmark {

namespace {

// LMSs write the binding's enumerated values in any letter case ("add",
// "INTEGER"); they are read as the binding spells them: a capital, then
// small letters.
std::string AsBindingSpells(std::string_view value) {
  std::string spelled = AsciiLowered(value);
  if (!spelled.empty()) spelled[0] = AsciiUpper(spelled[0]);
  return spelled;
}

// Three-letter names, each followed by one space; position / 4 is the type.
constexpr std::string_view kTypeTable = "Int Str Dec Sci Boo Enu Set ";

// Action names padded to ten characters; position / 10 is the operation.
// Any piece of this text counts as an action, which is how "Sub" and even
// "tract" name Subtract.
constexpr std::string_view kActionTable =
    "Set       Add       Subtract  Multiply  Divide    ";

enum Operation { OpSet = 0, OpAdd, OpSubtract, OpMultiply, OpDivide };

}  // namespace

VariableType VariableTypeOf(std::string_view vartype) {
  if (vartype.empty()) return VariableType::Int;
  std::size_t at = kTypeTable.find(vartype.substr(0, 3));
  if (at == std::string_view::npos) at = kTypeTable.find(AsBindingSpells(vartype.substr(0, 3)));
  if (at == std::string_view::npos) return VariableType::Unrecognised;
  return static_cast<VariableType>(at / 4);
}

double OutcomeVariable::Clamp(double number) const {
  if (!maxValue.empty()) {
    double limit = ReadNumber(maxValue);
    if (number > limit) number = limit;
  }
  if (!minValue.empty()) {
    double limit = ReadNumber(minValue);
    if (number < limit) number = limit;
  }
  return number;
}

bool OutcomeVariable::ApplyOperation(std::string_view action,
                                     std::string_view operand) {
  std::size_t at = kActionTable.find(action);
  if (at == std::string_view::npos) at = kActionTable.find(AsBindingSpells(action));
  if (at == std::string_view::npos) return false;
  if (type != VariableType::Int && type != VariableType::Dec &&
      type != VariableType::Sci)
    return false;

  double current = ReadNumber(value);
  double x = ReadNumber(operand);
  double result = 0;
  switch (static_cast<Operation>(at / 10)) {
    case OpSet: result = x; break;
    case OpAdd: result = current + x; break;
    case OpSubtract: result = current - x; break;
    case OpMultiply: result = current * x; break;
    case OpDivide: result = current / x; break;  // IEEE: x == 0 gives inf/nan
  }
  result = Clamp(result);

  switch (type) {
    case VariableType::Int: value = FormatTruncatedInt(result); break;
    case VariableType::Dec: value = FormatFixed(result); break;
    default: value = FormatScientific(result); break;
  }
  return true;
}

}  // namespace pellmark
