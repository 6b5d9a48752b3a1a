// The content around the responses: flows, materials and their texts.

#include "render/html_pictures.h"
#include "common/ascii.h"
#include "render/embedded_data.h"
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
    case ElementMatExtension:
      if (document.ElementName(child) == "material_ref") output += RenderReferencedMaterial(child);
      break;
    case ElementResponseGrp:
    case ElementResponseLid:
    case ElementResponseNum:
    case ElementResponseStr:
    case ElementResponseXy:
      RenderResponse(child);
      break;
    default:
      // Not in the kind table, so that the table's numbering stays.
      if (document.ElementName(child) == "response_extension") RenderResponseExtension(child);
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
    } else if (document.ElementName(child) == "material_ref") {
      s += RenderReferencedMaterial(child);
    }
  });
  s += "</div>\n";
  --indentDepth;
  LeaveNesting();
  return s;
}

std::string ItemRenderer::RenderMaterial(int material) {
  // An altmaterial stands in for what a page cannot show.
  bool shownAlone = true;
  ForEachChild(material, [&](int kind, int) {
    if (kind == ElementMatapplet || kind == ElementMatapplication) shownAlone = false;
  });
  std::string s;
  ForEachChild(material, [&](int, int child) { s += RenderMaterialPart(child, shownAlone); });
  return s;
}

std::string ItemRenderer::RenderMaterialPart(int part, bool shownAlone) {
  std::string s;
  switch (ElementKindOf(document.ElementName(part))) {
    case ElementMattext:
      s += RenderMatText(part);
      break;
    case ElementMatemtext:
      s += "<strong>";
      s += RenderMatText(part);
      s += "</strong>";
      break;
    case ElementMatimage: {
      if (HoldsEmbeddedData(part)) {
        const EmbeddedData data = EmbeddedDataOf(part);
        if (data.address.empty()) {
          s += EmbeddedDataProblem(part, data);
          break;
        }
      }
      const std::string width = document.Attribute(part, "width");
      const std::string height = document.Attribute(part, "height");
      s += "<img src='" + EscapeApostrophes(PictureAddress(part)) + "'";
      if (!width.empty()) s += " width='" + EscapeApostrophes(width) + "'";
      if (!height.empty()) s += " height='" + EscapeApostrophes(height) + "'";
      s += ">";
      break;
    }
    case ElementMatbreak:
      s += "<br>\n";
      break;
    case ElementMatExtension:
      if (document.ElementName(part) == "material_ref") {
        s += RenderReferencedMaterial(part);
      } else {
        s += RenderMatExtension(part);
      }
      break;
    case ElementMatref:
      if (document.ElementName(part) == "matref") s += RenderReferencedMaterial(part);
      break;
    case ElementMataudio:
    case ElementMatvideo:
      s += RenderMedia(part);
      break;
    case ElementAltmaterial:
      if (document.ElementName(part) != "altmaterial") {
        s += " <i>Support for <b>" + document.ElementName(part) + "</b> still to be added.</i> ";
      } else if (!shownAlone) {
        ForEachChild(part, [&](int, int child) { s += RenderMaterialPart(child); });
      }
      break;
    case ElementMatapplet:
    case ElementMatapplication: {
      const std::string name = document.ElementName(part);
      if (name == "matapplet" || name == "matapplication") {
        s += RenderProgramMaterial(part);
      } else {
        s += " <i>Support for <b>" + name + "</b> still to be added.</i> ";
      }
      break;
    }
    default:
      break;
  }
  return s;
}

std::string ItemRenderer::RenderMatText(int element) {
  // A text kept in a file stands for an element that holds none itself.
  std::string fileText;
  const bool inFile = document.ElementText(element).find_first_not_of(" \t\r\n") ==
                          std::string::npos &&
                      (!document.Attribute(element, "uri").empty() ||
                       !document.Attribute(element, "entityref").empty());
  if (inFile && !ReadTextFile(element, &fileText)) return TextFileMissing(element);
  auto text = [&](TextUse use, bool utf8Page) {
    if (!inFile) return ShownElementText(document, element, use, utf8Page);
    return use == TextUse::Plain ? EscapeHtml(fileText) : fileText;
  };
  // MIME types are read whatever their letter case ("TEXT/HTML").
  const std::string written = document.Attribute(element, "texttype");
  std::string type = AsciiLowered(written);
  if (type.empty() && formRule_ != nullptr && formRule_->UntypedTextIsHtml(ruleType_))
    type = "text/html";
  if (type.empty() || type == "text/plain") return text(TextUse::Plain, utf8Page_);
  if (type == "text/rtf") return RtfToHtml(text(TextUse::Markup, /*utf8Page=*/true));
  if (type != "text/html") {
    // Straight to the page, ahead of the material that holds the text.
    output += "<b>Warning - unrecognised text MIME type " + written + "</b> ";
    return text(TextUse::Plain, utf8Page_);
  }
  return PointPicturesAt(text(TextUse::Markup, utf8Page_), baseLocation);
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
