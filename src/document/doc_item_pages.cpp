#include "document/item_list.h"
#include "document/pellmark_doc.h"
#include "response/item_pages.h"

namespace pellmark {

std::string CPellmarkDoc::GetItemListHtml() const {
  return ItemListHtml(qtiDocument);
}

std::string CPellmarkDoc::GetItemPreviewHtml(const std::string& ident) const {
  return ItemPreviewHtml(qtiDocument, ident, itemBaseUrl, &host);
}

std::string CPellmarkDoc::GetItemResultHtml(const std::string& formBody,
                                            const std::string& ident) const {
  return ItemResultHtml(qtiDocument, formBody, ident, itemBaseUrl, &host);
}

}  // namespace pellmark
