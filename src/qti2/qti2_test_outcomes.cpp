/*
 * Builds the per-item records that test-level outcome processing reads, then runs that processing.
 * ProcessTestOutcomes declares the test's outcomes and sets their defaults. It then runs the rules
 * with the records reachable through the state, and reports each outcome and every notice.
 */
#include "qti2/qti2_test_outcomes.h"

#include <optional>

#include "qti2/qti2_names.h"
#include "qti2/qti2_node.h"
#include "qti2/qti2_processing.h"

namespace pellmark::qti2 {

TestItemRecord RecordOfItem(const TestEntry& entry, const ItemProcessor& processor,
                            const ItemResult& result, const PostedResponses& posted) {
  TestItemRecord record;
  record.identifier = entry.identifier;
  record.sections = entry.sections;
  record.categories = entry.categories;
  record.weights = entry.weights;
  record.presented = true;
  record.responded = !posted.empty();
  record.declarations = processor.drawn().declarations();
  // Values go in as responses, then outcomes, then template values; RespondedCorrectly runs only
  // after they are all in.
  for (const auto* group : {&result.responses, &result.outcomes, &result.templates})
    for (const VariableValue& variable : *group)
      record.values.emplace_back(variable.identifier, variable.value);
  record.correct = RespondedCorrectly(record);
  return record;
}

TestOutcomes ProcessTestOutcomes(const XmlDocument& test, int root,
                                 const std::vector<TestItemRecord>& items) {
  ItemState state;
  state.testItems = &items;
  std::optional<Node> processing;
  for (int child = test.FindChild(root, ""); child >= 0; child = test.FindSibling(child, "")) {
    const std::string name = ElementName(test.ElementName(child));
    if (name == "outcomeDeclaration") {
      if (std::optional<Declaration> declaration = ReadDeclaration(CopyNode(test, child)))
        state.Declare(std::move(*declaration));
    } else if (name == "outcomeProcessing") {
      // When several outcomeProcessing elements appear, the last one replaces the others.
      processing = CopyNode(test, child);
    }
  }
  // Defaults are set only after every declaration has been read, so the rules start from all of
  // them.
  for (const Declaration& declaration : state.declarations())
    state.Set(declaration.identifier, OutcomeDefault(declaration));
  if (processing) RunRules(processing->children, RuleKind::Outcome, state);
  TestOutcomes outcomes;
  for (const Declaration& declaration : state.declarations())
    outcomes.outcomes.push_back({declaration.identifier, state.Get(declaration.identifier)});
  outcomes.notices = state.notices();
  return outcomes;
}

}  // namespace pellmark::qti2
