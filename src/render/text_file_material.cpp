// A mattext whose text is kept in a file of the package or beside the QTI
// file, named by its uri or by an entity of the document's type.

#include "render/declared_entity.h"
#include "render/item_renderer.h"
#include "render/text_references.h"

namespace pellmark {

void ItemRenderer::SetItemFiles(ItemFiles files) { itemFiles_ = std::move(files); }

bool ItemRenderer::ReadTextFile(int element, std::string* text) {
  std::string address = document.Attribute(element, "uri");
  if (address.empty()) {
    address = DeclaredEntityAddress(document.text(), document.Attribute(element, "entityref"));
  }
  // Many references to one large file must not add up without end.
  if (textFileBytesShown_ >= kMostTextFileBytesPerItem) return false;
  // An address is an attribute value: "&amp;" in it stands for "&".
  address = DecodeTextReferences(address, TextUse::Markup, /*utf8Page=*/true);
  if (!ReadTextBesideItem(itemFiles_, address, kMostTextFileBytes, text)) return false;
  textFileBytesShown_ += text->size();
  return true;
}

std::string ItemRenderer::TextFileMissing(int element) const {
  std::string name = document.Attribute(element, "uri");
  if (name.empty()) name = document.Attribute(element, "entityref");
  return " <i>The text in <b>" + DecodeTextReferences(name, TextUse::Plain, utf8Page_) +
         "</b> could not be read.</i> ";
}

}  // namespace pellmark
