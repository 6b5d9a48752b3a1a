#include "qti2/qti2_value.h"

#include <gtest/gtest.h>

namespace pellmark::qti2 {
namespace {

TEST(Qti2ValueTest, EachBaseTypeReadsItsStringForm) {
  struct Case {
    const char* type;
    const char* text;
    const char* formatted;  // nullptr: not readable
  };
  const Case cases[] = {
      {"identifier", " choiceA ", "choiceA"},
      {"identifier", "", nullptr},
      {"boolean", "true", "true"},
      {"boolean", "0", "false"},
      {"boolean", "yes", nullptr},
      {"integer", "+42", "42"},
      {"integer", "-7", "-7"},
      {"integer", "4.5", nullptr},
      {"integer", "99999999999999999999", nullptr},
      {"float", "2.50", "2.5"},
      {"float", "1e3", "1000"},
      {"float", "INF", "INF"},
      {"float", "abc", nullptr},
      {"string", "  keeps space ", "  keeps space "},
      {"string", "", ""},
      {"point", "10 20", "10 20"},
      {"point", "10", nullptr},
      {"point", "1 2 3", nullptr},
      {"point", "a b", nullptr},
      {"pair", "A  B", "A B"},
      {"directedPair", "A B", "A B"},
      {"pair", "A", nullptr},
      {"duration", "12.5", "12.5"},
      {"duration", "PT1M30S", "90"},
      {"duration", "P1DT1H", "90000"},
      {"duration", "P", nullptr},
      {"file", "essay.pdf", "essay.pdf"},
      {"uri", "http://a.example/x", "http://a.example/x"},
      {"intOrIdentifier", "12", "12"},
      {"intOrIdentifier", "B2", "B2"},
      {"nonsense", "x", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<Atom> atom = ParseAtom(BaseTypeNamed(c.type), c.text);
    if (c.formatted == nullptr) {
      EXPECT_FALSE(atom.has_value()) << c.type << " '" << c.text << "'";
      continue;
    }
    ASSERT_TRUE(atom.has_value()) << c.type << " '" << c.text << "'";
    EXPECT_EQ(FormatAtom(*atom), c.formatted) << c.type << " '" << c.text << "'";
    EXPECT_EQ(BaseTypeName(atom->type), c.type);
  }
}

TEST(Qti2ValueTest, EqualityFollowsTheType) {
  auto atom = [](const char* type, const char* text) {
    return *ParseAtom(BaseTypeNamed(type), text);
  };
  EXPECT_TRUE(AtomsEqual(atom("pair", "A B"), atom("pair", "B A")));
  EXPECT_FALSE(AtomsEqual(atom("directedPair", "A B"), atom("directedPair", "B A")));
  EXPECT_TRUE(AtomsEqual(atom("integer", "2"), atom("float", "2.0")));
  EXPECT_FALSE(AtomsEqual(atom("point", "1 2"), atom("point", "2 1")));
  EXPECT_FALSE(AtomsEqual(atom("string", "Paris"), atom("string", "paris")));
  EXPECT_TRUE(AtomsEqual(atom("string", "Paris"), atom("string", "paris"), false));
  EXPECT_FALSE(AtomsEqual(atom("boolean", "true"), atom("string", "true")));
}

TEST(Qti2ValueTest, PostedStringsReadByCardinality) {
  struct Case {
    Cardinality cardinality;
    const char* type;
    std::vector<std::string> posted;
    const char* value;
  };
  const Case cases[] = {
      {Cardinality::Single, "identifier", {"A"}, "A"},
      {Cardinality::Single, "identifier", {}, "NULL"},
      {Cardinality::Single, "string", {""}, "NULL"},  // an untouched text box
      {Cardinality::Single, "integer", {"x", "3"}, "3"},
      {Cardinality::Multiple, "identifier", {"A", "B"}, "[A; B]"},
      {Cardinality::Multiple, "identifier", {}, "NULL"},
      {Cardinality::Ordered, "directedPair", {"A B", "bad", "C D"}, "[A B; C D]"},
      {Cardinality::Multiple, "point", {"3 4"}, "[3 4]"},
      {Cardinality::Record, "", {"x=1", "noequals", "y=two"}, "{x: 1; y: two}"},
  };
  for (const Case& c : cases) {
    const Value value = ValueFromStrings(c.cardinality, BaseTypeNamed(c.type), c.posted);
    EXPECT_EQ(FormatValue(value), c.value) << c.value;
    if (!value.null) {
      const Value back =
          ValueFromStrings(c.cardinality, BaseTypeNamed(c.type), ValueToStrings(value));
      EXPECT_TRUE(ValuesMatch(value, back)) << c.value;
    }
  }
}

TEST(Qti2ValueTest, MatchingContainers) {
  auto of = [](Cardinality cardinality, std::vector<std::string> strings) {
    return ValueFromStrings(cardinality, BaseType::Identifier, strings);
  };
  EXPECT_TRUE(ValuesMatch(of(Cardinality::Multiple, {"A", "B"}), of(Cardinality::Multiple, {"B", "A"})));
  EXPECT_FALSE(ValuesMatch(of(Cardinality::Multiple, {"A", "A"}), of(Cardinality::Multiple, {"A", "B"})));
  EXPECT_FALSE(ValuesMatch(of(Cardinality::Ordered, {"A", "B"}), of(Cardinality::Ordered, {"B", "A"})));
  EXPECT_FALSE(ValuesMatch(of(Cardinality::Multiple, {"A"}), of(Cardinality::Multiple, {"A", "B"})));
  EXPECT_FALSE(ValuesMatch(Value::Null(), Value::Null()));
}

}  // namespace
}  // namespace pellmark::qti2
