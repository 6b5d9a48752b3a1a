// Extensions of responses: an LMS's own kind of answer that this viewer
// does not know. Their material is shown, with a line that they are not
// answered here; they never fail the page.

#include "render/item_renderer.h"

namespace pellmark {

namespace {

constexpr std::string_view kNotAnswered =
    "<div><i>This response is an extension (<b>%s</b>) and is not answered here.</i></div>\n";

std::string NotAnsweredLine(std::string_view element) {
  std::string line(kNotAnswered);
  line.replace(line.find("%s"), 2, element);
  return line;
}

}  // namespace

void ItemRenderer::RenderRenderExtension(int response) {
  const int render = RenderElementOf(response);
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  for (int material = document.FindDescendant(render, render, "material"); material != -1;
       material = document.FindDescendant(render, material, "material")) {
    output += RenderMaterial(material);
  }
  output += NotAnsweredLine("render_extension");
}

void ItemRenderer::RenderResponseExtension(int response) {
  // Without material it holds settings for the responses beside it (an
  // LMS's display style): nothing to show.
  if (document.FindDescendant(response, response, "material") == -1) return;
  for (int material = document.FindDescendant(response, response, "material"); material != -1;
       material = document.FindDescendant(response, material, "material")) {
    output += RenderMaterial(material);
  }
  output += NotAnsweredLine("response_extension");
}

}  // namespace pellmark
