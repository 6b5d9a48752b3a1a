// What a response_label shows: its own material, flow_mat and
// material_ref, or when it holds none, the labelled material its
// labelrefid names.

#include "render/item_renderer.h"

namespace pellmark {

std::string ItemRenderer::LabelContentHtml(int label) {
  std::string html = ContentHtml(label);
  const std::string named = document.Attribute(label, "labelrefid");
  if (html.empty() && !named.empty()) html = RenderLabelledMaterial(named, /*whole=*/true);
  return html;
}

}  // namespace pellmark
