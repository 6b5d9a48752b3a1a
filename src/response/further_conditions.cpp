// Conditions beyond the comparisons: varinside, varsubset, varsubstring and
// unanswered.

#include <string>
#include <vector>

#include "common/ascii.h"
#include "response/hotspot_area.h"
#include "response/processing_kind.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

std::vector<std::string> ListedValues(const std::string& text) {
  std::vector<std::string> values;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(", \t\r\n", at);
    if (start == std::string::npos) break;
    size_t end = text.find_first_of(",\t\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string value = text.substr(start, end - start);
    value.erase(value.find_last_not_of(' ') + 1);
    values.push_back(value);
    at = end;
  }
  return values;
}

}  // namespace

std::optional<bool> ResponseProcessor::EvaluateFurtherCondition(int condition, int kind) {
  if (kind != ProcessingVarinside && kind != ProcessingVarsubset &&
      kind != ProcessingVarsubstring && kind != ProcessingUnanswered)
    return std::nullopt;
  const std::string name = FieldName(document.Attribute(condition, "respident"));
  const SubmittedResponse* response = nullptr;
  for (const SubmittedResponse& r : responses)
    if (r.ident == name) response = &r;
  std::vector<std::string> given;
  if (response != nullptr)
    for (const std::string& v : response->values)
      if (!v.empty()) given.push_back(v);

  if (kind == ProcessingUnanswered) return given.empty();
  if (kind == ProcessingVarsubstring) {
    // Some answer holds the text; letters compare without regard to case
    // unless case="Yes".
    const bool caseSensitive = EqualsIgnoringAsciiCase(document.Attribute(condition, "case"), "Yes");
    const std::string text = caseSensitive ? ConditionText(condition)
                                           : AsciiLowered(ConditionText(condition));
    for (const std::string& v : given) {
      if ((caseSensitive ? v : AsciiLowered(v)).find(text) != std::string::npos) return true;
    }
    return false;
  }
  if (kind == ProcessingVarinside) {
    // A point as the picture posts it: x then y.
    if (response == nullptr || response->values.size() < 2 || response->values[0].empty())
      return false;
    return PointInArea(document.Attribute(condition, "areatype"),
                       document.ElementText(condition), ReadNumber(response->values[0]),
                       ReadNumber(response->values[1]));
  }
  // varsubset: something was chosen, and all of it is among the listed values.
  const std::vector<std::string> allowed = ListedValues(ConditionText(condition));
  if (given.empty()) return false;
  for (const std::string& v : given) {
    bool listed = false;
    for (const std::string& a : allowed) listed = listed || a == v;
    if (!listed) return false;
  }
  return true;
}

}  // namespace pellmark
