#ifndef PELLMARK_LMS_D2L_SELECTION_H_
#define PELLMARK_LMS_D2L_SELECTION_H_

namespace pellmark {

class FormBuilder;
class ResponseProcessor;
class XmlDocument;

// D2L's newer exports score choices by counting: each answer's condition
// adds to D2L_Correct (a right choice, pair or place) or D2L_Incorrect (a
// wrong one), and a last condition sets que_score to D2L_Correct. What the
// counts are worth is the question's grading type
// (response_extension/d2l_2p0:grading_type). The score is a percentage
// of que_score's maximum (100 when it declares none).

// Multi-Select, grading type 0 All or nothing (every right box and no
// wrong one), 1 Right minus wrong (each box a share of the points, right
// ones ticked less wrong ones ticked, never below 0), 2 Correct answers
// (a share for each right box ticked and each wrong box left empty).
// False when the item is not written in counted form.
bool ScoreD2lCountedMultiSelect(ResponseProcessor& processor);

// The share of a Multi-Select's points by the item's grading type, for
// the right and wrong boxes it has and those ticked.
double D2lMultiSelectShare(const XmlDocument& document, int rightBoxes, int wrongBoxes,
                           int rightTicked, int wrongTicked);

// Matching and Ordering: each pair or place a share of the points
// (grading type 0, equally weighted), all or nothing (1), or right less
// wrong (2, never below 0).
bool ScoreD2lCountedParts(ResponseProcessor& processor);

// Ordering as D2L writes it: one ordered response_grp whose labels are
// the things to order; each gets a drop-down of the places 1 to n, posted
// under the label's ident, which is what the conditions name.
bool RenderD2lOrdering(FormBuilder& form, int response);

// Matching as D2L writes it: one response_grp a prompt, named by its
// respident (it has no ident), each a drop-down of the same choices after
// the prompt's own material.
bool RenderD2lMatching(FormBuilder& form, int response);

}  // namespace pellmark

#endif  // PELLMARK_LMS_D2L_SELECTION_H_
