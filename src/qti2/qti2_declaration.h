#ifndef PELLMARK_QTI2_QTI2_DECLARATION_H_
#define PELLMARK_QTI2_QTI2_DECLARATION_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qti2/qti2_node.h"
#include "qti2/qti2_value.h"

namespace pellmark::qti2 {

// A response's mapping: each key's value, summed over the distinct keys
// a response holds, then bounded.
struct Mapping {
  struct Entry {
    Atom key;
    double value = 0;
    bool caseSensitive = true;
  };
  std::vector<Entry> entries;
  double defaultValue = 0;
  std::optional<double> lowerBound;
  std::optional<double> upperBound;
};

// An area of an image in the standard's shape names and coordinates.
struct Area {
  std::string shape;  // rect, circle, poly, ellipse, default
  std::vector<double> coords;
};

// Whether the point (x, y) lies in `area` (its edge included).
bool InsideArea(const Area& area, double x, double y);
// A whole point inside `area` near its middle, or nothing for a default
// area or one whose middle lies outside it.
std::optional<std::pair<int64_t, int64_t>> PointInside(const Area& area);

// A point response's mapping: each area hit scores once.
struct AreaMapping {
  struct Entry {
    Area area;
    double value = 0;
  };
  std::vector<Entry> entries;
  double defaultValue = 0;
  std::optional<double> lowerBound;
  std::optional<double> upperBound;
};

// An outcome's lookup table: the first entry that a source value matches
// (matchTable, exact integers) or falls under (interpolationTable).
struct LookupTable {
  struct Entry {
    double source = 0;
    bool includeBoundary = true;
    Atom target;
  };
  bool interpolation = false;
  std::vector<Entry> entries;
  std::optional<Atom> defaultValue;
};

enum class VariableKind { Response, Outcome, Template };

struct Declaration {
  VariableKind kind = VariableKind::Outcome;
  std::string identifier;
  Cardinality cardinality = Cardinality::Single;
  BaseType type = BaseType::Unknown;
  Value defaultValue;
  Value correctResponse;
  std::optional<Mapping> mapping;
  std::optional<AreaMapping> areaMapping;
  std::optional<double> normalMaximum;
  std::optional<double> normalMinimum;
  std::optional<double> masteryValue;
  std::string interpretation;
  std::optional<LookupTable> lookupTable;
  bool paramVariable = false;
  bool mathVariable = false;
};

// Reads a declaration element (responseDeclaration, outcomeDeclaration,
// templateDeclaration, in either spelling); anything else gives nothing.
std::optional<Declaration> ReadDeclaration(const Node& element);

// Reads the value children of `container` (a defaultValue or
// correctResponse) for the declared cardinality and base type. A value of
// its own baseType (records) is honoured; NULL when there is none.
Value ReadValues(const Node& container, Cardinality cardinality, BaseType type);

// The largest score that `mapping` can give a response of `cardinality`:
// the best single entry, or for a container the positive entries summed;
// then the bounds.
double MappingMaximum(const Mapping& mapping, Cardinality cardinality);
double AreaMappingMaximum(const AreaMapping& mapping, Cardinality cardinality);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_DECLARATION_H_
