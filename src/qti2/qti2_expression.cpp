/*
 * Routes each expression element to an operator function, looked up by element name in one table
 * merged from the per-group operator lists, and supplies the ItemState members and shared helpers
 * those operators call. Evaluate charges one step per node against the ItemState budget and caps
 * nesting depth, so an oversized or deeply nested expression turns into NULL instead of running
 * on. ItemState keeps declarations in a vector searched linearly, values in a map keyed by
 * identifier, and notices deduplicated through a set. Set coerces stored values to the declared
 * base type and cardinality. The attribute helpers accept either a literal or a variable
 * reference.
 */
#include "qti2/qti2_expression.h"

#include <cmath>
#include <unordered_map>

#include "qti2/qti2_expression_operators.h"

namespace pellmark::qti2 {

namespace {

using OperatorTable = std::unordered_map<std::string_view, OperatorFunction>;

// The table is built once, on the first call. emplace keeps the first entry it meets for a name,
// so if two groups list the same name, the group earlier in the list wins.
const OperatorTable& Operators() {
  static const OperatorTable table = [] {
    OperatorTable built;
    for (auto part : {VariableOperators(), ContainerOperators(), LogicOperators(),
                      NumberOperators(), MathOperators(), TextOperators(), AreaOperators(),
                      TestOperators()}) {
      for (const OperatorEntry& entry : part) built.emplace(entry.name, entry.function);
    }
    return built;
  }();
  return table;
}

// Float to integer truncates toward zero, so 2.7 gives 2 and -2.7 gives -2. Pairs not handled
// below keep their atom type and only the value's type changes. NULL and record values come back
// unchanged.
Value ConvertTo(BaseType type, Value value) {
  if (value.null || value.cardinality == Cardinality::Record) return value;
  for (Atom& atom : value.atoms) {
    if (type == BaseType::Integer && atom.type == BaseType::Float && std::isfinite(atom.number)) {
      atom = Atom::Integer(static_cast<int64_t>(std::trunc(atom.number)));
    } else if (type == BaseType::Float && atom.type == BaseType::Integer) {
      atom = Atom::Float(static_cast<double>(atom.integer));
    } else if ((type == BaseType::Identifier || type == BaseType::String) &&
               (atom.type == BaseType::Identifier || atom.type == BaseType::String)) {
      atom.type = type;
    }
  }
  value.type = type;
  return value;
}

// "{N}" gives N. A bare name not starting with a digit, sign or dot gives itself, so "N" gives N.
// "3", "-1" and ".5" give nothing, and the caller then parses them as numbers.
std::optional<std::string> VariableReference(std::string_view text) {
  if (text.size() > 2 && text.front() == '{' && text.back() == '}')
    return std::string(text.substr(1, text.size() - 2));
  if (!text.empty() && !(text[0] >= '0' && text[0] <= '9') && text[0] != '-' &&
      text[0] != '+' && text[0] != '.')
    return std::string(text);
  return std::nullopt;
}

}  // namespace

// Redeclaring replaces the entry in place, so the position of the first declaration, and with it
// declaration order, is kept.
void ItemState::Declare(Declaration declaration) {
  if (Declaration* existing = FindMutable(declaration.identifier)) {
    *existing = std::move(declaration);
    return;
  }
  declarations_.push_back(std::move(declaration));
}

const Declaration* ItemState::Find(std::string_view identifier) const {
  for (const Declaration& declaration : declarations_) {
    if (declaration.identifier == identifier) return &declaration;
  }
  return nullptr;
}

Declaration* ItemState::FindMutable(std::string_view identifier) {
  for (Declaration& declaration : declarations_) {
    if (declaration.identifier == identifier) return &declaration;
  }
  return nullptr;
}

// Unknown identifiers get a reference to one shared static NULL, so callers can bind the result
// without a copy.
const Value& ItemState::Get(std::string_view identifier) const {
  static const Value kNull;
  auto found = values_.find(identifier);
  return found == values_.end() ? kNull : found->second;
}

void ItemState::Set(std::string_view identifier, Value value) {
  const Declaration* declaration = Find(identifier);
  if (declaration == nullptr) {
    Note("a value set for the undeclared variable " + std::string(identifier));
    return;
  }
  // NULL and record values are stored as given. Anything else is converted and takes the declared
  // cardinality, so a single value set into a multiple variable is stored as multiple.
  if (!value.null && value.cardinality != Cardinality::Record &&
      declaration->cardinality != Cardinality::Record) {
    value = ConvertTo(declaration->type, std::move(value));
    value.cardinality = declaration->cardinality;
  }
  values_.insert_or_assign(std::string(identifier), std::move(value));
}

// Checking the set before the push keeps notices in first-met order with no repeats.
void ItemState::Note(std::string line) {
  if (noted_.contains(line)) return;
  noted_.insert(line);
  notices_.push_back(std::move(line));
}

// The budget is checked before adding, so the call that crosses the limit still succeeds. For
// example, with 199999 spent, Step(1000) returns true and leaves 200999; every later call returns
// false.
bool ItemState::Step(int64_t steps) {
  if (steps_ >= kMaxEvaluationSteps) return false;
  steps_ += steps;
  return true;
}

bool IsKnownOperator(std::string_view name) { return Operators().contains(name); }

// The depth check comes first and costs no step and writes no notice. Once the budget is spent,
// every nested call returns NULL, and Note's deduplication keeps the stop notice to one line.
Value Evaluate(const Node& expression, ItemState& state, int depth) {
  if (depth > kMaxNodeDepth) return Value::Null();
  if (!state.Step()) {
    state.Note("processing stopped: it took too many steps");
    return Value::Null();
  }
  const OperatorTable& table = Operators();
  auto found = table.find(expression.name);
  if (found != table.end()) return found->second(expression, state, depth);
  if (expression.name == "customOperator") {
    state.Note("customOperator " + expression.Attribute("class") + " is not evaluated");
  } else {
    state.Note("the operator " + expression.name + " is not evaluated");
  }
  return Value::Null();
}

// Children are evaluated in document order, each at depth + 1. All of them run even after a NULL,
// so side effects such as random draws happen in a fixed order.
std::vector<Value> EvaluateArguments(const Node& expression, ItemState& state, int depth) {
  std::vector<Value> values;
  values.reserve(expression.children.size());
  for (const Node& child : expression.children) values.push_back(Evaluate(child, state, depth + 1));
  return values;
}

bool AnyNull(const std::vector<Value>& values) {
  for (const Value& value : values) {
    if (value.null) return true;
  }
  return false;
}

// Durations count as numbers. An IntOrIdentifier atom counts only when its text is empty.
std::optional<double> SingleNumber(const Value& value) {
  const Atom* atom = value.SingleAtom();
  if (atom == nullptr) return std::nullopt;
  if (IsNumeric(atom->type) || atom->type == BaseType::Duration) return atom->AsNumber();
  if (atom->type == BaseType::IntOrIdentifier && atom->text.empty()) return atom->AsNumber();
  return std::nullopt;
}

std::optional<bool> SingleBoolean(const Value& value) {
  const Atom* atom = value.SingleAtom();
  if (atom == nullptr || atom->type != BaseType::Boolean) return std::nullopt;
  return atom->boolean;
}

bool AllIntegers(const std::vector<Value>& values) {
  for (const Value& value : values) {
    if (value.null || value.cardinality == Cardinality::Record) return false;
    for (const Atom& atom : value.atoms) {
      if (atom.type != BaseType::Integer) return false;
    }
  }
  return true;
}

// The limit of 9.2e18 sits just under the int64 maximum, so the cast cannot overflow; larger
// integers stay floats. Infinity and NaN give NULL.
Value NumberValue(double number, bool integer) {
  if (!std::isfinite(number)) return Value::Null();
  if (integer && std::fabs(number) < 9.2e18) return Value::Integer(static_cast<int64_t>(number));
  return Value::Float(number);
}

// An empty attribute gives nothing. A reference must resolve to a single number. Otherwise the
// text is parsed as a float, so "3" gives 3.0 and "N" reads variable N.
std::optional<double> NumberOrVariable(const Node& node, std::string_view attribute,
                                       const ItemState& state) {
  const std::string& text = node.Attribute(attribute);
  if (text.empty()) return std::nullopt;
  if (std::optional<std::string> reference = VariableReference(text))
    return SingleNumber(state.Get(*reference));
  std::optional<Atom> atom = ParseAtom(BaseType::Float, text);
  if (!atom) return std::nullopt;
  return atom->number;
}

// Only the braced form is a reference here: a bare "N" is returned as literal text. A braced name
// with no single value gives an empty string.
std::string TextOrVariable(const Node& node, std::string_view attribute,
                           const ItemState& state) {
  const std::string& text = node.Attribute(attribute);
  if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
    const Atom* atom = state.Get(text.substr(1, text.size() - 2)).SingleAtom();
    return atom == nullptr ? std::string() : FormatAtom(*atom);
  }
  return text;
}

}  // namespace pellmark::qti2
