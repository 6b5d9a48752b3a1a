// Points as answers: each place has an x and a y field, filled by a click
// on the response's picture (the next empty place) or typed. The form
// posts them as x and y in turn, place by place, as one point is posted.

#include "render/form_widgets.h"
#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderPoints(int response, int32_t code) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  const int render = RenderElementOf(response);
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  // The picture is the first matimage of the render's material; the rest
  // of that material is shown as usual.
  int picture = -1;
  ForEachChild(render, [&](int kind, int child) {
    if (kind != ElementMaterial) return;
    const int image = document.FindChild(child, "matimage");
    if (picture == -1 && image != -1) {
      picture = image;
      return;
    }
    output += RenderMaterial(child);
  });
  const int places = AnswerPlaces(response, code);
  auto fieldOf = [&](int place, const char* axis) {
    return name + "_" + std::to_string(place) + "." + axis;
  };
  if (picture != -1) {
    const std::string address = PictureAddress(picture);
    std::string size;
    const std::string width = document.Attribute(picture, "width");
    const std::string height = document.Attribute(picture, "height");
    if (!width.empty()) size += " width='" + EscapeApostrophes(width) + "'";
    if (!height.empty()) size += " height='" + EscapeApostrophes(height) + "'";
    output += "<div style='position:relative;display:inline-block'><img src='" +
              EscapeApostrophes(address) + "'" + size;
    if (!reviewMode) {
      output += " alt='Click the picture' onclick='var f=this.closest(\"form\");"
                "for(var n=1;n<=" + std::to_string(places) + ";n++){"
                "var x=f.elements[\"" + name + "_\"+n+\".x\"],y=f.elements[\"" + name +
                "_\"+n+\".y\"];if(x.value===\"\"){x.value=event.offsetX;y.value=event.offsetY;break;}}'";
    }
    output += ">";
    // The points given, marked with their place on the picture.
    for (int place = 1; place <= places; ++place) {
      if (!reviewMode || Lookup(fieldOf(place, "x")).empty()) continue;
      output += "<span style='position:absolute;left:" + EscapeHtml(Lookup(fieldOf(place, "x"))) +
                "px;top:" + EscapeHtml(Lookup(fieldOf(place, "y"))) +
                "px;transform:translate(-50%,-50%);color:red;font-weight:bold'>" +
                std::to_string(place) + "</span>";
    }
    output += "</div>\n";
  }
  for (int place = 1; place <= places; ++place) {
    const std::string x = fieldOf(place, "x");
    const std::string y = fieldOf(place, "y");
    const std::string postedX = Lookup(x);
    const std::string postedY = Lookup(y);
    output += "<div>" + std::to_string(place) + ": x " +
              TextInput(x, Has(x) ? &postedX : nullptr, reviewMode, 6) + " y " +
              TextInput(y, Has(y) ? &postedY : nullptr, reviewMode, 6) + "</div>\n";
    responseInputs += x + " " + y + " ";
  }
}

}  // namespace pellmark
