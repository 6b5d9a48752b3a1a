/*
 * Evaluates D2L Arithmetic formulas by recursive descent. EvaluateD2lFormula builds a
 * FormulaReader whose levels Sum, Product, Signed, Power and Primary each call the next for their
 * operands, all moving one shared cursor at_ through the text. A nullopt at any level makes every
 * level above it return nullopt. Read then also requires the cursor to reach the end and the
 * result to be finite. Variables are looked up by the trimmed, lower-cased name between braces.
 */
#include "lms/d2l_formula.h"

#include <cmath>
#include <numbers>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"

namespace pellmark {

namespace {

// A name of a variable or function: letters, digits and "_".
bool IsNameStart(char c) { return IsAsciiLetter(c) || c == '_'; }

// `name` arrives lower-cased. Any name not listed gives nullopt, which fails the whole formula.
// The angles of the trigonometric functions are in radians.
std::optional<double> Function(const std::string& name, double x) {
  if (name == "abs") return std::fabs(x);
  if (name == "sqr" || name == "sqrt") return std::sqrt(x);
  if (name == "sin") return std::sin(x);
  if (name == "cos") return std::cos(x);
  if (name == "tan") return std::tan(x);
  if (name == "atan") return std::atan(x);
  if (name == "sec") return 1 / std::cos(x);
  if (name == "cosec") return 1 / std::sin(x);
  if (name == "cotan") return 1 / std::tan(x);
  if (name == "log") return std::log10(x);
  if (name == "ln") return std::log(x);
  if (name == "exp") return std::exp(x);
  // Only whole numbers from 0 to 170 are taken, because 171! exceeds the largest double.
  // factorial(5) multiplies 2·3·4·5 = 120, and 0 and 1 leave the product at 1.
  if (name == "factorial") {
    if (x < 0 || x > 170 || x != std::floor(x)) return std::nullopt;
    double product = 1;
    for (int i = 2; i <= static_cast<int>(x); ++i) product *= i;
    return product;
  }
  return std::nullopt;
}

// A recursive descent over the formula; every step fails as a whole once
// something does not read.
class FormulaReader {
 public:
  FormulaReader(std::string_view text, const std::map<std::string, double>& variables)
      : text_(text), variables_(variables) {}

  std::optional<double> Read() {
    std::optional<double> value = Sum();
    Skip();
    // Trailing text fails: in "2 3", Sum stops after "2" and the cursor is not at the end. A
    // division by zero gives inf or NaN, which is refused here.
    if (!value || at_ != text_.size() || !std::isfinite(*value)) return std::nullopt;
    return value;
  }

 private:
  // Deeper nesting than this is refused, so a hostile formula cannot
  // exhaust the stack.
  static constexpr int kMaxNesting = 64;

  void Skip() { at_ = SkipWhiteSpace(text_, at_); }

  // White space is skipped first, so operators may stand between spaces; `c` is consumed only when
  // it matches.
  bool Take(char c) {
    Skip();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  // The loop works left to right, so "5-2-1" is (5-2)-1 = 2. A missing right operand sets the
  // value to nullopt, which ends the loop.
  std::optional<double> Sum() {
    std::optional<double> value = Product();
    while (value) {
      if (Take('+')) {
        std::optional<double> right = Product();
        value = right ? std::optional<double>(*value + *right) : std::nullopt;
      } else if (Take('-')) {
        std::optional<double> right = Product();
        value = right ? std::optional<double>(*value - *right) : std::nullopt;
      } else {
        break;
      }
    }
    return value;
  }

  std::optional<double> Product() {
    std::optional<double> value = Signed();
    while (value) {
      Skip();
      if (at_ >= text_.size()) break;
      const char op = text_[at_];
      // The character is read by hand because four operators qualify. "\" truncates toward zero
      // (-7\2 is -3), and "%" keeps the sign of the left operand (-7%2 is -1).
      if (op != '*' && op != '/' && op != '\\' && op != '%') break;
      ++at_;
      std::optional<double> right = Signed();
      if (!right) return std::nullopt;
      if (op == '*') value = *value * *right;
      else if (op == '/') value = *value / *right;
      else if (op == '\\') value = std::trunc(*value / *right);
      else value = std::fmod(*value, *right);
    }
    return value;
  }

  // A sign binds less tightly than a power: -2^2 is -4.
  std::optional<double> Signed() {
    // Only this level counts depth, and every parenthesis, function argument and exponent recurses
    // through it, so each kind of nesting is bounded.
    if (++depth_ > kMaxNesting) return std::nullopt;
    std::optional<double> value;
    if (Take('-')) {
      value = Signed();
      if (value) value = -*value;
    } else if (Take('+')) {
      value = Signed();
    } else {
      value = Power();
    }
    --depth_;
    return value;
  }

  std::optional<double> Power() {
    std::optional<double> base = Primary();
    if (!base || !Take('^')) return base;
    // The exponent is read by Signed, which leads back to Power, so "2^3^2" is 2^9 = 512 and
    // "2^-1" reads as 0.5.
    std::optional<double> exponent = Signed();
    if (!exponent) return std::nullopt;
    return std::pow(*base, *exponent);
  }

  std::optional<double> Primary() {
    Skip();
    if (at_ >= text_.size()) return std::nullopt;
    if (Take('(')) {
      std::optional<double> value = Sum();
      return value && Take(')') ? value : std::nullopt;
    }
    if (Take('{')) {
      const size_t close = text_.find('}', at_);
      if (close == std::string_view::npos) return std::nullopt;
      // The name runs to the next "}", trimmed and lowered, so "{ X }" finds "x". The cursor moves
      // past the brace even for an unknown name, whose nullopt fails the formula anyway.
      auto found = variables_.find(AsciiLowered(TrimWhiteSpace(text_.substr(at_, close - at_))));
      at_ = close + 1;
      if (found == variables_.end()) return std::nullopt;
      return found->second;
    }
    if (IsAsciiDigit(text_[at_]) || text_[at_] == '.') return Number();
    if (!IsNameStart(text_[at_])) return std::nullopt;
    const size_t start = at_;
    while (at_ < text_.size() && (IsNameStart(text_[at_]) || IsAsciiDigit(text_[at_]))) ++at_;
    const std::string name = AsciiLowered(text_.substr(start, at_ - start));
    // A name followed by "(" is a call whose argument is a whole Sum. Any other name is only pi or
    // e.
    if (Take('(')) {
      std::optional<double> argument = Sum();
      if (!argument || !Take(')')) return std::nullopt;
      return Function(name, *argument);
    }
    if (name == "pi") return std::numbers::pi;
    if (name == "e") return std::numbers::e;
    return std::nullopt;
  }

  // Digits with an optional decimal point and exponent.
  std::optional<double> Number() {
    const size_t start = at_;
    bool digits = false;
    auto digitsFrom = [&] {
      while (at_ < text_.size() && IsAsciiDigit(text_[at_])) {
        ++at_;
        digits = true;
      }
    };
    digitsFrom();
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      digitsFrom();
    }
    if (!digits) return std::nullopt;
    // The exponent is taken only when a digit follows "e", "e+" or "e-". Otherwise the cursor
    // stays on the "e", so "2e" fails in Read as trailing text, while "2e1" is 20.
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      size_t exponent = at_ + 1;
      if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) ++exponent;
      if (exponent < text_.size() && IsAsciiDigit(text_[exponent])) {
        at_ = exponent;
        while (at_ < text_.size() && IsAsciiDigit(text_[at_])) ++at_;
      }
    }
    return ReadNumber(text_.substr(start, at_ - start));
  }

  // Both the text and the variables are borrowed, so they must outlive the reader; the reader
  // lives only through one call of EvaluateD2lFormula.
  std::string_view text_;
  const std::map<std::string, double>& variables_;
  size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<double> EvaluateD2lFormula(std::string_view formula,
                                         const std::map<std::string, double>& variables) {
  // Each call builds a new reader, so the cursor and the depth start at zero.
  return FormulaReader(formula, variables).Read();
}

}  // namespace pellmark
