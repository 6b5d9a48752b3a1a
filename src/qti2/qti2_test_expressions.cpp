// The test-level operators of outcome processing: they read the items of
// the test (ItemState::testItems), each filtered to the subset that the
// sectionIdentifier, includeCategory and excludeCategory attributes name.
#include <algorithm>

#include "qti2/qti2_expression_operators.h"
#include "qti2/qti2_test_file.h"
#include "qti2/qti2_test_results.h"

namespace pellmark::qti2 {

namespace {

bool HasAnyCategory(const TestItemRecord& item, const std::vector<std::string>& categories) {
  return std::any_of(categories.begin(), categories.end(), [&](const std::string& category) {
    return std::find(item.categories.begin(), item.categories.end(), category) !=
           item.categories.end();
  });
}

// The selected items of the subset the expression names; null when the
// state holds no test (an item's own processing), which is noted.
std::optional<std::vector<const TestItemRecord*>> Subset(const Node& expression,
                                                         ItemState& state) {
  if (state.testItems == nullptr) {
    state.Note("the test-level operator " + expression.name + " is not evaluated for an item");
    return std::nullopt;
  }
  const std::string& section = expression.Attribute("sectionIdentifier");
  const std::vector<std::string> include = SpaceSeparated(expression.Attribute("includeCategory"));
  const std::vector<std::string> exclude = SpaceSeparated(expression.Attribute("excludeCategory"));
  std::vector<const TestItemRecord*> items;
  for (const TestItemRecord& item : *state.testItems) {
    if (!item.selected) continue;
    if (!section.empty() &&
        std::find(item.sections.begin(), item.sections.end(), section) == item.sections.end())
      continue;
    if (!include.empty() && !HasAnyCategory(item, include)) continue;
    if (HasAnyCategory(item, exclude)) continue;
    items.push_back(&item);
  }
  return items;
}

template <typename Counted>
Value CountOf(const Node& expression, ItemState& state, Counted counted) {
  const auto items = Subset(expression, state);
  if (!items) return Value::Null();
  return Value::Integer(std::count_if(items->begin(), items->end(),
                                      [&](const TestItemRecord* item) { return counted(*item); }));
}

Value NumberSelected(const Node& expression, ItemState& state, int) {
  return CountOf(expression, state, [](const TestItemRecord&) { return true; });
}

Value NumberPresented(const Node& expression, ItemState& state, int) {
  return CountOf(expression, state, [](const TestItemRecord& item) { return item.presented; });
}

Value NumberResponded(const Node& expression, ItemState& state, int) {
  return CountOf(expression, state, [](const TestItemRecord& item) { return item.responded; });
}

// Only items whose every response declares a correct one count.
Value NumberCorrect(const Node& expression, ItemState& state, int) {
  return CountOf(expression, state,
                 [](const TestItemRecord& item) { return item.correct.value_or(false); });
}

// ... and of those, only the items attempted.
Value NumberIncorrect(const Node& expression, ItemState& state, int) {
  return CountOf(expression, state, [](const TestItemRecord& item) {
    return item.responded && item.correct.has_value() && !*item.correct;
  });
}

// The normal maximum (or minimum) of an outcome in each item, weighted;
// NULL as soon as one item of the subset declares none.
Value OutcomeBound(const Node& expression, ItemState& state, bool maximum) {
  const auto items = Subset(expression, state);
  if (!items) return Value::Null();
  const std::string& outcome = expression.Attribute("outcomeIdentifier");
  const std::string& weight = expression.Attribute("weightIdentifier");
  std::vector<Atom> bounds;
  for (const TestItemRecord* item : *items) {
    const Declaration* declared = item->Declared(outcome);
    if (declared == nullptr) return Value::Null();
    const std::optional<double> bound =
        maximum ? declared->normalMaximum : declared->normalMinimum;
    if (!bound) return Value::Null();
    bounds.push_back(Atom::Float(*bound * item->Weight(weight)));
  }
  return Value::Container(Cardinality::Multiple, BaseType::Float, std::move(bounds));
}

Value OutcomeMaximum(const Node& expression, ItemState& state, int) {
  return OutcomeBound(expression, state, true);
}

Value OutcomeMinimum(const Node& expression, ItemState& state, int) {
  return OutcomeBound(expression, state, false);
}

// The single values a variable has in the items of the subset, of the
// base type asked for (else of the first one found); numbers are weighted,
// and a weighted or mixed list holds floats.
Value TestVariables(const Node& expression, ItemState& state, int) {
  const auto items = Subset(expression, state);
  if (!items) return Value::Null();
  const std::string& variable = expression.Attribute("variableIdentifier");
  const std::string& weight = expression.Attribute("weightIdentifier");
  BaseType type = expression.HasAttribute("baseType")
                      ? BaseTypeNamed(expression.Attribute("baseType"))
                      : BaseType::Unknown;
  std::vector<Atom> found;
  bool floats = !weight.empty();
  for (const TestItemRecord* item : *items) {
    const Value* value = item->Find(variable);
    if (value == nullptr || !value->IsSingle()) continue;
    Atom atom = value->atoms.front();
    if (type == BaseType::Unknown) type = atom.type;
    // Integers and floats mix as numbers; other types must be the same.
    if (IsNumeric(atom.type) ? !IsNumeric(type) : atom.type != type) continue;
    if (IsNumeric(atom.type)) {
      floats = floats || atom.type == BaseType::Float;
      if (!weight.empty()) atom = Atom::Float(atom.AsNumber() * item->Weight(weight));
    }
    found.push_back(std::move(atom));
  }
  if (found.empty()) return Value::Null();
  if (IsNumeric(type)) {
    type = floats ? BaseType::Float : BaseType::Integer;
    if (floats)
      for (Atom& atom : found) atom = Atom::Float(atom.AsNumber());
  }
  return Value::Container(Cardinality::Multiple, type, std::move(found));
}

constexpr OperatorEntry kOperators[] = {
    {"numberCorrect", NumberCorrect},     {"numberIncorrect", NumberIncorrect},
    {"numberPresented", NumberPresented}, {"numberResponded", NumberResponded},
    {"numberSelected", NumberSelected},   {"outcomeMaximum", OutcomeMaximum},
    {"outcomeMinimum", OutcomeMinimum},   {"testVariables", TestVariables},
};

}  // namespace

std::span<const OperatorEntry> TestOperators() { return kOperators; }

}  // namespace pellmark::qti2
