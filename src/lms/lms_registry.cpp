#include "lms/lms_registry.h"

#include "lms/blackboard.h"
#include "lms/canvas.h"
#include "lms/common_cartridge.h"
#include "lms/d2l.h"

namespace pellmark {

const std::vector<const LmsRule*>& LmsRules() {
  static const CanvasRule canvas;
  static const BlackboardRule blackboard;
  static const D2lRule d2l;
  static const CommonCartridgeRule commonCartridge;
  static const std::vector<const LmsRule*> rules = {&canvas, &blackboard, &d2l, &commonCartridge};
  return rules;
}

LmsItem RecogniseLmsItem(const XmlDocument& document, int item) {
  if (item == -1) return LmsItem();
  for (const LmsRule* rule : LmsRules()) {
    std::string type = rule->QuestionType(document, item);
    if (!type.empty()) return LmsItem{rule, std::move(type)};
  }
  return LmsItem();
}

}  // namespace pellmark
