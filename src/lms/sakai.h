#ifndef PELLMARK_LMS_SAKAI_H_
#define PELLMARK_LMS_SAKAI_H_

#include "lms/question_type_table.h"

namespace pellmark {

// Sakai tests and quizzes, recognised by the item's qmd_itemtype:
//   Extended Matching Items  one list of options answers several stems;
//       the item holds one resprocessing per stem after a first one that
//       only declares the whole item's score and its limits. Each stem's
//       processing runs on its own from its own declarations and stays
//       within its own limits; the item scores their sum, within the
//       first one's limits.
//   Multiple Choice, True False, Multiple Correct Single Selection  the
//       item's points for a right answer; Multiple Correct Answer, for
//       exactly the right boxes; Fill In the Blank, Numeric Response and
//       Matching, a share for each right blank or pair (see samigo_key.h)
//   Calculated Question  see samigo_calculated.h
//   Multiple Choice Survey, Matrix Choices Survey  not scored
//   Short Answers/Essay, File Upload, Audio Recording  graded by hand
// Scores declared as "Float" are read as decimals. The other types read
// literally.
class SakaiRule final : public TabledItemRule {
 public:
  SakaiRule();
  std::string_view Name() const override { return "Sakai"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_SAKAI_H_
