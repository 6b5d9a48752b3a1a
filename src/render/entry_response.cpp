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

void ItemRenderer::RenderEntryFields(int response, int32_t code) {
  if ((code & ResponseLabelCountMask) != ResponseNoLabel) {
    // A field per label, numbered in the order of the labels.
    entryPlace_ = 0;
    RenderEntryResponse(response, code);
    entryPlace_ = -1;
    return;
  }
  if ((code & ResponseCardinalityMask) == ResponseSingle) return RenderBareFib(response, code);
  // No labels to count the answers by: one box, a line per answer.
  const std::string name = FieldName(document.Attribute(response, "ident"));
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
    if (kind != ElementRenderFib) return;
    const int32_t columns = document.AttributeInt(child, "columns", -1);
    const int32_t maxChars = document.AttributeInt(child, "maxchars", -1);
    const int32_t rows = document.AttributeInt(child, "rows", -1);
    ForEachChild(child, [&](int innerKind, int inner) {
      if (innerKind == ElementMaterial) output += RenderMaterial(inner);
    });
    const std::string posted = Lookup(name);
    output += "<div>" +
              TextArea(name, Has(name) ? &posted : nullptr, reviewMode,
                       rows > 1 ? rows : AnswerPlaces(response, code),
                       columns > 0 ? columns : maxChars > 0 ? maxChars : 25) +
              "<br><i>One answer on each line.</i></div>\n";
  });
  responseInputs = name;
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
      std::string field = name;
      if (entryPlace_ >= 0) {
        field += "_" + std::to_string(++entryPlace_);
        responseInputs += field + " ";
      } else {
        responseInputs += name;
      }
      const std::string posted = Lookup(field);
      const std::string* value = Has(field) ? &posted : nullptr;
      if (rows < 1) {
        s += TextInput(field, value, reviewMode, maxChars);
      } else {
        s += TextArea(field, value, reviewMode, rows, maxChars == -1 ? 25 : maxChars);
      }
    }
  });
  return s;
}

}  // namespace pellmark
