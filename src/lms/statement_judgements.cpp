#include "lms/statement_judgements.h"

#include "form/form_text.h"
#include "form/submitted_form.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

std::string RadioButton(const std::string& field, const std::string& value,
                        const std::string& text, const FormBuilder& form) {
  std::string html = "<label><input type='radio' name='" + EscapeApostrophes(field) +
                     "' value='" + EscapeApostrophes(value) + "'";
  if (form.Submitted().Has(field) && form.Submitted().Lookup(field) == value) html += " checked";
  if (form.InReview()) html += " disabled";
  return html + "> " + text + "</label>";
}

}  // namespace

std::string JudgementField(const std::string& responseName, const std::string& labelIdent) {
  return responseName + "_" + EncodeIdentifier(labelIdent);
}

void RenderStatementJudgements(FormBuilder& form, int response, const JudgementChoices& choices) {
  const XmlDocument& document = form.Document();
  const std::string name = form.OpenResponse(response, "lidmcm");
  std::string inputs;
  for (int label : ResponseLabels(document, response)) {
    const std::string ident = document.Attribute(label, "ident");
    const std::string field = JudgementField(name, ident);
    std::string statement;
    for (int m = document.FindChild(label, "material"); m != -1;
         m = document.FindSibling(m, "material"))
      statement += form.MaterialHtml(m);
    form.Append("<div>" +
                RadioButton(field, ident + std::string(choices.trueSuffix), choices.trueText, form) +
                " " +
                RadioButton(field, ident + std::string(choices.falseSuffix), choices.falseText,
                            form) +
                " " + statement + "</div>\n");
    inputs += field + " ";
  }
  form.CloseResponse(name, inputs);
}

}  // namespace pellmark
