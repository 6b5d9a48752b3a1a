#include <utility>
#include <vector>

#include "render/form_widgets.h"
#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderOrdered(int response, int32_t code) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  // Each label may be put at any place: one drop-down of all labels per
  // place, the first place first.
  std::vector<std::pair<std::string, std::string>> labels;
  // The labels may sit in any render element, an extension's included.
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  // The render's own material (a hotspot's picture, a caption) is shown
  // too, except by the two shapes that have always left it out.
  if (code != ResponseCodeLidOrdered && code != ResponseCodeStrOrdered) {
    ForEachChild(RenderElementOf(response), [&](int kind, int child) {
      if (kind == ElementMaterial) output += RenderMaterial(child);
    });
  }
  for (int label = document.FindDescendant(response, response, "response_label"); label != -1;
       label = document.FindDescendant(response, label, "response_label")) {
    std::string shown;
    ForEachChild(label, [&](int kind, int part) {
      if (kind == ElementMaterial) shown += RenderMaterial(part);
      if (kind == ElementFlowMat) shown += RenderFlowMat(part);
    });
    const std::string id = document.Attribute(label, "ident");
    labels.emplace_back(id, shown.empty() ? EscapeHtml(id) : shown);
  }
  output += "<ol>\n";
  for (size_t place = 1; place <= labels.size(); ++place) {
    const std::string field = name + "_" + std::to_string(place);
    const std::string posted = Lookup(field);
    output += "<li>" + SelectInput(field, labels, Has(field) ? &posted : nullptr, reviewMode) +
              "</li>\n";
    responseInputs += field + " ";
  }
  output += "</ol>\n";
}

}  // namespace pellmark
