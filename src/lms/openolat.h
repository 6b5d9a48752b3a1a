#ifndef PELLMARK_LMS_OPENOLAT_H_
#define PELLMARK_LMS_OPENOLAT_H_

#include "lms/question_type_table.h"

namespace pellmark {

// OLAT and OpenOLAT tests and question pools (a test exports as qti.xml,
// its items in the sections of one assessment). OLAT's own editor names
// each item "QTIEDIT:<type>:<number>", and that prefix is how its items
// are recognised. Single choice (SCQ), multiple choice (MCQ) and gap text
// (FIB) read literally; OLAT writes them so that they score as it means
// them. The others:
//   KPRIM  a + and a - button beside each statement; the buttons post the
//       statement's ident with ":correct" or ":wrong", the values OLAT's
//       conditions name. Each statement judged right adds a quarter of
//       the points and each other takes it away; the total is kept within
//       the limits at the end, so three right earn half, two nothing
//   ESSAY  a text area of the size written; graded by hand, no score
class OpenOlatRule final : public TabledItemRule {
 public:
  OpenOlatRule();
  std::string_view Name() const override { return "OLAT"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_OPENOLAT_H_
