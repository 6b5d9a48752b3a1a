#ifndef PELLMARK_LMS_D2L_FORMULA_H_
#define PELLMARK_LMS_D2L_FORMULA_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pellmark {

// The value of a D2L Arithmetic formula such as "{x}*2 + sqr({y})" with the
// variables' values: numbers, {name}, + - * / \ (whole division) % (modulo)
// ^ (power, right to left), unary minus, parentheses, the constants pi and
// e, and the functions abs, sqr (square root), sqrt, sin, cos, tan, atan,
// sec, cosec, cotan, log (base 10), ln, exp and factorial. Names are read
// without regard to letter case; `variables` holds them in lower case. nullopt for a formula that does not read
// to its end, an unknown name or variable, or a result that is not finite.
std::optional<double> EvaluateD2lFormula(std::string_view formula,
                                         const std::map<std::string, double>& variables);

}  // namespace pellmark

#endif  // PELLMARK_LMS_D2L_FORMULA_H_
