#ifndef PELLMARK_RESPONSE_ITEM_CONTROL_H_
#define PELLMARK_RESPONSE_ITEM_CONTROL_H_

#include <string_view>

#include "xml/xml_document.h"

namespace pellmark {

// Whether a view attribute's value lets the candidate see the element: no
// view, or Candidate or All in any letter case.
bool ViewedByCandidate(std::string_view view);

// The three kinds of itemfeedback: what a displayfeedback's feedbacktype
// names, or what the feedback holds (a hint or a solution element).
enum class FeedbackKind { Response, Hint, Solution };

// feedbacktype in any letter case; empty and unknown values are Response,
// the attribute's default.
FeedbackKind FeedbackKindNamed(std::string_view feedbacktype);

// Hint when the itemfeedback holds a hint, Solution when it holds a
// solution, Response otherwise.
FeedbackKind HeldFeedbackKind(const XmlDocument& document, int itemfeedback);

// What an itemcontrol lets the candidate see. Each switch is on unless an
// itemcontrol says "No" (in any letter case); feedbackswitch off hides every
// kind, hints and solutions included, as they are feedback too.
struct ItemControl {
  bool feedback = true;
  bool hints = true;
  bool solutions = true;

  bool Shows(FeedbackKind kind) const;

  // Applies the itemcontrol, sectioncontrol and assessmentcontrol children
  // of `element` (an item, section or assessment) meant for the candidate: no view, or Candidate or All in any
  // letter case. A later itemcontrol overrides the switches it names.
  void ReadFrom(const XmlDocument& document, int element);
};

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_ITEM_CONTROL_H_
