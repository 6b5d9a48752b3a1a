#include "render/item_renderer.h"

namespace pellmark {

std::string ItemRenderer::RenderMedia(int element) {
  // Element names pass the kind table by prefix; only these two are players.
  const std::string tag = document.ElementName(element) == "mataudio"   ? "audio"
                          : document.ElementName(element) == "matvideo" ? "video"
                                                                        : "";
  if (tag.empty()) {
    return " <i>Support for <b>" + document.ElementName(element) + "</b> still to be added.</i> ";
  }
  std::string address = document.Attribute(element, "uri");
  if (!address.starts_with("/") && !address.starts_with("http:")) address = baseLocation + address;
  std::string s = "<" + tag + " controls src='" + EscapeApostrophes(address) + "'";
  if (tag == "video") {
    const std::string width = document.Attribute(element, "width");
    const std::string height = document.Attribute(element, "height");
    if (!width.empty()) s += " width='" + EscapeApostrophes(width) + "'";
    if (!height.empty()) s += " height='" + EscapeApostrophes(height) + "'";
  }
  s += "></" + tag + ">";
  return s;
}

}  // namespace pellmark
