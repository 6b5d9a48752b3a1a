#ifndef PELLMARK_LMS_COMMON_CARTRIDGE_H_
#define PELLMARK_LMS_COMMON_CARTRIDGE_H_

#include "lms/question_type_table.h"

namespace pellmark {

// Items written to the Common Cartridge profile of QTI, recognised by the
// item's cc_profile, as the LMSs that export cartridges write them:
//   cc.fib  the accepted answers of a blank are listed together in one
//       conditionvar; any one of them is right (read literally, all of
//       them at once would be asked for, which no answer can be)
// The other profiles read literally.
class CommonCartridgeRule final : public TabledItemRule {
 public:
  CommonCartridgeRule();
  std::string_view Name() const override { return "Common Cartridge"; }
  std::string QuestionType(const XmlDocument& document, int item) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_COMMON_CARTRIDGE_H_
