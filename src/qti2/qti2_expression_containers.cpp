// The expressions that build, take apart and search containers.
#include <algorithm>

#include "qti2/qti2_expression_operators.h"

namespace pellmark::qti2 {

namespace {

// Whether the members of `value` (a container or single value) are all of
// one base type with `type`; NULL values are skipped.
bool SameType(const std::vector<Value>& values, BaseType* type) {
  *type = BaseType::Unknown;
  // The first atom of a non-NULL value fixes the type. If every value is NULL, the type stays
  // Unknown and the result is true.
  for (const Value& value : values) {
    if (value.null) continue;
    if (value.cardinality == Cardinality::Record) return false;
    for (const Atom& atom : value.atoms) {
      if (*type == BaseType::Unknown) *type = atom.type;
      else if (*type != atom.type) return false;
    }
  }
  return true;
}

// NULL arguments are dropped, and ordered members are flattened into a multiple. Going past
// kMaxContainerSize gives NULL rather than a truncated container. Steps are charged per atom after
// building, and no arguments give an empty container of Unknown type.
Value Build(const Node& node, ItemState& state, int depth, Cardinality cardinality) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  BaseType type = BaseType::Unknown;
  if (!SameType(values, &type)) return Value::Null();
  std::vector<Atom> atoms;
  for (const Value& value : values) {
    if (value.null) continue;
    // An ordered container takes no unordered members.
    if (cardinality == Cardinality::Ordered && value.cardinality == Cardinality::Multiple)
      return Value::Null();
    for (const Atom& atom : value.atoms) {
      if (atoms.size() >= kMaxContainerSize) return Value::Null();
      atoms.push_back(atom);
    }
  }
  if (!state.Step(static_cast<int64_t>(atoms.size()))) return Value::Null();
  return Value::Container(cardinality, type, std::move(atoms));
}

Value Multiple(const Node& node, ItemState& state, int depth) {
  return Build(node, state, depth, Cardinality::Multiple);
}

Value Ordered(const Node& node, ItemState& state, int depth) {
  return Build(node, state, depth, Cardinality::Ordered);
}

// A NULL argument counts as an empty container and gives 0. Single and record arguments give NULL.
Value ContainerSize(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1) return Value::Null();
  if (values[0].null) return Value::Integer(0);
  if (values[0].cardinality == Cardinality::Single ||
      values[0].cardinality == Cardinality::Record)
    return Value::Null();
  return Value::Integer(static_cast<int64_t>(values[0].atoms.size()));
}

Value IsNull(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1) return Value::Null();
  const Value& value = values[0];
  // An empty string counts as NULL too.
  const Atom* atom = value.SingleAtom();
  const bool emptyText = atom != nullptr && value.cardinality == Cardinality::Single &&
                         atom->type == BaseType::String && atom->text.empty();
  return Value::Boolean(value.null || emptyText);
}

// n is 1-based and only ordered containers are accepted. A fractional n is truncated by the cast,
// so 2.5 reads the second member.
Value Index(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  const std::optional<double> n = NumberOrVariable(node, "n", state);
  if (values.size() != 1 || values[0].null || !n ||
      values[0].cardinality != Cardinality::Ordered)
    return Value::Null();
  if (*n < 1 || *n > static_cast<double>(values[0].atoms.size())) return Value::Null();
  return Value::Single(values[0].atoms[static_cast<size_t>(*n) - 1]);
}

// Only a record argument is read. An absent field gives NULL.
Value FieldValue(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1 || values[0].cardinality != Cardinality::Record) return Value::Null();
  const Atom* field = values[0].Field(node.Attribute("fieldIdentifier"));
  return field == nullptr ? Value::Null() : Value::Single(*field);
}

// The draw uses the item's seeded generator, so the same seed picks the same member. A single
// value yields itself.
Value Random(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1 || values[0].null || values[0].cardinality == Cardinality::Record)
    return Value::Null();
  std::uniform_int_distribution<size_t> pick(0, values[0].atoms.size() - 1);
  return Value::Single(values[0].atoms[pick(state.random())]);
}

// Uses AtomsEqual.
bool Holds(const Value& container, const Atom& atom) {
  return std::any_of(container.atoms.begin(), container.atoms.end(),
                     [&](const Atom& member) { return AtomsEqual(member, atom); });
}

// The first argument must hold exactly one atom. The second may be a single value or a container.
Value Member(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 2 || AnyNull(values) || values[0].SingleAtom() == nullptr)
    return Value::Null();
  return Value::Boolean(Holds(values[1], *values[0].SingleAtom()));
}

// For example, ordered [A,B,C] contains [B,C] but not [A,C]. Multiple {A,A,B} contains {A,A} but
// not {A,A,A}. The part's own cardinality is not checked.
Value Contains(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 2 || AnyNull(values)) return Value::Null();
  const Value& whole = values[0];
  const Value& part = values[1];
  if (whole.cardinality == Cardinality::Ordered) {
    // A strict sub-sequence: the members in order, next to each other.
    const auto& a = whole.atoms;
    const auto& b = part.atoms;
    if (b.size() > a.size()) return Value::Boolean(false);
    for (size_t start = 0; start + b.size() <= a.size(); ++start) {
      if (std::equal(b.begin(), b.end(), a.begin() + static_cast<std::ptrdiff_t>(start),
                     [](const Atom& x, const Atom& y) { return AtomsEqual(x, y); }))
        return Value::Boolean(true);
    }
    return Value::Boolean(false);
  }
  // Multiset inclusion: each member of the part takes one of the whole.
  std::vector<bool> used(whole.atoms.size(), false);
  for (const Atom& atom : part.atoms) {
    bool found = false;
    for (size_t i = 0; i < whole.atoms.size() && !found; ++i) {
      if (!used[i] && AtomsEqual(whole.atoms[i], atom)) used[i] = found = true;
    }
    if (!found) return Value::Boolean(false);
  }
  return Value::Boolean(true);
}

// Every member equal to the first argument is removed. A single second argument yields a multiple,
// and the base type is carried over.
Value Delete(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 2 || AnyNull(values) || values[0].SingleAtom() == nullptr ||
      values[1].cardinality == Cardinality::Record)
    return Value::Null();
  std::vector<Atom> kept;
  for (const Atom& atom : values[1].atoms) {
    if (!AtomsEqual(atom, *values[0].SingleAtom())) kept.push_back(atom);
  }
  return Value::Container(values[1].cardinality == Cardinality::Single ? Cardinality::Multiple
                                                                       : values[1].cardinality,
                          values[1].type, std::move(kept));
}

// numberRepeats is read before the arguments are evaluated. The loop runs until round reaches
// times, so 2.5 repeats three times. Repeating ordered [A,B] and single C three times gives
// A,B,C,A,B,C,A,B,C. A multiple argument gives NULL.
Value Repeat(const Node& node, ItemState& state, int depth) {
  const std::optional<double> times = NumberOrVariable(node, "numberRepeats", state);
  if (!times || *times < 1) return Value::Null();
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  BaseType type = BaseType::Unknown;
  if (!SameType(values, &type)) return Value::Null();
  std::vector<Atom> atoms;
  for (double round = 0; round < *times; ++round) {
    for (const Value& value : values) {
      if (value.null) continue;
      if (value.cardinality == Cardinality::Multiple) return Value::Null();
      for (const Atom& atom : value.atoms) {
        if (atoms.size() >= kMaxContainerSize) return Value::Null();
        atoms.push_back(atom);
      }
    }
  }
  if (!state.Step(static_cast<int64_t>(atoms.size()))) return Value::Null();
  return Value::Container(Cardinality::Ordered, type, std::move(atoms));
}

// The names are looked up as written.
constexpr OperatorEntry kOperators[] = {
    {"multiple", Multiple},   {"ordered", Ordered},       {"containerSize", ContainerSize},
    {"isNull", IsNull},       {"index", Index},           {"fieldValue", FieldValue},
    {"random", Random},       {"member", Member},         {"contains", Contains},
    {"delete", Delete},       {"repeat", Repeat},
};

}  // namespace

// Merged into the table by Operators.
std::span<const OperatorEntry> ContainerOperators() { return kOperators; }

}  // namespace pellmark::qti2
