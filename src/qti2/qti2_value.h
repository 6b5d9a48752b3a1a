#ifndef PELLMARK_QTI2_QTI2_VALUE_H_
#define PELLMARK_QTI2_QTI2_VALUE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellmark::qti2 {

enum class BaseType {
  Identifier, Boolean, Integer, Float, String, Point, Pair, DirectedPair,
  Duration, File, Uri, IntOrIdentifier, Unknown,
};

enum class Cardinality { Single, Multiple, Ordered, Record };

// "directedPair" -> BaseType::DirectedPair; an unknown name gives Unknown.
BaseType BaseTypeNamed(std::string_view name);
std::string_view BaseTypeName(BaseType type);
// "single", "multiple", "ordered", "record"; anything else reads as single.
Cardinality CardinalityNamed(std::string_view name);

bool IsNumeric(BaseType type);  // integer or float

// One single value of a base type. Which members hold it depends on the
// type: integer and intOrIdentifier-as-number in `integer`; float and
// duration (in seconds) in `number`; boolean in `boolean`; a point's x and
// y in `integer` and `second`; a pair's two identifiers in `text` and
// `other`; every other type its text in `text`.
struct Atom {
  BaseType type = BaseType::Unknown;
  bool boolean = false;
  int64_t integer = 0;
  int64_t second = 0;
  double number = 0;
  std::string text;
  std::string other;

  static Atom Boolean(bool value);
  static Atom Integer(int64_t value);
  static Atom Float(double value);
  static Atom Text(BaseType type, std::string value);
  static Atom Point(int64_t x, int64_t y);

  // The value as a number, for integer, float and duration.
  double AsNumber() const;
};

// Reads `text` in the standard's string form for `type`. Surrounding white
// space is ignored except for strings; a text the type cannot hold gives
// nothing.
std::optional<Atom> ParseAtom(BaseType type, std::string_view text);

// The standard's string form of `atom`: "3", "2.5", "true", "A B", "10 20".
std::string FormatAtom(const Atom& atom);

// Whether two single values are the same value: a pair matches either way
// round, a directed pair only in order; integers and floats compare as
// numbers. Strings compare exactly unless `caseSensitive` is false.
bool AtomsEqual(const Atom& a, const Atom& b, bool caseSensitive = true);

// A value of any cardinality, or NULL. A container keeps its members in
// `atoms` (ordered in order given); a record keeps its fields, each a
// single value or absent, in `fields`. An empty container is NULL.
struct Value {
  bool null = true;
  Cardinality cardinality = Cardinality::Single;
  BaseType type = BaseType::Unknown;
  std::vector<Atom> atoms;
  std::vector<std::pair<std::string, Atom>> fields;

  static Value Null() { return Value{}; }
  static Value Single(Atom atom);
  static Value Container(Cardinality cardinality, BaseType type,
                         std::vector<Atom> atoms);
  static Value Boolean(bool value) { return Single(Atom::Boolean(value)); }
  static Value Integer(int64_t value) { return Single(Atom::Integer(value)); }
  static Value Float(double value) { return Single(Atom::Float(value)); }

  bool IsNull() const { return null; }
  bool IsSingle() const { return !null && cardinality == Cardinality::Single; }
  // The single value; a container with one member counts as that member.
  const Atom* SingleAtom() const;
  const Atom* Field(std::string_view name) const;
};

// The value's string form as an outcome is shown: "NULL", a single value,
// "[A; B]" for a container, "{name: value; ...}" for a record.
std::string FormatValue(const Value& value);

// Builds a value of the declared base type and cardinality from the strings
// an item page posts. A string that the type cannot hold is dropped, so
// nothing readable gives NULL; a single variable keeps the first readable
// string. A record is read from "name=value" strings as strings.
Value ValueFromStrings(Cardinality cardinality, BaseType type,
                       const std::vector<std::string>& strings);

// The strings that ValueFromStrings reads back into `value`.
std::vector<std::string> ValueToStrings(const Value& value);

// Whether two values hold the same members: a multiple container as a
// multiset, an ordered one in order. NULL matches nothing.
bool ValuesMatch(const Value& a, const Value& b);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_VALUE_H_
