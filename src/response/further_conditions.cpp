// Conditions beyond the comparisons: varinside, varsubset, varsubstring,
// unanswered, the duration conditions and var_extension.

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

bool IsDuration(int kind) {
  return kind == ProcessingDurequal || kind == ProcessingDurlt || kind == ProcessingDurlte ||
         kind == ProcessingDurgt || kind == ProcessingDurgte;
}

struct Point {
  double x;
  double y;
};

std::vector<std::string> InputNames(const std::string& list) {
  std::vector<std::string> names;
  size_t at = 0;
  while ((at = list.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = list.find(' ', at);
    if (end == std::string::npos) end = list.size();
    names.push_back(list.substr(at, end - at));
    at = end;
  }
  return names;
}

// The points a response posted. A picture posts each click as a pair of
// inputs "<name>.x" and "<name>.y" (other inputs, such as the shown size,
// are no points); a response whose inputs are named otherwise posts its
// values as x, y pairs in order. Unclicked points post nothing.
std::vector<Point> PostedPoints(const SubmittedForm& form, const SubmittedResponse& response) {
  const std::vector<std::string> names = InputNames(form.Lookup(response.ident + "_rinputs"));
  const std::vector<std::string>& values = response.values;
  std::vector<Point> points;
  bool namedPairs = false;
  if (names.size() == values.size()) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (!names[i].ends_with(".x")) continue;
      namedPairs = true;
      const std::string yName = names[i].substr(0, names[i].size() - 1) + "y";
      for (size_t j = 0; j < names.size(); ++j) {
        if (names[j] != yName) continue;
        if (!values[i].empty() && !values[j].empty())
          points.push_back({ReadNumber(values[i]), ReadNumber(values[j])});
        break;
      }
    }
  }
  if (namedPairs) return points;
  for (size_t i = 0; i + 1 < values.size(); i += 2) {
    if (!values[i].empty() && !values[i + 1].empty())
      points.push_back({ReadNumber(values[i]), ReadNumber(values[i + 1])});
  }
  return points;
}

}  // namespace

std::optional<bool> ResponseProcessor::EvaluateFurtherCondition(int condition, int kind) {
  if (IsDuration(kind)) return EvaluateDuration(condition, kind);
  if (kind == ProcessingVarExtension) {
    AddNote("An extension condition (var_extension) is not evaluated here and counts as not met.");
    return false;
  }
  if (kind != ProcessingVarinside && kind != ProcessingVarsubset &&
      kind != ProcessingVarsubstring && kind != ProcessingUnanswered)
    return std::nullopt;
  const std::string name = FieldName(document.Attribute(condition, "respident"));
  const SubmittedResponse* response = nullptr;
  for (const SubmittedResponse& r : responses)
    if (r.ident == name) response = &r;
  // An index (from 1) narrows a condition to the answer at that place.
  const int index = document.AttributeInt(condition, "index", 0);
  std::vector<std::string> given;
  if (response != nullptr) {
    for (size_t i = 0; i < response->values.size(); ++i) {
      const std::string& v = response->values[i];
      if (v.empty()) continue;
      if (kind == ProcessingVarsubstring && index > 0 && i + 1 != static_cast<size_t>(index))
        continue;
      given.push_back(v);
    }
  }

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
    // Met when a posted point lies inside, as a condition on a response of
    // several answers is met by one of them; an index asks about one point.
    if (response == nullptr) return false;
    const std::vector<Point> points = PostedPoints(*this, *response);
    const std::string areaType = document.Attribute(condition, "areatype");
    const std::string area = document.ElementText(condition);
    for (size_t i = 0; i < points.size(); ++i) {
      if (index > 0 && i + 1 != static_cast<size_t>(index)) continue;
      if (PointInArea(areaType, area, points[i].x, points[i].y)) return true;
    }
    return false;
  }
  // varsubset: something was chosen, and all of it is among the listed
  // values; with setmatch="Partial", some of it is.
  const std::vector<std::string> allowed = ListedValues(ConditionText(condition));
  const bool partial = EqualsIgnoringAsciiCase(document.Attribute(condition, "setmatch"), "Partial");
  if (given.empty()) return false;
  for (const std::string& v : given) {
    bool listed = false;
    for (const std::string& a : allowed) listed = listed || a == v;
    if (partial && listed) return true;
    if (!partial && !listed) return false;
  }
  return !partial;
}

}  // namespace pellmark
