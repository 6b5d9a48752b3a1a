#ifndef PELLMARK_LMS_CANVAS_H_
#define PELLMARK_LMS_CANVAS_H_

#include "lms/question_type_table.h"

namespace pellmark {

// Canvas classic quizzes, recognised by the question_type of the item's
// qtimetadata. Choice and true/false types read literally and are left
// alone; the types below are answered and scored as Canvas does:
//   fill_in_multiple_blanks_question  a text field at each [blank] of the
//       text; each blank right when its typed text equals one of its
//       answers (letter case and surrounding blanks ignored); points add up.
//       A New Quizzes blank whose answers are "dropdown" or "wordbank"
//       labels is a drop-down of them (the word bank's words at each of
//       its blanks), right when the chosen answer is the one scored
//   multiple_dropdowns_question  a drop-down at each [blank]; likewise
//   matching_question  a drop-down beside each left-hand text; likewise
//   short_answer_question  typed text equals any accepted answer as above
//   numerical_question  compared as numbers ("4.0" equals 4)
//   calculated_question  the first variable set put into the text (at
//       [name], or at `name` in New Quizzes); right within the answer
//       tolerance of that set's answer
//   essay_question  a text area; graded by hand, no score
//   file_upload_question  a notice: no files can be handed in here
//   text_only_question  the text alone, with no Submit
//   ordering_question (New Quizzes)  a drop-down per place; right only in
//       the order written
//   categorization_question (New Quizzes)  a drop-down of the categories
//       beside each answer; each category's points when it holds all its
//       answers, added up
//   hot_spot_question (New Quizzes)  the picture answers with a click; its
//       areas are fractions of the picture, and it comes without
//       resprocessing: a click inside an area scores the whole
class CanvasRule final : public TabledItemRule {
 public:
  CanvasRule();
  std::string_view Name() const override { return "Canvas"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
  std::optional<double> QuestionPoints(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_CANVAS_H_
