#include "lms/samigo_key.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

struct Answer {
  std::string text;  // trimmed
  bool caseSensitive = false;
};

bool ShowsCorrect(const XmlDocument& document, int respcondition) {
  for (int shown = document.FindChild(respcondition, "displayfeedback"); shown != -1;
       shown = document.FindSibling(shown, "displayfeedback"))
    if (EqualsIgnoringAsciiCase(TrimWhiteSpace(document.Attribute(shown, "linkrefid")), "correct"))
      return true;
  return false;
}

void CollectAnswers(const XmlDocument& document, int element,
                    std::map<std::string, std::vector<Answer>>* key) {
  for (int child = document.FindChild(element, ""); child != -1;
       child = document.FindSibling(child, "")) {
    const std::string name = document.ElementName(child);
    if (name == "not") continue;
    if (name == "varequal") {
      (*key)[TrimmedText(document.Attribute(child, "respident"))].push_back(
          {TrimmedText(document.ElementText(child)),
           EqualsIgnoringAsciiCase(TrimWhiteSpace(document.Attribute(child, "case")), "yes")});
    } else {
      CollectAnswers(document, child, key);
    }
  }
}

// The right answers per respident.
std::map<std::string, std::vector<Answer>> RightAnswers(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  std::map<std::string, std::vector<Answer>> key;
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition"))
    if (ScoreRaise(processor, rc) > 0 || ShowsCorrect(document, rc))
      CollectAnswers(document, document.FindChild(rc, "conditionvar"), &key);
  return key;
}

double ItemPoints(const ResponseProcessor& processor) {
  return MaxScore(processor).value_or(LargestRaise(processor));
}


std::vector<std::string> Alternatives(const std::string& text) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= text.size()) {
    size_t bar = text.find('|', at);
    if (bar == std::string::npos) bar = text.size();
    parts.push_back(TrimmedText(std::string_view(text).substr(at, bar - at)));
    at = bar + 1;
  }
  return parts;
}

bool Accepts(const Answer& answer, const std::string& typed) {
  const std::string given = TrimmedText(typed);
  if (given.empty()) return false;
  const std::vector<std::string> parts = Alternatives(answer.text);
  const std::optional<double> number = ReadWholeNumber(given);
  if (number && parts.size() == 2) {
    const std::optional<double> low = ReadWholeNumber(parts[0]), high = ReadWholeNumber(parts[1]);
    if (low && high) return *number >= std::min(*low, *high) && *number <= std::max(*low, *high);
  }
  for (const std::string& part : parts) {
    const std::optional<double> wanted = ReadWholeNumber(part);
    if (number && wanted ? *number == *wanted
                         : (answer.caseSensitive ? given == part : EqualsIgnoringAsciiCase(given, part)))
      return true;
  }
  return false;
}

}  // namespace

// In decimals when the points have a fraction (Samigo declares Integer
// scores of items worth 2.5).
void AwardSamigoShare(ResponseProcessor& processor, double share) {
  const double points = ItemPoints(processor);
  if (processor.variables.empty())
    processor.variables.push_back({"SCORE", VariableType::Dec, "0", "", ""});
  OutcomeVariable& score = processor.variables.front();
  if (score.type == VariableType::Int && points != std::floor(points)) score.type = VariableType::Dec;
  SetScore(processor, points * share);
}

bool ScoreSamigoChoice(ResponseProcessor& processor) {
  const auto key = RightAnswers(processor);
  if (key.empty()) return false;
  bool right = false;
  for (const auto& [respident, answers] : key)
    for (const std::string& chosen : PostedValues(processor, respident))
      for (const Answer& answer : answers) right = right || answer.text == chosen;
  AwardSamigoShare(processor, right ? 1 : 0);
  return true;
}

bool ScoreSamigoAllRight(ResponseProcessor& processor) {
  const auto key = RightAnswers(processor);
  if (key.empty()) return false;
  bool right = true;
  for (const auto& [respident, answers] : key) {
    std::set<std::string> wanted;
    for (const Answer& answer : answers) wanted.insert(answer.text);
    right = right && PostedValues(processor, respident) == wanted;
  }
  AwardSamigoShare(processor, right ? 1 : 0);
  return true;
}

bool ScoreSamigoShares(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const auto key = RightAnswers(processor);
  if (key.empty()) return false;
  int parts = 0, right = 0;
  for (int response : ResponseElements(document, document.FindNext("presentation", -1))) {
    const auto found = key.find(TrimmedText(document.Attribute(response, "ident")));
    if (found == key.end()) continue;
    ++parts;
    const std::optional<std::string> typed = PostedValue(processor, found->first);
    if (!typed) continue;
    for (const Answer& answer : found->second)
      if (Accepts(answer, *typed)) {
        ++right;
        break;
      }
  }
  AwardSamigoShare(processor, parts == 0 ? 0 : static_cast<double>(right) / parts);
  return true;
}

bool RenderSamigoBlank(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.ElementName(response) != "response_str" ||
      document.FindDescendant(response, response, "response_label") != -1)
    return false;
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string posted = form.Submitted().Lookup(name);
  const std::string* value = form.Submitted().Has(name) ? &posted : nullptr;
  const int fib = document.FindChild(response, "render_fib");
  const int rows = fib == -1 ? 1 : std::clamp(static_cast<int>(ReadNumber(document.Attribute(fib, "rows"))), 1, 40);
  form.Append(rows > 1 ? TextArea(name, value, form.InReview(), rows, 60)
                       : TextInput(name, value, form.InReview()));
  form.CloseResponse(name, name);
  return true;
}

}  // namespace pellmark
