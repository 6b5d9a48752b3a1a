#ifndef PELLMARK_LMS_FRONTER_H_
#define PELLMARK_LMS_FRONTER_H_

#include "lms/question_type_table.h"

namespace pellmark {

// Tests exported by Fronter's test tool, recognised by the names it gives
// every question: the item "test_<test>_question_<n>" and its
// presentation "question_<n>". Fronter writes no question type; it is read
// from the response's shape. Throughout, a mattext without a texttype
// holds HTML, the score variable (SCORE<n>, declared with an "integer"
// attribute of Fronter's own) is a decimal number, and every condition is
// evaluated, none of them ever stopping the others. The types:
//   choice  a render_choice: radio buttons, or check boxes when more than
//       one answer may be chosen (maxnumber above 1)
//   select  a render_slider listing answers: a drop-down of them
//   text  a render_fib: a text field, or a text area of the rows and cols
//       written when more than one row; graded by hand, no score
//   description  no response: the text alone, with no Submit
class FronterRule final : public TabledItemRule {
 public:
  FronterRule();
  std::string_view Name() const override { return "Fronter"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
  bool UntypedTextIsHtml(const std::string& type) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_FRONTER_H_
