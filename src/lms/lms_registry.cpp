#include "lms/lms_registry.h"

#include "lms/blackboard.h"
#include "lms/canvas.h"
#include "lms/common_cartridge.h"
#include "lms/d2l.h"
#include "lms/sakai.h"

namespace pellmark {

const std::vector<const ItemRule*>& LmsRules() {
  static const CanvasRule canvas;
  static const BlackboardRule blackboard;
  static const SakaiRule sakai;
  static const D2lRule d2l;
  // Last: an LMS's own metadata says more than the cartridge profile.
  static const CommonCartridgeRule cartridge;
  static const std::vector<const ItemRule*> rules = {&canvas, &blackboard, &sakai, &d2l,
                                                      &cartridge};
  return rules;
}

RuledItem RecogniseLmsItem(const XmlDocument& document, int item) {
  if (item == -1) return RuledItem();
  for (const ItemRule* rule : LmsRules()) {
    std::string type = rule->QuestionType(document, item);
    if (!type.empty()) return RuledItem{rule, std::move(type)};
  }
  return RuledItem();
}

}  // namespace pellmark
