#ifndef PELLMARK_LMS_D2L_H_
#define PELLMARK_LMS_D2L_H_

#include "lms/question_type_table.h"

namespace pellmark {

// D2L (Brightspace) quizzes and question libraries, recognised by the
// qmd_questiontype of an item that carries D2L's own d2l_2p0 markup. D2L's
// scoring conditions set a percentage of the question's points, write
// identifiers wrapped in white space and may declare no variable at all;
// the types below are scored as D2L means them:
//   True/False, Multiple Choice  the percentage of the condition that
//       names the chosen answer
//   Multi-Select  all or nothing, as D2L writes it: one condition naming
//       the right boxes, with the wrong ones inside a not; its points only
//       when exactly the right boxes are ticked
//   Short Answer  typed text equals an accepted answer, surrounding white
//       space ignored, letter case as the condition's case attribute says
//       (D2L writes "no" and "yes"); the condition may name the box's
//       label rather than its response
//   Arithmetic  the formula of the condition with the variables' values
//       (each at its minimum, so a page is reproducible, and shown in the
//       question text at their {name}); the number right within the
//       tolerance of the answer rounded to its precision, the units
//       worth their share of the points
//   Significant Figures  as Arithmetic, the answer rounded to its
//       significant figures and typed in scientific notation ("2.14e2",
//       "2.14 x 10^2"); right within the tolerance (by default half the
//       last figure) and with exactly those figures
//   Matching, Ordering, counted Multi-Select  see d2l_selection.h; a
//       Matching prompt is a drop-down named by its group's respident
// A score with no variable declared goes into SCORE.
class D2lRule final : public TabledItemRule {
 public:
  D2lRule();
  std::string_view Name() const override { return "D2L"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
  std::optional<double> QuestionPoints(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_D2L_H_
