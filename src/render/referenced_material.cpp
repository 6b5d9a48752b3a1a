// Material that stands elsewhere in the item: matref names a mat* element,
// material_ref a material, by its label; both are shown where they stand.
// An embedded or entity-named picture, and the parts of a material that
// are not shown in a page (an applet, an application), with what stands
// in for them.

#include "render/declared_entity.h"
#include "render/item_renderer.h"

namespace pellmark {

std::string ItemRenderer::RenderReferencedMaterial(int reference) {
  return RenderLabelledMaterial(document.Attribute(reference, "linkrefid"),
                                document.ElementName(reference) == "material_ref");
}

std::string ItemRenderer::RenderLabelledMaterial(const std::string& label, bool whole) {
  if (!labelsIndexed_) {
    labelsIndexed_ = true;
    // Indexed once, so that many references cost a lookup each.
    for (int element = 0; element < document.BlockCount(); ++element) {
      const std::string name = document.Attribute(element, "label");
      if (name.empty()) continue;
      const std::string kind = document.ElementName(element);
      if (kind == "material") {
        labelledMaterials_.try_emplace(name, element);
      } else if (kind.starts_with("mat") && kind != "matref") {
        labelledParts_.try_emplace(name, element);
      }
    }
  }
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
  // An embedded picture that cannot be shown has no address.
  if (HoldsEmbeddedData(image)) return EmbeddedDataOf(image).address;
  std::string address = document.Attribute(image, "uri");
  // The uri wins; an entityref names a file declared in the document type.
  if (address.empty()) address = DeclaredEntityAddress(document.text(), document.Attribute(image, "entityref"));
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
