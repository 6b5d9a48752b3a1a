#include "response/key_drafts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "common/white_space.h"
#include "form/read_number.h"
#include "response/hotspot_area.h"
#include "response/processing_kind.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsOrdering(int kind) {
  return kind == ProcessingVargt || kind == ProcessingVargte || kind == ProcessingVarlt ||
         kind == ProcessingVarlte;
}

// The ordering comparison that holds exactly when `kind` does not.
int Refused(int kind) {
  switch (kind) {
    case ProcessingVargt: return ProcessingVarlte;
    case ProcessingVargte: return ProcessingVarlt;
    case ProcessingVarlt: return ProcessingVargte;
    default: return ProcessingVargt;
  }
}

// The numbers an answer may take, narrowed by each ordering comparison.
struct Range {
  double low = -kInfinity;
  bool lowIncluded = false;
  double high = kInfinity;
  bool highIncluded = false;

  void Narrow(int kind, double bound) {
    if (kind == ProcessingVargt || kind == ProcessingVargte) {
      const bool included = kind == ProcessingVargte;
      if (bound > low || (bound == low && !included)) {
        low = bound;
        lowIncluded = included;
      }
    } else {
      const bool included = kind == ProcessingVarlte;
      if (bound < high || (bound == high && !included)) {
        high = bound;
        highIncluded = included;
      }
    }
  }

  // A number inside, preferring a whole one; nullopt when unbounded.
  std::optional<double> Inside() const {
    const bool hasLow = std::isfinite(low), hasHigh = std::isfinite(high);
    if (hasLow && hasHigh) {
      if (low == high) return low;
      const double whole = lowIncluded ? std::ceil(low) : std::floor(low) + 1;
      if (whole < high || (whole == high && highIncluded)) return whole;
      return (low + high) / 2;
    }
    if (hasLow) return lowIncluded ? low : std::floor(low) + 1;
    if (hasHigh) return highIncluded ? high : std::ceil(high) - 1;
    return std::nullopt;
  }
};

std::vector<double> Coordinates(const std::string& text) {
  std::vector<double> numbers;
  size_t at = 0;
  while ((at = text.find_first_not_of(", \t\r\n", at)) != std::string::npos) {
    size_t end = text.find_first_of(", \t\r\n", at);
    if (end == std::string::npos) end = text.size();
    numbers.push_back(ReadNumber(std::string_view(text).substr(at, end - at)));
    at = end;
  }
  return numbers;
}

// The values a varsubset lists, as the processor reads them.
std::vector<std::string> ListedValues(const std::string& text) {
  std::vector<std::string> values;
  size_t at = 0;
  while ((at = text.find_first_not_of(", \t\r\n", at)) != std::string::npos) {
    size_t end = text.find_first_of(",\t\r\n", at);
    if (end == std::string::npos) end = text.size();
    values.push_back(TrimmedText(std::string_view(text).substr(at, end - at)));
    at = end;
  }
  return values;
}

// Collects what an answer must hold to meet a group of conditions.
class Draft {
 public:
  explicit Draft(const ResponseProcessor& processor)
      : processor_(processor), document_(processor.Document()) {}

  void Meet(int group, int kind, bool refuse, int nesting) {
    if (nesting > ResponseProcessor::kMaxConditionNesting) return;
    const bool all = (kind == ProcessingAnd) != refuse;
    for (int child = document_.FindChild(group, ""); child != -1;
         child = document_.FindSibling(child, "")) {
      const int childKind = ProcessingKindOf(document_.ElementName(child));
      if (childKind == ProcessingAnd || childKind == ProcessingOr || childKind == ProcessingNot) {
        const bool childRefuses = childKind == ProcessingNot ? !refuse : refuse;
        Meet(child, childKind == ProcessingNot ? ProcessingAnd : childKind, childRefuses,
             nesting + 1);
      } else if (!MeetCondition(child, childKind, refuse)) {
        continue;  // a comment or a condition that asks nothing of an answer
      }
      if (!all) return;
    }
  }

  KeyAnswer Answer() const {
    KeyAnswer answer = values_;
    for (const auto& [ident, range] : ranges_) {
      if (answer.contains(ident)) continue;
      if (const std::optional<double> inside = range.Inside())
        answer[ident] = {NumberAsTyped(*inside)};
    }
    for (const auto& [ident, places] : placed_) {
      std::vector<std::string>& values = answer[ident];
      std::vector<std::string> loose = values;
      const int last = places.rbegin()->first;
      values.assign(static_cast<size_t>(last), std::string());
      for (const auto& [place, value] : places) values[static_cast<size_t>(place - 1)] = value;
      // The values asked for without a place fill the places left open.
      size_t next = 0;
      for (std::string& value : values)
        if (value.empty() && next < loose.size()) value = loose[next++];
    }
    return answer;
  }

 private:
  // Returns whether the element is a condition on an answer.
  bool MeetCondition(int condition, int kind, bool refuse) {
    const std::string ident = document_.Attribute(condition, "respident");
    const std::string text = processor_.ConditionText(condition);
    if (kind == ProcessingVarequal || kind == ProcessingVarsubstring) {
      if (refuse) return true;
      const int place = document_.AttributeInt(condition, "index", 0);
      const std::string value = kind == ProcessingVarequal ? TrimmedText(text) : text;
      if (place > 0 && place <= kMostPlaces) {
        placed_[ident][place] = value;
      } else {
        Add(ident, value);
      }
      return true;
    }
    if (IsOrdering(kind)) {
      ranges_[ident].Narrow(refuse ? Refused(kind) : kind, ReadNumber(text));
      return true;
    }
    if (kind == ProcessingVarinside) {
      if (!refuse)
        for (const std::string& v :
             PointInside(document_.Attribute(condition, "areatype"), document_.ElementText(condition)))
          values_[ident].push_back(v);
      return true;
    }
    if (kind == ProcessingVarsubset) {
      if (!refuse)
        for (const std::string& v : ListedValues(text)) Add(ident, v);
      return true;
    }
    return kind == ProcessingUnanswered || kind == ProcessingOther;
  }

  void Add(const std::string& ident, const std::string& value) {
    std::vector<std::string>& values = values_[ident];
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  }

  static constexpr int kMostPlaces = 100;
  const ResponseProcessor& processor_;
  const XmlDocument& document_;
  KeyAnswer values_;
  std::map<std::string, std::map<int, std::string>> placed_;
  std::map<std::string, Range> ranges_;
};

}  // namespace

std::string NumberAsTyped(double number) {
  char text[64];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
  return std::string(text, written.ptr);
}

std::vector<std::string> PointInside(const std::string& areaType, const std::string& area) {
  const std::vector<double> c = Coordinates(area);
  std::vector<std::pair<double, double>> tries;
  if (c.size() >= 4) {
    tries.emplace_back(c[0] + c[2] / 2, c[1] + c[3] / 2);  // left, top, width, height
    tries.emplace_back((c[0] + c[2]) / 2, (c[1] + c[3]) / 2);  // two corners
  }
  if (c.size() >= 2) {
    double x = 0, y = 0;
    for (size_t i = 0; i + 1 < c.size(); i += 2) {
      x += c[i];
      y += c[i + 1];
    }
    const double corners = static_cast<double>(c.size() / 2);
    tries.emplace_back(x / corners, y / corners);
    tries.emplace_back(c[0], c[1]);  // a corner lies on the edge, which is inside
  }
  for (const auto& [x, y] : tries)
    if (PointInArea(areaType, area, x, y)) return {NumberAsTyped(x), NumberAsTyped(y)};
  return {};
}

KeyAnswer AnswerMeeting(const ResponseProcessor& processor, int group) {
  Draft draft(processor);
  draft.Meet(group, ProcessingAnd, false, 0);
  return draft.Answer();
}

std::map<std::string, std::vector<std::string>> LiteralsByResponse(
    const ResponseProcessor& processor, int resprocessing) {
  const XmlDocument& document = processor.Document();
  std::map<std::string, std::vector<std::string>> literals;
  auto add = [&literals](const std::string& ident, const std::string& value) {
    std::vector<std::string>& values = literals[ident];
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  };
  for (int condition = document.FindDescendant(resprocessing, resprocessing, "");
       condition != -1; condition = document.FindDescendant(resprocessing, condition, "")) {
    const int kind = ProcessingKindOf(document.ElementName(condition));
    const std::string ident = document.Attribute(condition, "respident");
    if (ident.empty()) continue;
    const std::string text = processor.ConditionText(condition);
    if (kind == ProcessingVarequal) {
      add(ident, TrimmedText(text));
    } else if (kind == ProcessingVarsubstring) {
      add(ident, text);
    } else if (IsOrdering(kind)) {
      Range range;
      range.Narrow(kind, ReadNumber(text));
      if (const std::optional<double> inside = range.Inside()) add(ident, NumberAsTyped(*inside));
    } else if (kind == ProcessingVarsubset) {
      for (const std::string& v : ListedValues(text)) add(ident, v);
    } else if (kind == ProcessingVarinside) {
      const std::vector<std::string> point =
          PointInside(document.Attribute(condition, "areatype"), document.ElementText(condition));
      if (point.size() == 2) add(ident, point[0] + "\n" + point[1]);
    }
  }
  return literals;
}

std::string RangeHolding(const ResponseProcessor& processor, int resprocessing,
                         const std::string& respident, double number) {
  const XmlDocument& document = processor.Document();
  Range range;
  for (int condition = document.FindDescendant(resprocessing, resprocessing, "");
       condition != -1; condition = document.FindDescendant(resprocessing, condition, "")) {
    const int kind = ProcessingKindOf(document.ElementName(condition));
    if (!IsOrdering(kind) || document.Attribute(condition, "respident") != respident) continue;
    const double bound = ReadNumber(processor.ConditionText(condition));
    const bool holds = kind == ProcessingVargt    ? number > bound
                       : kind == ProcessingVargte ? number >= bound
                       : kind == ProcessingVarlt  ? number < bound
                                                  : number <= bound;
    if (holds) range.Narrow(kind, bound);
  }
  std::string words;
  if (std::isfinite(range.low))
    words = (range.lowIncluded ? "at least " : "more than ") + NumberAsTyped(range.low);
  if (std::isfinite(range.high)) {
    if (!words.empty()) words += " and ";
    words += (range.highIncluded ? "at most " : "less than ") + NumberAsTyped(range.high);
  }
  return words;
}

std::vector<std::string> AreasHolding(const ResponseProcessor& processor, int resprocessing,
                                      const std::string& respident, double x, double y) {
  const XmlDocument& document = processor.Document();
  std::vector<std::string> areas;
  for (int condition = document.FindDescendant(resprocessing, resprocessing, "varinside");
       condition != -1;
       condition = document.FindDescendant(resprocessing, condition, "varinside")) {
    if (document.Attribute(condition, "respident") != respident) continue;
    const std::string type = document.Attribute(condition, "areatype");
    const std::string area = TrimmedText(document.ElementText(condition));
    const std::string shown = type + " " + area;
    if (PointInArea(type, area, x, y) &&
        std::find(areas.begin(), areas.end(), shown) == areas.end())
      areas.push_back(shown);
  }
  return areas;
}

}  // namespace pellmark
