#include "form/read_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace pellmark {
namespace {

TEST(ReadNumberTest, LongestNumericPrefix) {
  struct Case {
    const char* name;
    std::string input;
    double expected;
  };
  const Case cases[] = {
      {"integer", "42", 42},
      {"leading white space", " \t\n 7", 7},
      {"sign and decimals", "-3.75", -3.75},
      {"plus sign", "+2", 2},
      {"no leading digit", ".5", 0.5},
      {"no trailing digit", "5.", 5},
      {"exponent e", "1e3", 1000},
      {"exponent d", "1d2", 100},
      {"exponent D with sign", "25D-1", 2.5},
      {"exponent without digits stops before it", "3e", 3},
      {"exponent sign without digits", "3E+x", 3},
      {"trailing text", "12abc", 12},
      {"empty", "", 0},
      {"no digits", "abc", 0},
      {"sign alone", "-", 0},
      {"point alone", ".", 0},
      {"hexadecimal is not read", "0x1F", 0},
      {"infinity is not a number", "inf", 0},
      {"nan is not a number", "nan", 0},
      {"comma ends the number", "1,5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(ReadNumber(c.input), c.expected) << c.input;
  }
}

TEST(ReadNumberTest, HugeExponentsSaturate) {
  EXPECT_EQ(ReadNumber("1e999"), HUGE_VAL);
  EXPECT_EQ(ReadNumber("-1d999"), -HUGE_VAL);
  EXPECT_EQ(ReadNumber("1e-999"), 0.0);
}

TEST(ReadSingleTest, SinglePrecisionWithoutDExponent) {
  struct Case {
    const char* name;
    std::string input;
    float expected;
  };
  const Case cases[] = {
      {"decimal", " 3.0", 3.0f},
      {"rounded to single", "0.1", 0.1f},
      {"e exponent", "2e1", 20.0f},
      {"d is no exponent here", "2d1", 2.0f},
      {"no prefix", "many", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadSingle(c.input), c.expected) << c.input;
  }
}

TEST(ReadNumberTest, WholeNumber) {
  struct Case {
    const char* name;
    std::string input;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"integer", "4", 4},
      {"decimals and exponent", "-4.5e1", -45},
      {"no leading digit", ".5", 0.5},
      {"white space around", " \t4\r\n", 4},
      // The same white space as ReadNumber's (that of strtod).
      {"form feed and vertical tab around", "\f4\v", 4},
      {"trailing text", "4x", std::nullopt},
      {"two numbers", "4 5", std::nullopt},
      {"sign alone", "-", std::nullopt},
      {"white space alone", " \v", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadWholeNumber(c.input), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
