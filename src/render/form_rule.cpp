#include "render/form_rule.h"

namespace pellmark {

bool FormRule::RenderResponse(FormBuilder&, const std::string&, int) const { return false; }

void FormRule::FinishForm(FormBuilder&, const std::string&) const {}

bool FormRule::UntypedTextIsHtml(const std::string&) const { return false; }

}  // namespace pellmark
