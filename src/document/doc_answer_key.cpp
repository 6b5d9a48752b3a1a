/*
 * Supplies the answer-key HTML from the parsed QTI document, either for every item or for the one
 * item named by its address.
 */
#include "document/pellmark_doc.h"
#include "form/form_text.h"
#include "pages/answer_key_page.h"
#include "pages/item_address.h"

namespace pellmark {

std::string CPellmarkDoc::GetAnswerKeyListHtml() const {
  return AnswerKeyListHtml(qtiDocument, ItemPagesAreUtf8());
}

std::string CPellmarkDoc::GetItemAnswerKeyHtml(const std::string& address) const {
  std::string html = "<input type='hidden' name='itemident' value='";
  html += EscapeApostrophes(address);
  html += "'>";
  const int item = FindItemByAddress(qtiDocument, address);
  // A missing item still gets the hidden field naming it; the address is escaped before it is
  // shown.
  if (item == -1) return html + "ERROR - item " + EscapeHtml(address) + " was not found!";
  return html + AnswerKeyHtml(ItemSource(qtiDocument, item), ItemBaseLocation(),
                              ItemPagesAreUtf8(), &host_);
}

}  // namespace pellmark
