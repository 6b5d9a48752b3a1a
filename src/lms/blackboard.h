#ifndef PELLMARK_LMS_BLACKBOARD_H_
#define PELLMARK_LMS_BLACKBOARD_H_

#include "lms/question_type_table.h"

namespace pellmark {

// Blackboard Learn tests, recognised by the item's bbmd_questiontype:
//   Matching  each left-hand text gets a drop-down of the answer texts,
//       which Blackboard keeps in a block of their own (RIGHT_MATCH_BLOCK)
//       and pairs with a response's empty labels by position; each pair
//       scores on its own, a share of the question's points with
//       bbmd_partialcredit, else all or nothing
//   Multiple Answer  check boxes (Blackboard writes rcardinality Single);
//       with bbmd_partialcredit each right box ticked earns its share and
//       each wrong one takes a share away, else all or nothing
//   Short Response  a text area; graded by hand, no score
//   Ordering  the standard ordered list; each place right or not, a share
//       of the points with bbmd_partialcredit, else all or nothing (the
//       condition sets SCORE.max, which reads as no number)
//   Fill in the Blank Plus  a text field at each [blank] of the text named
//       by its response; each blank right when its typed text equals one
//       of its answers (letter case aside unless case="Yes"); shares as
//       for Ordering
//   Fill in the Blank  the one blank of Fill in the Blank Plus
//   Multiple Choice, True/False, Opinion Scale, Hot Spot  the standard
//       form; scored as written, "SCORE.max" being the declared maximum
//   Numeric  the same, whole numbers comparing as numbers
//   Either/Or  radio buttons showing the words of Blackboard's keys
//       ("yes_no.true" is Yes); scored as written
//   Jumbled Sentence  a drop-down at each [ident] of the sentence; each
//       place scores as a Matching pair
//   Quiz Bowl  a text field; right when the text holds one question word
//       and one answer of those listed
//   Calculated  the text with the first answer set's values; the number
//       within the tolerance of that set's answer (see
//       blackboard_calculated.h)
//   Essay, File Upload, File Response  graded by hand, no score
// Types without a row read literally.
class BlackboardRule final : public TabledItemRule {
 public:
  BlackboardRule();
  std::string_view Name() const override { return "Blackboard"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
  std::optional<double> QuestionPoints(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_BLACKBOARD_H_
