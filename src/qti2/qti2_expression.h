#ifndef PELLMARK_QTI2_QTI2_EXPRESSION_H_
#define PELLMARK_QTI2_QTI2_EXPRESSION_H_

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qti2/qti2_declaration.h"
#include "qti2/qti2_node.h"
#include "qti2/qti2_value.h"

namespace pellmark::qti2 {

// The most operators and rules one run of an item's processing evaluates;
// past it every expression is NULL and rules stop, so a hostile item
// (a repeat of a repeat of...) ends in bounded time.
inline constexpr int64_t kMaxEvaluationSteps = 200000;
// The most members a container built while evaluating may hold.
inline constexpr size_t kMaxContainerSize = 1000;

struct TestItemRecord;

// The variables of one item while its processing runs: their declarations,
// their current values, the random source of this drawing, and the lines
// that name what was met but not evaluated. Not thread-safe.
class ItemState {
 public:
  explicit ItemState(uint64_t seed = 0) : random_(seed) {}

  void Declare(Declaration declaration);
  const Declaration* Find(std::string_view identifier) const;
  const std::vector<Declaration>& declarations() const { return declarations_; }
  Declaration* FindMutable(std::string_view identifier);

  // The value of a variable; NULL when it is unknown or unset.
  const Value& Get(std::string_view identifier) const;
  // Sets a declared variable, converting numbers to the declared base type
  // (an integer outcome set from 2.7 holds 2, a float one set from 2 holds
  // 2.0). An undeclared identifier is noted and ignored.
  void Set(std::string_view identifier, Value value);

  std::mt19937_64& random() { return random_; }

  // The items of the test whose outcome processing runs, which the
  // test-level operators read; null while an item's own processing runs.
  const std::vector<TestItemRecord>* testItems = nullptr;

  // Notes a construct met but not evaluated, once per distinct line.
  void Note(std::string line);
  const std::vector<std::string>& notices() const { return notices_; }

  // Counts one step, or `steps` for work that grows with its values;
  // false once the budget is spent.
  bool Step(int64_t steps = 1);
  bool Exhausted() const { return steps_ >= kMaxEvaluationSteps; }

 private:
  std::vector<Declaration> declarations_;
  std::map<std::string, Value, std::less<>> values_;
  std::mt19937_64 random_;
  std::vector<std::string> notices_;
  std::set<std::string, std::less<>> noted_;
  int64_t steps_ = 0;
};

// Evaluates one expression element (baseValue, variable, match, sum...) in
// either spelling. An unknown operator, a wrong number or type of
// arguments, a division by zero and the like give NULL, as the standard's
// operators do for NULL arguments; an operator not evaluated here is noted.
// Nesting deeper than kMaxNodeDepth gives NULL.
Value Evaluate(const Node& expression, ItemState& state, int depth = 0);

// Whether `name` is an operator Evaluate knows.
bool IsKnownOperator(std::string_view name);

// The number or boolean a single value holds; nothing for NULL or another
// type.
std::optional<double> SingleNumber(const Value& value);
std::optional<bool> SingleBoolean(const Value& value);

// The value of an attribute that may name a template variable instead of
// holding a number ("3", "{N}" or "N"), or nothing.
std::optional<double> NumberOrVariable(const Node& node, std::string_view attribute,
                                       const ItemState& state);
std::string TextOrVariable(const Node& node, std::string_view attribute,
                           const ItemState& state);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_EXPRESSION_H_
