/*
 * Checks the QTI expression evaluator one expression at a time. ExpressionTest declares a fixed
 * set of variables in an ItemState seeded with 7 and sets each to its default value. Respond
 * replaces a response's value from strings, and Eval parses an expression, evaluates it against
 * that state and formats the result, so ExpectAll compares every case as text. The macros wrap
 * literals in baseValue elements of one type. The cases cover both element spellings, nulls,
 * containers, three-valued logic, arithmetic, tolerances, math, text, areas, mappings, seeded
 * randomness, unsupported operators and runaway input.
 */
#include "qti2/qti2_expression.h"

#include <gtest/gtest.h>

#include <string>

#include "qti2/qti2_declaration.h"

namespace pellmark::qti2 {
namespace {

// One expression in XML and its expected result, formatted as text.
struct Case {
  const char* expression;
  const char* expected;  // FormatValue of the result
};

// An item's variables: a multiple identifier response with a bounded
// mapping, a point response with areas, a string response with a
// case-blind mapping, a template number and a record outcome; declared in
// both spellings.
constexpr const char* kDeclarations[] = {
    R"(<responseDeclaration identifier="RESPONSE" cardinality="multiple" baseType="identifier">
         <mapping defaultValue="0" lowerBound="0" upperBound="1.2">
           <mapEntry mapKey="A" mappedValue="1"/><mapEntry mapKey="B" mappedValue="0.5"/>
           <mapEntry mapKey="C" mappedValue="-2"/>
         </mapping></responseDeclaration>)",
    R"(<qti-response-declaration identifier="POINTS" cardinality="multiple" base-type="point">
         <qti-area-mapping default-value="-1">
           <qti-area-map-entry shape="rect" coords="0,0,10,10" mapped-value="2"/>
           <qti-area-map-entry shape="circle" coords="50,50,5" mapped-value="3"/>
         </qti-area-mapping></qti-response-declaration>)",
    R"(<responseDeclaration identifier="TEXT" cardinality="single" baseType="string">
         <mapping defaultValue="0"><mapEntry mapKey="Paris" mappedValue="2" caseSensitive="false"/></mapping>
       </responseDeclaration>)",
    R"(<templateDeclaration identifier="N" cardinality="single" baseType="integer">
         <defaultValue><value>1</value></defaultValue></templateDeclaration>)",
    R"(<templateDeclaration identifier="P" cardinality="single" baseType="string">
         <defaultValue><value>[a-c]+</value></defaultValue></templateDeclaration>)",
    R"(<outcomeDeclaration identifier="REC" cardinality="record">
         <defaultValue><value fieldIdentifier="x" baseType="integer">4</value></defaultValue>
       </outcomeDeclaration>)",
};

class ExpressionTest : public ::testing::Test {
 protected:
  // A declaration that fails to read fails the expectation and is skipped. The identifier and
  // default value are copied first because Declare takes the declaration by move.
  ExpressionTest() : state_(7) {
    for (const char* xml : kDeclarations) {
      std::optional<Declaration> declaration = ReadDeclaration(ParseNode(xml));
      EXPECT_TRUE(declaration.has_value()) << xml;
      if (!declaration) continue;
      const std::string identifier = declaration->identifier;
      Value initial = declaration->defaultValue;
      state_.Declare(std::move(*declaration));
      state_.Set(identifier, std::move(initial));
    }
  }

  // The strings are converted using the declaration's cardinality and base type, e.g. "1 1"
  // becomes a point for POINTS. An undeclared identifier fails the assertion.
  void Respond(const char* identifier, std::vector<std::string> strings) {
    const Declaration* declaration = state_.Find(identifier);
    ASSERT_NE(declaration, nullptr);
    state_.Set(identifier, ValueFromStrings(declaration->cardinality, declaration->type, strings));
  }

  // Parses the XML, evaluates it against state_ and returns the formatted result.
  std::string Eval(std::string_view xml) { return FormatValue(Evaluate(ParseNode(xml), state_)); }

  void ExpectAll(std::initializer_list<Case> cases) {
    // The expression text is printed with any failure, so the failing case is visible.
    for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
  }

  // state_ lives for one test. Values set by Respond, random draws and notices carry over to later
  // Eval calls in the same test.
  ItemState state_;
};

// x is spliced in by literal concatenation, so each macro accepts only a string literal.
#define ID(x) "<baseValue baseType=\"identifier\">" x "</baseValue>"
#define INT(x) "<baseValue baseType=\"integer\">" x "</baseValue>"
#define FLT(x) "<baseValue baseType=\"float\">" x "</baseValue>"
#define STR(x) "<baseValue baseType=\"string\">" x "</baseValue>"
#define BOOL(x) "<baseValue baseType=\"boolean\">" x "</baseValue>"
#define PT(x) "<baseValue baseType=\"point\">" x "</baseValue>"

// "x" is not an integer, so the base value is NULL. RESPONSE has no correctResponse, so correct
// yields NULL. REC's field x holds 4, and a missing field y yields NULL.
TEST_F(ExpressionTest, ValuesVariablesAndBothSpellings) {
  ExpectAll({
      {INT("3"), "3"},
      {"<qti-base-value base-type=\"float\">2.5</qti-base-value>", "2.5"},
      {"<baseValue baseType=\"directedPair\">A B</baseValue>", "A B"},
      {INT("x"), "NULL"},
      {"<null/>", "NULL"},
      {"<qti-null/>", "NULL"},
      {"<variable identifier=\"N\"/>", "1"},
      {"<qti-variable identifier=\"N\"/>", "1"},
      {"<variable identifier=\"NOPE\"/>", "NULL"},
      {"<default identifier=\"N\"/>", "1"},
      {"<correct identifier=\"RESPONSE\"/>", "NULL"},
      {"<fieldValue fieldIdentifier=\"x\"><variable identifier=\"REC\"/></fieldValue>", "4"},
      {"<fieldValue fieldIdentifier=\"y\"><variable identifier=\"REC\"/></fieldValue>", "NULL"},
  });
}

// Nulls are dropped from multiple, and an empty container is NULL. Mixing integer and float, or
// nesting a container, makes ordered NULL. Index is 1-based; an index out of range is NULL, and
// "{N}" or "N" read the template value 1. For ordered, contains needs a contiguous run, so "A C"
// is not in "A B C". For multiple it needs enough copies, so "A A" is not in "A B". Delete removes
// every match. Repeat 0 times is NULL. An empty string and an empty container count as null, but 0
// does not.
TEST_F(ExpressionTest, Containers) {
  ExpectAll({
      {"<multiple>" ID("A") "<null/>" ID("B") "</multiple>", "[A; B]"},
      {"<multiple/>", "NULL"},
      {"<ordered>" INT("1") FLT("2") "</ordered>", "NULL"},
      {"<ordered><multiple>" ID("A") "</multiple></ordered>", "NULL"},
      {"<containerSize><multiple>" ID("A") ID("A") "</multiple></containerSize>", "2"},
      {"<containerSize><null/></containerSize>", "0"},
      {"<index n=\"2\"><ordered>" ID("A") ID("B") ID("C") "</ordered></index>", "B"},
      {"<index n=\"4\"><ordered>" ID("A") ID("B") "</ordered></index>", "NULL"},
      {"<index n=\"{N}\"><ordered>" ID("A") ID("B") "</ordered></index>", "A"},
      {"<index n=\"N\"><ordered>" ID("A") ID("B") "</ordered></index>", "A"},
      {"<member>" ID("A") "<multiple>" ID("A") ID("B") "</multiple></member>", "true"},
      {"<member>" ID("C") "<multiple>" ID("A") ID("B") "</multiple></member>", "false"},
      {"<member><null/><multiple>" ID("A") "</multiple></member>", "NULL"},
      {"<contains><ordered>" ID("A") ID("B") ID("C") "</ordered><ordered>" ID("B") ID("C")
       "</ordered></contains>", "true"},
      {"<contains><ordered>" ID("A") ID("B") ID("C") "</ordered><ordered>" ID("A") ID("C")
       "</ordered></contains>", "false"},
      {"<contains><multiple>" ID("A") ID("A") ID("B") "</multiple><multiple>" ID("A") ID("A")
       "</multiple></contains>", "true"},
      {"<contains><multiple>" ID("A") ID("B") "</multiple><multiple>" ID("A") ID("A")
       "</multiple></contains>", "false"},
      {"<delete>" ID("A") "<multiple>" ID("A") ID("B") ID("A") "</multiple></delete>", "[B]"},
      {"<repeat numberRepeats=\"2\">" ID("A") ID("B") "</repeat>", "[A; B; A; B]"},
      {"<repeat numberRepeats=\"0\">" ID("A") "</repeat>", "NULL"},
      {"<isNull>" STR("") "</isNull>", "true"},
      {"<isNull><multiple/></isNull>", "true"},
      {"<isNull>" INT("0") "</isNull>", "false"},
  });
}

// A false operand decides and, and a true one decides or, even beside a null; otherwise null makes
// the result NULL. In the last anyN case, one true and two nulls could total 1 to 3 trues, so the
// answer is unknown. Match ignores order for multiple and pair, but not for ordered or
// directedPair.
TEST_F(ExpressionTest, LogicTreatsNullAsUnknown) {
  ExpectAll({
      {"<and>" BOOL("true") BOOL("false") "</and>", "false"},
      {"<and>" BOOL("true") "<null/></and>", "NULL"},
      {"<and>" BOOL("false") "<null/></and>", "false"},
      {"<or>" BOOL("true") "<null/></or>", "true"},
      {"<or>" BOOL("false") "<null/></or>", "NULL"},
      {"<not>" BOOL("true") "</not>", "false"},
      {"<not><null/></not>", "NULL"},
      {"<anyN min=\"1\" max=\"2\">" BOOL("true") BOOL("false") BOOL("true") "</anyN>", "true"},
      {"<anyN min=\"1\" max=\"2\">" BOOL("true") BOOL("true") BOOL("true") "</anyN>", "false"},
      {"<anyN min=\"2\" max=\"3\">" BOOL("true") "<null/><null/></anyN>", "NULL"},
      {"<match><multiple>" ID("A") ID("B") "</multiple><multiple>" ID("B") ID("A")
       "</multiple></match>", "true"},
      {"<match><ordered>" ID("A") ID("B") "</ordered><ordered>" ID("B") ID("A")
       "</ordered></match>", "false"},
      {"<match><baseValue baseType=\"pair\">A B</baseValue><baseValue baseType=\"pair\">B A"
       "</baseValue></match>", "true"},
      {"<match><baseValue baseType=\"directedPair\">A B</baseValue>"
       "<baseValue baseType=\"directedPair\">B A</baseValue></match>", "false"},
      {"<match><null/>" ID("A") "</match>", "NULL"},
  });
}

// Sum flattens containers: 1+5+2 = 8. Division by zero and 0 to the power -1 give NULL.
// integerDivide floors, so -7/2 = -3.5 becomes -4, and the modulus is -7 - 2*(-4) = 1. Round sends
// halves upward, so -6.5 becomes -6, while roundTo sends -2.5 away from zero to -3. The value
// 1.005 is stored in binary just below 1.005, yet it still rounds to 1.01. gcd skips zeros and
// signs, and lcm with a 0 is 0.
TEST_F(ExpressionTest, Arithmetic) {
  ExpectAll({
      {"<sum>" INT("1") INT("2") INT("3") "</sum>", "6"},
      {"<sum>" INT("1") FLT("2.5") "</sum>", "3.5"},
      {"<sum>" INT("1") "<null/></sum>", "NULL"},
      {"<sum><multiple>" INT("1") INT("5") "</multiple>" INT("2") "</sum>", "8"},
      {"<product>" INT("2") INT("3") "</product>", "6"},
      {"<subtract>" INT("5") INT("7") "</subtract>", "-2"},
      {"<divide>" INT("1") INT("4") "</divide>", "0.25"},
      {"<divide>" INT("1") INT("0") "</divide>", "NULL"},
      {"<power>" INT("2") INT("10") "</power>", "1024"},
      {"<power>" INT("0") INT("-1") "</power>", "NULL"},
      {"<integerDivide>" INT("-7") INT("2") "</integerDivide>", "-4"},
      {"<integerModulus>" INT("-7") INT("2") "</integerModulus>", "1"},
      {"<integerDivide>" INT("7") INT("0") "</integerDivide>", "NULL"},
      {"<integerDivide>" FLT("7") INT("2") "</integerDivide>", "NULL"},
      {"<integerToFloat>" INT("3") "</integerToFloat>", "3"},
      {"<truncate>" FLT("-2.7") "</truncate>", "-2"},
      {"<round>" FLT("-6.5") "</round>", "-6"},
      {"<round>" FLT("6.5") "</round>", "7"},
      {"<roundTo roundingMode=\"significantFigures\" figures=\"3\">" FLT("3.14159") "</roundTo>", "3.14"},
      {"<roundTo roundingMode=\"significantFigures\" figures=\"2\">" INT("1250") "</roundTo>", "1300"},
      {"<roundTo roundingMode=\"decimalPlaces\" figures=\"2\">" FLT("1.005") "</roundTo>", "1.01"},
      {"<roundTo roundingMode=\"decimalPlaces\" figures=\"0\">" FLT("-2.5") "</roundTo>", "-3"},
      {"<roundTo roundingMode=\"decimalPlaces\" figures=\"1\">" FLT("0.04") "</roundTo>", "0"},
      {"<roundTo roundingMode=\"significantFigures\" figures=\"0\">" FLT("3") "</roundTo>", "NULL"},
      {"<equalRounded roundingMode=\"significantFigures\" figures=\"3\">" FLT("3.1415")
       FLT("3.1416") "</equalRounded>", "true"},
      {"<equalRounded roundingMode=\"decimalPlaces\" figures=\"2\">" FLT("1.004") FLT("1.006")
       "</equalRounded>", "false"},
      {"<gcd>" INT("12") INT("18") INT("0") "</gcd>", "6"},
      {"<gcd>" INT("0") INT("0") "</gcd>", "0"},
      {"<gcd><multiple>" INT("-12") INT("18") "</multiple></gcd>", "6"},
      {"<lcm>" INT("4") INT("6") "</lcm>", "12"},
      {"<lcm>" INT("4") INT("0") "</lcm>", "0"},
      {"<min>" INT("3") FLT("1.5") "</min>", "1.5"},
      {"<max><multiple>" INT("1") INT("5") INT("2") "</multiple></max>", "5"},
      {"<max>" INT("1") STR("a") "</max>", "NULL"},
  });
}

// Exact mode compares numbers across types, so 2 equals 2.0. Absolute bounds are inclusive unless
// excluded, so 1.5 misses 1.0 ± 0.5 then. A two-number tolerance "1 2" gives the lower and upper
// margins: 11.5 lies within 10+2, while 8.5 lies below 10-1. Relative 10 means 10 percent, so 109
// passes against 100 and 111 fails. "{N}" reads N = 1. Durations compare in seconds, with PT1M
// equal to 60, and float operands make the comparison NULL.
TEST_F(ExpressionTest, ComparisonsAndTolerance) {
  ExpectAll({
      {"<equal toleranceMode=\"exact\">" INT("2") FLT("2.0") "</equal>", "true"},
      {"<equal toleranceMode=\"absolute\" tolerance=\"0.1\">" FLT("1.0") FLT("1.1") "</equal>", "true"},
      {"<equal toleranceMode=\"absolute\" tolerance=\"0.5\" includeUpperBound=\"false\">" FLT("1.0")
       FLT("1.5") "</equal>", "false"},
      {"<equal toleranceMode=\"absolute\" tolerance=\"1 2\">" INT("10") FLT("11.5") "</equal>", "true"},
      {"<equal toleranceMode=\"absolute\" tolerance=\"1 2\">" INT("10") FLT("8.5") "</equal>", "false"},
      {"<equal toleranceMode=\"relative\" tolerance=\"10\">" INT("100") INT("109") "</equal>", "true"},
      {"<equal toleranceMode=\"relative\" tolerance=\"10\">" INT("100") INT("111") "</equal>", "false"},
      {"<qti-equal tolerance-mode=\"absolute\" tolerance=\"{N}\">" INT("5") INT("6") "</qti-equal>", "true"},
      {"<gt>" INT("2") INT("1") "</gt>", "true"},
      {"<gte>" INT("1") INT("2") "</gte>", "false"},
      {"<lte>" INT("2") FLT("2") "</lte>", "true"},
      {"<lt><null/>" INT("1") "</lt>", "NULL"},
      {"<durationLT><baseValue baseType=\"duration\">1</baseValue>"
       "<baseValue baseType=\"duration\">2.5</baseValue></durationLT>", "true"},
      {"<durationGTE><baseValue baseType=\"duration\">PT1M</baseValue>"
       "<baseValue baseType=\"duration\">60</baseValue></durationGTE>", "true"},
      {"<durationLT>" FLT("1") FLT("2") "</durationLT>", "NULL"},
  });
}

// atan2(1,1) is pi/4, log is base 10, ln 0 is NULL, and an unknown operator name is NULL. The
// expected strings show results printed to 15 significant digits. For 1 to 4, the mean is 2.5 and
// the sample variance is 5/3. The popSD data have mean 5 and squared deviations summing to 32, so
// 32/8 = 4 and the root is 2. A sample SD of one value would divide by n-1 = 0, so it is NULL.
TEST_F(ExpressionTest, MathAndStatistics) {
  ExpectAll({
      {"<mathOperator name=\"sin\">" INT("0") "</mathOperator>", "0"},
      {"<mathOperator name=\"atan2\">" INT("1") INT("1") "</mathOperator>", "0.785398163397448"},
      {"<mathOperator name=\"abs\">" INT("-3") "</mathOperator>", "3"},
      {"<mathOperator name=\"signum\">" FLT("-2.5") "</mathOperator>", "-1"},
      {"<mathOperator name=\"floor\">" FLT("2.7") "</mathOperator>", "2"},
      {"<mathOperator name=\"ceil\">" FLT("2.1") "</mathOperator>", "3"},
      {"<mathOperator name=\"ln\">" INT("0") "</mathOperator>", "NULL"},
      {"<mathOperator name=\"log\">" INT("1000") "</mathOperator>", "3"},
      {"<mathOperator name=\"toDegrees\"><mathConstant name=\"pi\"/></mathOperator>", "180"},
      {"<mathOperator name=\"cot\">" FLT("0.5") "</mathOperator>", "1.83048772171245"},
      {"<mathOperator name=\"nope\">" INT("1") "</mathOperator>", "NULL"},
      {"<mathConstant name=\"e\"/>", "2.71828182845905"},
      {"<statsOperator name=\"mean\"><ordered>" INT("1") INT("2") INT("3") INT("4")
       "</ordered></statsOperator>", "2.5"},
      {"<statsOperator name=\"sampleVariance\"><ordered>" INT("1") INT("2") INT("3") INT("4")
       "</ordered></statsOperator>", "1.66666666666667"},
      {"<statsOperator name=\"popSD\"><multiple>" INT("2") INT("4") INT("4") INT("4") INT("5")
       INT("5") INT("7") INT("9") "</multiple></statsOperator>", "2"},
      {"<statsOperator name=\"sampleSD\"><multiple>" INT("2") "</multiple></statsOperator>", "NULL"},
  });
}

// Substring looks for the first string inside the second. patternMatch must match the whole
// string, so "1234" fails [0-9]{3}. "{P}" reads the template pattern [a-c]+. The lookahead pattern
// gives NULL rather than true or false.
TEST_F(ExpressionTest, TextOperators) {
  ExpectAll({
      {"<stringMatch caseSensitive=\"false\">" STR("Paris") STR("paris") "</stringMatch>", "true"},
      {"<stringMatch caseSensitive=\"true\">" STR("Paris") STR("paris") "</stringMatch>", "false"},
      {"<substring caseSensitive=\"false\">" STR("ELL") STR("Hello") "</substring>", "true"},
      {"<substring caseSensitive=\"true\">" STR("ELL") STR("Hello") "</substring>", "false"},
      {"<patternMatch pattern=\"[0-9]{3}\">" STR("123") "</patternMatch>", "true"},
      {"<patternMatch pattern=\"[0-9]{3}\">" STR("1234") "</patternMatch>", "false"},
      {"<patternMatch pattern=\"{P}\">" STR("abca") "</patternMatch>", "true"},
      {"<patternMatch pattern=\"(?=a)\">" STR("a") "</patternMatch>", "NULL"},
  });
}

// The triangle (0,0), (10,0), (0,10) holds (2,2) but not (8,8), since 8+8 > 10. The ellipse has
// centre (0,0) and radii 10 and 2, so (9,0) is inside. The default shape holds every point. A
// container is inside when any of its points is.
TEST_F(ExpressionTest, PointsAndAreas) {
  ExpectAll({
      {"<inside shape=\"rect\" coords=\"0,0,10,10\">" PT("5 5") "</inside>", "true"},
      {"<inside shape=\"circle\" coords=\"10,10,5\">" PT("20 20") "</inside>", "false"},
      {"<inside shape=\"poly\" coords=\"0,0,10,0,0,10\">" PT("2 2") "</inside>", "true"},
      {"<inside shape=\"poly\" coords=\"0,0,10,0,0,10\">" PT("8 8") "</inside>", "false"},
      {"<inside shape=\"ellipse\" coords=\"0,0,10,2\">" PT("9 0") "</inside>", "true"},
      {"<inside shape=\"default\" coords=\"\">" PT("900 900") "</inside>", "true"},
      {"<inside shape=\"rect\" coords=\"0,0,10,10\"><multiple>" PT("50 50") PT("1 1")
       "</multiple></inside>", "true"},
  });
  // (1,1) and (2,2) both fall in the rect worth 2, which counts once. (50,52) lies 2 from the
  // circle's centre, within radius 5, for 3 more: 5 in all.
  Respond("POINTS", {"1 1", "2 2", "50 52"});
  EXPECT_EQ(Eval("<mapResponsePoint identifier=\"POINTS\"/>"), "5");  // each area once
  // (1,1) earns the rect's 2, and (99,99) hits no area, so it adds the default -1: 1 in all.
  Respond("POINTS", {"1 1", "99 99"});
  EXPECT_EQ(Eval("<qti-map-response-point identifier=\"POINTS\"/>"), "1");  // plus the default
}

// Each distinct key counts once. A and B give 1 + 0.5 = 1.5, which is capped at the upper bound of
// 1.2. C's -2 is raised to the lower bound of 0. D has no entry, so it adds the default 0.
TEST_F(ExpressionTest, MapResponseCountsDistinctValuesWithinBounds) {
  const struct {
    std::vector<std::string> response;
    const char* score;
  } cases[] = {
      {{"A"}, "1"},
      {{"A", "A"}, "1"},
      {{"A", "B"}, "1.2"},  // upper bound
      {{"C"}, "0"},         // lower bound
      {{"B", "D"}, "0.5"},  // D maps to the default
  };
  for (const auto& c : cases) {
    Respond("RESPONSE", c.response);
    EXPECT_EQ(Eval("<mapResponse identifier=\"RESPONSE\"/>"), c.score) << c.response.size();
  }
  Respond("TEXT", {"PARIS"});
  // The entry's caseSensitive="false" lets "PARIS" hit key "Paris" for 2.
  EXPECT_EQ(Eval("<mapResponse identifier=\"TEXT\"/>"), "2");
}

TEST_F(ExpressionTest, RandomValuesFollowTheSeed) {
  const char* draw = "<randomInteger min=\"1\" max=\"9\" step=\"2\"/>";
  // again shares state_'s seed of 7. Each pair of draws runs in step, so the i-th draws must
  // match.
  ItemState again(7);
  for (int i = 0; i < 20; ++i) {
    const Value value = Evaluate(ParseNode(draw), state_);
    ASSERT_TRUE(value.IsSingle());
    // min 1, step 2 and max 9 allow only the odd values 1, 3, 5, 7 and 9.
    EXPECT_EQ(value.atoms[0].integer % 2, 1);
    EXPECT_GE(value.atoms[0].integer, 1);
    EXPECT_LE(value.atoms[0].integer, 9);
    EXPECT_EQ(FormatValue(Evaluate(ParseNode(draw), again)), FormatValue(value));
  }
  const Value number = Evaluate(ParseNode("<randomFloat min=\"2\" max=\"3\"/>"), state_);
  ASSERT_TRUE(number.IsSingle());
  EXPECT_GE(number.atoms[0].number, 2);
  EXPECT_LE(number.atoms[0].number, 3);
  const std::string member = Eval("<random><multiple>" ID("A") ID("B") "</multiple></random>");
  EXPECT_TRUE(member == "A" || member == "B") << member;
  // min above max yields NULL, not a swapped range.
  EXPECT_EQ(Eval("<randomInteger min=\"5\" max=\"1\"/>"), "NULL");
}

TEST_F(ExpressionTest, WhatIsNotEvaluatedIsNullAndNoted) {
  ExpectAll({
      {"<numberCorrect/>", "NULL"},
      {"<customOperator class=\"x.Y\">" INT("1") "</customOperator>", "NULL"},
      {"<frobnicate/>", "NULL"},
  });
  // One notice per unsupported expression, in evaluation order. A custom operator's notice names
  // its class.
  ASSERT_EQ(state_.notices().size(), 3u);
  EXPECT_NE(state_.notices()[0].find("numberCorrect"), std::string::npos);
  EXPECT_NE(state_.notices()[1].find("x.Y"), std::string::npos);
  EXPECT_NE(state_.notices()[2].find("frobnicate"), std::string::npos);
}

TEST_F(ExpressionTest, HostileNestingAndGrowthEndAsNull) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<not>";
  deep += BOOL("true");
  for (int i = 0; i < 5000; ++i) deep += "</not>";
  // 5000 nested not elements evaluate to NULL rather than to a boolean.
  EXPECT_EQ(Eval(deep), "NULL");

  // Each level repeats the one inside it a thousand times.
  std::string growth = ID("A");
  // Six levels give 1000^6 = 10^18 values, and that result is NULL.
  for (int i = 0; i < 6; ++i) growth = "<repeat numberRepeats=\"1000\">" + growth + "</repeat>";
  EXPECT_EQ(Eval(growth), "NULL");
}

}  // namespace
}  // namespace pellmark::qti2
