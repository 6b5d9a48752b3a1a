#include "response/outcome_variable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "response/number_format.h"

namespace pellmark {
namespace {

TEST(VariableTypeOfTest, FirstThreeLettersInAnyLetterCase) {
  struct Case {
    const char* name;
    std::string input;
    VariableType expected;
  };
  const Case cases[] = {
      {"empty is Int", "", VariableType::Int},
      {"Integer", "Integer", VariableType::Int},
      {"String", "String", VariableType::Str},
      {"Decimal", "Decimal", VariableType::Dec},
      {"Scientific", "Scientific", VariableType::Sci},
      {"Boolean", "Boolean", VariableType::Boo},
      {"Enumerated", "Enumerated", VariableType::Enu},
      {"Set", "Set", VariableType::Set},
      {"lower case", "integer", VariableType::Int},
      {"capitals", "DECIMAL", VariableType::Dec},
      {"mixed", "sCIENTIFIC", VariableType::Sci},
      {"unknown", "Float", VariableType::Unrecognised},
      {"short piece of the table", "St", VariableType::Str},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VariableTypeOf(c.input), c.expected);
  }
}

TEST(OutcomeVariableTest, ApplyOperationArithmeticLimitsAndFormats) {
  struct Case {
    const char* name;
    OutcomeVariable before;
    std::string action;
    std::string operand;
    std::string expected;
  };
  using T = VariableType;
  const Case cases[] = {
      {"Dec clamped by maxvalue", {"S", T::Dec, "0", "0", "10"}, "Add", "12.5",
       "10.000000"},
      {"Dec add to default", {"S", T::Dec, "0", "", ""}, "Add", "2.5",
       "2.500000"},
      {"Int truncates 3.7", {"S", T::Int, "0", "", ""}, "Set", "3.7", "3"},
      {"Int truncates -3.7", {"S", T::Int, "0", "", ""}, "Set", "-3.7", "-3"},
      {"Int half stays zero", {"S", T::Int, "0", "", ""}, "Add", "0.5", "0"},
      {"Sci large", {"S", T::Sci, "0", "", ""}, "Set", "1234567",
       "1.23457E+006"},
      {"Sci small", {"S", T::Sci, "0", "", ""}, "Set", "0.5", "0.5"},
      {"Sci negative exponent", {"S", T::Sci, "0", "", ""}, "Set", "0.00001",
       "1E-005"},
      {"Sci three-digit exponent", {"S", T::Sci, "0", "", ""}, "Set", "1e200",
       "1E+200"},
      {"contradicting limits: min wins", {"S", T::Int, "0", "5", "1"}, "Set",
       "3", "5"},
      {"Sub is Subtract", {"S", T::Int, "10", "", ""}, "Sub", "4", "6"},
      {"Multiply", {"S", T::Int, "3", "", ""}, "Multiply", "4", "12"},
      {"Divide", {"S", T::Dec, "1", "", ""}, "Divide", "4", "0.250000"},
      {"divide by zero limited", {"S", T::Int, "5", "", "100"}, "Divide", "0",
       "100"},
      {"divide by zero unlimited Int", {"S", T::Int, "5", "", ""}, "Divide",
       "0", "2147483647"},
      {"negative infinity Int", {"S", T::Int, "-5", "", ""}, "Divide", "0",
       "-2147483648"},
      {"zero by zero Int", {"S", T::Int, "0", "", ""}, "Divide", "0", "nan"},
      {"zero by zero Dec", {"S", T::Dec, "0", "", ""}, "Divide", "0", "nan"},
      {"infinity Dec", {"S", T::Dec, "1", "", ""}, "Divide", "0", "inf"},
      {"infinity Sci", {"S", T::Sci, "-1", "", ""}, "Divide", "0", "-INF"},
      {"nan passes the limits", {"S", T::Dec, "0", "0", "1"}, "Divide", "0",
       "nan"},
      {"Int beyond 32 bits", {"S", T::Int, "0", "", ""}, "Set", "1e10",
       "2147483647"},
      {"Int below 32 bits", {"S", T::Int, "0", "", ""}, "Set", "-3e9",
       "-2147483648"},
      {"Int lowest value", {"S", T::Int, "0", "", ""}, "Set", "-2147483648.9",
       "-2147483648"},
      {"value re-read with d exponent", {"S", T::Int, "1d2", "", ""}, "Add",
       "1", "101"},
      {"non-numeric operand reads 0", {"S", T::Int, "4", "", ""}, "Add", "x",
       "4"},
      {"stored nan reads as 0", {"S", T::Int, "nan", "", ""}, "Add", "1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutcomeVariable v = c.before;
    EXPECT_TRUE(v.ApplyOperation(c.action, c.operand));
    EXPECT_EQ(v.value, c.expected);
  }
}

// LMSs write the actions in any letter case; they mean the same.
TEST(OutcomeVariableTest, ActionsInAnyLetterCase) {
  struct Case {
    std::string action;
    std::string value;
  };
  const Case cases[] = {{"add", "8"}, {"ADD", "8"}, {"subtract", "6"}, {"set", "1"},
                        {"MULTIPLY", "7"}, {"dIVIDE", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    OutcomeVariable v{"SCORE", VariableType::Int, "7", "", ""};
    EXPECT_TRUE(v.ApplyOperation(c.action, "1"));
    EXPECT_EQ(v.value, c.value);
  }
}

TEST(OutcomeVariableTest, RefusedOperationsKeepTheValue) {
  struct Case {
    const char* name;
    VariableType type;
    std::string action;
  };
  const Case cases[] = {
      {"unknown action", VariableType::Int, "Increment"},
      {"Str variable", VariableType::Str, "Multiply"},
      {"Boo variable", VariableType::Boo, "Add"},
      {"Unrecognised variable", VariableType::Unrecognised, "Set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutcomeVariable v{"SCORE", c.type, "7", "", ""};
    EXPECT_FALSE(v.ApplyOperation(c.action, "1"));
    EXPECT_EQ(v.value, "7");
  }
}

// Boolean, String, Enumerated and Set variables take the actions that mean
// something for their values; the rest are refused and the value stays.
TEST(OutcomeVariableTest, ActionsOfTheTypesBeyondNumbers) {
  struct Case {
    const char* name;
    VariableType type;
    std::string value;
    std::string members;
    std::string action;
    std::string operand;
    std::optional<std::string> expected;  // nullopt: refused, value kept
  };
  using T = VariableType;
  const Case cases[] = {
      {"Boolean set true", T::Boo, "0", "", "Set", "true", "True"},
      {"Boolean set in capitals, padded", T::Boo, "0", "", "set", " TRUE\n", "True"},
      {"Boolean set No", T::Boo, "true", "", "Set", "No", "False"},
      {"Boolean set 0", T::Boo, "true", "", "Set", "0", "False"},
      {"Boolean set 1", T::Boo, "false", "", "Set", "1", "True"},
      {"Boolean set nonsense", T::Boo, "true", "", "Set", "maybe", std::nullopt},
      {"Boolean set empty", T::Boo, "true", "", "Set", "", std::nullopt},
      {"Boolean has no sums", T::Boo, "true", "", "Add", "true", std::nullopt},
      {"String set replaces, trimmed", T::Str, "old", "", "Set", "  Good\n", "Good"},
      {"String add appends", T::Str, "ab", "", "Add", "cd", "abcd"},
      {"String add to empty", T::Str, "", "", "ADD", "x", "x"},
      {"String set empty", T::Str, "x", "", "Set", "", ""},
      {"String subtract refused", T::Str, "abc", "", "Subtract", "c", std::nullopt},
      {"Enumerated set a member", T::Enu, "0", "Low,Mid,High", "Set", "Mid", "Mid"},
      {"Enumerated member in another case", T::Enu, "0", "Low,Mid,High", "Set", "high",
       "High"},
      {"Enumerated members by blanks", T::Enu, "0", "Low Mid High", "Set", " Low ", "Low"},
      {"Enumerated non-member refused", T::Enu, "Low", "Low,Mid,High", "Set", "Top",
       std::nullopt},
      {"Enumerated without members takes any", T::Enu, "0", "", "Set", "Top", "Top"},
      {"Enumerated empty refused", T::Enu, "Low", "", "Set", " ", std::nullopt},
      {"Enumerated add refused", T::Enu, "Low", "Low,Mid", "Add", "Mid", std::nullopt},
      {"Set set several", T::Set, "A", "A,B,C", "Set", "C, A", "A, C"},
      {"Set add one", T::Set, "A", "A,B,C", "Add", "B", "A, B"},
      {"Set add one already held", T::Set, "A, B", "A,B,C", "Add", "a", "A, B"},
      {"Set subtract one", T::Set, "A, B, C", "A,B,C", "Subtract", "B", "A, C"},
      {"Set subtract the last", T::Set, "B", "A,B,C", "Subtract", "B", ""},
      {"Set subtract what is not held", T::Set, "A", "A,B,C", "Subtract", "C", "A"},
      {"Set non-member refused", T::Set, "A", "A,B,C", "Add", "D", std::nullopt},
      {"Set one non-member refuses all", T::Set, "A", "A,B,C", "Add", "B,D", std::nullopt},
      {"Set without members keeps the order added", T::Set, "y", "", "Add", "x", "y, x"},
      {"Set multiply refused", T::Set, "A", "A,B", "Multiply", "B", std::nullopt},
      {"Set set empty", T::Set, "A", "A,B", "Set", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutcomeVariable v{"V", c.type, c.value, "", ""};
    v.members = c.members;
    EXPECT_EQ(v.ApplyOperation(c.action, c.operand), c.expected.has_value());
    EXPECT_EQ(v.value, c.expected.value_or(c.value));
  }
}

// A Set variable declared without a default shows "0" until it is changed;
// that "0" is no member.
TEST(OutcomeVariableTest, SetWithoutDefaultStartsEmpty) {
  OutcomeVariable v{"V", VariableType::Set, "0", "", ""};
  v.undeclaredValue = true;
  EXPECT_TRUE(v.ApplyOperation("Add", "B"));
  EXPECT_EQ(v.value, "B");
  OutcomeVariable memberZero{"V", VariableType::Set, "0", "", ""};
  memberZero.members = "0,1";
  EXPECT_TRUE(memberZero.ApplyOperation("Add", "1"));
  EXPECT_EQ(memberZero.value, "0, 1");
}

TEST(OutcomeVariableTest, MemberListsAndCutValues) {
  using List = std::vector<std::string>;
  EXPECT_EQ(OutcomeVariable::MemberList("A, B ,C"), (List{"A", "B", "C"}));
  EXPECT_EQ(OutcomeVariable::MemberList("Very good,Poor"), (List{"Very good", "Poor"}));
  EXPECT_EQ(OutcomeVariable::MemberList(" A\tB  C "), (List{"A", "B", "C"}));
  EXPECT_EQ(OutcomeVariable::MemberList(",,A,"), (List{"A"}));
  EXPECT_EQ(OutcomeVariable::MemberList(""), List{});

  struct Case {
    const char* name;
    VariableType type;
    std::string value;
    std::string cut;
    std::optional<bool> reached;
  };
  using T = VariableType;
  const Case cases[] = {
      {"no cut value", T::Dec, "1", "", std::nullopt},
      {"number at the cut", T::Dec, "1.000000", "1.0", true},
      {"number below", T::Int, "3", "4", false},
      {"number above", T::Sci, "1.2E+003", "1000", true},
      {"text equal", T::Enu, "High", "High", true},
      {"text different", T::Str, "Low", "High", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutcomeVariable v{"V", c.type, c.value, "", ""};
    v.cutValue = c.cut;
    EXPECT_EQ(v.ReachesCutValue(), c.reached);
  }
}

TEST(OutcomeVariableTest, ClampAppliesMaxThenMin) {
  OutcomeVariable v{"S", VariableType::Dec, "0", "-1", "2.5"};
  EXPECT_EQ(v.Clamp(3), 2.5);
  EXPECT_EQ(v.Clamp(-4), -1);
  EXPECT_EQ(v.Clamp(1), 1);
  EXPECT_TRUE(std::isnan(v.Clamp(NAN)));
  OutcomeVariable noLimits{"S", VariableType::Dec, "0", "", ""};
  EXPECT_EQ(noLimits.Clamp(-1e300), -1e300);
}

TEST(NumberFormatTest, FixedAndScientificWrittenForms) {
  EXPECT_EQ(FormatFixed(-0.5), "-0.500000");
  EXPECT_EQ(FormatFixed(1e20), "100000000000000000000.000000");
  EXPECT_EQ(FormatFixed(1.7976931348623157e308).size(), 316u);
  EXPECT_EQ(FormatScientific(100000), "100000");
  EXPECT_EQ(FormatScientific(-1234567), "-1.23457E+006");
  EXPECT_EQ(FormatScientific(1.7976931348623157e308), "1.79769E+308");
  EXPECT_EQ(FormatTruncatedInt(-0.9), "0");
}

}  // namespace
}  // namespace pellmark
