/*
 * Renders a printedVariable element as HTML. PrintedVariableHtml picks which atoms to show from
 * the variable's cardinality and the element's field, index and delimiter attributes, and AtomHtml
 * turns each atom into text. A number with a format goes through FormattedNumber, which checks the
 * printf-like format itself and hands snprintf, through Converted, only a rebuilt directive with a
 * length modifier chosen to fit the argument. Without a format, an integer may be written in
 * another base by InBase. When powerForm is true, PowerForm then rewrites exponents as powers of
 * ten, inserting its markup after the text has been escaped.
 */
#include "qti2/qti2_printed_variable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/white_space.h"
#include "qti2/qti2_body_writer.h"

namespace pellmark::qti2 {

namespace {

// Room for the widest conversion a format may ask for: the 309 digits of
// the largest double, a width and a precision of at most 99.
constexpr size_t kMostConvertedBytes = 512;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads at most two digits at `at`, the most a sane width or precision has.
bool ReadSmallNumber(std::string_view text, size_t& at) {
  // Three or more digits fail. No digits at all succeed and leave at unchanged. In "%10.3f" this
  // reads 10 and then 3; "%100f" is rejected.
  size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
    if (++digits > 2) return false;
  }
  return true;
}

std::string Converted(const std::string& directive, char conversion,
                      const Atom& value) {
  // snprintf writes at most sizeof buffer bytes including the terminator, so a longer conversion
  // is truncated rather than written past the end.
  char buffer[kMostConvertedBytes];
  const double number = value.AsNumber();
  int written = 0;
  switch (conversion) {
    case 'd':
    case 'i': {
      // A non-integer is truncated toward zero. NaN, infinities and magnitudes of 9e18 or more
      // become 0, which keeps the cast inside the range of long long (about 9.22e18).
      const long long whole =
          value.type == BaseType::Integer
              ? static_cast<long long>(value.integer)
              : (std::isfinite(number) && std::fabs(number) < 9e18
                     ? static_cast<long long>(number)
                     : 0);
      // The directive stops before any length modifier, so "lld" is appended to match the long
      // long argument: "%5d" becomes "%5lld".
      written =
          std::snprintf(buffer, sizeof buffer, (directive + "lld").c_str(), whole);
      break;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
      const double source = value.type == BaseType::Integer
                                ? static_cast<double>(value.integer)
                                : number;
      // Converting through long long first turns a negative value into its wrapped unsigned form:
      // -1 printed with %x gives ffffffffffffffff.
      const unsigned long long whole =
          std::isfinite(source) && std::fabs(source) < 9e18
              ? static_cast<unsigned long long>(static_cast<long long>(source))
              : 0;
      written = std::snprintf(buffer, sizeof buffer,
                              (directive + "ll" + conversion).c_str(), whole);
      break;
    }
    default:
      // Only f F e E g G reach this branch, and they print the double; 's' is handled by the
      // caller.
      written = std::snprintf(buffer, sizeof buffer,
                              (directive + conversion).c_str(), number);
      break;
  }
  if (written < 0) return "";
  // snprintf returns the length it would have written, so the min keeps the string to what the
  // buffer actually holds, without the terminator.
  return std::string(buffer, std::min<size_t>(static_cast<size_t>(written),
                                              sizeof buffer - 1));
}

// A duration counts as a number, so format and powerForm apply to it as well.
bool IsNumber(const Atom& atom) {
  return atom.type == BaseType::Integer || atom.type == BaseType::Float ||
         atom.type == BaseType::Duration;
}

// Digits of `value` in `base` (2 to 36).
std::string InBase(int64_t value, int base) {
  // The negation is done in uint64_t so that the most negative int64 gets its magnitude, 2^63,
  // without overflow. For example, InBase(-10, 16) gives "-a".
  const bool negative = value < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value)
                                : static_cast<uint64_t>(value);
  std::string digits;
  // A do-while so that zero still produces the single digit "0".
  do {
    digits.insert(digits.begin(),
                  "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % base]);
    magnitude /= static_cast<uint64_t>(base);
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

// "1.5e+03" -> "1.5 x 10<sup>3</sup>", on text already escaped.
std::string PowerForm(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    size_t digits = at + 1;
    // An e is taken as an exponent only directly after a digit, so letters in words are kept. For
    // "1.5e+03" the '+' is not negative, the digits "03" shrink to "3", and the result is 1.5
    // followed by the multiplication sign entity and 10<sup>3</sup>.
    if ((c == 'e' || c == 'E') && at > 0 && IsDigit(text[at - 1])) {
      bool negative = false;
      if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
        negative = text[digits++] == '-';
      const size_t first = digits;
      while (digits < text.size() && IsDigit(text[digits])) ++digits;
      // An e with no digits after it is copied as it is, and any sign after it is copied on the
      // next pass.
      if (digits > first) {
        std::string exponent(text.substr(first, digits - first));
        // Leading zeros are dropped, but at least one digit is kept: "00" becomes "0".
        while (exponent.size() > 1 && exponent.front() == '0')
          exponent.erase(0, 1);
        out += " &#215; 10<sup>" + std::string(negative ? "-" : "") + exponent +
               "</sup>";
        at = digits;
        continue;
      }
    }
    out += c;
    ++at;
  }
  return out;
}

// An attribute that holds a whole number or names a variable in braces.
std::optional<int64_t> IntegerOrVariable(const BodyNode& element,
                                         std::string_view name,
                                         const ItemResult& variables) {
  const std::string text = TrimmedText(element.Attribute(name));
  if (text.empty()) return std::nullopt;
  // The size test rejects "{}". The name in braces must be a variable holding a single integer;
  // otherwise the result is nothing.
  if (text.front() == '{' && text.back() == '}' && text.size() > 2) {
    const Value* value = variables.Find(text.substr(1, text.size() - 2));
    const Atom* atom = value != nullptr ? value->SingleAtom() : nullptr;
    if (atom == nullptr || atom->type != BaseType::Integer) return std::nullopt;
    return atom->integer;
  }
  int64_t number = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole trimmed text must be a number: "16px" gives nothing, not 16.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return number;
}

std::string AtomHtml(const BodyNode& element, const Atom& atom,
                     const ItemResult& variables) {
  const std::string format = element.Attribute("format");
  std::string text;
  // A format takes precedence over base. A format that FormattedNumber rejects falls back to the
  // plain value.
  if (IsNumber(atom) && !format.empty()) {
    text = Escaped(FormattedNumber(format, atom).value_or(FormatAtom(atom)));
  } else if (atom.type == BaseType::Integer) {
    const std::optional<int64_t> base =
        IntegerOrVariable(element, "base", variables);
    // A base that is missing, unreadable or outside 2 to 36 falls back to the plain decimal value.
    text = base && *base >= 2 && *base <= 36
               ? InBase(atom.integer, static_cast<int>(*base))
               : FormatAtom(atom);
  } else {
    text = Escaped(FormatAtom(atom));
  }
  // powerForm applies to a number whichever path above produced its text.
  return IsNumber(atom) && element.Attribute("powerForm") == "true"
             ? PowerForm(text)
             : text;
}

}  // namespace

std::optional<std::string> FormattedNumber(std::string_view format,
                                           const Atom& value) {
  std::string out;
  bool converted = false;
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      out += format[at];
      continue;
    }
    // "%%" is a literal percent sign and does not count as the conversion.
    if (at + 1 < format.size() && format[at + 1] == '%') {
      out += '%';
      ++at;
      continue;
    }
    // One conversion takes the value; a second would read what is not there.
    if (converted) return std::nullopt;
    size_t end = at + 1;
    // Skips the printf flags before the width.
    while (end < format.size() && std::string_view("-+ #0").find(format[end]) !=
                                      std::string_view::npos)
      ++end;
    if (!ReadSmallNumber(format, end)) return std::nullopt;
    if (end < format.size() && format[end] == '.') {
      ++end;
      if (!ReadSmallNumber(format, end)) return std::nullopt;
    }
    // The directive holds the '%', flags, width and precision only. The length modifier and
    // conversion character are left out because Converted adds its own.
    std::string directive(format.substr(at, end - at));
    // Length modifiers say nothing here: the value's own type decides.
    while (end < format.size() && (format[end] == 'l' || format[end] == 'h'))
      ++end;
    // A format that ends partway through a directive is rejected.
    if (end >= format.size()) return std::nullopt;
    const char conversion = format[end];
    if (std::string_view("diouxXfFeEgG").find(conversion) !=
        std::string_view::npos) {
      out += Converted(directive, conversion, value);
    } else if (conversion == 's') {
      // 's' ignores any flags, width and precision and prints the plain value.
      out += FormatAtom(value);
    } else {
      return std::nullopt;
    }
    converted = true;
    // Moves at to the conversion character; the loop's ++at then steps past it.
    at = end;
  }
  // A format with no conversion is accepted and yields its literal text with each %% reduced to %,
  // for example "pts" gives "pts".
  return out;
}

std::string PrintedVariableHtml(const BodyNode& element,
                                const ItemResult& variables) {
  const Value* value = variables.Find(element.Attribute("identifier"));
  // An unknown identifier and a NULL value both show nothing.
  if (value == nullptr || value->IsNull()) return "";
  if (value->cardinality == Cardinality::Single) {
    const Atom* atom = value->SingleAtom();
    return atom != nullptr ? AtomHtml(element, *atom, variables) : "";
  }
  // Has is checked rather than emptiness, so delimiter="" is honoured and puts nothing between
  // members instead of the default ";".
  const std::string delimiter =
      element.Has("delimiter") ? element.Attribute("delimiter") : ";";
  std::string html;
  if (value->cardinality == Cardinality::Record) {
    const std::string field = element.Attribute("field");
    // A named field shows only that field's value, and a missing field shows nothing.
    if (!field.empty()) {
      const Atom* atom = value->Field(field);
      return atom != nullptr ? AtomHtml(element, *atom, variables) : "";
    }
    const std::string indicator = element.Has("mappingIndicator")
                                      ? element.Attribute("mappingIndicator")
                                      : "=";
    for (const auto& [name, atom] : value->fields) {
      if (!html.empty()) html += Escaped(delimiter);
      html += Escaped(name) + Escaped(indicator) +
              AtomHtml(element, atom, variables);
    }
    return html;
  }
  if (value->cardinality == Cardinality::Ordered) {
    // index is used only for an ordered value and counts from 1, so index 1 is atoms[0]. Zero,
    // negative numbers and indexes past the end show nothing. An index that cannot be read falls
    // through and prints every member.
    if (const std::optional<int64_t> index =
            IntegerOrVariable(element, "index", variables)) {
      if (*index < 1 || static_cast<uint64_t>(*index) > value->atoms.size())
        return "";
      return AtomHtml(element, value->atoms[static_cast<size_t>(*index - 1)],
                      variables);
    }
  }
  // Any other cardinality, and an ordered value with no usable index, prints every atom with the
  // delimiter between them.
  for (const Atom& atom : value->atoms) {
    if (!html.empty()) html += Escaped(delimiter);
    html += AtomHtml(element, atom, variables);
  }
  return html;
}

}  // namespace pellmark::qti2
