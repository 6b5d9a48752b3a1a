#include "render/item_renderer.h"

namespace pellmark {

namespace {

// The render_hotspot of a response, or -1.
int HotspotOf(const XmlDocument& document, int response) {
  return document.FindChild(response, "render_hotspot");
}

}  // namespace

void ItemRenderer::RenderXyHotspot(int response, int32_t) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  const int hotspot = HotspotOf(document, response);
  int picture = -1;
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
  });
  // The picture is the first matimage of the hotspot's material; other
  // material (a caption) is shown as usual.
  std::string caption;
  ForEachChild(hotspot, [&](int kind, int child) {
    if (kind != ElementMaterial) return;
    int image = document.FindChild(child, "matimage");
    if (picture == -1 && image != -1) picture = image;
    for (int part = document.FindChild(child, ""); part != -1;
         part = document.FindSibling(part, ""))
      if (part != picture && document.ElementName(part) == "mattext")
        caption += RenderMatText(part);
  });
  const std::string address = picture == -1 ? baseLocation : PictureAddress(picture);
  std::string size;
  if (picture != -1) {
    const std::string width = document.Attribute(picture, "width");
    const std::string height = document.Attribute(picture, "height");
    if (!width.empty()) size += " width='" + EscapeApostrophes(width) + "'";
    if (!height.empty()) size += " height='" + EscapeApostrophes(height) + "'";
  }
  output += caption;
  if (!reviewMode) {
    // A click on an image input posts the point as name.x and name.y.
    // The shown size is known only in the page, so the click writes it
    // into two hidden fields just before the form goes.
    std::string sizeFields, onClick;
    if (picturePostsShownSize_) {
      sizeFields = "<input type='hidden' name='" + name + ".w' value=''>"
                   "<input type='hidden' name='" + name + ".h' value=''>";
      onClick = " onclick='this.form.elements[\"" + name + ".w\"].value=this.width;"
                "this.form.elements[\"" + name + ".h\"].value=this.height'";
    }
    output += "<div>" + sizeFields + "<input type='image' name='" + name + "' src='" +
              EscapeApostrophes(address) + "'" + size + onClick +
              " alt='Click the picture'></div>\n";
  } else {
    // The point as submitted, marked on the picture.
    output += "<div style='position:relative;display:inline-block'><img src='" +
              EscapeApostrophes(address) + "'" + size + ">";
    if (Has(name + ".x")) {
      const std::string x = EscapeHtml(Lookup(name + ".x"));
      const std::string y = EscapeHtml(Lookup(name + ".y"));
      output += "<span style='position:absolute;left:" + x + "px;top:" + y +
                "px;transform:translate(-50%,-50%);color:red;font-weight:bold'>+</span>"
                "</div>\n<div>Clicked at " + x + ", " + y + "</div>\n";
    } else {
      output += "</div>\n<div>Not clicked</div>\n";
    }
  }
  responseInputs = name + ".x " + name + ".y";
  if (picturePostsShownSize_) responseInputs += " " + name + ".w " + name + ".h";
}

void ItemRenderer::RenderHotspotChoice(int response, int32_t code) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  // The picture with its areas, then one button per area, named by the
  // area's own material or else by its ident.
  const bool multiple = (code & ResponseCardinalityMask) == ResponseMultiple;
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) output += RenderMaterial(child);
    // A slider over labels reads the same way: each label is a stop.
    if (kind != ElementRenderHotspot && kind != ElementRenderSlider) return;
    const bool stops = kind == ElementRenderSlider;
    ForEachChild(child, [&](int innerKind, int inner) {
      if (innerKind == ElementMaterial) {
        output += RenderMaterial(inner);
        return;
      }
      if (innerKind != ElementResponseLabel) return;
      const std::string id = document.Attribute(inner, "ident");
      const std::string field = multiple ? name + "_" + id : name;
      output += "<div><input type='" + std::string(multiple ? "checkbox" : "radio") +
                "' name='" + EscapeApostrophes(field) + "' value='" + EscapeApostrophes(id) + "'";
      if (Has(field) && Lookup(field) == id) output += " checked";
      if (reviewMode) output += " disabled";
      output += "> ";
      std::string shown = LabelContentHtml(inner);
      // A hotspot label's text is its area; a slider stop's is its value.
      if (shown.empty() && stops) shown = EscapeHtml(document.ElementText(inner));
      output += shown.empty() ? EscapeHtml(id) : shown;
      output += "</div>\n";
      if (multiple) {
        responseInputs += field + " ";
      } else if (responseInputs.empty()) {
        responseInputs = name;
      }
    });
  });
}

}  // namespace pellmark
