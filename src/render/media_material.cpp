#include "common/ascii.h"
#include "render/embedded_data.h"
#include "render/item_renderer.h"

namespace pellmark {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

bool ItemRenderer::HoldsEmbeddedData(int element) const {
  const std::string text = document.ElementText(element);
  if (IsBlank(text)) return false;
  // base64 is the only encoding there is, so text without an address of
  // its own is embedded whether or not the attribute says so.
  return EqualsIgnoringAsciiCase(document.Attribute(element, "embedded"), "base64") ||
         (document.Attribute(element, "uri").empty() &&
          document.Attribute(element, "entityref").empty());
}

EmbeddedData ItemRenderer::EmbeddedDataOf(int element) const {
  const std::string name = document.ElementName(element);
  const char* typeAttribute = name == "mataudio"   ? "audiotype"
                              : name == "matvideo" ? "videotype"
                                                   : "imagtype";
  const char* fallbackType = name == "mataudio"   ? "audio/basic"
                             : name == "matvideo" ? "video/avi"
                                                  : "image/jpeg";
  return EmbeddedDataAddress(document.ElementText(element),
                             document.Attribute(element, typeAttribute), fallbackType,
                             kMostEmbeddedCharacters);
}

std::string ItemRenderer::EmbeddedDataProblem(int element, const EmbeddedData& data) const {
  const std::string name = document.ElementName(element);
  const char* what = name == "mataudio" ? "sound" : name == "matvideo" ? "film" : "picture";
  return std::string(" <i>The embedded ") + what + " is " + data.problem + ".</i> ";
}

std::string ItemRenderer::RenderMedia(int element) {
  // Element names pass the kind table by prefix; only these two are players.
  const std::string tag = document.ElementName(element) == "mataudio"   ? "audio"
                          : document.ElementName(element) == "matvideo" ? "video"
                                                                        : "";
  if (tag.empty()) {
    return " <i>Support for <b>" + document.ElementName(element) + "</b> still to be added.</i> ";
  }
  if (HoldsEmbeddedData(element)) {
    const EmbeddedData data = EmbeddedDataOf(element);
    if (data.address.empty()) return EmbeddedDataProblem(element, data);
  }
  std::string s = "<" + tag + " controls src='" + EscapeApostrophes(PictureAddress(element)) + "'";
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
