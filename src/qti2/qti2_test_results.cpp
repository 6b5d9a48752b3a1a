/*
 * Serves a test's outcome processing. It looks up an item record's weights, values and
 * declarations by name, decides whether the item was answered correctly, and resolves
 * "ITEM.VARIABLE" names against the records in ItemState.testItems. Every lookup is a linear scan
 * that returns the first match.
 */
#include "qti2/qti2_test_results.h"

namespace pellmark::qti2 {

double TestItemRecord::Weight(std::string_view identifier) const {
  // An empty identifier means no weight was asked for, so the value stays unscaled.
  if (identifier.empty()) return 1;
  for (const auto& [name, value] : weights)
    if (name == identifier) return value;
  return 1;
}

const Value* TestItemRecord::Find(std::string_view identifier) const {
  for (const auto& [name, value] : values)
    if (name == identifier) return &value;
  return nullptr;
}

const Declaration* TestItemRecord::Declared(std::string_view identifier) const {
  for (const Declaration& declaration : declarations)
    if (declaration.identifier == identifier) return &declaration;
  return nullptr;
}

std::optional<bool> RespondedCorrectly(const TestItemRecord& record) {
  bool correct = true;
  // Every response other than the built-in ones must match. A declaration with no correct response
  // makes the result unknown even if an earlier response already failed, and a response with no
  // value counts as wrong.
  for (const Declaration& declaration : record.declarations) {
    // The built-in responses have no correct value.
    if (declaration.kind != VariableKind::Response || declaration.identifier == "numAttempts" ||
        declaration.identifier == "duration")
      continue;
    if (declaration.correctResponse.IsNull()) return std::nullopt;
    const Value* value = record.Find(declaration.identifier);
    if (value == nullptr || !ValuesMatch(*value, declaration.correctResponse)) correct = false;
  }
  return correct;
}

std::optional<Value> TestItemVariable(const ItemState& state, std::string_view identifier,
                                      std::string_view weightIdentifier) {
  if (state.testItems == nullptr) return std::nullopt;
  // Splits at the first dot: "q1.SCORE" looks for item q1 and variable SCORE.
  const size_t dot = identifier.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view item = identifier.substr(0, dot);
  for (const TestItemRecord& record : *state.testItems) {
    if (record.identifier != item) continue;
    const Value* value = record.Find(identifier.substr(dot + 1));
    // A known item without that variable gives NULL, while an unknown item or a name without a dot
    // gives nothing.
    if (value == nullptr) return Value::Null();
    const Atom* number = value->IsSingle() ? value->SingleAtom() : nullptr;
    // Only a single numeric value is weighted, and the product is always a float; for example,
    // integer 2 with weight 1.5 gives 3.0.
    if (weightIdentifier.empty() || number == nullptr || !IsNumeric(number->type)) return *value;
    return Value::Float(number->AsNumber() * record.Weight(weightIdentifier));
  }
  return std::nullopt;
}

}  // namespace pellmark::qti2
