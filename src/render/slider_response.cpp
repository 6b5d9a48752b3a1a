#include "common/ascii.h"
#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderSlider(int response, int32_t) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  const int slider = document.FindChild(response, "render_slider");
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  ForEachChild(slider, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  const std::vector<SliderStop> stops = SliderStopsOf(slider);
  output += SliderInput(response, slider, name, stops);
  if (!stops.empty()) output += SliderStopsLine(stops);
  responseInputs = name;
}

void ItemRenderer::RenderSliders(int response, int32_t code) {
  if ((code & ResponseCardinalityMask) == ResponseSingle) return RenderSlider(response, code);
  const std::string name = FieldName(document.Attribute(response, "ident"));
  const int slider = document.FindChild(response, "render_slider");
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  ForEachChild(slider, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  // One slider per answer, the first answer first.
  const std::vector<SliderStop> stops = SliderStopsOf(slider);
  const int places = AnswerPlaces(response, code);
  for (int place = 1; place <= places; ++place) {
    const std::string field = name + "_" + std::to_string(place);
    output += SliderInput(response, slider, field, stops);
    responseInputs += field + " ";
  }
  if (!stops.empty()) output += SliderStopsLine(stops);
}

std::string ItemRenderer::SliderInput(int response, int slider, const std::string& field,
                                      const std::vector<SliderStop>& stops) {
  const std::string lower = document.Attribute(slider, "lowerbound");
  const std::string upper = document.Attribute(slider, "upperbound");
  std::string step = document.Attribute(slider, "step");
  // A range input steps by whole numbers unless told otherwise; a decimal
  // or scientific answer may take any value between the bounds.
  const std::string numtype = document.Attribute(response, "numtype");
  if (step.empty() && (EqualsIgnoringAsciiCase(numtype, "Decimal") ||
                       EqualsIgnoringAsciiCase(numtype, "Scientific")))
    step = "any";
  std::string start = document.Attribute(slider, "startval");
  if (Has(field)) start = Lookup(field);
  std::string s = "<div>" + EscapeHtml(lower) + " <input type='range' name='" + field + "'";
  if (!lower.empty()) s += " min='" + EscapeHtml(lower) + "'";
  if (!upper.empty()) s += " max='" + EscapeHtml(upper) + "'";
  if (!step.empty()) s += " step='" + EscapeHtml(step) + "'";
  if (!start.empty()) s += " value='" + EscapeHtml(start) + "'";
  if (!stops.empty()) s += " list='" + EscapeApostrophes(field) + "_stops'";
  if (reviewMode) s += " disabled";
  s += ">";
  if (!stops.empty()) s += SliderStopList(field, stops);
  s += " " + EscapeHtml(upper);
  // A range input shows no number; the review says what was submitted.
  if (reviewMode) s += " <b>" + EscapeHtml(Lookup(field)) + "</b>";
  s += "</div>\n";
  return s;
}

}  // namespace pellmark
