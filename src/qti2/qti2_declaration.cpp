/*
 * Reads response, outcome and template declarations from a parsed Node into Declaration values,
 * with their default and correct values, mappings, area mappings and lookup tables. Numbers and
 * keys go through ParseAtom, and an attribute or entry that does not parse is left out rather than
 * failing the declaration. It also answers geometry questions about image areas: whether a point
 * falls inside one and which whole point lies near its middle. MappingMaximum and
 * AreaMappingMaximum give the highest score a mapping allows, clamped by its bounds.
 */
#include "qti2/qti2_declaration.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/white_space.h"

namespace pellmark::qti2 {

namespace {

// Gives nothing both when the attribute is absent and when its text does not parse as a float, so
// callers fall back the same way in either case.
std::optional<double> NumberAttribute(const Node& node, std::string_view name) {
  if (!node.HasAttribute(name)) return std::nullopt;
  std::optional<Atom> atom = ParseAtom(BaseType::Float, node.Attribute(name));
  if (!atom) return std::nullopt;
  return atom->number;
}

std::vector<double> Coordinates(std::string_view text) {
  std::vector<double> coords;
  size_t p = 0;
  while (p < text.size()) {
    while (p < text.size() && (text[p] == ',' || IsWhiteSpace(text[p]))) ++p;
    size_t q = p;
    while (q < text.size() && text[q] != ',' && !IsWhiteSpace(text[q])) ++q;
    if (q > p) {
      if (std::optional<Atom> atom = ParseAtom(BaseType::Float, text.substr(p, q - p)))
        coords.push_back(atom->number);
    }
    p = q;
  }
  return coords;
}

Mapping ReadMapping(const Node& node, BaseType keyType) {
  Mapping mapping;
  mapping.defaultValue = NumberAttribute(node, "defaultValue").value_or(0);
  mapping.lowerBound = NumberAttribute(node, "lowerBound");
  mapping.upperBound = NumberAttribute(node, "upperBound");
  for (const Node& child : node.children) {
    if (child.name != "mapEntry") continue;
    std::optional<Atom> key = ParseAtom(keyType, child.Attribute("mapKey"));
    // An entry whose key does not parse as the declared type is skipped. caseSensitive holds
    // unless the attribute is exactly "false".
    if (!key) continue;
    Mapping::Entry entry;
    entry.key = std::move(*key);
    entry.value = NumberAttribute(child, "mappedValue").value_or(0);
    entry.caseSensitive = child.Attribute("caseSensitive") != "false";
    mapping.entries.push_back(std::move(entry));
  }
  return mapping;
}

AreaMapping ReadAreaMapping(const Node& node) {
  AreaMapping mapping;
  mapping.defaultValue = NumberAttribute(node, "defaultValue").value_or(0);
  mapping.lowerBound = NumberAttribute(node, "lowerBound");
  mapping.upperBound = NumberAttribute(node, "upperBound");
  for (const Node& child : node.children) {
    if (child.name != "areaMapEntry") continue;
    AreaMapping::Entry entry;
    // Shape and coordinates are stored unchecked; InsideArea rejects unknown shapes and short
    // lists when asked.
    entry.area.shape = child.Attribute("shape");
    entry.area.coords = Coordinates(child.Attribute("coords"));
    entry.value = NumberAttribute(child, "mappedValue").value_or(0);
    mapping.entries.push_back(std::move(entry));
  }
  return mapping;
}

LookupTable ReadLookupTable(const Node& node, BaseType targetType) {
  LookupTable table;
  // Whether the table interpolates comes from the element's name, not from an attribute.
  table.interpolation = node.name == "interpolationTable";
  if (node.HasAttribute("defaultValue"))
    table.defaultValue = ParseAtom(targetType, node.Attribute("defaultValue"));
  for (const Node& child : node.children) {
    if (child.name != "matchTableEntry" && child.name != "interpolationTableEntry") continue;
    std::optional<Atom> source = ParseAtom(BaseType::Float, child.Attribute("sourceValue"));
    std::optional<Atom> target = ParseAtom(targetType, child.Attribute("targetValue"));
    // Both source and target must parse, else the entry is dropped.
    if (!source || !target) continue;
    LookupTable::Entry entry;
    entry.source = source->number;
    entry.includeBoundary = child.Attribute("includeBoundary") != "false";
    entry.target = std::move(*target);
    table.entries.push_back(std::move(entry));
  }
  return table;
}

double Bounded(double score, std::optional<double> lower, std::optional<double> upper) {
  // The lower bound is applied first, so if it exceeds the upper bound the upper one wins.
  if (lower) score = std::max(score, *lower);
  if (upper) score = std::min(score, *upper);
  return score;
}

bool InsidePolygon(const std::vector<double>& c, double x, double y) {
  const size_t corners = c.size() / 2;
  if (corners < 3) return false;
  bool inside = false;
  // Even-odd ray test: each edge that straddles the horizontal through y and lies right of x flips
  // `inside`. Straddling means yi and yj differ, so the division never divides by zero. An odd
  // trailing coordinate is ignored.
  for (size_t i = 0, j = corners - 1; i < corners; j = i++) {
    const double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace

bool InsideArea(const Area& area, double x, double y) {
  const std::vector<double>& c = area.coords;
  if (area.shape == "default") return true;
  // Rect corners may come in either order, circle is centre and radius, and ellipse needs both
  // radii positive. An unknown shape or too few coordinates counts as outside.
  if (area.shape == "rect" && c.size() >= 4) {
    return x >= std::min(c[0], c[2]) && x <= std::max(c[0], c[2]) &&
           y >= std::min(c[1], c[3]) && y <= std::max(c[1], c[3]);
  }
  if (area.shape == "circle" && c.size() >= 3) {
    return (x - c[0]) * (x - c[0]) + (y - c[1]) * (y - c[1]) <= c[2] * c[2];
  }
  if (area.shape == "ellipse" && c.size() >= 4 && c[2] > 0 && c[3] > 0) {
    const double dx = (x - c[0]) / c[2], dy = (y - c[1]) / c[3];
    return dx * dx + dy * dy <= 1;
  }
  if (area.shape == "poly") return InsidePolygon(c, x, y);
  return false;
}

Value ReadValues(const Node& container, Cardinality cardinality, BaseType type) {
  if (cardinality == Cardinality::Record) {
    Value value;
    value.cardinality = Cardinality::Record;
    for (const Node& child : container.children) {
      if (child.name != "value") continue;
      const std::string& field = child.Attribute("fieldIdentifier");
      // In a record each value carries its own baseType. One without fieldIdentifier or with
      // unparseable text is skipped, and a record with no fields is NULL.
      std::optional<Atom> atom = ParseAtom(BaseTypeNamed(child.Attribute("baseType")), child.text);
      if (field.empty() || !atom) continue;
      value.fields.emplace_back(field, std::move(*atom));
    }
    value.null = value.fields.empty();
    return value;
  }
  std::vector<std::string> texts;
  for (const Node& child : container.children) {
    if (child.name == "value") texts.push_back(child.text);
  }
  return ValueFromStrings(cardinality, type, texts);
}

std::optional<Declaration> ReadDeclaration(const Node& element) {
  Declaration declaration;
  if (element.name == "responseDeclaration") {
    declaration.kind = VariableKind::Response;
  } else if (element.name == "outcomeDeclaration") {
    declaration.kind = VariableKind::Outcome;
  } else if (element.name == "templateDeclaration") {
    declaration.kind = VariableKind::Template;
  } else {
    return std::nullopt;
  }
  declaration.identifier = element.Attribute("identifier");
  // A declaration without an identifier is dropped. Later children of one kind overwrite earlier
  // ones, so with two mapping children the last one counts.
  if (declaration.identifier.empty()) return std::nullopt;
  declaration.cardinality = CardinalityNamed(element.Attribute("cardinality"));
  declaration.type = BaseTypeNamed(element.Attribute("baseType"));
  declaration.normalMaximum = NumberAttribute(element, "normalMaximum");
  declaration.normalMinimum = NumberAttribute(element, "normalMinimum");
  declaration.masteryValue = NumberAttribute(element, "masteryValue");
  declaration.interpretation = element.Attribute("interpretation");
  declaration.paramVariable = element.Attribute("paramVariable") == "true";
  declaration.mathVariable = element.Attribute("mathVariable") == "true";
  for (const Node& child : element.children) {
    if (child.name == "defaultValue") {
      declaration.defaultValue = ReadValues(child, declaration.cardinality, declaration.type);
    } else if (child.name == "correctResponse") {
      declaration.correctResponse = ReadValues(child, declaration.cardinality, declaration.type);
    } else if (child.name == "mapping") {
      declaration.mapping = ReadMapping(child, declaration.type);
    } else if (child.name == "areaMapping") {
      declaration.areaMapping = ReadAreaMapping(child);
    } else if (child.name == "matchTable" || child.name == "interpolationTable") {
      declaration.lookupTable = ReadLookupTable(child, declaration.type);
    }
  }
  return declaration;
}

namespace {

// The best single entry's value (or `none` without entries) for a single
// response; the positive values summed for a container.
template <typename Entry>
double BestScore(const std::vector<Entry>& entries, Cardinality cardinality, double none) {
  // Example entries 2, -1 and 3: a single response can score at most 3, a container 2 + 3 = 5. A
  // single response's `none` only counts when there are no entries.
  double score = 0;
  if (cardinality != Cardinality::Single) {
    for (const Entry& entry : entries) score += std::max(entry.value, 0.0);
    return score;
  }
  if (entries.empty()) return none;
  score = entries.front().value;
  for (const Entry& entry : entries) score = std::max(score, entry.value);
  return score;
}

}  // namespace

double MappingMaximum(const Mapping& mapping, Cardinality cardinality) {
  return Bounded(BestScore(mapping.entries, cardinality, mapping.defaultValue),
                 mapping.lowerBound, mapping.upperBound);
}

double AreaMappingMaximum(const AreaMapping& mapping, Cardinality cardinality) {
  // No entries gives 0 here, not the area mapping's default value.
  return Bounded(BestScore(mapping.entries, cardinality, 0.0), mapping.lowerBound,
                 mapping.upperBound);
}

std::optional<std::pair<int64_t, int64_t>> PointInside(const Area& area) {
  const std::vector<double>& c = area.coords;
  std::optional<std::pair<double, double>> guess;
  // Rect: middle of its corners; circle and ellipse: the centre; poly: the mean of its corners. A
  // default area makes no guess.
  if ((area.shape == "rect" && c.size() >= 4)) {
    guess = std::make_pair((c[0] + c[2]) / 2, (c[1] + c[3]) / 2);
  } else if ((area.shape == "circle" || area.shape == "ellipse") && c.size() >= 2) {
    guess = std::make_pair(c[0], c[1]);
  } else if (area.shape == "poly" && c.size() >= 6) {
    double x = 0, y = 0;
    const size_t corners = c.size() / 2;
    for (size_t i = 0; i < corners; ++i) {
      x += c[2 * i];
      y += c[2 * i + 1];
    }
    guess = std::make_pair(x / static_cast<double>(corners), y / static_cast<double>(corners));
  }
  if (!guess) return std::nullopt;
  // Rounded to whole numbers and checked again, since rounding or a concave polygon can leave the
  // point outside: rect 0,0,10,5 guesses (5, 2.5), rounds to (5, 3) and is kept.
  const auto point = std::make_pair(static_cast<int64_t>(std::lround(guess->first)),
                                    static_cast<int64_t>(std::lround(guess->second)));
  if (!InsideArea(area, static_cast<double>(point.first), static_cast<double>(point.second)))
    return std::nullopt;
  return point;
}

}  // namespace pellmark::qti2
