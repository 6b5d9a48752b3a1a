// The operators on points and areas of an image.
#include <algorithm>

#include "qti2/qti2_expression_operators.h"

namespace pellmark::qti2 {

namespace {

// The text is split at commas, and pieces that do not parse as floats are skipped, so "10,20,,30"
// gives 10, 20 and 30. The loop runs while p equals the size, so the text after the last comma is
// read too.
std::vector<double> ReadCoords(std::string_view text) {
  std::vector<double> coords;
  size_t p = 0;
  while (p <= text.size()) {
    size_t comma = text.find(',', p);
    if (comma == std::string_view::npos) comma = text.size();
    if (std::optional<Atom> number = ParseAtom(BaseType::Float, text.substr(p, comma - p)))
      coords.push_back(number->number);
    p = comma + 1;
  }
  return coords;
}

// The first point found inside any area returns true at once. A non-point atom met before that
// gives NULL. A point's coordinates are taken from atom.integer and atom.second.
Value Inside(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1 || values[0].null || values[0].cardinality == Cardinality::Record)
    return Value::Null();
  const Area area{node.Attribute("shape"), ReadCoords(node.Attribute("coords"))};
  for (const Atom& atom : values[0].atoms) {
    if (atom.type != BaseType::Point) return Value::Null();
    if (InsideArea(area, static_cast<double>(atom.integer), static_cast<double>(atom.second)))
      return Value::Boolean(true);
  }
  return Value::Boolean(false);
}

// A missing declaration or area mapping gives NULL, and non-point atoms are skipped. A point
// counts only for the first area that holds it. For example, with A=2, B=1 and default -1, points
// in A, in A and in neither sum 2+0-1=1 before the bounds clamp. An empty response scores 0, then
// clamps.
Value MapResponsePoint(const Node& node, ItemState& state, int) {
  const std::string& identifier = node.Attribute("identifier");
  const Declaration* declaration = state.Find(identifier);
  if (declaration == nullptr || !declaration->areaMapping) return Value::Null();
  const AreaMapping& mapping = *declaration->areaMapping;
  const Value& response = state.Get(identifier);
  // Each area scores once however many points fall in it; a point in no
  // area scores the default.
  std::vector<bool> hit(mapping.entries.size(), false);
  double score = 0;
  for (const Atom& atom : response.atoms) {
    if (atom.type != BaseType::Point) continue;
    bool any = false;
    for (size_t i = 0; i < mapping.entries.size(); ++i) {
      if (!InsideArea(mapping.entries[i].area, static_cast<double>(atom.integer),
                      static_cast<double>(atom.second)))
        continue;
      any = true;
      if (!hit[i]) score += mapping.entries[i].value;
      hit[i] = true;
      break;
    }
    if (!any) score += mapping.defaultValue;
  }
  if (mapping.lowerBound) score = std::max(score, *mapping.lowerBound);
  if (mapping.upperBound) score = std::min(score, *mapping.upperBound);
  return Value::Float(score);
}

constexpr OperatorEntry kOperators[] = {
    {"inside", Inside},
    {"mapResponsePoint", MapResponsePoint},
};

}  // namespace

std::span<const OperatorEntry> AreaOperators() { return kOperators; }

}  // namespace pellmark::qti2
