#include "lms/blackboard_scoring.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "lms/lms_scoring.h"
#include "response/number_format.h"
#include "response/processing_kind.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// Blackboard names a setvar's variable with variablename; varname is the
// standard spelling.
std::string SetvarName(const XmlDocument& document, int setvar) {
  std::string name = document.Attribute(setvar, "varname");
  if (name.empty()) name = document.Attribute(setvar, "variablename");
  return name.empty() ? std::string("SCORE") : name;
}

// Runs the setvars of a respcondition whose condition holds.
void RunSetvars(ResponseProcessor& processor, int respcondition) {
  const XmlDocument& document = processor.Document();
  for (int set = document.FindChild(respcondition, "setvar"); set != -1;
       set = document.FindSibling(set, "setvar")) {
    const std::string name = SetvarName(document, set);
    const int index = processor.FindVariable(name);
    if (index < 0) continue;
    OutcomeVariable& variable = processor.variables[static_cast<std::size_t>(index)];
    std::string action = document.Attribute(set, "action");
    if (action.empty()) action = "Set";
    const std::string operand = TrimmedText(document.ElementText(set));
    if (EqualsIgnoringAsciiCase(operand, name + ".max")) {
      const double max = index == 0 ? BlackboardMaxScore(processor) : ReadNumber(variable.maxValue);
      variable.ApplyOperation(action, FormatFixed(max));
    } else {
      variable.ApplyOperation(action, operand);
    }
  }
}

// Declares the item's variables afresh.
void DeclareVariables(ResponseProcessor& processor, int resprocessing) {
  const XmlDocument& document = processor.Document();
  processor.variables.clear();
  for (int outcomes = document.FindChild(resprocessing, "outcomes"); outcomes != -1;
       outcomes = document.FindSibling(outcomes, "outcomes"))
    for (int decvar = document.FindChild(outcomes, "decvar"); decvar != -1;
         decvar = document.FindSibling(decvar, "decvar"))
      processor.DeclareVariable(decvar);
}

bool Continues(const XmlDocument& document, int respcondition) {
  return EqualsIgnoringAsciiCase(TrimWhiteSpace(document.Attribute(respcondition, "continue")), "yes");
}

bool SameAnswer(std::string wanted, std::string given, bool caseSensitive) {
  wanted = TrimmedText(wanted);
  given = TrimmedText(given);
  if (!caseSensitive) {
    wanted = AsciiLowered(wanted);
    given = AsciiLowered(given);
  }
  return wanted == given;
}

bool CaseSensitive(const XmlDocument& document, int comparison) {
  return EqualsIgnoringAsciiCase(TrimWhiteSpace(document.Attribute(comparison, "case")), "yes");
}

// The resprocessing read as Blackboard writes it. A varequal asks for
// its text without the white space around it (Blackboard writes keys on
// lines of their own), letter case aside unless case="Yes"; whole numbers
// compare as numbers. `loneText`, when set, is what conditions naming no
// response are asked about (Quiz Bowl's varsubstrings).
class BlackboardWalk {
 public:
  BlackboardWalk(ResponseProcessor& processor, const std::optional<std::string>& loneText)
      : processor_(processor), document_(processor.Document()), loneText_(loneText) {}

  void Run(int resprocessing) {
    DeclareVariables(processor_, resprocessing);
    processor_.feedbackIds.clear();
    processor_.conditionMatched = false;
    for (int rc = document_.FindChild(resprocessing, "respcondition"); rc != -1;
         rc = document_.FindSibling(rc, "respcondition")) {
      if (!Holds(document_.FindChild(rc, "conditionvar"), ProcessingAnd, 0)) continue;
      processor_.conditionMatched = true;
      RunSetvars(processor_, rc);
      for (int shown = document_.FindChild(rc, "displayfeedback"); shown != -1;
           shown = document_.FindSibling(shown, "displayfeedback"))
        processor_.feedbackIds += document_.Attribute(shown, "linkrefid") + "\n";
      if (!Continues(document_, rc)) break;
    }
  }

 private:
  bool Holds(int group, int kind, int depth) {
    bool result = kind == ProcessingAnd;
    bool some = false;
    for (int child = document_.FindChild(group, ""); child != -1;
         child = document_.FindSibling(child, "")) {
      some = true;
      const bool holds = Leaf(child, depth);
      result = kind == ProcessingAnd ? (result && holds) : (result || holds);
    }
    if (!some) result = false;
    return kind == ProcessingNot ? !result : result;
  }

  bool Leaf(int element, int depth) {
    const int kind = ProcessingKindOf(document_.ElementName(element));
    if (kind == ProcessingAnd || kind == ProcessingOr || kind == ProcessingNot)
      return depth < ResponseProcessor::kMaxConditionNesting && Holds(element, kind, depth + 1);
    if (kind == ProcessingOther) return !processor_.conditionMatched;
    const std::string respident = document_.Attribute(element, "respident");
    if (loneText_ && respident.empty() &&
        (kind == ProcessingVarequal || kind == ProcessingVarsubstring))
      return LoneTextHolds(element, kind);
    if (kind == ProcessingVarequal) return Chosen(element, respident);
    if (std::optional<bool> further = processor_.EvaluateFurtherCondition(element, kind))
      return *further;
    return processor_.EvaluateComparison(element, kind);
  }

  bool Chosen(int varequal, const std::string& respident) {
    const std::string wanted = processor_.ConditionText(varequal);
    const bool caseSensitive = CaseSensitive(document_, varequal);
    const std::optional<double> wantedNumber = ReadWholeNumber(TrimWhiteSpace(wanted));
    const std::string name = processor_.FieldName(respident);
    for (const SubmittedResponse& response : processor_.responses) {
      if (response.ident != name) continue;
      for (const std::string& value : response.values) {
        const std::optional<double> number = ReadWholeNumber(TrimWhiteSpace(value));
        if (wantedNumber && number ? *wantedNumber == *number
                                   : SameAnswer(wanted, value, caseSensitive))
          return true;
      }
    }
    return false;
  }

  bool LoneTextHolds(int element, int kind) {
    std::string wanted = TrimmedText(processor_.ConditionText(element));
    std::string text = TrimmedText(*loneText_);
    if (wanted.empty() || text.empty()) return false;
    if (kind == ProcessingVarequal) return SameAnswer(wanted, text, CaseSensitive(document_, element));
    if (!CaseSensitive(document_, element)) {
      wanted = AsciiLowered(wanted);
      text = AsciiLowered(text);
    }
    return text.find(wanted) != std::string::npos;
  }

  ResponseProcessor& processor_;
  const XmlDocument& document_;
  const std::optional<std::string>& loneText_;
};

}  // namespace

std::string BlackboardMetadata(const XmlDocument& document, int item, const char* name) {
  const int field = document.FindDescendant(item, item, name);
  return field == -1 ? std::string() : TrimmedText(document.ElementText(field));
}

double BlackboardMaxScore(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  return MaxScore(processor).value_or(std::max(
      0.0, ReadNumber(BlackboardMetadata(document, document.FindNext("item", -1),
                                         "qmd_absolutescore_max"))));
}

bool BlackboardPartialCredit(const XmlDocument& document) {
  return EqualsIgnoringAsciiCase(
      BlackboardMetadata(document, document.FindNext("item", -1), "bbmd_partialcredit"), "true");
}

bool ScoreBlackboardAsWritten(ResponseProcessor& processor) {
  const int resprocessing = processor.Document().FindNext("resprocessing", -1);
  if (resprocessing == -1) return false;
  // The literal walk has reported what it could not read; asking the
  // conditions again must not report it twice.
  const std::string errors = processor.errors;
  BlackboardWalk(processor, std::nullopt).Run(resprocessing);
  processor.errors = errors;
  return true;
}

bool ScoreBlackboardQuizBowl(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int resprocessing = document.FindNext("resprocessing", -1);
  const int entry = document.FindNext("response_str", -1);
  if (resprocessing == -1 || entry == -1) return false;
  const std::optional<std::string> typed =
      PostedValue(processor, document.Attribute(entry, "ident")).value_or(std::string());
  const std::string errors = processor.errors;
  BlackboardWalk(processor, typed).Run(resprocessing);
  processor.errors = errors;
  return true;
}

}  // namespace pellmark
