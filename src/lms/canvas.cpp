#include "lms/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/placeholder_text.h"
#include "common/white_space.h"
#include "lms/canvas_new_quizzes.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "render/form_widgets.h"
#include "render/item_renderer.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

constexpr const char* kTypes[] = {
    "fill_in_multiple_blanks_question", "multiple_dropdowns_question",
    "matching_question",                "short_answer_question",
    "numerical_question",               "calculated_question",
    "essay_question",                   "file_upload_question",
    "text_only_question",               "ordering_question",
    "hot_spot_question",                "categorization_question"};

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

}  // namespace

std::string CanvasRule::QuestionType(const XmlDocument& document, int item) const {
  const std::string type = MetadataEntry(document, item, "question_type");
  for (const char* known : kTypes)
    if (type == known) return type;
  return std::string();
}

bool CanvasRule::RenderResponse(FormBuilder& form, const std::string& type,
                                int response) const {
  const XmlDocument& document = form.Document();
  if (type == "calculated_question") {
    // The first variable set stands in the text, so a page is reproducible.
    if (std::optional<VariableSet> set = FirstVariableSet(document)) {
      PlaceholderValues values;
      for (auto& [name, value] : set->values) values.emplace(std::move(name), std::move(value));
      form.FillShownPlaceholders('[', ']', values);
    }
    return false;
  }
  if (type == "ordering_question") {
    // New Quizzes write the list inside a render_extension; it is the
    // standard ordered list.
    form.RenderResponseAs(response, "lidocm");
    return true;
  }
  if (type == "hot_spot_question") {
    // The areas are fractions of the picture, so the click comes with the
    // size the picture was shown at.
    form.SetPicturePostsShownSize(true);
    form.RenderResponseAs(response, "xyshs");
    return true;
  }
  if (type == "categorization_question") {
    RenderCategories(form, response);
    return true;
  }
  const bool blanks = type == "fill_in_multiple_blanks_question";
  const bool dropdowns = type == "multiple_dropdowns_question";
  const bool matching = type == "matching_question";
  const bool essay = type == "essay_question";
  if (!blanks && !dropdowns && !matching && !essay) return false;

  // The form posts typed text for blanks and essays, a label ident for
  // drop-downs; the type string tells the decoder which.
  const std::string name = form.OpenResponse(response, blanks || essay ? "strsfs" : "lidscm");
  if (blanks) {
    PlaceAtBlank(form, response, TextInput(name, Posted(form, name), form.InReview()));
  } else if (dropdowns) {
    PlaceAtBlank(form, response, DropDown(form, response, name));
  } else if (matching) {
    std::string left;
    for (int m = document.FindChild(response, "material"); m != -1;
         m = document.FindSibling(m, "material"))
      left += form.MaterialHtml(m);
    form.Append("<div>" + left + " " + DropDown(form, response, name) + "</div>\n");
  } else {
    form.Append(TextArea(name, Posted(form, name), form.InReview(), 8, 60));
  }
  form.CloseResponse(name, name);
  return true;
}

void CanvasRule::FinishForm(FormBuilder& form, const std::string& type) const {
  if (type == "file_upload_question")
    form.Append("<p><i>Files cannot be handed in here.</i></p>\n");
}

bool CanvasRule::Score(ResponseProcessor& processor, const std::string& type) const {
  const XmlDocument& document = processor.Document();
  if (type == "essay_question" || type == "file_upload_question") {
    processor.variables.clear();
    return true;
  }
  if (type == "numerical_question") {
    processor.SetNumericComparisons(true);
    processor.RunResprocessing();
    return true;
  }
  const auto scoring = ScoringValues(processor);
  auto pointsFor = [&](const std::string& ident) {
    auto found = scoring.find(ident);
    double best = 0;
    if (found != scoring.end())
      for (const ScoredValue& right : found->second) best = std::max(best, right.points);
    return best;
  };
  if (type == "fill_in_multiple_blanks_question") {
    // Canvas lists only right answers under a blank; the condition names
    // the first of them.
    ScoreEachResponse(processor, [&](int response, const std::string& ident,
                                     const std::string& posted) {
      const std::string typed = NormalisedAnswer(posted);
      for (int label : ResponseLabels(document, response))
        if (NormalisedAnswer(LabelText(document, label)) == typed) return pointsFor(ident);
      return 0.0;
    }, pointsFor);
    return true;
  }
  if (type == "multiple_dropdowns_question" || type == "matching_question") {
    ScoreEachResponse(processor, [&](int, const std::string& ident, const std::string& posted) {
      auto found = scoring.find(ident);
      if (found == scoring.end()) return 0.0;
      for (const ScoredValue& right : found->second)
        if (right.value == posted) return right.points;
      return 0.0;
    }, pointsFor);
    return true;
  }
  if (type == "short_answer_question") {
    double best = 0;
    for (const auto& [ident, values] : scoring) {
      const std::optional<std::string> posted = PostedValue(processor, ident);
      if (!posted) continue;
      for (const ScoredValue& right : values)
        if (NormalisedAnswer(right.value) == NormalisedAnswer(*posted) && right.points > best)
          best = right.points;
    }
    SetScore(processor, best);
    return true;
  }
  if (type == "ordering_question") {
    ScoreOrdering(processor);
    return true;
  }
  if (type == "categorization_question") {
    ScoreCategories(processor);
    return true;
  }
  if (type == "hot_spot_question") {
    ScoreHotSpot(processor);
    return true;
  }
  if (type == "calculated_question") {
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
    if (!toleranceText.empty() && toleranceText.back() == '%') {
      toleranceText.pop_back();
      tolerance = answer ? std::fabs(*answer) * ReadNumber(toleranceText) / 100 : 0;
    } else {
      tolerance = std::fabs(ReadNumber(toleranceText));
    }
    const bool right = answer && typed && std::fabs(*typed - *answer) <= tolerance + 1e-9;
    double points = MaxScore(processor).value_or(LargestRaise(processor));
    SetScore(processor, right ? points : 0);
    return true;
  }
  return false;
}

bool CanvasRule::TakesAnswers(const std::string& type) const {
  return type != "text_only_question";
}

bool CanvasRule::ScoresWithoutResprocessing(const std::string& type) const {
  return type == "hot_spot_question";
}

std::string CanvasRule::ScoredAsLine(const std::string& type) const {
  if (type == "essay_question") return "Not scored here: Canvas essays are graded by hand";
  if (type == "file_upload_question") return "Not scored here: Canvas file uploads are graded by hand";
  return ItemRule::ScoredAsLine(type);
}

}  // namespace pellmark
