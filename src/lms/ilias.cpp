#include "lms/ilias.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/form_text.h"
#include "form/read_number.h"
#include "form/submitted_form.h"
#include "lms/ilias_error_text.h"
#include "lms/ilias_horizontal_ordering.h"
#include "lms/ilias_long_menu.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "lms/statement_judgements.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "render/text_references.h"
#include "response/hotspot_area.h"
#include "response/number_format.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// Newer ILIAS versions write the class name of the question type.
constexpr std::pair<std::string_view, std::string_view> kClassNames[] = {
    {"assSingleChoice", "SINGLE CHOICE QUESTION"},
    {"assMultipleChoice", "MULTIPLE CHOICE QUESTION"},
    {"assKprimChoice", "KPRIM CHOICE QUESTION"},
    {"assClozeTest", "CLOZE QUESTION"},
    {"assMatchingQuestion", "MATCHING QUESTION"},
    {"assOrderingQuestion", "ORDERING QUESTION"},
    {"assImagemapQuestion", "IMAGE MAP QUESTION"},
    {"assTextQuestion", "TEXT QUESTION"},
    {"assNumeric", "NUMERIC QUESTION"},
    {"assOrderingHorizontal", "ORDERING HORIZONTAL"},
    {"assLongMenu", "LONG MENU QUESTION"},
    {"assErrorText", "ERROR TEXT QUESTION"},
};

int ItemOf(const XmlDocument& document) { return document.FindNext("item", -1); }

std::string ItemSetting(const XmlDocument& document, std::string_view label) {
  return MetadataEntry(document, ItemOf(document), label);
}

std::string LabelText(const XmlDocument& document, int label) {
  const int text = document.FindDescendant(label, label, "mattext");
  return text == -1 ? std::string() : TrimmedText(document.ElementText(text));
}

// One respcondition that adds points when its single comparison holds.
struct ScoredCondition {
  int comparison = -1;  // the varequal (or other) element
  bool negated = false;  // inside a not
  double points = 0;     // what its setvar adds
};

std::vector<ScoredCondition> ScoredConditions(const XmlDocument& document) {
  std::vector<ScoredCondition> conditions;
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    ScoredCondition condition;
    int group = document.FindChild(rc, "conditionvar");
    int child = document.FindChild(group, "");
    if (child == -1 || document.FindSibling(child, "") != -1) continue;
    if (document.ElementName(child) == "not") {
      condition.negated = true;
      child = document.FindChild(child, "");
      if (child == -1 || document.FindSibling(child, "") != -1) continue;
    }
    condition.comparison = child;
    for (int set = document.FindChild(rc, "setvar"); set != -1;
         set = document.FindSibling(set, "setvar")) {
      const std::string action = document.Attribute(set, "action");
      if (action.empty() || action == "Add") condition.points += ReadNumber(document.ElementText(set));
    }
    conditions.push_back(condition);
  }
  return conditions;
}

bool ScoreByHand(ResponseProcessor& processor) {
  processor.variables.clear();
  return true;
}

// --- Kprim -----------------------------------------------------------------

constexpr std::string_view kJudgedTrue = ":1";
constexpr std::string_view kJudgedFalse = ":0";

// A setting written by the author, shown as text.
std::string ShownSetting(const XmlDocument& document, std::string_view label) {
  return DecodeTextReferences(ItemSetting(document, label), TextUse::Plain, false);
}

JudgementChoices KprimChoices(const XmlDocument& document) {
  const std::string setting = ItemSetting(document, "option_label_setting");
  if (setting == "plus_minus") return {kJudgedTrue, kJudgedFalse, "+", "&minus;"};
  if (setting == "applicable_or_not")
    return {kJudgedTrue, kJudgedFalse, "applicable", "not applicable"};
  if (setting == "adequate_or_not") return {kJudgedTrue, kJudgedFalse, "adequate", "not adequate"};
  if (setting == "customlabel")
    return {kJudgedTrue, kJudgedFalse, ShownSetting(document, "custom_true_option_label"),
            ShownSetting(document, "custom_false_option_label")};
  return {kJudgedTrue, kJudgedFalse, "right", "wrong"};
}

bool RenderKprim(FormBuilder& form, int response) {
  if (form.Document().ElementName(response) != "response_lid") return false;
  RenderStatementJudgements(form, response, KprimChoices(form.Document()));
  return true;
}

// ILIAS names each statement by its label ident in a condition of its own
// whose text is "1" for a true statement and "0" for a false one.
bool ScoreKprim(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int response = document.FindNext("response_lid", -1);
  if (response == -1) return false;
  const std::string name = processor.FieldName(document.Attribute(response, "ident"));
  std::vector<std::pair<std::string, std::string>> truth;  // label ident, "1" or "0"
  for (const ScoredCondition& c : ScoredConditions(document))
    if (!c.negated && document.ElementName(c.comparison) == "varequal")
      truth.emplace_back(document.Attribute(c.comparison, "respident"),
                         TrimmedText(document.ElementText(c.comparison)));
  int right = 0, statements = 0;
  for (int label : ResponseLabels(document, response)) {
    const std::string ident = document.Attribute(label, "ident");
    ++statements;
    for (const auto& [statement, value] : truth)
      if (statement == ident &&
          processor.Lookup(JudgementField(name, ident)) == ident + ":" + value) {
        ++right;
        break;
      }
  }
  const double points = MaxScore(processor).value_or(LargestRaise(processor));
  const int scoreVariable = processor.FindVariable("SCORE");
  const bool partial =
      scoreVariable != -1 &&
      ReadNumber(processor.variables[static_cast<size_t>(scoreVariable)].minValue) > 0;
  double earned = 0;
  if (statements > 0 && right == statements) earned = points;
  else if (partial && statements > 1 && right == statements - 1) earned = points / 2;
  // The declared minimum is what partial scoring earns, not a floor.
  if (scoreVariable != -1) processor.variables[static_cast<size_t>(scoreVariable)].minValue = "0";
  SetScore(processor, earned);
  return true;
}

// --- Cloze -----------------------------------------------------------------

// ILIAS writes a gap's size as its maxchars, 0 for a gap of any length.
void RenderTypedGap(FormBuilder& form, int response, int field) {
  const int size = form.Document().AttributeInt(field, "maxchars", 0);
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string* posted =
      form.Submitted().Has(name) ? &form.Submitted().fields.at(name) : nullptr;
  form.Append(TextInput(name, posted, form.InReview(), size > 0 ? size : -1));
  form.CloseResponse(name, name);
}

bool RenderCloze(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const int field = document.FindChild(response, "render_fib");
  if (field != -1) {
    RenderTypedGap(form, response, field);
    return true;
  }
  if (document.ElementName(response) != "response_str" ||
      document.FindChild(response, "render_choice") == -1)
    return false;
  // A select gap posts the text of the answer chosen, which its
  // conditions name.
  std::vector<std::pair<std::string, std::string>> options;
  for (int label : ResponseLabels(document, response)) {
    std::string shown;
    for (int m = document.FindChild(label, "material"); m != -1;
         m = document.FindSibling(m, "material"))
      shown += form.MaterialHtml(m);
    options.emplace_back(DecodeTextReferences(LabelText(document, label), TextUse::Markup, true),
                         shown);
  }
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string* posted =
      form.Submitted().Has(name) ? &form.Submitted().fields.at(name) : nullptr;
  form.Append(SelectInput(name, options, posted, form.InReview()));
  form.CloseResponse(name, name);
  return true;
}

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Whether the typed text matches the answer as the item's textgaprating
// says: "ci" (the default) ignores letter case, "cs" keeps it, "l1" to
// "l5" allow that many letters to differ.
bool TextGapMatches(std::string_view rating, std::string_view typed, std::string_view answer) {
  if (rating == "cs") return typed == answer;
  if (rating.size() == 2 && rating[0] == 'l' && rating[1] >= '1' && rating[1] <= '5') {
    // Answers longer than this are compared exactly, to bound the work.
    constexpr size_t kLongest = 1000;
    if (typed.size() > kLongest || answer.size() > kLongest) return typed == answer;
    return EditDistance(typed, answer) <= static_cast<size_t>(rating[1] - '0');
  }
  return AsciiLowered(typed) == AsciiLowered(answer);
}

bool NumberGapMatches(const XmlDocument& document, int gap, std::string_view typed,
                      std::string_view answer) {
  const std::optional<double> number = ReadWholeNumber(TrimWhiteSpace(typed));
  if (!number) return false;
  const int field = document.FindChild(gap, "render_fib");
  const std::optional<double> low =
      field == -1 ? std::nullopt : ReadWholeNumber(document.Attribute(field, "minnumber"));
  const std::optional<double> high =
      field == -1 ? std::nullopt : ReadWholeNumber(document.Attribute(field, "maxnumber"));
  if (low && high) return *number >= std::min(*low, *high) && *number <= std::max(*low, *high);
  const std::optional<double> exact = ReadWholeNumber(TrimWhiteSpace(answer));
  return exact && std::fabs(*exact - *number) < 1e-9;
}

bool ScoreCloze(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const std::string rating = AsciiLowered(ItemSetting(document, "textgaprating"));
  const std::vector<ScoredCondition> conditions = ScoredConditions(document);
  double total = 0;
  for (int gap : ResponseElements(document, document.FindNext("presentation", -1))) {
    const std::string ident = document.Attribute(gap, "ident");
    const std::optional<std::string> posted = PostedValue(processor, ident);
    if (!posted || TrimWhiteSpace(*posted).empty()) continue;
    const bool number = document.ElementName(gap) == "response_num";
    const bool chosen = document.FindChild(gap, "render_choice") != -1;
    double best = 0;
    for (const ScoredCondition& c : conditions) {
      if (c.negated || document.ElementName(c.comparison) != "varequal" ||
          document.Attribute(c.comparison, "respident") != ident)
        continue;
      const std::string answer = processor.ConditionText(c.comparison);
      const bool matches =
          number   ? NumberGapMatches(document, gap, *posted, answer)
          : chosen ? *posted == TrimWhiteSpace(answer)
                   : TextGapMatches(rating, TrimWhiteSpace(*posted), TrimWhiteSpace(answer));
      if (matches) best = std::max(best, c.points);
    }
    total += best;
  }
  SetScore(processor, total);
  return true;
}

// --- Ordering --------------------------------------------------------------

bool RenderOrdering(FormBuilder& form, int response) {
  if (form.Document().ElementName(response) != "response_lid") return false;
  form.RenderResponseAs(response, "lidocm");
  return true;
}

// ILIAS names an element "random_solution_position_indentation", its
// place in the right order being the position; older versions name it by
// the position alone.
std::optional<double> ElementPosition(const std::string& ident) {
  std::vector<std::string_view> parts;
  std::string_view rest = ident;
  for (size_t cut = rest.find('_'); cut != std::string_view::npos; cut = rest.find('_')) {
    parts.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  parts.push_back(rest);
  return ReadWholeNumber(parts.size() == 4 ? parts[2] : std::string_view(ident));
}

bool ScoreOrdering(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int response = document.FindNext("response_lid", -1);
  if (response == -1) return false;
  std::vector<std::pair<double, std::string>> elements;
  for (int label : ResponseLabels(document, response)) {
    const std::string ident = document.Attribute(label, "ident");
    const std::optional<double> position = ElementPosition(ident);
    if (!position) return false;
    elements.emplace_back(*position, ident);
  }
  std::stable_sort(elements.begin(), elements.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::string name = processor.FieldName(document.Attribute(response, "ident"));
  bool right = !elements.empty();
  for (size_t place = 0; right && place < elements.size(); ++place)
    right = processor.Lookup(name + "_" + std::to_string(place + 1)) == elements[place].second;
  double points = 0;
  for (const ScoredCondition& c : ScoredConditions(document))
    if (!c.negated && c.points > 0) points += c.points;
  SetScore(processor, right ? MaxScore(processor).value_or(points) : 0);
  return true;
}

// --- Image map -------------------------------------------------------------

// The area as the hotspot test reads it: a rectangle by its left, top,
// width and height, a circle as an ellipse of its diameter.
std::string AreaFromImageMap(std::string_view areaType, std::string_view coordinates) {
  std::vector<double> numbers;
  std::string_view rest = coordinates;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::optional<double> n = ReadWholeNumber(TrimWhiteSpace(rest.substr(0, comma)));
    if (!n) return std::string(coordinates);
    numbers.push_back(*n);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  auto text = [](double v) { return FormatFixed(v); };
  if (EqualsIgnoringAsciiCase(areaType, "Rectangle") && numbers.size() == 4)
    return text(std::min(numbers[0], numbers[2])) + "," + text(std::min(numbers[1], numbers[3])) +
           "," + text(std::fabs(numbers[2] - numbers[0])) + "," +
           text(std::fabs(numbers[3] - numbers[1]));
  if (EqualsIgnoringAsciiCase(areaType, "Ellipse") && numbers.size() == 3)
    return text(numbers[0]) + "," + text(numbers[1]) + "," + text(2 * numbers[2]) + "," +
           text(2 * numbers[2]);
  return std::string(coordinates);
}

bool ScoreImageMap(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int response = document.FindNext("response_xy", -1);
  if (response == -1) return false;
  const std::string name = processor.FieldName(document.Attribute(response, "ident"));
  const std::optional<double> x = ReadWholeNumber(processor.Lookup(name + ".x"));
  const std::optional<double> y = ReadWholeNumber(processor.Lookup(name + ".y"));
  double total = 0;
  for (const ScoredCondition& c : ScoredConditions(document)) {
    const std::string areaType = document.Attribute(c.comparison, "areatype");
    if (areaType.empty()) continue;
    const bool inside =
        x && y &&
        PointInArea(areaType, AreaFromImageMap(areaType, document.ElementText(c.comparison)), *x,
                    *y);
    if (inside != c.negated) total += c.points;
  }
  SetScore(processor, total);
  return true;
}

// --- Text ------------------------------------------------------------------

bool RenderText(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.ElementName(response) != "response_str") return false;
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string* posted =
      form.Submitted().Has(name) ? &form.Submitted().fields.at(name) : nullptr;
  form.Append(TextArea(name, posted, form.InReview(), 8, 60));
  form.CloseResponse(name, name);
  return true;
}

constexpr QuestionTypeRow kIliasTypes[] = {
    {.name = "SINGLE CHOICE QUESTION"},
    {.name = "MULTIPLE CHOICE QUESTION"},
    {.name = "NUMERIC QUESTION"},
    {.name = "MATCHING QUESTION"},
    {.name = "KPRIM CHOICE QUESTION", .render = RenderKprim, .score = ScoreKprim,
     .scoredAs = "Scored as ILIAS scores Kprim"},
    {.name = "CLOZE QUESTION", .render = RenderCloze, .score = ScoreCloze,
     .scoredAs = "Scored as ILIAS scores cloze"},
    {.name = "ORDERING QUESTION", .render = RenderOrdering, .score = ScoreOrdering,
     .scoredAs = "Scored as ILIAS scores ordering"},
    {.name = "IMAGE MAP QUESTION", .score = ScoreImageMap,
     .scoredAs = "Scored as ILIAS scores image map"},
    {.name = "ORDERING HORIZONTAL", .score = ScoreIliasHorizontalOrdering,
     .scoredAs = "Scored as ILIAS scores horizontal ordering", .scoresWithoutResprocessing = true,
     .finish = FinishIliasHorizontalOrdering},
    {.name = "LONG MENU QUESTION", .render = RenderIliasLongMenu, .score = ScoreIliasLongMenu,
     .scoredAs = "Scored as ILIAS scores long menus"},
    {.name = "ERROR TEXT QUESTION", .score = ScoreIliasErrorText,
     .scoredAs = "Scored as ILIAS scores error texts", .scoresWithoutResprocessing = true,
     .finish = FinishIliasErrorText},
    {.name = "TEXT QUESTION", .render = RenderText, .score = ScoreByHand,
     .scoredAs = "Not scored here: ILIAS text questions are graded by hand"},
};

}  // namespace

IliasRule::IliasRule() : TabledItemRule(kIliasTypes) {}

std::string IliasRule::QuestionType(const XmlDocument& document, int item) const {
  std::string type = MetadataEntry(document, item, "QUESTIONTYPE");
  for (const auto& [className, name] : kClassNames)
    if (type == className) type = name;
  return Known(std::move(type));
}

}  // namespace pellmark
