/*
 * Decides whether a feedback or template element shows, by matching its identifier against the
 * value of the variable it names.
 */
#include "qti2/qti2_page_state.h"

#include <algorithm>

namespace pellmark::qti2 {

namespace {

bool HoldsIdentifier(const Value* value, std::string_view identifier) {
  // A missing or NULL variable, or a record, holds no identifier; otherwise any atom whose
  // formatted text equals the identifier counts, so a multiple value {A, B} holds "B".
  if (value == nullptr || value->IsNull() ||
      value->cardinality == Cardinality::Record)
    return false;
  return std::any_of(
      value->atoms.begin(), value->atoms.end(),
      [&](const Atom& atom) { return FormatAtom(atom) == identifier; });
}

}  // namespace

bool IsShown(const BodyNode& element, const PageState& state) {
  const bool feedback = element.name == "feedbackBlock" ||
                        element.name == "feedbackInline" ||
                        element.name == "modalFeedback";
  const bool followsDefaults = state.adaptive && element.name != "modalFeedback";
  if (feedback && !state.processed && !followsDefaults) return false;
  const std::string variable =
      element.Attribute(feedback ? "outcomeIdentifier" : "templateIdentifier");
  // With no variables nothing is found, so elements with showHide "hide" show and all the others
  // do not.
  const Value* value =
      state.variables != nullptr ? state.variables->Find(variable) : nullptr;
  const bool holds = HoldsIdentifier(value, element.Attribute("identifier"));
  return element.Attribute("showHide") == "hide" ? !holds : holds;
}

}  // namespace pellmark::qti2
