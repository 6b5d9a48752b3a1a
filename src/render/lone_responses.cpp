#include "render/form_widgets.h"
#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderBareFib(int response, int32_t) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
    if (kind != ElementRenderFib) return;
    const int32_t maxChars = document.AttributeInt(child, "maxchars", -1);
    const int32_t rows = document.AttributeInt(child, "rows", -1);
    ForEachChild(child, [&](int innerKind, int inner) {
      if (innerKind == ElementMaterial) output += RenderMaterial(inner);
    });
    const std::string posted = Lookup(name);
    const std::string* value = Has(name) ? &posted : nullptr;
    output += rows < 1 ? TextInput(name, value, reviewMode, maxChars)
                       : TextArea(name, value, reviewMode, rows, maxChars == -1 ? 25 : maxChars);
  });
  responseInputs = name;
}

void ItemRenderer::RenderLoneLabel(int response, int32_t) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  // One choice cannot be a radio group: a box that may be left unticked.
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
    if (kind != ElementRenderChoice) return;
    ForEachChild(child, [&](int innerKind, int inner) {
      if (innerKind == ElementMaterial) output += RenderMaterial(inner);
    });
    const int label = document.FindDescendant(child, child, "response_label");
    const std::string id = document.Attribute(label, "ident");
    output += "<div><input type='checkbox' name='" + name + "' value='" + EscapeApostrophes(id) + "'";
    if (Has(name) && Lookup(name) == id) output += " checked";
    if (reviewMode) output += " disabled";
    output += "> ";
    ForEachChild(label, [&](int labelKind, int part) {
      if (labelKind == ElementMaterial) output += RenderMaterial(part);
      if (labelKind == ElementFlowMat) output += RenderFlowMat(part);
    });
    output += "</div>\n";
  });
  responseInputs = name;
}

}  // namespace pellmark
