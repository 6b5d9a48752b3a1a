#include "lms/canvas_new_quizzes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"
#include "lms/lms_scoring.h"
#include "render/form_widgets.h"
#include "render/item_renderer.h"
#include "form/form_text.h"
#include "response/processing_kind.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

std::vector<int> Categories(const XmlDocument& document) {
  std::vector<int> categories;
  for (int response : ResponseElements(document, document.FindNext("presentation", -1)))
    if (document.ElementName(response) == "response_lid") categories.push_back(response);
  return categories;
}

// Every answer of the categories once, in the order first written, as
// (ident, label element).
std::vector<std::pair<std::string, int>> Answers(const XmlDocument& document,
                                                 const std::vector<int>& categories) {
  std::vector<std::pair<std::string, int>> answers;
  for (int category : categories)
    for (int label = document.FindDescendant(category, category, "response_label"); label != -1;
         label = document.FindDescendant(category, label, "response_label")) {
      std::string ident = document.Attribute(label, "ident");
      auto same = [&](const auto& answer) { return answer.first == ident; };
      if (std::none_of(answers.begin(), answers.end(), same))
        answers.emplace_back(std::move(ident), label);
    }
  return answers;
}

// The drop-down that puts the answer `answerIdent` into a category.
std::string PlacementField(const std::string& responseName, const std::string& answerIdent) {
  return responseName + "_" + EncodeIdentifier(answerIdent);
}

std::string ChildMaterialHtml(FormBuilder& form, int element) {
  const XmlDocument& document = form.Document();
  std::string shown;
  for (int m = document.FindChild(element, "material"); m != -1;
       m = document.FindSibling(m, "material"))
    shown += form.MaterialHtml(m);
  return shown.empty() ? EscapeHtml(document.Attribute(element, "ident")) : shown;
}

// New Quizzes set SCORE as a percentage without always declaring it (an
// ordering item declares only ORDERSCORE): SCORE is made the first
// variable, declared from 0 to 100 when the item does not declare it, so
// that it is the one scored and listed first.
void ScoreVariableFirst(ResponseProcessor& processor) {
  const int at = processor.FindVariable("SCORE");
  OutcomeVariable score;
  if (at != -1) {
    score = processor.variables[static_cast<size_t>(at)];
    processor.variables.erase(processor.variables.begin() + at);
  } else {
    score.name = "SCORE";
    score.type = VariableType::Dec;
    score.value = "0";
    score.minValue = "0";
    score.maxValue = "100";
  }
  processor.variables.insert(processor.variables.begin(), std::move(score));
}

// The numbers of a comma-separated list; nullopt when one does not read as
// a number.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  std::vector<double> numbers;
  while (true) {
    const size_t comma = text.find(',');
    const std::optional<double> number = ReadWholeNumber(TrimWhiteSpace(text.substr(0, comma)));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) return numbers;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

void RenderCategories(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const std::vector<int> categories = Categories(document);
  if (categories.empty() || categories.front() != response) return;
  std::vector<std::pair<std::string, std::string>> options;
  for (int category : categories)
    options.emplace_back(document.Attribute(category, "ident"), ChildMaterialHtml(form, category));
  const std::string name = form.OpenResponse(response, "lidmcm");
  std::string inputs;
  for (const auto& [ident, label] : Answers(document, categories)) {
    const std::string field = PlacementField(name, ident);
    const std::string posted = form.Submitted().Lookup(field);
    form.Append("<div>" + ChildMaterialHtml(form, label) + " " +
                SelectInput(field, options, form.Submitted().Has(field) ? &posted : nullptr, form.InReview()) +
                "</div>\n");
    inputs += field + " ";
  }
  form.CloseResponse(name, inputs);
}

void ScoreCategories(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const std::vector<int> categories = Categories(document);
  if (categories.empty()) return;
  // The placements read as the responses the conditions name: each
  // category holds the answers put into it.
  const std::string name = processor.FieldName(document.Attribute(categories.front(), "ident"));
  const std::vector<std::pair<std::string, int>> answers = Answers(document, categories);
  std::vector<SubmittedResponse> placed;
  for (int category : categories) {
    SubmittedResponse held;
    const std::string ident = document.Attribute(category, "ident");
    held.ident = processor.FieldName(ident);
    held.typeCode = ResponseCodeLidMultipleChoice;
    for (const auto& [answer, label] : answers)
      if (processor.Lookup(PlacementField(name, answer)) == ident) held.values.push_back(answer);
    placed.push_back(std::move(held));
  }
  processor.responses = std::move(placed);
  processor.RunResprocessing();
  double earned = 0;
  double possible = 0;
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    const double points = ScoreRaise(processor, rc);
    if (points <= 0) continue;
    possible += points;
    if (processor.EvaluateGroup(document.FindChild(rc, "conditionvar"), ProcessingAnd))
      earned += points;
  }
  const std::optional<double> max = MaxScore(processor);
  SetScore(processor, max && possible > 0 ? *max * earned / possible : earned);
}

void ScoreOrdering(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int entry = document.FindNext("response_lid", -1);
  const int rc = document.FindNext("respcondition", -1);
  std::vector<std::string> order;
  for (int v = document.FindDescendant(rc, rc, "varequal"); v != -1;
       v = document.FindDescendant(rc, v, "varequal"))
    order.push_back(TrimmedText(document.ElementText(v)));
  const std::string name = processor.FieldName(document.Attribute(entry, "ident"));
  bool right = !order.empty();
  for (size_t place = 0; right && place < order.size(); ++place)
    right = processor.Lookup(name + "_" + std::to_string(place + 1)) == order[place];
  const int set = document.FindChild(rc, "setvar");
  ScoreVariableFirst(processor);
  const double points = set == -1 ? MaxScore(processor).value_or(100)
                                  : ReadNumber(document.ElementText(set));
  SetScore(processor, right ? points : 0);
}

void ScoreHotSpot(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int response = document.FindNext("response_xy", -1);
  const std::string name = processor.FieldName(document.Attribute(response, "ident"));
  auto posted = [&](const char* part) { return ReadWholeNumber(processor.Lookup(name + part)); };
  std::optional<double> x = posted(".x"), y = posted(".y");
  std::optional<double> width = posted(".w"), height = posted(".h");
  // Without a shown size (a form posted by other means) the picture's
  // written size stands in.
  const int picture = document.FindDescendant(response, response, "matimage");
  if (!width && picture != -1) width = ReadWholeNumber(document.Attribute(picture, "width"));
  if (!height && picture != -1) height = ReadWholeNumber(document.Attribute(picture, "height"));
  bool inside = false;
  if (x && y && width && height && *width > 0 && *height > 0) {
    const double across = *x / *width;
    const double down = *y / *height;
    for (int label = document.FindDescendant(response, response, "response_label");
         label != -1 && !inside; label = document.FindDescendant(response, label, "response_label")) {
      const std::string area = AsciiLowered(document.Attribute(label, "rarea"));
      const std::optional<std::vector<double>> corners = Numbers(document.ElementText(label));
      if (area != "rectangle" || !corners || corners->size() != 4) continue;
      const std::vector<double>& c = *corners;
      inside = across >= std::min(c[0], c[2]) && across <= std::max(c[0], c[2]) &&
               down >= std::min(c[1], c[3]) && down <= std::max(c[1], c[3]);
    }
  }
  ScoreVariableFirst(processor);
  SetScore(processor, inside ? MaxScore(processor).value_or(1) : 0);
}

}  // namespace pellmark
