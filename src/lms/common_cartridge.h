#ifndef PELLMARK_LMS_COMMON_CARTRIDGE_H_
#define PELLMARK_LMS_COMMON_CARTRIDGE_H_

#include "lms/lms_rule.h"

namespace pellmark {

// Items of a Common Cartridge's assessments, recognised by the cc_profile
// of their metadata, which every LMS exporting a cartridge writes alike:
//   cc.fib.v0p1  a fill-in-the-blank's scoring condition lists its
//       accepted answers side by side; typed text equal to any one of them
//       (surrounding white space ignored, letter case unless the answer
//       says case="Yes") earns the condition's points. Read literally,
//       the list asks for all of them at once and nothing can be right.
// The other profiles read literally.
class CommonCartridgeRule final : public LmsRule {
 public:
  std::string_view Name() const override { return "Common Cartridge"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
  bool Score(ResponseProcessor& processor, const std::string& type) const override;
  std::string ScoredAsLine(const std::string& type) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_COMMON_CARTRIDGE_H_
