#include "response/test_outcomes.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"

namespace pellmark {

namespace {

std::string TrimmedTextOf(const XmlDocument& document, int element) {
  return TrimmedText(document.ElementText(element));
}

// `left` against `right` by a QTI test operator: as numbers when both read
// as numbers, otherwise as texts (only EQ and NEQ can then hold).
bool Compares(std::string_view left, std::string_view op, std::string_view right) {
  const std::string upper = AsciiUppered(TrimWhiteSpace(op));
  const std::optional<double> a = ReadWholeNumber(left);
  const std::optional<double> b = ReadWholeNumber(right);
  if (!a || !b) {
    const bool equal = TrimWhiteSpace(left) == TrimWhiteSpace(right);
    if (upper == "NEQ") return !equal;
    return (upper.empty() || upper == "EQ") && equal;
  }
  if (upper == "NEQ") return *a != *b;
  if (upper == "LT") return *a < *b;
  if (upper == "LTE") return *a <= *b;
  if (upper == "GT") return *a > *b;
  if (upper == "GTE") return *a >= *b;
  return *a == *b;
}

bool MeetsCondition(const XmlDocument& document, int condition, int item) {
  for (int test = document.FindChild(condition, "outcomes_metadata"); test != -1;
       test = document.FindSibling(test, "outcomes_metadata")) {
    const std::optional<std::string> value =
        ItemMetadataValue(document, item, document.Attribute(test, "mdname"));
    if (!value) return false;
    if (!Compares(*value, document.Attribute(test, "mdoperator"), TrimmedTextOf(document, test)))
      return false;
  }
  return true;
}

// The parameter named by any of `names` among the `kind` children of
// `parent`, by its pname in any letter case.
std::optional<double> Parameter(const XmlDocument& document, int parent, std::string_view kind,
                                std::span<const std::string_view> names) {
  for (int p = document.FindChild(parent, kind); p != -1; p = document.FindSibling(p, kind)) {
    const std::string pname = document.Attribute(p, "pname");
    for (std::string_view name : names)
      if (EqualsIgnoringAsciiCase(pname, name))
        return ReadWholeNumber(TrimmedTextOf(document, p));
  }
  return std::nullopt;
}

constexpr std::string_view kWeightNames[] = {"qmd_weighting", "weight"};
constexpr std::string_view kPenaltyNames[] = {"qmd_penaltyvalue", "penalty", "GuessingPenalty"};
constexpr std::string_view kBestKNames[] = {"K", "BestK", "k_value"};

// The objects that the conditions of `processing` keep, weighed by them.
std::vector<ScoredObject> ChosenObjects(const XmlDocument& document, int processing,
                                        const std::vector<ScoredObject>& objects) {
  std::vector<ScoredObject> chosen;
  const bool conditioned = document.FindChild(processing, "objects_condition") != -1;
  for (ScoredObject object : objects) {
    if (const std::optional<std::string> own =
            ItemMetadataValue(document, object.element, "qmd_weighting")) {
      if (const std::optional<double> weight = ReadWholeNumber(*own)) object.weight = *weight;
    }
    bool kept = !conditioned;
    for (int c = document.FindChild(processing, "objects_condition"); c != -1 && !kept;
         c = document.FindSibling(c, "objects_condition")) {
      if (!MeetsCondition(document, c, object.element)) continue;
      kept = true;
      if (auto weight = Parameter(document, c, "objects_parameter", kWeightNames))
        object.weight = *weight;
      if (auto penalty = Parameter(document, c, "objects_parameter", kPenaltyNames))
        object.penalty = *penalty;
    }
    if (kept) chosen.push_back(object);
  }
  return chosen;
}

bool VariableTestsHold(const XmlDocument& document, int feedbackTest, const TestOutcome& outcome,
                       const std::vector<TestOutcome>& known) {
  const int group = document.FindChild(feedbackTest, "test_variable");
  if (group == -1) return false;
  bool any = false;
  for (int test = document.FindDescendant(group, group, "variable_test"); test != -1;
       test = document.FindDescendant(group, test, "variable_test")) {
    any = true;
    const std::string name = document.Attribute(test, "varname");
    double value = outcome.value;
    if (!name.empty() && name != outcome.name) {
      const auto other = std::find_if(known.begin(), known.end(),
                                      [&](const TestOutcome& o) { return o.name == name; });
      if (other == known.end()) return false;
      value = other->value;
    }
    char number[64];
    std::snprintf(number, sizeof number, "%.10g", value);
    if (!Compares(number, document.Attribute(test, "testoperator"), TrimmedTextOf(document, test)))
      return false;
  }
  return any;
}

TestOutcome ProcessOne(const XmlDocument& document, int processing,
                       const std::vector<ScoredObject>& objects) {
  TestOutcome outcome;
  outcome.name = "SCORE";
  outcome.model = document.Attribute(processing, "scoremodel");
  std::optional<ScoreModel> model = ScoreModel::SumOfScores;
  if (!TrimWhiteSpace(outcome.model).empty()) model = ScoreModelNamed(TrimWhiteSpace(outcome.model));
  if (!model) {
    outcome.note = "The score model " + outcome.model + " is not known here; the scores are summed.";
    model = ScoreModel::SumOfScores;
  }
  const int bestK =
      static_cast<int>(Parameter(document, processing, "processing_parameter", kBestKNames)
                           .value_or(0));
  const std::vector<ScoredObject> chosen = ChosenObjects(document, processing, objects);
  const ModelValue scored = ApplyScoreModel(*model, chosen, bestK);
  outcome.value = scored.value;
  outcome.maximum = scored.maximum;

  const int outcomes = document.FindChild(processing, "outcomes");
  const int decvar = outcomes == -1 ? -1 : document.FindChild(outcomes, "decvar");
  if (decvar != -1) {
    const std::string name = TrimmedText(document.Attribute(decvar, "varname"));
    if (!name.empty()) outcome.name = name;
    if (auto most = ReadWholeNumber(document.Attribute(decvar, "maxvalue"))) {
      outcome.maximum = *most;
      outcome.value = std::min(outcome.value, *most);
    }
    if (auto least = ReadWholeNumber(document.Attribute(decvar, "minvalue")))
      outcome.value = std::max(outcome.value, *least);
    if (auto cut = ReadWholeNumber(document.Attribute(decvar, "cutvalue")))
      outcome.passed = outcome.value >= *cut;
  }
  for (int map = document.FindChild(processing, "map_output"); map != -1;
       map = document.FindSibling(map, "map_output")) {
    const std::string from = TrimmedText(document.Attribute(map, "varname"));
    const std::string to = TrimmedTextOf(document, map);
    if ((from.empty() || from == outcome.name) && !to.empty()) outcome.name = to;
  }
  return outcome;
}

}  // namespace

std::optional<std::string> ItemMetadataValue(const XmlDocument& document, int item,
                                             std::string_view label) {
  if (item < 0 || label.empty()) return std::nullopt;
  const int metadata = document.FindChild(item, "itemmetadata");
  if (metadata == -1) return std::nullopt;
  for (int name = document.FindDescendant(metadata, metadata, "fieldlabel"); name != -1;
       name = document.FindDescendant(metadata, name, "fieldlabel")) {
    if (TrimWhiteSpace(document.ElementText(name)) != label) continue;
    const int entry = document.FindSibling(name, "fieldentry");
    if (entry != -1) return TrimmedTextOf(document, entry);
  }
  const int element = document.FindDescendant(metadata, metadata, label);
  if (element != -1) return TrimmedTextOf(document, element);
  return std::nullopt;
}

std::vector<TestOutcome> ProcessTestOutcomes(const XmlDocument& document, int owner,
                                             std::vector<ScoredObject> objects) {
  std::vector<TestOutcome> outcomes;
  for (int processing = document.FindChild(owner, "outcomes_processing"); processing != -1;
       processing = document.FindSibling(processing, "outcomes_processing")) {
    outcomes.push_back(ProcessOne(document, processing, objects));
  }
  if (outcomes.empty()) {
    TestOutcome sum;
    sum.name = "SCORE";
    const ModelValue total = ApplyScoreModel(ScoreModel::SumOfScores, objects);
    sum.value = total.value;
    sum.maximum = total.maximum;
    return {sum};
  }
  // Feedback tests may name any outcome of the owner, so they run once all
  // values are known.
  size_t n = 0;
  for (int processing = document.FindChild(owner, "outcomes_processing"); processing != -1;
       processing = document.FindSibling(processing, "outcomes_processing"), ++n) {
    for (int test = document.FindChild(processing, "outcomes_feedback_test"); test != -1;
         test = document.FindSibling(test, "outcomes_feedback_test")) {
      if (!VariableTestsHold(document, test, outcomes[n], outcomes)) continue;
      for (int show = document.FindChild(test, "displayfeedback"); show != -1;
           show = document.FindSibling(show, "displayfeedback")) {
        std::string id = TrimmedText(document.Attribute(show, "linkrefid"));
        if (id.empty()) id = TrimmedTextOf(document, show);
        if (!id.empty()) outcomes[n].feedbackIds.push_back(id);
      }
    }
  }
  return outcomes;
}

}  // namespace pellmark
