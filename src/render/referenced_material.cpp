// Material that stands elsewhere in the item: matref names a mat* element,
// material_ref a material, by its label; both are shown where they stand.
// An embedded or entity-named picture, and the parts of a material that
// are not shown in a page (an applet, an application), with what stands
// in for them.

#include "common/ascii.h"
#include "render/item_renderer.h"

namespace pellmark {

namespace {

// The system address an unparsed entity of the document's type declaration
// gives `name` (<!ENTITY name SYSTEM "address" NDATA type>), or "".
std::string EntityAddress(const std::string& text, const std::string& name) {
  if (name.empty()) return std::string();
  const std::string opening = "<!ENTITY";
  for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    size_t p = text.find_first_not_of(" \t\r\n", at + opening.size());
    if (p == std::string::npos || text.compare(p, name.size(), name) != 0) continue;
    p += name.size();
    const size_t system = text.find_first_not_of(" \t\r\n", p);
    if (system == p || system == std::string::npos || text.compare(system, 6, "SYSTEM") != 0) continue;
    const size_t quote = text.find_first_of("\"'", system + 6);
    if (quote == std::string::npos) return std::string();
    const size_t end = text.find(text[quote], quote + 1);
    if (end == std::string::npos) return std::string();
    return text.substr(quote + 1, end - quote - 1);
  }
  return std::string();
}

}  // namespace

std::string ItemRenderer::RenderReferencedMaterial(int reference) {
  if (!labelsIndexed_) {
    labelsIndexed_ = true;
    // Indexed once, so that many references cost a lookup each.
    for (int element = 0; element < document.BlockCount(); ++element) {
      const std::string label = document.Attribute(element, "label");
      if (label.empty()) continue;
      const std::string name = document.ElementName(element);
      if (name == "material") {
        labelledMaterials_.try_emplace(label, element);
      } else if (name.starts_with("mat") && name != "matref") {
        labelledParts_.try_emplace(label, element);
      }
    }
  }
  const std::string label = document.Attribute(reference, "linkrefid");
  const bool whole = document.ElementName(reference) == "material_ref";
  const auto& index = whole ? labelledMaterials_ : labelledParts_;
  const auto found = index.find(label);
  // Without a label it names nothing it could miss.
  if (label.empty()) return std::string();
  if (found == index.end()) {
    return " <i>The material <b>" + EscapeHtml(label) + "</b> is not in this item.</i> ";
  }
  // A reference inside what it names must not go round for ever, nor
  // references of references multiply without end.
  if (referencesShown_ >= kMostReferencesShown || !EnterNesting()) return std::string();
  ++referencesShown_;
  std::string s = whole ? RenderMaterial(found->second) : RenderMaterialPart(found->second);
  LeaveNesting();
  return s;
}

std::string ItemRenderer::PictureAddress(int image) {
  if (EqualsIgnoringAsciiCase(document.Attribute(image, "embedded"), "base64")) {
    std::string type = document.Attribute(image, "imagtype");
    if (type.empty()) type = "image/jpeg";
    std::string data;
    for (char c : document.ElementText(image)) {
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') data += c;
    }
    return "data:" + type + ";base64," + data;
  }
  std::string address = document.Attribute(image, "uri");
  // The uri wins; an entityref names a file declared in the document type.
  if (address.empty()) address = EntityAddress(document.text(), document.Attribute(image, "entityref"));
  if (!address.starts_with("/") && !address.starts_with("http:")) address = baseLocation + address;
  return address;
}

std::string ItemRenderer::RenderProgramMaterial(int element) {
  const std::string name = document.ElementName(element);
  std::string what = document.Attribute(element, "uri");
  if (what.empty()) what = document.Attribute(element, "entityref");
  if (what.empty()) what = document.Attribute(element, "label");
  if (what.empty()) what = name;
  return std::string(" <i>This ") + (name == "matapplet" ? "applet" : "application") +
         " is not run here: <b>" + EscapeHtml(what) + "</b></i> ";
}

}  // namespace pellmark
