#ifndef PELLMARK_LMS_SAMIGO_KEY_H_
#define PELLMARK_LMS_SAMIGO_KEY_H_

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// Samigo writes a blank as a response_str whose render_fib holds no
// response_label: one text field, or a text area when it has rows.
bool RenderSamigoBlank(FormBuilder& form, int response);

// Sakai's Samigo writes a respcondition per answer; the right ones raise
// the score or show the "Correct" feedback. Samigo scores its types from
// that key and the item's points (the score variable's maxvalue, else the
// largest raise), whatever amounts the conditions add.

// One choice (Multiple Choice, True False, Multiple Correct Single
// Selection): the item's points when the answer chosen is one of the
// right ones.
bool ScoreSamigoChoice(ResponseProcessor& processor);

// Multiple Correct Answer: the item's points when exactly the right
// boxes are ticked, else nothing.
bool ScoreSamigoAllRight(ResponseProcessor& processor);

// Fill In the Blank, Numeric Response, Matching: each blank or pair an
// equal share of the points. A typed answer is compared without the
// white space around it and, unless the condition says case="Yes", without
// letter case; an answer may list alternatives between bars ("red|crimson"),
// and for a number, "low|high" is a range.
bool ScoreSamigoShares(ResponseProcessor& processor);

// Sets the score to `share` (0 to 1) of the item's points: the score
// variable's maxvalue, else the largest amount a condition raises it by.
void AwardSamigoShare(ResponseProcessor& processor, double share);

}  // namespace pellmark

#endif  // PELLMARK_LMS_SAMIGO_KEY_H_
