// The expressions that read values: constants, variables, their declared
// correct and default values, mappings, and random numbers.
#include <algorithm>
#include <cmath>

#include "qti2/qti2_expression_operators.h"
#include "qti2/qti2_test_results.h"

namespace pellmark::qti2 {

namespace {

Value BaseValue(const Node& node, ItemState&, int) {
  // Parses the element text according to its baseType attribute; text that does not parse gives
  // NULL.
  std::optional<Atom> atom = ParseAtom(BaseTypeNamed(node.Attribute("baseType")), node.text);
  return atom ? Value::Single(std::move(*atom)) : Value::Null();
}

Value Variable(const Node& node, ItemState& state, int) {
  const std::string& identifier = node.Attribute("identifier");
  // An identifier that the item does not declare is next tried as a test-level variable, with its
  // weightIdentifier; failing that, it is noted and NULL is returned.
  if (state.Find(identifier) == nullptr) {
    if (std::optional<Value> item =
            TestItemVariable(state, identifier, node.Attribute("weightIdentifier")))
      return *item;
    state.Note("the variable " + identifier + " is not declared in this item");
    return Value::Null();
  }
  return state.Get(identifier);
}

Value Correct(const Node& node, ItemState& state, int) {
  const Declaration* declaration = state.Find(node.Attribute("identifier"));
  // Returns the declared value, or NULL for an undeclared identifier.
  return declaration == nullptr ? Value::Null() : declaration->correctResponse;
}

Value Default(const Node& node, ItemState& state, int) {
  const Declaration* declaration = state.Find(node.Attribute("identifier"));
  return declaration == nullptr ? Value::Null() : declaration->defaultValue;
}

Value NullValue(const Node&, ItemState&, int) { return Value::Null(); }

Value MapResponse(const Node& node, ItemState& state, int) {
  const std::string& identifier = node.Attribute("identifier");
  const Declaration* declaration = state.Find(identifier);
  // An undeclared response, or one without a mapping, gives NULL.
  if (declaration == nullptr || !declaration->mapping) return Value::Null();
  const Mapping& mapping = *declaration->mapping;
  const Value& response = state.Get(identifier);
  // Each distinct response value scores once; one that no entry maps
  // scores the default.
  std::vector<const Atom*> seen;
  double score = 0;
  // Example: response {A, B, A} with A mapped to 2, B unmapped and default 0.5 scores 2 + 0.5 =
  // 2.5, because the second A is skipped.
  for (const Atom& atom : response.atoms) {
    if (std::any_of(seen.begin(), seen.end(),
                    [&](const Atom* other) { return AtomsEqual(*other, atom); }))
      continue;
    seen.push_back(&atom);
    auto entry = std::find_if(mapping.entries.begin(), mapping.entries.end(),
                              [&](const Mapping::Entry& candidate) {
                                // Each entry decides for itself whether its key is compared case
                                // sensitively.
                                return AtomsEqual(candidate.key, atom, candidate.caseSensitive);
                              });
    score += entry == mapping.entries.end() ? mapping.defaultValue : entry->value;
  }
  // A NULL response to a single-cardinality declaration scores the mapping's default.
  if (response.null && declaration->cardinality == Cardinality::Single)
    score = mapping.defaultValue;
  // The score is clamped to the lower bound, then to the upper bound, whenever they are set.
  if (mapping.lowerBound) score = std::max(score, *mapping.lowerBound);
  if (mapping.upperBound) score = std::min(score, *mapping.upperBound);
  return Value::Float(score);
}

Value RandomInteger(const Node& node, ItemState& state, int) {
  const std::optional<double> low = NumberOrVariable(node, "min", state);
  // max defaults to min, and step defaults to 1; a missing min gives NULL, and spans over 1e15 are
  // refused.
  const double high = NumberOrVariable(node, "max", state).value_or(low.value_or(0));
  const double step = NumberOrVariable(node, "step", state).value_or(1);
  if (!low || high < *low || step < 1 || high - *low > 1e15) return Value::Null();
  // Truncation drops a partial last step. Example min 2, max 10, step 3: steps = 2, so the draw is
  // 2, 5 or 8, and 10 is never reached.
  const auto steps = static_cast<uint64_t>((high - *low) / step);
  std::uniform_int_distribution<uint64_t> pick(0, steps);
  // Draws from the item's own generator, so results follow that generator's sequence.
  return Value::Integer(static_cast<int64_t>(*low) +
                        static_cast<int64_t>(pick(state.random()) * static_cast<uint64_t>(step)));
}

Value RandomFloat(const Node& node, ItemState& state, int) {
  const double low = NumberOrVariable(node, "min", state).value_or(0);
  const double high = NumberOrVariable(node, "max", state).value_or(low);
  // The negated test also rejects NaN; equal bounds return low without a draw, since
  // uniform_real_distribution needs low < high.
  if (!(high >= low) || !std::isfinite(high - low)) return Value::Null();
  std::uniform_real_distribution<double> pick(low, high);
  return Value::Float(high == low ? low : pick(state.random()));
}

constexpr OperatorEntry kOperators[] = {
    {"baseValue", BaseValue},       {"variable", Variable},
    {"correct", Correct},           {"default", Default},
    {"null", NullValue},            {"mapResponse", MapResponse},
    {"randomInteger", RandomInteger}, {"randomFloat", RandomFloat},
};

}  // namespace

std::span<const OperatorEntry> VariableOperators() { return kOperators; }

}  // namespace pellmark::qti2
