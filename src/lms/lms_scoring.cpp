#include "lms/lms_scoring.h"

#include "common/ascii.h"
#include "common/white_space.h"
#include "response/number_format.h"
#include "form/read_number.h"
#include "render/form_builder.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

std::string ScoreVariable(const ResponseProcessor& processor) {
  return processor.variables.empty() ? "SCORE" : processor.variables.front().name;
}

// The amount a respcondition's setvar raises `variable` by; 0 for none.
double Raise(const XmlDocument& document, int respcondition, const std::string& variable) {
  for (int set = document.FindChild(respcondition, "setvar"); set != -1;
       set = document.FindSibling(set, "setvar")) {
    std::string name = document.Attribute(set, "varname");
    if (name.empty()) name = "SCORE";
    const std::string action = document.Attribute(set, "action");
    if (name != variable || !(action.empty() || action == "Set" || action == "Add")) continue;
    const double amount = ReadNumber(document.ElementText(set));
    if (amount > 0) return amount;
  }
  return 0;
}

void CollectVarequals(const ResponseProcessor& processor, int element, double points,
                      std::map<std::string, std::vector<ScoredValue>>* out) {
  const XmlDocument& document = processor.Document();
  for (int child = document.FindChild(element, ""); child != -1;
       child = document.FindSibling(child, "")) {
    const std::string name = document.ElementName(child);
    if (name == "not") continue;
    if (name == "varequal") {
      const std::string text(TrimWhiteSpace(processor.ConditionText(child)));
      (*out)[document.Attribute(child, "respident")].push_back({text, points});
    } else {
      CollectVarequals(processor, child, points, out);
    }
  }
}

}  // namespace

std::map<std::string, std::vector<ScoredValue>> ScoringValues(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const std::string variable = ScoreVariable(processor);
  std::map<std::string, std::vector<ScoredValue>> values;
  int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    const double points = Raise(document, rc, variable);
    if (points > 0)
      CollectVarequals(processor, document.FindChild(rc, "conditionvar"), points, &values);
  }
  return values;
}

double ScoreRaise(const ResponseProcessor& processor, int respcondition) {
  return Raise(processor.Document(), respcondition, ScoreVariable(processor));
}

double LargestRaise(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const std::string variable = ScoreVariable(processor);
  double largest = 0;
  int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    const double points = Raise(document, rc, variable);
    if (points > largest) largest = points;
  }
  return largest;
}

std::string NormalisedAnswer(std::string_view text) {
  return AsciiLowered(TrimWhiteSpace(text));
}

std::optional<std::string> PostedValue(const ResponseProcessor& processor,
                                       std::string_view respident) {
  const std::string name = processor.FieldName(respident);
  for (const SubmittedResponse& response : processor.responses)
    if (response.ident == name)
      return response.values.empty() ? std::string() : response.values.front();
  return std::nullopt;
}

std::set<std::string> PostedValues(const ResponseProcessor& processor, std::string_view respident) {
  std::set<std::string> values;
  const std::string name = processor.FieldName(respident);
  for (const SubmittedResponse& response : processor.responses)
    if (response.ident == name)
      for (const std::string& value : response.values)
        if (!TrimWhiteSpace(value).empty()) values.insert(TrimmedText(value));
  return values;
}

std::optional<double> MaxScore(const ResponseProcessor& processor) {
  if (processor.variables.empty() || processor.variables.front().maxValue.empty())
    return std::nullopt;
  return ReadNumber(processor.variables.front().maxValue);
}

void SetScore(ResponseProcessor& processor, double points) {
  if (processor.variables.empty()) return;
  processor.variables.front().ApplyOperation("Set", FormatFixed(points));
}

std::vector<int> ResponseElements(const XmlDocument& document, int presentation) {
  std::vector<int> responses;
  for (int e = document.FindDescendant(presentation, presentation, ""); e != -1;
       e = document.FindDescendant(presentation, e, "")) {
    const std::string name = document.ElementName(e);
    if (name == "response_lid" || name == "response_str" || name == "response_num" ||
        name == "response_xy" || name == "response_grp")
      responses.push_back(e);
  }
  return responses;
}

std::vector<int> ResponseLabels(const XmlDocument& document, int response) {
  std::vector<int> labels;
  for (int l = document.FindDescendant(response, response, "response_label"); l != -1;
       l = document.FindDescendant(response, l, "response_label"))
    labels.push_back(l);
  return labels;
}

std::vector<std::pair<std::string, std::string>> LabelOptions(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  std::vector<std::pair<std::string, std::string>> options;
  for (int label : ResponseLabels(document, response)) {
    std::string shown;
    for (int m = document.FindDescendant(label, label, "material"); m != -1;
         m = document.FindDescendant(label, m, "material"))
      shown += form.MaterialHtml(m);
    options.emplace_back(document.Attribute(label, "ident"), shown);
  }
  return options;
}

void DeclareOutcomesOf(ResponseProcessor& processor, int resprocessing,
                       bool (*readAsDecimal)(std::string_view vartype)) {
  const XmlDocument& document = processor.Document();
  for (int outcomes = document.FindChild(resprocessing, "outcomes"); outcomes != -1;
       outcomes = document.FindSibling(outcomes, "outcomes"))
    for (int decvar = document.FindChild(outcomes, "decvar"); decvar != -1;
         decvar = document.FindSibling(decvar, "decvar")) {
      processor.DeclareVariable(decvar);
      if (readAsDecimal(document.Attribute(decvar, "vartype")))
        processor.variables.back().type = VariableType::Dec;
    }
}

void RescoreWithDecimalOutcomes(ResponseProcessor& processor, int resprocessing,
                                bool (*readAsDecimal)(std::string_view vartype),
                                ConditionsRun run) {
  const XmlDocument& document = processor.Document();
  processor.variables.clear();
  processor.feedbackIds.clear();
  processor.errors.clear();
  processor.conditionMatched = false;
  DeclareOutcomesOf(processor, resprocessing, readAsDecimal);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition"))
    if (!processor.EvaluateRespcondition(rc) && run == ConditionsRun::UntilOneStops) break;
}

bool IsUntyped(std::string_view vartype) { return vartype.empty(); }

}  // namespace pellmark
