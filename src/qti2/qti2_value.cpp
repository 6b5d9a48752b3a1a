/*
 * Parses, formats and compares QTI values. An Atom holds one scalar of a base type, and a Value
 * holds a single atom, a multiple or ordered list of atoms, or record fields. ParseAtom reads text
 * into atoms by base type and FormatAtom writes them back in the same textual forms.
 * ValueFromStrings and ValueToStrings move whole values to and from lists of posted strings.
 * AtomsEqual compares across numeric types and pair directions, and ValuesMatch builds on it for
 * whole values, matching multiple containers regardless of order.
 */
#include "qti2/qti2_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/iso_duration.h"
#include "common/white_space.h"

namespace pellmark::qti2 {

namespace {

struct TypeName {
  BaseType type;
  std::string_view name;
};

// One table serves lookups both ways; an unlisted name gives Unknown and an unlisted type gives
// "".
constexpr TypeName kTypeNames[] = {
    {BaseType::Identifier, "identifier"},
    {BaseType::Boolean, "boolean"},
    {BaseType::Integer, "integer"},
    {BaseType::Float, "float"},
    {BaseType::String, "string"},
    {BaseType::Point, "point"},
    {BaseType::Pair, "pair"},
    {BaseType::DirectedPair, "directedPair"},
    {BaseType::Duration, "duration"},
    {BaseType::File, "file"},
    {BaseType::Uri, "uri"},
    {BaseType::IntOrIdentifier, "intOrIdentifier"},
};

// Strips characters that IsWhiteSpace accepts from both ends; text that is all space becomes
// empty.
std::string_view Trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::optional<int64_t> ReadInteger(std::string_view text) {
  // A leading "+" is accepted, which from_chars alone would reject.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12abc" and "" fail, as does a value outside int64_t.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

std::optional<double> ReadDouble(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  // The XML Schema spellings INF, -INF and NaN map to the matching special values.
  if (text == "INF") return HUGE_VAL;
  if (text == "-INF") return -HUGE_VAL;
  if (text == "NaN") return NAN;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

// Splits "A B" into its two words; anything else gives nothing.
std::optional<std::pair<std::string_view, std::string_view>> TwoWords(std::string_view text) {
  size_t gap = 0;
  while (gap < text.size() && !IsWhiteSpace(text[gap])) ++gap;
  size_t second = gap;
  while (second < text.size() && IsWhiteSpace(text[second])) ++second;
  // Needs a nonempty first word and something after the gap, with no white space after the second
  // word. For example, "3 4" gives "3" and "4", while "3" and "3 4 " give nothing.
  if (gap == 0 || second == text.size()) return std::nullopt;
  std::string_view rest = text.substr(second);
  for (char c : rest) {
    if (IsWhiteSpace(c)) return std::nullopt;
  }
  return std::make_pair(text.substr(0, gap), rest);
}

bool TextEqual(std::string_view a, std::string_view b, bool caseSensitive) {
  if (caseSensitive) return a == b;
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Only ASCII letters are folded, so the comparison does not depend on locale.
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[64];
  // %.15g keeps up to 15 significant digits and drops trailing zeros, so 0.1 prints as "0.1" and
  // 3.0 as "3".
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

}  // namespace

BaseType BaseTypeNamed(std::string_view name) {
  for (const TypeName& entry : kTypeNames) {
    if (entry.name == name) return entry.type;
  }
  // Any name not in the table gives Unknown.
  return BaseType::Unknown;
}

std::string_view BaseTypeName(BaseType type) {
  for (const TypeName& entry : kTypeNames) {
    if (entry.type == type) return entry.name;
  }
  return "";
}

Cardinality CardinalityNamed(std::string_view name) {
  if (name == "multiple") return Cardinality::Multiple;
  if (name == "ordered") return Cardinality::Ordered;
  if (name == "record") return Cardinality::Record;
  // Any other name, or none, is taken as single.
  return Cardinality::Single;
}

bool IsNumeric(BaseType type) {
  return type == BaseType::Integer || type == BaseType::Float;
}

Atom Atom::Boolean(bool value) {
  Atom atom;
  atom.type = BaseType::Boolean;
  atom.boolean = value;
  return atom;
}

Atom Atom::Integer(int64_t value) {
  Atom atom;
  atom.type = BaseType::Integer;
  atom.integer = value;
  return atom;
}

Atom Atom::Float(double value) {
  Atom atom;
  atom.type = BaseType::Float;
  atom.number = value;
  return atom;
}

Atom Atom::Text(BaseType type, std::string value) {
  Atom atom;
  atom.type = type;
  atom.text = std::move(value);
  return atom;
}

// A point keeps x in integer and y in second.
Atom Atom::Point(int64_t x, int64_t y) {
  Atom atom;
  atom.type = BaseType::Point;
  atom.integer = x;
  atom.second = y;
  return atom;
}

double Atom::AsNumber() const {
  // An IntOrIdentifier that holds a number has empty text; every other case reads the double, so a
  // duration gives its seconds.
  if (type == BaseType::Integer ||
      (type == BaseType::IntOrIdentifier && text.empty()))
    return static_cast<double>(integer);
  return number;
}

std::optional<Atom> ParseAtom(BaseType type, std::string_view raw) {
  // A string keeps its spaces exactly; every other type is trimmed first.
  const std::string_view text = type == BaseType::String ? raw : Trimmed(raw);
  switch (type) {
    case BaseType::Boolean:
      // "1" and "0" are accepted as booleans alongside "true" and "false".
      if (text == "true" || text == "1") return Atom::Boolean(true);
      if (text == "false" || text == "0") return Atom::Boolean(false);
      return std::nullopt;
    case BaseType::Integer: {
      if (std::optional<int64_t> value = ReadInteger(text)) return Atom::Integer(*value);
      return std::nullopt;
    }
    case BaseType::Float: {
      if (std::optional<double> value = ReadDouble(text)) return Atom::Float(*value);
      return std::nullopt;
    }
    case BaseType::Duration: {
      // A plain number of seconds is tried before the ISO duration form.
      std::optional<double> seconds = ReadDouble(text);
      if (!seconds) seconds = ReadIsoDuration(text);
      if (!seconds) return std::nullopt;
      Atom atom;
      atom.type = BaseType::Duration;
      atom.number = *seconds;
      return atom;
    }
    case BaseType::Point: {
      const auto words = TwoWords(text);
      if (!words) return std::nullopt;
      const std::optional<int64_t> x = ReadInteger(words->first);
      const std::optional<int64_t> y = ReadInteger(words->second);
      if (!x || !y) return std::nullopt;
      return Atom::Point(*x, *y);
    }
    case BaseType::Pair:
    case BaseType::DirectedPair: {
      const auto words = TwoWords(text);
      if (!words) return std::nullopt;
      // A pair keeps its two identifiers in text and other, in the order written.
      Atom atom = Atom::Text(type, std::string(words->first));
      atom.other = std::string(words->second);
      return atom;
    }
    case BaseType::IntOrIdentifier: {
      if (text.empty()) return std::nullopt;
      Atom atom;
      atom.type = type;
      // Numeric text is stored as the integer with empty text, and anything else as text;
      // AsNumber, FormatAtom and AtomsEqual tell the two apart by that empty text.
      if (std::optional<int64_t> value = ReadInteger(text)) {
        atom.integer = *value;
      } else {
        atom.text = std::string(text);
      }
      return atom;
    }
    case BaseType::Identifier:
      // An empty identifier is no value, while an empty string, file or uri is still a value.
      if (text.empty()) return std::nullopt;
      return Atom::Text(type, std::string(text));
    case BaseType::String:
    case BaseType::File:
    case BaseType::Uri:
      return Atom::Text(type, std::string(text));
    case BaseType::Unknown:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string FormatAtom(const Atom& atom) {
  switch (atom.type) {
    case BaseType::Boolean: return atom.boolean ? "true" : "false";
    case BaseType::Integer: return std::to_string(atom.integer);
    case BaseType::Float:
    case BaseType::Duration: return FormatNumber(atom.number);
    case BaseType::Point:
      return std::to_string(atom.integer) + " " + std::to_string(atom.second);
    case BaseType::Pair:
    case BaseType::DirectedPair: return atom.text + " " + atom.other;
    case BaseType::IntOrIdentifier:
      return atom.text.empty() ? std::to_string(atom.integer) : atom.text;
    default: return atom.text;
  }
}

bool AtomsEqual(const Atom& a, const Atom& b, bool caseSensitive) {
  const bool aNumber = IsNumeric(a.type) || a.type == BaseType::Duration;
  const bool bNumber = IsNumeric(b.type) || b.type == BaseType::Duration;
  // A numeric or duration atom on either side makes the comparison numeric. A number never equals
  // a non-number, and two integers compare exactly without passing through double; integer 2 and
  // float 2.0 are equal.
  if (aNumber || bNumber) {
    if (a.type == BaseType::Integer && b.type == BaseType::Integer)
      return a.integer == b.integer;
    return aNumber && bNumber && a.AsNumber() == b.AsNumber();
  }
  switch (a.type) {
    case BaseType::Boolean:
      return b.type == BaseType::Boolean && a.boolean == b.boolean;
    case BaseType::Point:
      return b.type == BaseType::Point && a.integer == b.integer && a.second == b.second;
    case BaseType::Pair:
      if (b.type != BaseType::Pair && b.type != BaseType::DirectedPair) return false;
      // An undirected pair matches in either order, also against a directed pair, so "A B" equals
      // "B A".
      return (a.text == b.text && a.other == b.other) ||
             (a.text == b.other && a.other == b.text);
    case BaseType::DirectedPair:
      // Delegating gives the same answer whichever side is the undirected pair.
      if (b.type == BaseType::Pair) return AtomsEqual(b, a, caseSensitive);
      return b.type == BaseType::DirectedPair && a.text == b.text && a.other == b.other;
    case BaseType::IntOrIdentifier:
      if (b.type == BaseType::IntOrIdentifier && a.text.empty() && b.text.empty())
        return a.integer == b.integer;
      // Mixed cases compare by text, so an IntOrIdentifier holding 7 equals an identifier "7".
      return FormatAtom(a) == FormatAtom(b);
    default:
      // Text types never equal a boolean, point or pair; against anything else, b's text form is
      // compared, folding case only when asked.
      if (b.type == BaseType::Boolean || b.type == BaseType::Point ||
          b.type == BaseType::Pair || b.type == BaseType::DirectedPair)
        return false;
      return TextEqual(a.text, FormatAtom(b), caseSensitive);
  }
}

Value Value::Single(Atom atom) {
  Value value;
  value.null = false;
  value.cardinality = Cardinality::Single;
  value.type = atom.type;
  value.atoms.push_back(std::move(atom));
  return value;
}

Value Value::Container(Cardinality cardinality, BaseType type, std::vector<Atom> atoms) {
  Value value;
  value.cardinality = cardinality;
  value.type = type;
  // An empty container is NULL.
  value.null = atoms.empty();
  value.atoms = std::move(atoms);
  return value;
}

const Atom* Value::SingleAtom() const {
  // Records, and containers holding other than one atom, have no single atom.
  if (null || cardinality == Cardinality::Record || atoms.size() != 1) return nullptr;
  return &atoms.front();
}

const Atom* Value::Field(std::string_view name) const {
  for (const auto& [key, atom] : fields) {
    if (key == name) return &atom;
  }
  return nullptr;
}

std::string FormatValue(const Value& value) {
  if (value.null) return "NULL";
  if (value.cardinality == Cardinality::Record) {
    std::string text = "{";
    for (size_t i = 0; i < value.fields.size(); ++i) {
      if (i > 0) text += "; ";
      text += value.fields[i].first + ": " + FormatAtom(value.fields[i].second);
    }
    return text + "}";
  }
  if (value.cardinality == Cardinality::Single) return FormatAtom(value.atoms.front());
  std::string text = "[";
  for (size_t i = 0; i < value.atoms.size(); ++i) {
    if (i > 0) text += "; ";
    text += FormatAtom(value.atoms[i]);
  }
  return text + "]";
}

Value ValueFromStrings(Cardinality cardinality, BaseType type,
                       const std::vector<std::string>& strings) {
  if (cardinality == Cardinality::Record) {
    Value value;
    value.cardinality = Cardinality::Record;
    for (const std::string& entry : strings) {
      const size_t equals = entry.find('=');
      // Each record entry is "name=value". Entries without "=" or with an empty name are skipped,
      // and every field is read as a string, so "x=3" gives field x with text "3".
      if (equals == std::string::npos || equals == 0) continue;
      value.fields.emplace_back(entry.substr(0, equals),
                                Atom::Text(BaseType::String, entry.substr(equals + 1)));
    }
    value.null = value.fields.empty();
    return value;
  }
  std::vector<Atom> atoms;
  for (const std::string& text : strings) {
    // An untouched text box posts "", which is no answer.
    if (text.empty()) continue;
    if (std::optional<Atom> atom = ParseAtom(type, text)) atoms.push_back(std::move(*atom));
    // A single value takes the first entry that parses, and later entries are ignored.
    if (cardinality == Cardinality::Single && !atoms.empty()) break;
  }
  if (cardinality == Cardinality::Single) {
    return atoms.empty() ? Value::Null() : Value::Single(std::move(atoms.front()));
  }
  // Entries that do not parse are dropped; if none remain, the container is NULL.
  return Value::Container(cardinality, type, std::move(atoms));
}

// For values that ValueFromStrings produced, reverses it: a record gives name=value strings, a
// container gives one string per atom, and NULL gives an empty list.
std::vector<std::string> ValueToStrings(const Value& value) {
  std::vector<std::string> strings;
  if (value.null) return strings;
  if (value.cardinality == Cardinality::Record) {
    for (const auto& [name, atom] : value.fields) strings.push_back(name + "=" + FormatAtom(atom));
    return strings;
  }
  for (const Atom& atom : value.atoms) strings.push_back(FormatAtom(atom));
  return strings;
}

bool ValuesMatch(const Value& a, const Value& b) {
  // NULL matches nothing, not even NULL.
  if (a.null || b.null) return false;
  if (a.cardinality == Cardinality::Record || b.cardinality == Cardinality::Record) {
    // Records match field by field by name, in any order, and must have the same number of fields.
    if (a.cardinality != b.cardinality || a.fields.size() != b.fields.size()) return false;
    for (const auto& [name, atom] : a.fields) {
      const Atom* other = b.Field(name);
      if (other == nullptr || !AtomsEqual(atom, *other)) return false;
    }
    return true;
  }
  if (a.atoms.size() != b.atoms.size()) return false;
  // Ordered sides and single atoms compare position by position.
  if (a.cardinality == Cardinality::Ordered || b.cardinality == Cardinality::Ordered ||
      a.atoms.size() == 1) {
    for (size_t i = 0; i < a.atoms.size(); ++i) {
      if (!AtomsEqual(a.atoms[i], b.atoms[i])) return false;
    }
    return true;
  }
  // Otherwise each atom of a must claim a distinct equal atom of b, so [A; A; B] does not match
  // [A; B; B].
  std::vector<bool> used(b.atoms.size(), false);
  for (const Atom& atom : a.atoms) {
    bool found = false;
    for (size_t i = 0; i < b.atoms.size(); ++i) {
      if (!used[i] && AtomsEqual(atom, b.atoms[i])) {
        used[i] = found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace pellmark::qti2
