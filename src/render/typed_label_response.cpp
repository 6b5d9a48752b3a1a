// A response whose answers are labels, rendered as text fields: the text
// typed names a label by its text or its ident (read by the form decoder,
// see form/typed_answers.h). The labels are the answers, so they are not
// shown; a field for each label when several may be given.

#include <vector>

#include "form/typed_answers.h"
#include "render/form_widgets.h"
#include "render/item_renderer.h"
#include "render/text_references.h"

namespace pellmark {

namespace {

// The text a label shows: its own text, else the text of its material.
std::string LabelText(const XmlDocument& document, int label) {
  auto decoded = [&](int element) {
    return DecodeTextReferences(document.ElementText(element), TextUse::Markup, true);
  };
  if (document.FindChild(label, "") == -1) return decoded(label);
  std::string text;
  for (int part = document.FindDescendant(label, label, ""); part != -1;
       part = document.FindDescendant(label, part, "")) {
    const std::string name = document.ElementName(part);
    if (name == "mattext" || name == "matemtext") {
      if (!text.empty()) text += ' ';
      text += decoded(part);
    }
  }
  return text;
}

}  // namespace

void ItemRenderer::RenderTypedLabels(int response, int32_t code) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  const int render = RenderElementOf(response);
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  std::vector<TypedLabel> labels;
  for (int label = document.FindDescendant(render, render, "response_label"); label != -1;
       label = document.FindDescendant(render, label, "response_label"))
    labels.push_back({document.Attribute(label, "ident"), LabelText(document, label)});
  ForEachChild(render, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  const int32_t maxChars = document.AttributeInt(render, "maxchars", -1);
  const bool single = (code & ResponseCardinalityMask) == ResponseSingle;
  const int places = AnswerPlaces(response, code);
  for (int place = 1; place <= places; ++place) {
    const std::string field = single ? name : name + "_" + std::to_string(place);
    const std::string posted = Lookup(field);
    output += "<div>" + TextInput(field, Has(field) ? &posted : nullptr, reviewMode, maxChars) +
              "</div>\n";
    responseInputs += single ? field : field + " ";
  }
  output += "<input type='hidden' name='" + name + "_rlabels' value='" +
            EscapeHtml(EncodeTypedLabels(labels)) + "'>\n";
}

}  // namespace pellmark
