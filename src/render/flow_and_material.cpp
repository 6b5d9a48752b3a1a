// The content around the responses: flows, materials and their texts.

#include "render/html_pictures.h"
#include "common/ascii.h"
#include "render/item_renderer.h"
#include "render/rtf_text.h"
#include "render/text_element.h"

namespace pellmark {

std::string ItemRenderer::IndentOpen() const {
  const unsigned margin = static_cast<unsigned>(indentDepth) * 5u;
  return "<div style=\"margin-left:" + std::to_string(margin) + "\">";
}

void ItemRenderer::RenderFlowChild(int kind, int child) {
  switch (kind) {
    case ElementFlow:
      RenderFlow(child);
      break;
    case ElementMaterial:
      output += RenderMaterial(child);
      break;
    case ElementResponseGrp:
    case ElementResponseLid:
    case ElementResponseNum:
    case ElementResponseStr:
    case ElementResponseXy:
      RenderResponse(child);
      break;
    default:
      break;
  }
}

void ItemRenderer::RenderFlow(int flow) {
  if (!EnterNesting()) return;
  ++indentDepth;
  output += IndentOpen();
  ForEachChild(flow, [&](int kind, int child) { RenderFlowChild(kind, child); });
  output += "</div>\n";
  --indentDepth;
  LeaveNesting();
}

std::string ItemRenderer::RenderFlowMat(int flowMat) {
  if (!EnterNesting()) return std::string();
  ++indentDepth;
  std::string s = IndentOpen();
  ForEachChild(flowMat, [&](int kind, int child) {
    if (kind == ElementFlowMat) {
      s += RenderFlowMat(child);
    } else if (kind == ElementMaterial) {
      s += RenderMaterial(child);
    }
  });
  s += "</div>\n";
  --indentDepth;
  LeaveNesting();
  return s;
}

std::string ItemRenderer::RenderMaterial(int material) {
  std::string s;
  ForEachChild(material, [&](int kind, int child) {
    switch (kind) {
      case ElementMattext:
        s += RenderMatText(child);
        break;
      case ElementMatemtext:
        s += "<strong>";
        s += RenderMatText(child);
        s += "</strong>";
        break;
      case ElementMatimage: {
        std::string address = document.Attribute(child, "uri");
        if (!address.starts_with("/") && !address.starts_with("http:")) {
          address = baseLocation + address;
        }
        const std::string width = document.Attribute(child, "width");
        const std::string height = document.Attribute(child, "height");
        s += "<img src='" + EscapeApostrophes(address) + "'";
        if (!width.empty()) s += " width='" + EscapeApostrophes(width) + "'";
        if (!height.empty()) s += " height='" + EscapeApostrophes(height) + "'";
        s += ">";
        break;
      }
      case ElementMatbreak:
        s += "<br>\n";
        break;
      case ElementMatExtension:
        s += RenderMatExtension(child);
        break;
      case ElementMataudio:
      case ElementMatvideo:
        s += RenderMedia(child);
        break;
      case ElementAltmaterial:
      case ElementMatapplet:
      case ElementMatapplication:
        s += " <i>Support for <b>" + document.ElementName(child) +
             "</b> still to be added.</i> ";
        break;
      default:
        break;
    }
  });
  return s;
}

std::string ItemRenderer::RenderMatText(int element) {
  // MIME types are read whatever their letter case ("TEXT/HTML").
  const std::string written = document.Attribute(element, "texttype");
  std::string type = AsciiLowered(written);
  if (type.empty() && formRule_ != nullptr && formRule_->UntypedTextIsHtml(ruleType_))
    type = "text/html";
  if (type.empty() || type == "text/plain") return ShownElementText(document, element, TextUse::Plain, utf8Page_);
  if (type == "text/rtf") {
    return RtfToHtml(ShownElementText(document, element, TextUse::Markup, /*utf8Page=*/true));
  }
  if (type != "text/html") {
    // Straight to the page, ahead of the material that holds the text.
    output += "<b>Warning - unrecognised text MIME type " + written + "</b> ";
    return ShownElementText(document, element, TextUse::Plain, utf8Page_);
  }
  return PointPicturesAt(ShownElementText(document, element, TextUse::Markup, utf8Page_),
                         baseLocation);
}

std::string ItemRenderer::RenderMatExtension(int extension) {
  // Only the extension itself: material_ref shares its kind and stays silent.
  if (document.ElementName(extension) != "mat_extension") return std::string();
  std::string s;
  for (int child = document.FindChild(extension, "mat_formattedtext"); child != -1;
       child = document.FindSibling(child, "mat_formattedtext")) {
    s += PointPicturesAt(ShownElementText(document, child, TextUse::Markup, utf8Page_),
                         baseLocation);
  }
  return s;
}

}  // namespace pellmark
