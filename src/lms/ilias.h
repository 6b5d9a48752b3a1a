#ifndef PELLMARK_LMS_ILIAS_H_
#define PELLMARK_LMS_ILIAS_H_

#include "lms/question_type_table.h"

namespace pellmark {

// ILIAS tests and question pools, recognised by the QUESTIONTYPE of the
// item's qtimetadata, written either as "KPRIM CHOICE QUESTION" or as the
// class name "assKprimChoice". Single and multiple choice, numeric and
// matching questions read literally. The others:
//   KPRIM CHOICE QUESTION  a pair of buttons (labelled as the item's
//       option_label_setting says) beside each statement; all statements
//       judged right earn the points, all but one half of them when the
//       item scores partial solutions (its minvalue above 0), else nothing
//   CLOZE QUESTION  text and number gaps as fields (of any length when
//       the gap's maxchars is 0), select gaps as drop-downs of their
//       answers; each gap earns the points of the
//       answer it matches: a text gap as its textgaprating says (letter
//       case ignored, kept, or up to N letters off), a number gap anywhere
//       between the minnumber and maxnumber written, a select gap the
//       answer chosen; the gaps add up
//   ORDERING QUESTION  the standard ordered list; the whole points only
//       when every element stands at its place, nothing otherwise
//   IMAGE MAP QUESTION  the picture answers with a click; ILIAS writes its
//       areas as an HTML image map does (a rectangle as two corners, a
//       circle as centre and radius), and each area's condition adds its
//       points when the click is inside it
//   TEXT QUESTION  a text area; graded by hand, no score
//   ORDERING HORIZONTAL, LONG MENU QUESTION, ERROR TEXT QUESTION  see
//       ilias_horizontal_ordering.h, ilias_long_menu.h, ilias_error_text.h
class IliasRule final : public TabledItemRule {
 public:
  IliasRule();
  std::string_view Name() const override { return "ILIAS"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_ILIAS_H_
