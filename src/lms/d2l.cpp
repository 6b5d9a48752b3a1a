#include "lms/d2l.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "common/placeholder_text.h"
#include "common/white_space.h"
#include "lms/d2l_figures.h"
#include "lms/d2l_formula.h"
#include "response/key_drafts.h"
#include "lms/d2l_selection.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "lms/question_type_table.h"
#include "render/form_widgets.h"
#include "render/item_renderer.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// D2L writes yes and no in lower case where QTI has Yes and No.
bool IsYes(std::string_view text) { return NormalisedAnswer(text) == "yes"; }

// An answer a scoring condition asks for.
struct Wanted {
  std::string respident;
  std::string text;  // trimmed
  bool caseSensitive = false;
};

// A respcondition as D2L means it: the answers it names outside any not,
// and the percentage (or amount) its setvar gives.
struct Condition {
  int element = -1;
  std::vector<Wanted> wanted;
  double points = 0;
};

void CollectWanted(const XmlDocument& document, int element, std::vector<Wanted>* out) {
  for (int child = document.FindChild(element, ""); child != -1;
       child = document.FindSibling(child, "")) {
    const std::string name = document.ElementName(child);
    if (name == "not") continue;
    if (name == "varequal") {
      out->push_back({TrimmedText(document.Attribute(child, "respident")),
                      TrimmedText(document.ElementText(child)),
                      IsYes(document.Attribute(child, "case"))});
    } else {
      CollectWanted(document, child, out);
    }
  }
}

std::vector<Condition> Conditions(const XmlDocument& document) {
  std::vector<Condition> conditions;
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    Condition condition;
    condition.element = rc;
    CollectWanted(document, document.FindChild(rc, "conditionvar"), &condition.wanted);
    const int set = document.FindChild(rc, "setvar");
    if (set != -1) condition.points = ReadNumber(document.ElementText(set));
    conditions.push_back(std::move(condition));
  }
  return conditions;
}

// The response a condition means by `respident`: D2L's short answers name
// the box (the response's label) rather than the response.
std::string ResponseIdentOf(const XmlDocument& document, const std::string& respident) {
  for (int response : ResponseElements(document, document.FindNext("presentation", -1))) {
    if (document.Attribute(response, "ident") == respident) return respident;
    for (int l = document.FindDescendant(response, response, "response_label"); l != -1;
         l = document.FindDescendant(response, l, "response_label"))
      if (document.Attribute(l, "ident") == respident) return document.Attribute(response, "ident");
  }
  return respident;
}

std::optional<std::string> Posted(const ResponseProcessor& processor, const std::string& respident) {
  return PostedValue(processor, ResponseIdentOf(processor.Document(), respident));
}

// Sets the item's score, declaring SCORE when the item declares nothing.
void Award(ResponseProcessor& processor, double points) {
  if (processor.variables.empty())
    processor.variables.push_back({"SCORE", VariableType::Dec, "0", "", ""});
  SetScore(processor, points);
}

bool SameText(const std::string& typed, const Wanted& wanted) {
  return wanted.caseSensitive ? TrimmedText(typed) == wanted.text
                              : NormalisedAnswer(typed) == NormalisedAnswer(wanted.text);
}

// An Arithmetic question's variables, each at its minimum and rounded to
// its decimal places, and the text they are shown with.
struct Variable {
  std::string name;
  double value = 0;
  std::string shown;
};

std::string WithPlaces(double value, int places) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, places);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

// A count of decimal places as an element writes it; 0 for none.
int PlacesIn(const XmlDocument& document, int element) {
  if (element == -1) return 0;
  return std::clamp(static_cast<int>(ReadNumber(document.ElementText(element))), 0, 15);
}

double RoundTo(double value, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

std::vector<Variable> Variables(const XmlDocument& document) {
  std::vector<Variable> variables;
  for (int v = document.FindNext("variable", -1); v != -1; v = document.FindNext("variable", v)) {
    const int minimum = document.FindChild(v, "minvalue");
    const int places = PlacesIn(document, document.FindChild(v, "decimalplaces"));
    const double value =
        RoundTo(minimum == -1 ? 0 : ReadNumber(document.ElementText(minimum)), places);
    variables.push_back({TrimmedText(document.Attribute(v, "name")), value, WithPlaces(value, places)});
  }
  return variables;
}

// The digits after the decimal point of a typed number.
int DecimalsOf(std::string_view typed) {
  typed = TrimWhiteSpace(typed);
  const size_t point = typed.find('.');
  if (point == std::string_view::npos) return 0;
  int digits = 0;
  for (size_t at = point + 1; at < typed.size() && typed[at] >= '0' && typed[at] <= '9'; ++at)
    ++digits;
  return digits;
}

// Whether an Arithmetic condition's precision counts significant figures
// rather than decimal places.
bool CountsFigures(const XmlDocument& document, int precision) {
  return precision != -1 && NormalisedAnswer(document.Attribute(precision, "type")) == "sigfigs";
}

// The number an Arithmetic condition's formula gives with the variables
// shown, rounded to its precision's places or significant figures (`places`
// becomes their number, -1 when it sets none); nullopt when the formula
// cannot be worked out.
std::optional<double> ArithmeticAnswer(const XmlDocument& document, int condition, int& places) {
  int formula = document.FindDescendant(condition, condition, "formula");
  if (formula == -1) formula = document.FindNext("formula", -1);
  if (formula == -1) return std::nullopt;
  std::map<std::string, double> values;
  for (const Variable& v : Variables(document)) values[NormalisedAnswer(v.name)] = v.value;
  std::optional<double> answer = EvaluateD2lFormula(document.ElementText(formula), values);
  const int precision = document.FindDescendant(condition, condition, "precision");
  places = precision == -1 ? -1 : PlacesIn(document, precision);
  if (!answer) return answer;
  if (CountsFigures(document, precision))
    *answer = RoundToFigures(*answer, std::max(places, 1));
  else if (places >= 0)
    *answer = RoundTo(*answer, places);
  return answer;
}

// The share (0 to 1) of an Arithmetic question's points that the posted
// number and units earn, by the condition's formula, precision, tolerance
// and units; nullopt when the formula cannot be worked out.
std::optional<double> ArithmeticShare(const ResponseProcessor& processor, int condition) {
  const XmlDocument& document = processor.Document();
  int places = -1;
  std::optional<double> answer = ArithmeticAnswer(document, condition, places);
  if (!answer) return std::nullopt;

  const int precision = document.FindDescendant(condition, condition, "precision");
  const bool figures = CountsFigures(document, precision);
  double tolerance = figures ? HalfLastFigure(*answer, std::max(places, 1)) : 0;
  const int toleranceElement = document.FindDescendant(condition, condition, "tolerance");
  if (toleranceElement != -1) {
    tolerance = std::fabs(ReadNumber(document.ElementText(toleranceElement)));
    if (document.Attribute(toleranceElement, "type").starts_with("percent"))
      tolerance = std::fabs(*answer) * tolerance / 100;
  }

  const int presentation = document.FindNext("presentation", -1);
  std::string numberIdent, unitsIdent;
  for (int response : ResponseElements(document, presentation)) {
    const std::string kind = document.ElementName(response);
    if (kind == "response_num" && numberIdent.empty()) numberIdent = document.Attribute(response, "ident");
    if (kind == "response_str" && unitsIdent.empty()) unitsIdent = document.Attribute(response, "ident");
  }
  const std::optional<std::string> typedText =
      numberIdent.empty() ? std::nullopt : PostedValue(processor, numberIdent);
  const std::optional<double> typed =
      !typedText ? std::nullopt : figures ? ReadScientific(*typedText) : ReadWholeNumber(*typedText);
  // Room for the rounding of binary fractions, relative to the answer's
  // size where that is tiny, as answers in scientific notation may be.
  const double slack = figures ? std::min(1e-9, std::fabs(*answer) * 1e-9) : 1e-9;
  bool numberRight = typed && std::fabs(*typed - *answer) <= tolerance + slack;
  const std::string enforced = document.Attribute(precision, "d2l_2p0:precision_enforced");
  // Significant figures count unless the export says they do not.
  if (numberRight && figures && NormalisedAnswer(enforced) != "no")
    numberRight = SignificantFiguresOf(*typedText) == std::max(places, 1);
  else if (numberRight && precision != -1 && !figures && IsYes(enforced))
    numberRight = DecimalsOf(*typedText) == places;

  double unitsWorth = 0;
  bool unitsRight = false;
  const int units = document.FindDescendant(condition, condition, "units");
  if (units != -1 && !unitsIdent.empty()) {
    unitsWorth = std::clamp(ReadNumber(document.Attribute(units, "d2l_2p0:worth")), 0.0, 100.0);
    const std::optional<std::string> typedUnits = PostedValue(processor, unitsIdent);
    const Wanted wanted{unitsIdent, TrimmedText(document.ElementText(units)),
                        IsYes(document.Attribute(units, "casesensitive"))};
    unitsRight = typedUnits && SameText(*typedUnits, wanted);
  }
  return ((numberRight ? 100 - unitsWorth : 0) + (unitsRight ? unitsWorth : 0)) / 100;
}

// The variables' values put into the text; the text box beside the
// number takes its units.
bool RenderArithmetic(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  PlaceholderValues values;
  for (Variable& v : Variables(document)) values.emplace(std::move(v.name), std::move(v.shown));
  form.FillShownPlaceholders('{', '}', values);
  if (document.ElementName(response) == "response_str" && document.FindNext("units", -1) != -1)
    form.Append(" Units ");
  return false;
}

// One condition per answer, each with its percentage.
bool ScoreChosenAnswer(ResponseProcessor& processor) {
  double points = 0;
  bool found = false;
  for (const Condition& condition : Conditions(processor.Document())) {
    for (const Wanted& wanted : condition.wanted) {
      const std::optional<std::string> posted = Posted(processor, wanted.respident);
      found = posted && *posted == wanted.text;
      if (found) break;
    }
    if (found) {
      points = condition.points;
      break;
    }
  }
  Award(processor, points);
  return true;
}

// Older exports give the whole key in one condition: the right boxes,
// and the wrong ones inside a not.
bool ScoreMultiSelect(ResponseProcessor& processor) {
  if (ScoreD2lCountedMultiSelect(processor)) return true;
  const XmlDocument& document = processor.Document();
  const std::vector<Condition> conditions = Conditions(document);
  auto scoring = std::find_if(conditions.begin(), conditions.end(),
                              [](const Condition& c) { return c.points > 0; });
  if (scoring == conditions.end() || scoring->wanted.empty()) return false;
  std::set<std::string> right;
  for (const Wanted& wanted : scoring->wanted) right.insert(wanted.text);
  const std::string respident = scoring->wanted.front().respident;
  int boxes = 0;
  for (int response : ResponseElements(document, document.FindNext("presentation", -1)))
    if (TrimmedText(document.Attribute(response, "ident")) == respident)
      boxes = static_cast<int>(ResponseLabels(document, response).size());
  int rightTicked = 0, wrongTicked = 0;
  for (const std::string& box : PostedValues(processor, respident))
    ++(right.count(box) != 0 ? rightTicked : wrongTicked);
  const int rightBoxes = static_cast<int>(right.size());
  Award(processor, scoring->points * D2lMultiSelectShare(document, rightBoxes,
                                                         std::max(0, boxes - rightBoxes),
                                                         rightTicked, wrongTicked));
  return true;
}

// A text area; D2L's graders mark the answer.
bool RenderLongAnswer(FormBuilder& form, int response) {
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string posted = form.Submitted().Lookup(name);
  form.Append(TextArea(name, form.Submitted().Has(name) ? &posted : nullptr, form.InReview(), 15, 100));
  form.CloseResponse(name, name);
  return true;
}

bool ScoreByHand(ResponseProcessor& processor) {
  processor.variables.clear();
  return true;
}

bool ScoreShortAnswer(ResponseProcessor& processor) {
  double best = 0;
  for (const Condition& condition : Conditions(processor.Document()))
    for (const Wanted& wanted : condition.wanted) {
      const std::optional<std::string> posted = Posted(processor, wanted.respident);
      if (posted && SameText(*posted, wanted)) best = std::max(best, condition.points);
    }
  Award(processor, best);
  return true;
}

// Each blank earns the most that one of its answers is worth; the
// question, what its blanks earn together.
bool ScoreFillInTheBlanks(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  std::map<std::string, double> bestOfBlank;
  for (const Condition& condition : Conditions(document))
    for (const Wanted& wanted : condition.wanted) {
      const std::string blank = ResponseIdentOf(document, wanted.respident);
      const std::optional<std::string> posted = PostedValue(processor, blank);
      double& best = bestOfBlank[blank];
      if (posted && SameText(*posted, wanted)) best = std::max(best, condition.points);
    }
  double total = 0;
  for (const auto& [blank, points] : bestOfBlank) total += points;
  Award(processor, total);
  return true;
}

// Any accepted answer may be typed in any box; each one typed earns its
// worth once.
bool ScoreMultiShortAnswer(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  std::vector<std::string> typed;
  for (int response : ResponseElements(document, document.FindNext("presentation", -1)))
    if (std::optional<std::string> posted = PostedValue(processor, document.Attribute(response, "ident")))
      typed.push_back(*posted);
  double total = 0;
  for (const Condition& condition : Conditions(document)) {
    bool met = false;
    for (const Wanted& wanted : condition.wanted)
      for (const std::string& text : typed) met = met || SameText(text, wanted);
    if (met) total += condition.points;
  }
  Award(processor, total);
  return true;
}

// By the condition that carries the formula.
bool ScoreArithmetic(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  for (const Condition& condition : Conditions(document)) {
    if (document.FindDescendant(condition.element, condition.element, "formula") == -1) continue;
    const std::optional<double> share = ArithmeticShare(processor, condition.element);
    if (!share) return false;
    Award(processor, condition.points * *share);
    return true;
  }
  return false;
}

// The formula's number with the places the precision asks for, and the
// units.
std::vector<KeyAnswer> ArithmeticKey(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  for (const Condition& condition : Conditions(document)) {
    int places = -1;
    const std::optional<double> answer = ArithmeticAnswer(document, condition.element, places);
    if (!answer) continue;
    const bool figures = CountsFigures(
        document, document.FindDescendant(condition.element, condition.element, "precision"));
    KeyAnswer key;
    for (int response : ResponseElements(document, document.FindNext("presentation", -1))) {
      const std::string kind = document.ElementName(response);
      const std::string ident = document.Attribute(response, "ident");
      if (kind == "response_num" && !key.contains(ident))
        key[ident] = {figures      ? FiguresAsTyped(*answer, std::max(places, 1))
                      : places < 0 ? NumberAsTyped(*answer)
                                   : WithPlaces(*answer, places)};
      const int units = document.FindDescendant(condition.element, condition.element, "units");
      if (kind == "response_str" && units != -1 && !key.contains(ident))
        key[ident] = {TrimmedText(document.ElementText(units))};
    }
    return {key};
  }
  return {};
}

constexpr QuestionTypeRow kD2lTypes[] = {
    {.name = "True/False", .score = ScoreChosenAnswer},
    {.name = "Multiple Choice", .score = ScoreChosenAnswer},
    {.name = "Multi-Select", .score = ScoreMultiSelect},
    {.name = "Long Answer", .render = RenderLongAnswer, .score = ScoreByHand,
     .scoredAs = "Not scored here: D2L long answers are graded by hand",
     .scoresWithoutResprocessing = true},
    {.name = "Matching", .render = RenderD2lMatching, .score = ScoreD2lCountedParts},
    {.name = "Fill in the Blanks", .score = ScoreFillInTheBlanks},
    {.name = "Multi-Short Answer", .score = ScoreMultiShortAnswer},
    {.name = "Likert", .score = ScoreByHand,
     .scoredAs = "Not scored here: D2L Likert questions ask for opinions"},
    {.name = "Ordering", .render = RenderD2lOrdering, .score = ScoreD2lCountedParts},
    {.name = "Short Answer", .score = ScoreShortAnswer},
    {.name = "Arithmetic", .render = RenderArithmetic, .score = ScoreArithmetic,
     .key = ArithmeticKey},
    {.name = "Significant Figures", .render = RenderArithmetic, .score = ScoreArithmetic,
     .key = ArithmeticKey},
};

}  // namespace

D2lRule::D2lRule() : TabledItemRule(kD2lTypes) {}

std::string D2lRule::QuestionType(const XmlDocument& document, int item) const {
  // D2L marks its items with elements and attributes of its own namespace.
  if (document.ElementXml(item).find("d2l_2p0:") == std::string::npos) return std::string();
  return Known(MetadataEntry(document, item, "qmd_questiontype"));
}

std::optional<double> D2lRule::QuestionPoints(const XmlDocument& document, int item) const {
  if (!(!QuestionType(document, item).empty())) return std::nullopt;
  // A quiz's own points for a library question, brought in with it.
  const int points = document.FindChild(item, "d2l_2p0:points");
  if (points != -1)
    if (std::optional<double> quizPoints = ReadWholeNumber(document.ElementText(points)))
      return quizPoints;
  return MetadataNumber(document, item, "qmd_weighting");
}

}  // namespace pellmark
