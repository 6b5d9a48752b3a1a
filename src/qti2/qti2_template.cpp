/*
 * Draws template values. The defaults are set first, then the template rules run and are retried
 * while their constraint fails, with the declarations restored as written before each retry.
 */
#include "qti2/qti2_template.h"

#include "qti2/qti2_processing.h"

namespace pellmark::qti2 {

namespace {

void SetTemplateDefaults(ItemState& state) {
  for (const Declaration& declaration : state.declarations()) {
    if (declaration.kind == VariableKind::Template)
      state.Set(declaration.identifier, declaration.defaultValue);
  }
}

}  // namespace

void DrawTemplateValues(const Node* templateProcessing, ItemState& state) {
  SetTemplateDefaults(state);
  if (templateProcessing == nullptr) return;
  // The rules may change declarations (setCorrectResponse, setDefaultValue):
  // each draw starts from them as written.
  const std::vector<Declaration> written = state.declarations();
  for (int draw = 0; draw < kMaxTemplateDraws; ++draw) {
    if (RunRules(templateProcessing->children, RuleKind::Template, state) !=
        RuleFlow::ConstraintFailed)
      return;
    // Without this restore, a correct or default value set by a failed draw would carry into the
    // next one.
    for (const Declaration& declaration : written) state.Declare(declaration);
    SetTemplateDefaults(state);
    if (state.Exhausted()) break;
  }
  // Reached once every draw has failed or the state reports exhaustion; the defaults were just
  // reset, so they stand.
  state.Note("the template constraint held in none of " + std::to_string(kMaxTemplateDraws) +
             " draws; the template variables keep their defaults");
}

}  // namespace pellmark::qti2
