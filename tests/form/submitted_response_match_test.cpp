#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/submitted_form.h"

namespace pellmark {
namespace {

using Op = ComparisonOperator;

TEST(SubmittedResponseMatchTest, ComparesByKindAndCardinality) {
  struct Case {
    const char* name;
    int32_t typeCode;
    std::vector<std::string> values;
    Op op;
    std::string text;
    bool caseSensitive;
    bool expected;
  };
  const int32_t single = ResponseCodeLidSingleChoice;
  const int32_t multiple = ResponseCodeLidMultipleChoice;
  const int32_t str = ResponseCodeStrSingleFib;
  const int32_t num = ResponseCodeNumSingleFib;
  const Case cases[] = {
      {"choice equal", single, {"B"}, Op::Equal, "B", false, true},
      {"choice always case-sensitive", single, {"B"}, Op::Equal, "b", false,
       false},
      {"choice order comparison is false", single, {"B"}, Op::Greater, "A",
       false, false},
      {"nothing selected vs text", single, {""}, Op::Equal, "A", false, false},
      {"nothing selected vs empty", single, {""}, Op::Equal, "", false, true},
      {"single without values", single, {}, Op::Equal, "", false, false},
      {"ticked first", multiple, {"A", "", "C"}, Op::Equal, "A", false, true},
      {"ticked last", multiple, {"A", "", "C"}, Op::Equal, "C", false, true},
      {"not ticked", multiple, {"A", "", "C"}, Op::Equal, "B", false, false},
      {"multiple order comparison", multiple, {"A", "", "C"}, Op::Greater, "",
       false, false},
      {"multiple without values", multiple, {}, Op::Equal, "", false, false},
      {"text folded", str, {"Paris"}, Op::Equal, "paris", false, true},
      {"text case-sensitive", str, {"Paris"}, Op::Equal, "paris", true, false},
      {"text greater", str, {"Paris"}, Op::Greater, "Oslo", false, true},
      {"text less", str, {"Paris"}, Op::Less, "Oslo", false, false},
      {"text prefix sorts first", str, {"Par"}, Op::Less, "Paris", false,
       true},
      {"text greater-or-equal on equal", str, {"abc"}, Op::GreaterOrEqual,
       "ABC", false, true},
      {"text less-or-equal", str, {"abd"}, Op::LessOrEqual, "abc", true,
       false},
      {"high bytes are unsigned", str, {"\xe9"}, Op::Greater, "z", true, true},
      {"folding is ASCII only", str, {"\xc9"}, Op::Equal, "\xe9", false,
       false},
      {"case folding puts _ after letters", str, {"_"}, Op::Greater, "A",
       false, false},
      {"number equal is textual", num, {"3"}, Op::Equal, "3.0", false, false},
      {"number equal same text", num, {"3"}, Op::Equal, "3", false, true},
      {"number trailing space differs", num, {"3"}, Op::Equal, "3 ", false,
       false},
      {"number greater-or-equal", num, {"3"}, Op::GreaterOrEqual, "3.0", false,
       true},
      {"number less", num, {"3"}, Op::Less, "10", false, true},
      {"number not textual order", num, {"9"}, Op::Greater, "10", false,
       false},
      {"number single precision", num, {"0.1"}, Op::GreaterOrEqual,
       "0.10000000000000001", false, true},
      {"number single precision rounds", num, {"16777217"}, Op::Greater,
       "16777216", false, false},
      {"number less-or-equal", num, {" -2"}, Op::LessOrEqual, "-2", false,
       true},
      {"a point's chosen label by its ident", 0x2113, {"A"}, Op::Equal, " A ", false, true},
      {"a point's label in order only by equality", 0x2113, {"A"}, Op::Less, "B", false, false},
      {"unsupported kind", 0x6113, {"1"}, Op::Equal, "1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubmittedResponse r{"itm0_Q", c.typeCode, c.values};
    EXPECT_EQ(r.Matches(c.op, c.text, c.caseSensitive), c.expected);
  }
}

TEST(SubmittedResponseMatchTest, IndexPastValuesIsFalse) {
  SubmittedResponse r{"itm0_Q", ResponseCodeStrSingleFib, {"a"}};
  EXPECT_TRUE(r.MatchesValue(Op::Equal, "a", true, 0));
  EXPECT_FALSE(r.MatchesValue(Op::Equal, "a", true, 1));
  EXPECT_FALSE(r.MatchesValue(Op::LessOrEqual, "z", true, 99));
}

}  // namespace
}  // namespace pellmark
