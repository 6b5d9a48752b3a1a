#ifndef PELLMARK_RENDER_FORM_RULE_H_
#define PELLMARK_RENDER_FORM_RULE_H_

#include <string>

namespace pellmark {

class FormBuilder;

// How the rule of an item's question type (an LMS's, see src/lms) changes
// the standard form. The renderer is handed the rule with the item; it
// never looks for one itself.
class FormRule {
 public:
  virtual ~FormRule() = default;

  // Renders `response` (a response element) of an item of `type` through
  // `form` and returns true, or returns false to leave it to the standard
  // rendering.
  virtual bool RenderResponse(FormBuilder& form, const std::string& type, int response) const;

  // Appends what the form needs after the presentation (a notice, say).
  virtual void FinishForm(FormBuilder& form, const std::string& type) const;

  // Whether a mattext without a texttype holds HTML in items of `type`
  // (an LMS that writes its HTML so); otherwise it is plain text.
  virtual bool UntypedTextIsHtml(const std::string& type) const;
};

}  // namespace pellmark

#endif  // PELLMARK_RENDER_FORM_RULE_H_
