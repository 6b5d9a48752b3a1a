#ifndef PELLMARK_FORM_COMPARISON_OPERATOR_H_
#define PELLMARK_FORM_COMPARISON_OPERATOR_H_

namespace pellmark {

// The comparisons of a condition, from varequal, vargt, vargte, varlt and
// varlte. The submitted value always stands on the left.
enum class ComparisonOperator {
  Equal = 0,
  Greater = 1,
  GreaterOrEqual = 2,
  Less = 3,
  LessOrEqual = 4,
};

}  // namespace pellmark

#endif  // PELLMARK_FORM_COMPARISON_OPERATOR_H_
