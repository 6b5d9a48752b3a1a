#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderSlider(int response, int32_t) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  const int slider = document.FindChild(response, "render_slider");
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  const std::string lower = document.Attribute(slider, "lowerbound");
  const std::string upper = document.Attribute(slider, "upperbound");
  const std::string step = document.Attribute(slider, "step");
  std::string start = document.Attribute(slider, "startval");
  ForEachChild(slider, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  if (Has(name)) start = Lookup(name);
  output += "<div>" + EscapeHtml(lower) + " <input type='range' name='" + name + "'";
  if (!lower.empty()) output += " min='" + EscapeHtml(lower) + "'";
  if (!upper.empty()) output += " max='" + EscapeHtml(upper) + "'";
  if (!step.empty()) output += " step='" + EscapeHtml(step) + "'";
  if (!start.empty()) output += " value='" + EscapeHtml(start) + "'";
  if (reviewMode) output += " disabled";
  output += "> " + EscapeHtml(upper);
  // A range input shows no number; the review says what was submitted.
  if (reviewMode) output += " <b>" + EscapeHtml(Lookup(name)) + "</b>";
  output += "</div>\n";
  responseInputs = name;
}

}  // namespace pellmark
