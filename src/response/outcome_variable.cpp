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

namespace {

std::string_view Trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<bool> ReadBoolean(std::string_view operand) {
  const std::string_view word = Trimmed(operand);
  for (std::string_view yes : {"true", "yes", "1"})
    if (EqualsIgnoringAsciiCase(word, yes)) return true;
  for (std::string_view no : {"false", "no", "0"})
    if (EqualsIgnoringAsciiCase(word, no)) return false;
  return std::nullopt;
}

// The declared member that `word` names, as the declaration spells it; the
// word itself when nothing is declared; nullopt when it is not a member.
std::optional<std::string> MemberNamed(const std::vector<std::string>& declared,
                                       const std::string& word) {
  if (declared.empty()) return word;
  for (const std::string& member : declared)
    if (member == word) return member;
  for (const std::string& member : declared)
    if (EqualsIgnoringAsciiCase(member, word)) return member;
  return std::nullopt;
}

std::string JoinedMembers(const std::vector<std::string>& members) {
  std::string text;
  for (const std::string& member : members) {
    if (!text.empty()) text += ", ";
    text += member;
  }
  return text;
}

}  // namespace

std::vector<std::string> OutcomeVariable::MemberList(std::string_view text) {
  const bool byCommas = text.find(',') != std::string_view::npos;
  std::vector<std::string> list;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = byCommas ? text.find(',', pos)
                               : text.find_first_of(" \t\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = Trimmed(text.substr(pos, end - pos));
    if (!piece.empty()) list.emplace_back(piece);
    pos = end + 1;
  }
  return list;
}

std::optional<bool> OutcomeVariable::ReachesCutValue() const {
  if (cutValue.empty()) return std::nullopt;
  switch (type) {
    case VariableType::Int:
    case VariableType::Dec:
    case VariableType::Sci:
      return ReadNumber(value) >= ReadNumber(cutValue);
    default:
      return value == cutValue;
  }
}

bool OutcomeVariable::ApplyOperation(std::string_view action,
                                     std::string_view operand) {
  std::size_t at = kActionTable.find(action);
  if (at == std::string_view::npos) at = kActionTable.find(AsBindingSpells(action));
  if (at == std::string_view::npos) return false;
  const auto operation = static_cast<Operation>(at / 10);

  switch (type) {
    case VariableType::Int:
    case VariableType::Dec:
    case VariableType::Sci:
      break;
    case VariableType::Boo: {
      std::optional<bool> truth = ReadBoolean(operand);
      if (operation != OpSet || !truth) return false;
      value = *truth ? "True" : "False";
      undeclaredValue = false;
      return true;
    }
    case VariableType::Str:
      if (operation == OpSet) {
        value = Trimmed(operand);
      } else if (operation == OpAdd) {
        value += Trimmed(operand);
      } else {
        return false;
      }
      undeclaredValue = false;
      return true;
    case VariableType::Enu: {
      std::optional<std::string> member =
          MemberNamed(MemberList(members), std::string(Trimmed(operand)));
      if (operation != OpSet || !member || member->empty()) return false;
      value = *member;
      undeclaredValue = false;
      return true;
    }
    case VariableType::Set:
      return ApplySetOperation(operation, operand);
    default:
      return false;
  }

  double current = ReadNumber(value);
  double x = ReadNumber(operand);
  double result = 0;
  switch (operation) {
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
  undeclaredValue = false;
  return true;
}

bool OutcomeVariable::ApplySetOperation(int operation, std::string_view operand) {
  if (operation != OpSet && operation != OpAdd && operation != OpSubtract) return false;
  const std::vector<std::string> declared = MemberList(members);
  std::vector<std::string> named;
  for (const std::string& word : MemberList(operand)) {
    std::optional<std::string> member = MemberNamed(declared, word);
    if (!member) return false;
    named.push_back(*member);
  }
  std::vector<std::string> chosen;
  if (operation != OpSet && !undeclaredValue) chosen = MemberList(value);
  auto holds = [](const std::vector<std::string>& list, const std::string& m) {
    for (const std::string& x : list)
      if (x == m) return true;
    return false;
  };
  if (operation == OpSubtract) {
    std::vector<std::string> kept;
    for (const std::string& m : chosen)
      if (!holds(named, m)) kept.push_back(m);
    chosen = std::move(kept);
  } else {
    for (const std::string& m : named)
      if (!holds(chosen, m)) chosen.push_back(m);
  }
  if (!declared.empty()) {
    // Listed in declaration order, so the same set always reads the same.
    std::vector<std::string> ordered;
    for (const std::string& m : declared)
      if (holds(chosen, m)) ordered.push_back(m);
    chosen = std::move(ordered);
  }
  value = JoinedMembers(chosen);
  undeclaredValue = false;
  return true;
}

}  // namespace pellmark
