#ifndef PELLMARK_QTI2_QTI2_TEST_RESULTS_H_
#define PELLMARK_QTI2_QTI2_TEST_RESULTS_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qti2/qti2_declaration.h"
#include "qti2/qti2_expression.h"
#include "qti2/qti2_value.h"

namespace pellmark::qti2 {

// One item of a test as the test's outcome processing sees it: where the
// test put it, what it weighs, what became of it, and its variables.
struct TestItemRecord {
  std::string identifier;  // the item reference's
  std::vector<std::string> sections;
  std::vector<std::string> categories;
  std::vector<std::pair<std::string, double>> weights;
  bool selected = true;
  bool presented = false;
  bool responded = false;
  // Whether every response matches its correct response; nothing when
  // some response variable declares none.
  std::optional<bool> correct;
  std::vector<Declaration> declarations;
  std::vector<std::pair<std::string, Value>> values;

  // The weight named `identifier`; 1 when the item declares none of that
  // name (or none is asked for).
  double Weight(std::string_view identifier) const;
  const Value* Find(std::string_view identifier) const;
  const Declaration* Declared(std::string_view identifier) const;
};

// Whether every response of `record` matches its declared correct
// response (nothing when one declares none), from its declarations and
// values.
std::optional<bool> RespondedCorrectly(const TestItemRecord& record);

// The value of "ITEM.VARIABLE", the variable of an item of the test as
// outcome processing names it, a number weighted by the item's weight
// `weightIdentifier` when one is named; nothing when the state has no
// test or the test no such item.
std::optional<Value> TestItemVariable(const ItemState& state, std::string_view identifier,
                                      std::string_view weightIdentifier = {});

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEST_RESULTS_H_
