#include <utility>
#include <vector>

#include "render/form_widgets.h"
#include "render/item_renderer.h"

namespace pellmark {

namespace {

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(at, end - at);
    const size_t start = part.find_first_not_of(' ');
    if (start != std::string::npos) parts.push_back(part.substr(start, part.find_last_not_of(' ') - start + 1));
    at = end + 1;
  }
  return parts;
}

}  // namespace

void ItemRenderer::RenderGroup(int response, int32_t) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  // Labels with a match_group are sources; each is paired with one of the
  // labels its group names. The form posts the pair as "source target",
  // the text a varequal of the response names.
  int list = -1;
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
    if (kind == ElementRenderChoice) list = child;
  });
  std::vector<int> labels;
  for (int label = document.FindDescendant(list, list, "response_label"); label != -1;
       label = document.FindDescendant(list, label, "response_label"))
    labels.push_back(label);
  auto shownOf = [&](int label) {
    std::string shown;
    ForEachChild(label, [&](int kind, int part) {
      if (kind == ElementMaterial) shown += RenderMaterial(part);
    });
    return shown.empty() ? EscapeHtml(document.Attribute(label, "ident")) : shown;
  };
  for (int source : labels) {
    const std::string group = document.Attribute(source, "match_group");
    if (group.empty()) continue;
    const std::string sourceId = document.Attribute(source, "ident");
    std::vector<std::pair<std::string, std::string>> targets;
    for (const std::string& target : SplitAtCommas(group)) {
      for (int label : labels)
        if (document.Attribute(label, "ident") == target)
          targets.emplace_back(sourceId + " " + target, shownOf(label));
    }
    const std::string field = name + "_" + sourceId;
    const std::string posted = Lookup(field);
    output += "<div>" + shownOf(source) + " " +
              SelectInput(field, targets, Has(field) ? &posted : nullptr, reviewMode) + "</div>\n";
    responseInputs += field + " ";
  }
}

}  // namespace pellmark
