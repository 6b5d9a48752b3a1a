#ifndef PELLMARK_QTI2_QTI2_PROCESSING_H_
#define PELLMARK_QTI2_QTI2_PROCESSING_H_

#include <span>
#include <string_view>
#include <vector>

#include "qti2/qti2_expression.h"
#include "qti2/qti2_node.h"

namespace pellmark::qti2 {

// How a run of rules ended: at its end, at an exit rule (exitResponse,
// exitTemplate), or at a templateConstraint that did not hold.
enum class RuleFlow { Continue, Exit, ConstraintFailed };

// Which processing the rules belong to; it names the conditions
// (responseCondition, templateCondition, outcomeCondition) and exit rule.
enum class RuleKind { Response, Template, Outcome };

// Runs `rules` (the children of a responseProcessing, templateProcessing
// or outcomeProcessing element) in order against `state`. A rule that is
// not known is noted and skipped; nesting deeper than kMaxNodeDepth and a
// spent step budget stop the run.
RuleFlow RunRules(std::span<const Node> rules, RuleKind kind, ItemState& state,
                  int depth = 0);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_PROCESSING_H_
