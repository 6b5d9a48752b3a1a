#include "lms/d2l_formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pellmark {
namespace {

TEST(D2lFormula, ReadsD2lsOperatorsFunctionsAndVariables) {
  const std::map<std::string, double> variables = {{"x", 3}, {"y", 4}, {"rate", 0.5}};
  struct Case {
    const char* formula;
    double value;
  };
  const Case cases[] = {
      {"{x}", 3},
      {"{x}+{y}*2", 11},
      {"({x}+{y})*2", 14},
      {"{X} - {Y}", -1},
      {"10/4", 2.5},
      {"10\\4", 2},
      // Integer division cuts toward zero, also below it.
      {"-7\\2", -3},
      {"7\\-2", -3},
      {"-{x}\\-2", 1},
      {"10%4", 2},
      {"2^3^2", 512},
      {"-2^2", -4},
      {"2^-1", 0.5},
      {"sqr({x}^2+{y}^2)", 5},
      {"SQRT(16)", 4},
      {"abs(-{rate})", 0.5},
      {"log(1000)", 3},
      {"ln(e)", 1},
      {"exp(0)", 1},
      {"factorial(5)", 120},
      {"cos(pi)", -1},
      {"1.5e2 + .5", 150.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const std::optional<double> value = EvaluateD2lFormula(c.formula, variables);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, c.value, 1e-9);
  }
}

TEST(D2lFormula, RefusesWhatDoesNotRead) {
  const std::map<std::string, double> variables = {{"x", 3}};
  for (const char* formula : {"", "{z}", "{x", "2+", "(2", "2)", "foo(2)", "bar", "2 3",
                              "1/0", "factorial(-1)", "factorial(2.5)", "sqr(-1)"}) {
    SCOPED_TRACE(formula);
    EXPECT_FALSE(EvaluateD2lFormula(formula, variables).has_value());
  }
  // Hostile nesting is refused rather than exhausting the stack.
  EXPECT_FALSE(EvaluateD2lFormula(std::string(100000, '(') + "1", variables).has_value());
  EXPECT_FALSE(EvaluateD2lFormula(std::string(100000, '-') + "1", variables).has_value());
}

}  // namespace
}  // namespace pellmark
