#ifndef PELLMARK_LMS_SAMIGO_CALCULATED_H_
#define PELLMARK_LMS_SAMIGO_CALCULATED_H_

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// Samigo's Calculated Question: its presentation lists <variables> (each
// <name>, <min>, <max>, <decimalPlaces>) and <formulas> (each <name>, the
// <formula> over {variable}s, a <tolerance> either side, absolute or with
// "%" a percentage of the answer, and <decimalPlaces>). The question text
// shows a variable at {name}, an answer blank at {{formula name}} and a
// worked-out value at [[expression]]. Each variable takes its minimum, so
// a page is the same each time it is shown.

// Fills the question text: the variables' values, a text field at each
// blank, each calculation's value.
void FinishSamigoCalculated(FormBuilder& form);

// Each blank an equal share of the item's points: right when the number
// typed is within the tolerance of its formula's value, rounded to the
// formula's decimal places. False when no formula can be worked out.
bool ScoreSamigoCalculated(ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_SAMIGO_CALCULATED_H_
