/*
 * Checks how a printedVariable body node becomes HTML from an item's values, and which format
 * strings are accepted. Variables builds one ItemResult holding template values of every
 * cardinality, and Printed wraps an attribute list in a printedVariable node. The first test pairs
 * attribute sets with the exact text expected; the second passes formats straight to
 * FormattedNumber and then through a node.
 */
#include "qti2/qti2_printed_variable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellmark::qti2 {
namespace {

// Each value is stored under templates, so every case below looks up template values: single
// integers and floats, an escaped string, an ordered and a multiple container, a record and a
// null.
ItemResult Variables() {
  ItemResult variables;
  auto add = [&](std::string identifier, Value value) {
    variables.templates.push_back({std::move(identifier), std::move(value)});
  };
  add("I", Value::Integer(255));
  add("NEG", Value::Integer(-10));
  add("F", Value::Float(1234.5));
  add("SMALL", Value::Float(0.00012));
  add("TWO", Value::Integer(2));
  // The "<" is expected back as "a&lt;b", so the printed text is HTML-escaped.
  add("WORD", Value::Single(Atom::Text(BaseType::String, "a<b")));
  add("LIST",
      Value::Container(Cardinality::Ordered, BaseType::Integer,
                       {Atom::Integer(3), Atom::Integer(1), Atom::Integer(4)}));
  add("SET", Value::Container(Cardinality::Multiple, BaseType::Identifier,
                              {Atom::Text(BaseType::Identifier, "x"),
                               Atom::Text(BaseType::Identifier, "y")}));
  // The record is built field by field, and the expected "n=7;s=seven" keeps this field order.
  Value record;
  record.null = false;
  record.cardinality = Cardinality::Record;
  record.fields = {{"n", Atom::Integer(7)},
                   {"s", Atom::Text(BaseType::String, "seven")}};
  add("REC", record);
  // NOTHING is null and prints as empty text, the same as an identifier that was never declared.
  add("NOTHING", Value::Null());
  return variables;
}

BodyNode Printed(std::vector<std::pair<std::string, std::string>> attributes) {
  BodyNode node;
  node.name = "printedVariable";
  node.attributes = std::move(attributes);
  return node;
}

TEST(Qti2PrintedVariableTest, ShowsValuesAsTheAttributesAsk) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string_view expected;
  };
  // For example, base "{TWO}" reads the base from TWO, so 255 prints in base 2 as 11111111, while
  // base 99 falls back to decimal. Index counts from 1, so index 2 of 3;1;4 gives 1 and index 9
  // gives nothing.
  const Case cases[] = {
      {{{"identifier", "I"}}, "255"},
      {{{"identifier", "I"}, {"format", "%5d%%"}}, "  255%"},
      {{{"identifier", "I"}, {"format", "%#x"}}, "0xff"},
      {{{"identifier", "I"}, {"format", "[%08.2f]"}}, "[00255.00]"},
      {{{"identifier", "I"}, {"base", "2"}}, "11111111"},
      {{{"identifier", "NEG"}, {"base", "16"}}, "-a"},
      {{{"identifier", "I"}, {"base", "{TWO}"}}, "11111111"},
      {{{"identifier", "I"}, {"base", "99"}}, "255"},
      {{{"identifier", "F"}}, "1234.5"},
      {{{"identifier", "F"}, {"format", "%.2e"}}, "1.23e+03"},
      {{{"identifier", "F"}, {"format", "%.2e"}, {"powerForm", "true"}},
       "1.23 &#215; 10<sup>3</sup>"},
      {{{"identifier", "SMALL"}, {"format", "%.1E"}, {"powerForm", "true"}},
       "1.2 &#215; 10<sup>-4</sup>"},
      {{{"identifier", "F"}, {"format", "%d"}}, "1234"},
      {{{"identifier", "WORD"}}, "a&lt;b"},
      {{{"identifier", "LIST"}}, "3;1;4"},
      {{{"identifier", "LIST"}, {"delimiter", ", "}}, "3, 1, 4"},
      {{{"identifier", "LIST"}, {"index", "2"}}, "1"},
      {{{"identifier", "LIST"}, {"index", "{TWO}"}}, "1"},
      {{{"identifier", "LIST"}, {"index", "9"}}, ""},
      {{{"identifier", "SET"}}, "x;y"},
      {{{"identifier", "REC"}}, "n=7;s=seven"},
      {{{"identifier", "REC"},
        {"mappingIndicator", ": "},
        {"delimiter", " | "}},
       "n: 7 | s: seven"},
      {{{"identifier", "REC"}, {"field", "s"}}, "seven"},
      {{{"identifier", "REC"}, {"field", "none"}}, ""},
      {{{"identifier", "NOTHING"}}, ""},
      {{{"identifier", "UNDECLARED"}}, ""},
  };
  const ItemResult variables = Variables();
  for (const Case& c : cases) {
    // The attributes are joined as "name=value " so that a failing case names itself.
    std::string shown;
    for (const auto& [name, value] : c.attributes)
      shown += name + "=" + value + " ";
    EXPECT_EQ(PrintedVariableHtml(Printed(c.attributes), variables), c.expected)
        << shown;
  }
}

// The format comes from the item: anything but one plain conversion of
// the value is refused, so it can never read what was not passed.
TEST(Qti2PrintedVariableTest, FormatsOtherThanOneConversionAreRefused) {
  // Each of these has more than one conversion, a width or precision that is too large, or a
  // conversion that is not allowed, and each is expected to give nullopt.
  for (std::string_view format : {"%d %d", "%n", "%s%s", "%*d", "%123d",
                                  "%.999f", "%", "%q", "%p", "%lc"})
    EXPECT_EQ(FormattedNumber(format, Atom::Integer(5)), std::nullopt)
        << format;
  // A format with no conversion at all is returned unchanged.
  EXPECT_EQ(FormattedNumber("no conversion", Atom::Integer(5)),
            "no conversion");
  EXPECT_EQ(FormattedNumber("%+.3g", Atom::Float(2.0 / 3)), "+0.667");
  // The widest conversion allowed is written whole.
  EXPECT_EQ(FormattedNumber("%99.99f", Atom::Float(1e308))->size(), 409u);
  // When a format is refused, the node prints the plain value, 255, instead of nothing.
  const BodyNode refused = Printed({{"identifier", "I"}, {"format", "%n"}});
  EXPECT_EQ(PrintedVariableHtml(refused, Variables()), "255");
}

}  // namespace
}  // namespace pellmark::qti2
