#include "response/response_processor.h"

#include "common/ascii.h"

#include <optional>
#include <utility>

#include "render/text_references.h"
#include "form/comparison_operator.h"
#include "response/processing_kind.h"

namespace pellmark {

namespace {

const char kDefaultVariable[] = "SCORE";
const char kDefaultAction[] = "Set";

bool IsComparison(int kind) {
  return kind == ProcessingVarequal || kind == ProcessingVargt ||
         kind == ProcessingVargte || kind == ProcessingVarlt ||
         kind == ProcessingVarlte;
}

bool IsGroup(int kind) {
  return kind == ProcessingAnd || kind == ProcessingOr || kind == ProcessingNot;
}

ComparisonOperator OperatorOf(int comparisonKind) {
  switch (comparisonKind) {
    case ProcessingVargt: return ComparisonOperator::Greater;
    case ProcessingVargte: return ComparisonOperator::GreaterOrEqual;
    case ProcessingVarlt: return ComparisonOperator::Less;
    case ProcessingVarlte: return ComparisonOperator::LessOrEqual;
    default: return ComparisonOperator::Equal;
  }
}

}  // namespace

ResponseProcessor::ResponseProcessor(Host* host) : ItemRenderer(host) {}

ResponseProcessor::~ResponseProcessor() = default;

void ResponseProcessor::SetItemRule(RuledItem item) {
  SetFormRule(item.rule, item.type);
  ruled_ = std::move(item);
}

bool ResponseProcessor::ProcessResponses() {
  RunResprocessing();
  if (ruled_.rule != nullptr && ruled_.rule->Score(*this, ruled_.type))
    scoredAs = ruled_.rule->ScoredAsLine(ruled_.type);
  return errors.empty();
}

void ResponseProcessor::RunResprocessing() {
  RunResprocessing([](int) { return ProcessingAnd; });
}

void ResponseProcessor::RunResprocessing(const std::function<int(int conditionvar)>& readingOf) {
  variables.clear();
  furtherModels.clear();
  feedbackIds.clear();
  feedbackKinds.clear();
  interpretations_.clear();
  errors.clear();
  notes.clear();
  RunBlock(resprocessingBlock, readingOf, /*first=*/true);
  // Each further resprocessing is a scoring model of its own: its outcomes
  // are declared and set apart from the first's, which the item's score is.
  // An LMS that writes several means its own thing by them (Samigo writes
  // one per part of an item), and its rule reads them.
  if (resprocessingBlock == -1 || ruled_.rule != nullptr) return;
  for (int block = document.FindSibling(resprocessingBlock, "resprocessing"); block != -1;
       block = document.FindSibling(block, "resprocessing")) {
    std::vector<OutcomeVariable> scored = std::move(variables);
    variables.clear();
    RunBlock(block, readingOf, /*first=*/false);
    furtherModels.push_back({document.Attribute(block, "scoremodel"), std::move(variables)});
    variables = std::move(scored);
  }
}

void ResponseProcessor::RunBlock(int block, const std::function<int(int conditionvar)>& readingOf,
                                 bool first) {
  conditionMatched = false;
  bool goOn = true;
  for (int child = document.FindChild(block, ""); child != -1;
       child = document.FindSibling(child, "")) {
    int kind = ProcessingKindOf(document.ElementName(child));
    if (kind == ProcessingOutcomes) {
      for (int d = document.FindChild(child, ""); d != -1;
           d = document.FindSibling(d, "")) {
        const int declaration = ProcessingKindOf(document.ElementName(d));
        if (declaration == ProcessingDecvar) DeclareVariable(d);
        if (declaration == ProcessingInterpretvar && first) NoteInterpretation(d);
      }
    } else if (kind == ProcessingRespcondition && goOn) {
      goOn = EvaluateRespcondition(
          child, readingOf(document.FindChild(child, "conditionvar")));
    }
  }
}

bool ResponseProcessor::EvaluateRespcondition(int respcondition, int conditionReading) {
  int cv = document.FindChild(respcondition, "conditionvar");
  bool matched = EvaluateGroup(cv, conditionReading);
  if (!matched) return true;

  conditionMatched = true;
  // Actions written before the conditionvar are never run.
  for (int e = document.FindSibling(cv, ""); e != -1;
       e = document.FindSibling(e, "")) {
    int kind = ProcessingKindOf(document.ElementName(e));
    if (kind == ProcessingSetvar) {
      ExecuteSetvar(e);
    } else if (kind == ProcessingDisplayfeedback) {
      RecordFeedback(e);
    }
  }
  return EqualsIgnoringAsciiCase(document.Attribute(respcondition, "continue"), "Yes");
}

bool ResponseProcessor::EvaluateGroup(int group, int groupKind) {
  return EvaluateGroupAt(group, groupKind, 0);
}

bool ResponseProcessor::EvaluateGroupAt(int group, int groupKind,
                                        int nesting) {
  const bool isAnd = groupKind == ProcessingAnd;
  bool result = isAnd;
  bool anyCondition = false;
  bool last = false;
  for (int child = document.FindChild(group, ""); child != -1;
       child = document.FindSibling(child, "")) {
    const std::string name = document.ElementName(child);
    if (name == "qticomment") continue;
    anyCondition = true;
    int kind = ProcessingKindOf(name);
    if (IsComparison(kind)) {
      last = EvaluateComparison(child, kind);
    } else if (IsGroup(kind) && nesting < kMaxConditionNesting) {
      last = EvaluateGroupAt(child, kind, nesting + 1);
    } else if (kind == ProcessingOther) {
      last = !conditionMatched;
    } else if (std::optional<bool> further = EvaluateFurtherCondition(child, kind)) {
      last = *further;
    } else {
      ReportUnsupported(child);
    }
    result = isAnd ? (result && last) : (result || last);
  }
  if (!anyCondition) result = false;
  return groupKind == ProcessingNot ? !result : result;
}

void ResponseProcessor::AddNote(std::string_view line) {
  std::string entry(line);
  entry += "<br>";
  if (notes.find(entry) == std::string::npos) notes += entry;
}

void ResponseProcessor::ReportUnsupported(int element) {
  errors += "Can't process ";
  errors += document.ElementName(element);
  errors += " yet...<br>";
}

bool ResponseProcessor::EvaluateComparison(int comparison,
                                           int comparisonKind) {
  std::string name = FieldName(document.Attribute(comparison, "respident"));
  for (const SubmittedResponse& response : responses) {
    if (response.ident != name) continue;
    const std::string text = ConditionText(comparison);
    if (numericComparisons_) {
      std::optional<bool> numeric =
          response.MatchesAsNumbers(OperatorOf(comparisonKind), text);
      if (numeric) return *numeric;
    }
    bool caseSensitive = EqualsIgnoringAsciiCase(document.Attribute(comparison, "case"), "Yes");
    return response.MatchesAt(OperatorOf(comparisonKind), text, caseSensitive,
                              document.AttributeInt(comparison, "index", 0));
  }
  return false;
}

std::string ResponseProcessor::ConditionText(int condition) const {
  return DecodeTextReferences(document.ElementText(condition), TextUse::Markup,
                              Utf8Page());
}

void ResponseProcessor::DeclareVariable(int decvar) {
  OutcomeVariable v;
  v.name = document.Attribute(decvar, "varname");
  if (v.name.empty()) v.name = kDefaultVariable;
  v.type = VariableTypeOf(document.Attribute(decvar, "vartype"));
  std::string defaultValue = document.Attribute(decvar, "defaultval");
  v.value = (!defaultValue.empty() || v.type == VariableType::Str)
                ? defaultValue
                : "0";
  v.undeclaredValue = defaultValue.empty() && v.type != VariableType::Str;
  v.minValue = document.Attribute(decvar, "minvalue");
  v.maxValue = document.Attribute(decvar, "maxvalue");
  v.members = document.Attribute(decvar, "members");
  v.cutValue = document.Attribute(decvar, "cutvalue");
  variables.push_back(std::move(v));
}

int ResponseProcessor::FindVariable(std::string_view name) const {
  for (std::size_t i = 0; i < variables.size(); ++i) {
    if (variables[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void ResponseProcessor::ExecuteSetvar(int setvar) {
  std::string name = document.Attribute(setvar, "varname");
  if (name.empty()) name = kDefaultVariable;
  std::string action = document.Attribute(setvar, "action");
  if (action.empty()) action = kDefaultAction;
  int index = FindVariable(name);
  if (index < 0) return;
  if (!variables[static_cast<std::size_t>(index)].ApplyOperation(
          action, document.ElementText(setvar))) {
    errors += "Action " + action + " failed on " + name + "<br>";
  }
}

}  // namespace pellmark
