#include "lms/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/placeholder_text.h"
#include "common/white_space.h"
#include "lms/canvas_new_quizzes.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "lms/question_type_table.h"
#include "render/form_widgets.h"
#include "render/item_renderer.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// The name of the blank a response fills: the text of its own material
// (Canvas writes the blank's name there), else its ident after "response_".
std::string BlankName(const XmlDocument& document, int response) {
  int material = document.FindChild(response, "material");
  int text = material == -1 ? -1 : document.FindChild(material, "mattext");
  if (text != -1) return TrimmedText(document.ElementText(text));
  std::string ident = document.Attribute(response, "ident");
  return ident.starts_with("response_") ? ident.substr(9) : ident;
}

std::string LabelText(const XmlDocument& document, int label) {
  int text = document.FindDescendant(label, label, "mattext");
  return text == -1 ? std::string() : document.ElementText(text);
}

const std::string* Posted(const FormBuilder& form, const std::string& name) {
  return form.Submitted().Has(name) ? &form.Submitted().fields.at(name) : nullptr;
}

std::string DropDown(FormBuilder& form, int response, const std::string& name) {
  const XmlDocument& document = form.Document();
  std::vector<std::pair<std::string, std::string>> options;
  for (int label : ResponseLabels(document, response)) {
    std::string shown;
    for (int m = document.FindChild(label, "material"); m != -1;
         m = document.FindSibling(m, "material"))
      shown += form.MaterialHtml(m);
    options.emplace_back(document.Attribute(label, "ident"), shown);
  }
  return SelectInput(name, options, Posted(form, name), form.InReview());
}

// Puts `field` at the [blank] of the question text, or, when the text has
// no such blank, where the response stands with the blank's name before it.
void PlaceAtBlank(FormBuilder& form, int response, const std::string& field) {
  const std::string blank = BlankName(form.Document(), response);
  if (!form.ReplaceShown("[" + blank + "]", field))
    form.Append("<div>" + blank + " " + field + "</div>\n");
}

// The first variable set of a calculated question, as (name, value) pairs,
// and its answer.
struct VariableSet {
  std::vector<std::pair<std::string, std::string>> values;
  std::string answer;
};

std::optional<VariableSet> FirstVariableSet(const XmlDocument& document) {
  int set = document.FindNext("var_set", -1);
  if (set == -1) return std::nullopt;
  VariableSet first;
  for (int v = document.FindChild(set, "var"); v != -1; v = document.FindSibling(v, "var"))
    first.values.emplace_back(document.Attribute(v, "name"), TrimmedText(document.ElementText(v)));
  int answer = document.FindChild(set, "answer");
  if (answer != -1) first.answer = TrimmedText(document.ElementText(answer));
  return first;
}

// Each response scored on its own, the points of its right ones added.
// `right(response, ident, posted)` gives the points the posted value earns,
// `worth(ident)` what the response can earn. Canvas gives the share of the
// question's points that the right ones earn, so three pairs written as
// 33.33 each still make the whole when all are right.
template <typename Right, typename Worth>
void ScoreEachResponse(ResponseProcessor& processor, Right right, Worth worth) {
  const XmlDocument& document = processor.Document();
  double earned = 0;
  double possible = 0;
  for (int response : ResponseElements(document, document.FindNext("presentation", -1))) {
    const std::string ident = document.Attribute(response, "ident");
    possible += worth(ident);
    const std::optional<std::string> posted = PostedValue(processor, ident);
    if (posted && !posted->empty()) earned += right(response, ident, *posted);
  }
  const std::optional<double> max = MaxScore(processor);
  SetScore(processor, max && possible > 0 ? *max * earned / possible : earned);
}

// The form posts typed text for blanks and essays, a label ident for
// drop-downs; the type string tells the decoder which.
constexpr const char* kTypedText = "strsfs";
constexpr const char* kChosenLabel = "lidscm";

// New Quizzes write a blank's answers as labels of one kind: typed
// ("openEntry"), chosen from a drop-down ("dropdown"), or chosen from the
// question's word bank ("wordbank"), which is drawn as a drop-down of the
// bank's words at each blank.
bool BlankIsChosen(const XmlDocument& document, int response) {
  if (document.ElementName(response) != "response_lid") return false;
  for (int label : ResponseLabels(document, response)) {
    const std::string kind = AsciiLowered(document.Attribute(label, "answer_type"));
    if (kind == "dropdown" || kind == "wordbank") return true;
  }
  return false;
}

bool RenderDropDownAtBlank(FormBuilder& form, int response);

bool RenderBlank(FormBuilder& form, int response) {
  if (BlankIsChosen(form.Document(), response)) return RenderDropDownAtBlank(form, response);
  const std::string name = form.OpenResponse(response, kTypedText);
  PlaceAtBlank(form, response, TextInput(name, Posted(form, name), form.InReview()));
  form.CloseResponse(name, name);
  return true;
}

bool RenderDropDownAtBlank(FormBuilder& form, int response) {
  const std::string name = form.OpenResponse(response, kChosenLabel);
  PlaceAtBlank(form, response, DropDown(form, response, name));
  form.CloseResponse(name, name);
  return true;
}

bool RenderMatchingPair(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const std::string name = form.OpenResponse(response, kChosenLabel);
  std::string left;
  for (int m = document.FindChild(response, "material"); m != -1;
       m = document.FindSibling(m, "material"))
    left += form.MaterialHtml(m);
  form.Append("<div>" + left + " " + DropDown(form, response, name) + "</div>\n");
  form.CloseResponse(name, name);
  return true;
}

bool RenderEssay(FormBuilder& form, int response) {
  const std::string name = form.OpenResponse(response, kTypedText);
  form.Append(TextArea(name, Posted(form, name), form.InReview(), 8, 60));
  form.CloseResponse(name, name);
  return true;
}

// New Quizzes give the tolerance a margin_type and write a variable into
// the text as `name`; classic quizzes as [name].
bool WrittenByNewQuizzes(const XmlDocument& document) {
  const int tolerance = document.FindNext("answer_tolerance", -1);
  return tolerance != -1 && !document.Attribute(tolerance, "margin_type").empty();
}

// The first variable set stands in the text, so a page is reproducible;
// the response itself is the standard entry field.
bool RenderCalculated(FormBuilder& form, int) {
  if (std::optional<VariableSet> set = FirstVariableSet(form.Document())) {
    PlaceholderValues values;
    for (auto& [name, value] : set->values) values.emplace(std::move(name), std::move(value));
    if (WrittenByNewQuizzes(form.Document())) form.FillShownPlaceholders('`', '`', values);
    else form.FillShownPlaceholders('[', ']', values);
  }
  return false;
}

// New Quizzes write the list inside a render_extension; it is the standard
// ordered list.
bool RenderOrdering(FormBuilder& form, int response) {
  form.RenderResponseAs(response, "lidocm");
  return true;
}

// The areas are fractions of the picture, so the click comes with the
// size the picture was shown at.
bool RenderHotSpot(FormBuilder& form, int response) {
  form.SetPicturePostsShownSize(true);
  form.RenderResponseAs(response, "xyshs");
  return true;
}

bool RenderCategorization(FormBuilder& form, int response) {
  RenderCategories(form, response);
  return true;
}

void AppendNoUploadNotice(FormBuilder& form) {
  form.Append("<p><i>Files cannot be handed in here.</i></p>\n");
}

// The most any right answer of the response `ident` earns.
double BestPoints(const std::map<std::string, std::vector<ScoredValue>>& scoring,
                  const std::string& ident) {
  auto found = scoring.find(ident);
  double best = 0;
  if (found != scoring.end())
    for (const ScoredValue& right : found->second) best = std::max(best, right.points);
  return best;
}

bool ScoreByHand(ResponseProcessor& processor) {
  processor.variables.clear();
  return true;
}

bool ScoreAsNumbers(ResponseProcessor& processor) {
  processor.SetNumericComparisons(true);
  processor.RunResprocessing();
  return true;
}

// Canvas lists only right answers under a blank; the condition names the
// first of them.
bool ScoreBlanks(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const auto scoring = ScoringValues(processor);
  auto worth = [&](const std::string& ident) { return BestPoints(scoring, ident); };
  ScoreEachResponse(processor, [&](int response, const std::string& ident,
                                   const std::string& posted) {
    if (BlankIsChosen(document, response)) {
      auto found = scoring.find(ident);
      if (found != scoring.end())
        for (const ScoredValue& right : found->second)
          if (right.value == posted) return right.points;
      return 0.0;
    }
    const std::string typed = NormalisedAnswer(posted);
    for (int label : ResponseLabels(document, response))
      if (NormalisedAnswer(LabelText(document, label)) == typed) return BestPoints(scoring, ident);
    return 0.0;
  }, worth);
  return true;
}

bool ScoreChosenLabels(ResponseProcessor& processor) {
  const auto scoring = ScoringValues(processor);
  auto worth = [&](const std::string& ident) { return BestPoints(scoring, ident); };
  ScoreEachResponse(processor, [&](int, const std::string& ident, const std::string& posted) {
    auto found = scoring.find(ident);
    if (found == scoring.end()) return 0.0;
    for (const ScoredValue& right : found->second)
      if (right.value == posted) return right.points;
    return 0.0;
  }, worth);
  return true;
}

bool ScoreShortAnswer(ResponseProcessor& processor) {
  double best = 0;
  for (const auto& [ident, values] : ScoringValues(processor)) {
    const std::optional<std::string> posted = PostedValue(processor, ident);
    if (!posted) continue;
    for (const ScoredValue& right : values)
      if (NormalisedAnswer(right.value) == NormalisedAnswer(*posted) && right.points > best)
        best = right.points;
  }
  SetScore(processor, best);
  return true;
}

bool ScoreCalculated(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  std::optional<VariableSet> set = FirstVariableSet(document);
  int entry = document.FindNext("response_str", -1);
  if (!set || entry == -1) return false;
  const std::optional<double> answer = ReadWholeNumber(set->answer);
  const std::optional<std::string> posted =
      PostedValue(processor, document.Attribute(entry, "ident"));
  const std::optional<double> typed = posted ? ReadWholeNumber(*posted) : std::nullopt;
  int toleranceElement = document.FindNext("answer_tolerance", -1);
  std::string toleranceText =
      toleranceElement == -1 ? "0" : TrimmedText(document.ElementText(toleranceElement));
  double tolerance = 0;
  // Classic quizzes write a percentage with "%", New Quizzes with
  // margin_type="percentage".
  const bool percent = toleranceElement != -1 &&
                       AsciiLowered(document.Attribute(toleranceElement, "margin_type"))
                           .starts_with("percent");
  if (percent || (!toleranceText.empty() && toleranceText.back() == '%')) {
    if (!toleranceText.empty() && toleranceText.back() == '%') toleranceText.pop_back();
    tolerance = answer ? std::fabs(*answer) * ReadNumber(toleranceText) / 100 : 0;
  } else {
    tolerance = std::fabs(ReadNumber(toleranceText));
  }
  const bool right = answer && typed && std::fabs(*typed - *answer) <= tolerance + 1e-9;
  double points = MaxScore(processor).value_or(LargestRaise(processor));
  SetScore(processor, right ? points : 0);
  return true;
}

// The answer of the variable set the page shows, typed into the entry.
std::vector<KeyAnswer> CalculatedKey(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const std::optional<VariableSet> set = FirstVariableSet(document);
  const int entry = document.FindNext("response_str", -1);
  if (!set || set->answer.empty() || entry == -1) return {};
  KeyAnswer key;
  key[document.Attribute(entry, "ident")] = {set->answer};
  return {key};
}

bool ScoreOrderingQuestion(ResponseProcessor& processor) {
  ScoreOrdering(processor);
  return true;
}

bool ScoreCategorization(ResponseProcessor& processor) {
  ScoreCategories(processor);
  return true;
}

bool ScoreHotSpotQuestion(ResponseProcessor& processor) {
  ScoreHotSpot(processor);
  return true;
}

// Choice and true/false types have no row: they read literally.
constexpr QuestionTypeRow kCanvasTypes[] = {
    {.name = "fill_in_multiple_blanks_question", .render = RenderBlank, .score = ScoreBlanks},
    {.name = "multiple_dropdowns_question", .render = RenderDropDownAtBlank,
     .score = ScoreChosenLabels},
    {.name = "matching_question", .render = RenderMatchingPair, .score = ScoreChosenLabels},
    {.name = "short_answer_question", .score = ScoreShortAnswer},
    {.name = "numerical_question", .score = ScoreAsNumbers},
    {.name = "calculated_question", .render = RenderCalculated, .score = ScoreCalculated,
     .key = CalculatedKey},
    {.name = "essay_question", .render = RenderEssay, .score = ScoreByHand,
     .scoredAs = "Not scored here: Canvas essays are graded by hand"},
    {.name = "file_upload_question", .score = ScoreByHand,
     .scoredAs = "Not scored here: Canvas file uploads are graded by hand",
     .finish = AppendNoUploadNotice},
    {.name = "text_only_question", .takesAnswers = false},
    {.name = "ordering_question", .render = RenderOrdering, .score = ScoreOrderingQuestion},
    {.name = "hot_spot_question", .render = RenderHotSpot, .score = ScoreHotSpotQuestion,
     .scoresWithoutResprocessing = true},
    {.name = "categorization_question", .render = RenderCategorization,
     .score = ScoreCategorization},
};

}  // namespace

CanvasRule::CanvasRule() : TabledItemRule(kCanvasTypes) {}

std::string CanvasRule::QuestionType(const XmlDocument& document, int item) const {
  return Known(MetadataEntry(document, item, "question_type"));
}

std::optional<double> CanvasRule::QuestionPoints(const XmlDocument& document, int item) const {
  if (!(!MetadataEntry(document, item, "question_type").empty())) return std::nullopt;
  return MetadataNumber(document, item, "points_possible");
}

}  // namespace pellmark
