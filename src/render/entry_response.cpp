#include "render/item_renderer.h"

#include "render/form_widgets.h"

namespace pellmark {

void ItemRenderer::RenderEntryResponse(int response, int32_t code) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) {
      output += RenderMaterial(child);
    } else if (kind == ElementRenderFib) {
      const int32_t maxChars = document.AttributeInt(child, "maxchars", -1);
      const int32_t rows = document.AttributeInt(child, "rows", -1);
      output += RenderFib(child, name, code, maxChars, rows);
    }
  });
}

std::string ItemRenderer::RenderFib(int list, const std::string& name,
                                    int32_t code, int32_t maxChars,
                                    int32_t rows) {
  std::string s;
  ForEachChild(list, [&](int kind, int child) {
    if (kind == ElementFlowLabel) {
      // No indentation here, but the recursion still counts.
      if (!EnterNesting()) return;
      s += RenderFib(child, name, code, maxChars, rows);
      LeaveNesting();
    } else if (kind == ElementMaterial) {
      s += RenderMaterial(child);
    } else if (kind == ElementResponseLabel) {
      responseInputs += name;
      const std::string posted = Lookup(name);
      const std::string* value = Has(name) ? &posted : nullptr;
      if (rows < 1) {
        s += TextInput(name, value, reviewMode, maxChars);
      } else {
        s += TextArea(name, value, reviewMode, rows, maxChars == -1 ? 25 : maxChars);
      }
    }
  });
  return s;
}

}  // namespace pellmark
