#include "response/item_control.h"

#include <string>

#include "common/ascii.h"

namespace pellmark {

bool ViewedByCandidate(std::string_view view) {
  return view.empty() || EqualsIgnoringAsciiCase(view, "Candidate") ||
         EqualsIgnoringAsciiCase(view, "All");
}

namespace {

// A Yes/No switch: only a written "No" turns it off, "Yes" turns it on
// again, anything else leaves it as it was.
void ReadSwitch(const XmlDocument& document, int control, std::string_view name,
                bool* on) {
  const std::string value = document.Attribute(control, name);
  if (EqualsIgnoringAsciiCase(value, "No")) *on = false;
  if (EqualsIgnoringAsciiCase(value, "Yes")) *on = true;
}

}  // namespace

FeedbackKind FeedbackKindNamed(std::string_view feedbacktype) {
  if (EqualsIgnoringAsciiCase(feedbacktype, "Hint")) return FeedbackKind::Hint;
  if (EqualsIgnoringAsciiCase(feedbacktype, "Solution")) return FeedbackKind::Solution;
  return FeedbackKind::Response;
}

FeedbackKind HeldFeedbackKind(const XmlDocument& document, int itemfeedback) {
  if (itemfeedback < 0) return FeedbackKind::Response;
  if (document.FindChild(itemfeedback, "hint") != -1) return FeedbackKind::Hint;
  if (document.FindChild(itemfeedback, "solution") != -1) return FeedbackKind::Solution;
  return FeedbackKind::Response;
}

bool ItemControl::Shows(FeedbackKind kind) const {
  if (!feedback) return false;
  switch (kind) {
    case FeedbackKind::Hint: return hints;
    case FeedbackKind::Solution: return solutions;
    default: return true;
  }
}

void ItemControl::ReadFrom(const XmlDocument& document, int element) {
  if (element < 0) return;
  for (int control = document.FindChild(element, ""); control != -1;
       control = document.FindSibling(control, "")) {
    const std::string name = document.ElementName(control);
    if ((name != "itemcontrol" && name != "sectioncontrol" && name != "assessmentcontrol") ||
        !ViewedByCandidate(document.Attribute(control, "view")))
      continue;
    ReadSwitch(document, control, "feedbackswitch", &feedback);
    ReadSwitch(document, control, "hintswitch", &hints);
    ReadSwitch(document, control, "solutionswitch", &solutions);
  }
}

}  // namespace pellmark
