/*
 * Builds the HTML of the QTI document's item pages: the item list, an item's preview and an item's
 * scored result. Each item page opens with a hidden field naming the address and then looks the
 * item up. The root item of a QTI 2 item file, an item of a QTI 2 test and any other item each go
 * to their own builder. Other items take the page charset from the file text, the base location
 * from itemBaseUrl and their files from the content folder.
 */
#include "pages/item_list.h"
#include "document/pellmark_doc.h"
#include "common/text_encoding.h"
#include "lms/lms_registry.h"
#include "render/text_references.h"
#include "form/form_text.h"
#include "pages/item_address.h"
#include "pages/item_guidance.h"
#include "pages/preview_and_evaluate.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_result_page.h"
#include "qti2/qti2_test_file.h"
#include "pages/test_outline.h"
#include "pages/test_plan.h"
#include "document/page_builders.h"

namespace pellmark {

namespace {

// The item form is posted, not this field's value; it only names the item.
std::string ItemAddressField(std::string_view address) {
  std::string html = "<input type='hidden' name='itemident' value='";
  html += EscapeApostrophes(address);
  html += "'>";
  return html;
}

// The address comes back from the page's link, so it is shown as text.
std::string ItemNotFound(std::string_view address) {
  std::string text = "ERROR - item ";
  text += EscapeHtml(address);
  text += " was not found!";
  return text;
}

}  // namespace

// The charset is the file text's declared encoding, except that UTF-16, UTF-32 and EBCDIC texts
// are served as UTF-8.
bool CPellmarkDoc::ItemPagesAreUtf8() const {
  return IsUtf8Charset(PageCharsetForText(GetFileText()));
}

// The trailing slash lets a relative file name be appended directly, as in base + "img.png".
std::string CPellmarkDoc::ItemBaseLocation() const { return itemBaseUrl + "/"; }

ItemFiles CPellmarkDoc::FilesOfItems() const { return ItemFiles{contentDirectory, itemFolder_}; }

std::string CPellmarkDoc::GetItemListHtml() const {
  std::string html;
  AppendItemListHtml(html);
  return html;
}

void CPellmarkDoc::AppendItemListHtml(std::string& html) const {
  // An assessment's list shows its structure and offers to take it; other
  // lists, a bank's too, stay as they are.
  if (const int test = qti2::TestRootOf(qtiDocument); test != -1) {
    html += Qti2TestOutline(test);
    return;
  }
  if (FindAssessment(qtiDocument) != -1) {
    html += TestOutlineHtml(qtiDocument, ItemPagesAreUtf8(), kTakeTestFragment);
    return;
  }
  // The qualified name calls the free function, not this member of the same name.
  pellmark::AppendItemListHtml(qtiDocument, ItemPagesAreUtf8(), html);
}

std::string CPellmarkDoc::GetItemPreviewHtml(const std::string& address) const {
  std::string html = ItemAddressField(address);
  const int item = FindItemByAddress(qtiDocument, address);
  if (item == -1) return html + ItemNotFound(address);
  // Only the root item of a QTI 2 item file uses the QTI 2 item preview.
  if (qti2::ItemRootOf(qtiDocument) == item)
    return html + Qti2ItemPreviewHtml(qtiDocument, item, FilesOfItems(), ItemBaseLocation());
  // Any item of a document whose root is a QTI 2 test goes to the test's own preview.
  if (qti2::TestRootOf(qtiDocument) != -1) return html + Qti2TestItemPreviewHtml(item);
  // Other items show the material that surrounds them first, then the item itself.
  html += MaterialAroundItem(qtiDocument, item, &host_, ItemBaseLocation(), ItemPagesAreUtf8(),
                             FilesOfItems());
  html += PreviewItem(ItemSource(qtiDocument, item), ItemBaseLocation(), 0, &host_,
                      ItemPagesAreUtf8(), nullptr, ControlAroundItem(qtiDocument, item),
                      FilesOfItems());
  return html;
}

bool CPellmarkDoc::ItemTakesAnswers(const std::string& address) const {
  const RuledItem lms = RecogniseLmsItem(qtiDocument, FindItemByAddress(qtiDocument, address));
  // An item that no LMS rule claims takes answers; a claimed item asks its rule about its type.
  return lms.rule == nullptr || lms.rule->TakesAnswers(lms.type);
}

std::string CPellmarkDoc::GetItemResultHtml(const std::string& formBody,
                                            const std::string& address) const {
  std::string html = ItemAddressField(address);
  const int item = FindItemByAddress(qtiDocument, address);
  if (item == -1) return html + ItemNotFound(address);
  if (qti2::ItemRootOf(qtiDocument) == item)
    return html +
           qti2::ItemResultHtml(qtiDocument, item, formBody, FilesOfItems(), ItemBaseLocation());
  if (qti2::TestRootOf(qtiDocument) != -1) return html + Qti2TestItemResultHtml(item, formBody);
  const RuledItem lms = RecogniseLmsItem(qtiDocument, item);
  // Scoring needs a resprocessing block unless the item's LMS rule scores that type without one.
  if (qtiDocument.FindChild(item, "resprocessing") == -1 &&
      (lms.rule == nullptr || !lms.rule->ScoresWithoutResprocessing(lms.type))) {
    html += "ERROR - resprocessing block of item ";
    html += EscapeHtml(address);
    html += " was not found!";
    return html;
  }
  // The posted form is scored against the item's source, with the same base, charset, control and
  // files as the preview.
  html += EvaluateItem(formBody, ItemSource(qtiDocument, item), ItemBaseLocation(),
                       0, &host_, ItemPagesAreUtf8(), nullptr,
                       ControlAroundItem(qtiDocument, item), FilesOfItems());
  return html;
}

}  // namespace pellmark
