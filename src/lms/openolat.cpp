#include "lms/openolat.h"

#include <string>

#include "lms/lms_scoring.h"
#include "lms/question_type_table.h"
#include "lms/statement_judgements.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "form/submitted_form.h"
#include "form/read_number.h"
#include "response/processing_kind.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kEditorPrefix = "QTIEDIT:";

bool RenderKprim(FormBuilder& form, int response) {
  if (form.Document().ElementName(response) != "response_lid") return false;
  RenderStatementJudgements(form, response, {":correct", ":wrong", "+", "&minus;"});
  return true;
}

// The text area has the size the item gives its field.
bool RenderEssay(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.ElementName(response) != "response_str") return false;
  const int field = document.FindChild(response, "render_fib");
  int rows = field == -1 ? -1 : document.AttributeInt(field, "rows", -1);
  int columns = field == -1 ? -1 : document.AttributeInt(field, "columns", -1);
  if (rows < 1 || rows > 100) rows = 8;
  if (columns < 1 || columns > 200) columns = 60;
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string* posted =
      form.Submitted().Has(name) ? &form.Submitted().fields.at(name) : nullptr;
  form.Append(TextArea(name, posted, form.InReview(), rows, columns));
  form.CloseResponse(name, name);
  return true;
}

// OLAT adds up what every condition that holds adds or takes away and
// keeps the total within the score's limits only then: a wrong statement
// judged first costs as much as one judged last.
bool ScoreKprim(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int resprocessing = document.FindNext("resprocessing", -1);
  double total = 0;
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    if (!processor.EvaluateGroup(document.FindChild(rc, "conditionvar"), ProcessingAnd)) continue;
    for (int set = document.FindChild(rc, "setvar"); set != -1;
         set = document.FindSibling(set, "setvar")) {
      const std::string action = document.Attribute(set, "action");
      const double amount = ReadNumber(document.ElementText(set));
      if (action == "Add") total += amount;
      else if (action == "Subtract") total -= amount;
      else if (action == "Set" || action.empty()) total = amount;
    }
  }
  SetScore(processor, total);
  return true;
}

bool ScoreByHand(ResponseProcessor& processor) {
  processor.variables.clear();
  return true;
}

constexpr QuestionTypeRow kOlatTypes[] = {
    {.name = "SCQ"},
    {.name = "MCQ"},
    {.name = "FIB"},
    {.name = "KPRIM", .render = RenderKprim, .score = ScoreKprim},
    {.name = "ESSAY", .render = RenderEssay, .score = ScoreByHand,
     .scoredAs = "Not scored here: OLAT essays are graded by hand"},
};

}  // namespace

OpenOlatRule::OpenOlatRule() : TabledItemRule(kOlatTypes) {}

std::string OpenOlatRule::QuestionType(const XmlDocument& document, int item) const {
  const std::string ident = document.Attribute(item, "ident");
  if (!ident.starts_with(kEditorPrefix)) return std::string();
  const size_t end = ident.find(':', kEditorPrefix.size());
  if (end == std::string::npos) return std::string();
  return Known(ident.substr(kEditorPrefix.size(), end - kEditorPrefix.size()));
}

}  // namespace pellmark
