#include "lms/fronter.h"

#include <string>
#include <utility>
#include <vector>

#include "form/read_number.h"
#include "form/submitted_form.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

const std::string* Posted(const FormBuilder& form, const std::string& name) {
  return form.Submitted().Has(name) ? &form.Submitted().fields.at(name) : nullptr;
}

bool RenderChoice(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const int choices = document.FindChild(response, "render_choice");
  if (document.ElementName(response) != "response_lid" || choices == -1) return false;
  if (document.AttributeInt(choices, "maxnumber", 1) <= 1) return false;
  form.RenderResponseAs(response, "lidmcm");
  return true;
}

bool RenderSelect(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.FindChild(response, "render_slider") == -1) return false;
  const std::vector<std::pair<std::string, std::string>> options = LabelOptions(form, response);
  const std::string name = form.OpenResponse(response, "lidscm");
  form.Append(SelectInput(name, options, Posted(form, name), form.InReview()));
  form.CloseResponse(name, name);
  return true;
}

bool RenderText(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const int field = document.FindChild(response, "render_fib");
  if (field == -1) return false;
  const int rows = document.AttributeInt(field, "rows", 1);
  int columns = document.AttributeInt(field, "cols", 50);
  if (columns < 1 || columns > 200) columns = 50;
  const std::string name = form.OpenResponse(response, "strsfs");
  form.Append(rows > 1 ? TextArea(name, Posted(form, name), form.InReview(),
                                  rows > 100 ? 100 : rows, columns)
                       : TextInput(name, Posted(form, name), form.InReview()));
  form.CloseResponse(name, name);
  return true;
}

// Every condition is evaluated in turn, whatever its continue says, into
// a score variable read as a decimal number.
bool ScoreEveryCondition(ResponseProcessor& processor) {
  const int resprocessing = processor.Document().FindNext("resprocessing", -1);
  if (resprocessing == -1) return false;
  // Fronter declares its scores without a type and means decimals.
  RescoreWithDecimalOutcomes(processor, resprocessing, IsUntyped, ConditionsRun::Every);
  return true;
}

bool ScoreByHand(ResponseProcessor& processor) {
  processor.variables.clear();
  return true;
}

constexpr QuestionTypeRow kFronterTypes[] = {
    {.name = "choice", .render = RenderChoice, .score = ScoreEveryCondition,
     .scoredAs = "Scored as Fronter scores choices: every condition counts"},
    {.name = "select", .render = RenderSelect, .score = ScoreEveryCondition,
     .scoredAs = "Scored as Fronter scores selections: every condition counts"},
    {.name = "text", .render = RenderText, .score = ScoreByHand,
     .scoredAs = "Not scored here: Fronter text answers are graded by hand"},
    {.name = "description", .takesAnswers = false},
};

// The number after `prefix` at the end of `text`; "" when `text` is not so.
std::string NumberAfter(std::string_view text, std::string_view prefix) {
  const size_t at = text.rfind(prefix);
  if (at == std::string_view::npos) return std::string();
  const std::string_view number = text.substr(at + prefix.size());
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
    return std::string();
  return std::string(number);
}

}  // namespace

FronterRule::FronterRule() : TabledItemRule(kFronterTypes) {}

std::string FronterRule::QuestionType(const XmlDocument& document, int item) const {
  const std::string ident = document.Attribute(item, "ident");
  const int presentation = document.FindChild(item, "presentation");
  const std::string question = NumberAfter(ident, "_question_");
  if (!ident.starts_with("test_") || question.empty() || presentation == -1 ||
      document.Attribute(presentation, "label") != "question_" + question)
    return std::string();
  const std::vector<int> responses = ResponseElements(document, presentation);
  if (responses.empty()) return "description";
  const int response = responses.front();
  if (document.FindChild(response, "render_fib") != -1) return "text";
  if (document.FindChild(response, "render_slider") != -1) return "select";
  if (document.FindChild(response, "render_choice") != -1) return "choice";
  return std::string();
}

bool FronterRule::UntypedTextIsHtml(const std::string& type) const { return !type.empty(); }

}  // namespace pellmark
