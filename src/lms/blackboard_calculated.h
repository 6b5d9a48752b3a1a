#ifndef PELLMARK_LMS_BLACKBOARD_CALCULATED_H_
#define PELLMARK_LMS_BLACKBOARD_CALCULATED_H_

#include <vector>

#include "response/item_rule.h"

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// Blackboard's Calculated questions keep their formula, variables and
// worked answer sets in itemproc_extension/calculated; the question text
// names each variable as [name]. A person is shown the first answer set.

// Puts the first answer set's values into the text; the answer box is
// the standard one.
bool RenderBlackboardCalculated(FormBuilder& form, int response);

// The number typed against the first answer set's answer, within
// answer_tolerance (a number or a percentage of the answer) for full
// marks, within partial_credit_tolerance for partial_credit_points_percent
// of them; a required unit typed after the number earns
// unit_points_percent of what the number earns.
bool ScoreBlackboardCalculated(ResponseProcessor& processor);
// The first answer set's answer with the unit asked for, as the answer key.
std::vector<KeyAnswer> BlackboardCalculatedKey(const ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_BLACKBOARD_CALCULATED_H_
