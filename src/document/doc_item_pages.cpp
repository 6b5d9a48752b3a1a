#include "document/item_list.h"
#include "document/pellmark_doc.h"
#include "document/text_encoding.h"
#include "render/text_references.h"
#include "response/item_pages.h"

namespace pellmark {

bool CPellmarkDoc::ItemPagesAreUtf8() const {
  return IsUtf8Charset(PageCharsetForText(fileText));
}

std::string CPellmarkDoc::GetItemListHtml() const {
  return ItemListHtml(qtiDocument, ItemPagesAreUtf8());
}

std::string CPellmarkDoc::GetItemPreviewHtml(const std::string& ident) const {
  return ItemPreviewHtml(qtiDocument, ident, itemBaseUrl, &host_,
                         ItemPagesAreUtf8());
}

std::string CPellmarkDoc::GetItemResultHtml(const std::string& formBody,
                                            const std::string& ident) const {
  return ItemResultHtml(qtiDocument, formBody, ident, itemBaseUrl, &host_,
                        ItemPagesAreUtf8());
}

}  // namespace pellmark
